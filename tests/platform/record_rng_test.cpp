/*
 * Checks three things that saved games and seeded matches rest on: reading fields from a record
 * with defaults, the random generator, and the 32-bit hash. Several expected numbers are fixed
 * outputs, so a change in an algorithm fails here even if the new results look just as good.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/hash.h"
#include "platform/record.h"
#include "platform/rng.h"

using namespace vorlanes;

TEST(Record, TolerantGettersGiveDefaults) {
  Record r = parse_record(
      R"({"i": 7, "r": 2.5, "s": "mot", "b": true, "l": [1], "o": {"k": 1}, "big": 18446744073709551615})");
  EXPECT_EQ(rec_int(r, "i"), 7);
  EXPECT_EQ(rec_int(r, "r", -1), -1);  // a real is no integer
  EXPECT_EQ(rec_int(r, "s", -2), -2);
  EXPECT_EQ(rec_int(r, "missing", 3), 3);
  // The value doesn't fit a signed integer and is held at the largest one, not wrapped to -1 or
  // replaced by the default.
  EXPECT_EQ(rec_int(r, "big"), INT64_MAX);
  EXPECT_EQ(rec_uint(r, "big"), UINT64_MAX);
  // An integer is accepted where a real is wanted, though not the other way round.
  EXPECT_DOUBLE_EQ(rec_real(r, "i"), 7.0);
  EXPECT_EQ(rec_str(r, "s"), "mot");
  EXPECT_EQ(rec_str(r, "i", "x"), "x");
  EXPECT_TRUE(rec_bool(r, "b"));
  EXPECT_FALSE(rec_bool(r, "i"));
  EXPECT_EQ(rec_list(r, "l").size(), 1u);
  EXPECT_TRUE(rec_list(r, "o").is_array());
  EXPECT_TRUE(rec_obj(r, "l").is_object());
  // The arguments after the key are the default, the lowest and the highest value: 7 is present
  // and is brought down to 5.
  EXPECT_EQ(rec_int_in(r, "i", 0, 0, 5), 5);
  Record not_object = Record::array();
  EXPECT_EQ(rec_int(not_object, "i", 9), 9);
}

TEST(Record, MalformedTextGivesNull) {
  EXPECT_TRUE(parse_record("{\"a\": ").is_null());
  EXPECT_TRUE(parse_record("").is_null());
  EXPECT_TRUE(parse_record("[1, 2]").is_array());
}

TEST(Rng, SameSeedSameSequenceAndRestoredPosition) {
  Rng a(1234), b(1234);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.next_u32(), b.next_u32());
  Rng c;
  c.seed(a.get_seed());
  // a is a hundred draws in by now; with its seed and state, c must go on from that point.
  c.set_state(a.get_state());
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.randi_range(0, 91), c.randi_range(0, 91));
}

TEST(Rng, KnownFirstValuesAreStableAcrossBuilds) {
  // A change here changes every seeded match and every saved game's future.
  Rng a(42);
  EXPECT_EQ(a.next_u32(), 3270867926u);
  EXPECT_EQ(a.next_u32(), 1795671209u);
  EXPECT_EQ(a.get_state(), 3850411024745845222u);
  // This fits scaling the first draw, 3270867926 / 2^32 × 100 = 76.16, cut to 76. A remainder by
  // 100 would give 26.
  EXPECT_EQ(Rng(42).randi_range(0, 99), 76);
}

TEST(Rng, RangesAreInclusiveAndRealsBelowOne) {
  Rng r(7);
  std::set<int64_t> seen;
  for (int i = 0; i < 2000; ++i) {
    int64_t v = r.randi_range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LE(v, 3);
    seen.insert(v);
    double f = r.randf();
    ASSERT_GE(f, 0.0);
    ASSERT_LT(f, 1.0);
  }
  // All six values from -2 to 3 turn up, both ends included. The seed is fixed, so the outcome is
  // the same on each run.
  EXPECT_EQ(seen.size(), 6u);
  EXPECT_EQ(r.randi_range(5, 5), 5);
  // With the ends reversed, the first argument comes back.
  EXPECT_EQ(r.randi_range(5, 1), 5);
}

TEST(Rng, UnseededGeneratorsDiffer) {
  Rng a, b;
  EXPECT_NE(a.get_seed(), b.get_seed());
}

TEST(Hash, Fnv1aKnownValues) {
  EXPECT_EQ(hash32(""), 2166136261u);
  EXPECT_EQ(hash32("a"), 0xe40c292cu);
  EXPECT_EQ(hash32("foobar"), 0xbf9cf968u);
  Record r = parse_record(R"({"b": 1, "a": [true, "é"]})");
  // A record hashes as its compact text, with keys in their original order and é left unescaped.
  EXPECT_EQ(hash32(r), hash32(std::string_view(R"({"b":1,"a":[true,"é"]})")));
  EXPECT_EQ(hash_abs(0xFFFFFFFFu), 4294967295) << "the top bit is no sign";
}
