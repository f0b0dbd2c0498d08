/*
 * Feeds parse_record hostile, extreme and ordinary texts and checks what comes back. A refused
 * text yields a null record, so the tests tell refusal from success by is_null() alone. The
 * helpers build texts too long to write out, and depth_of measures the nesting of a parsed result.
 * The remaining tests cover copying, number kinds, repeated keys, key order and custom limits.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/record.h"

using namespace vorlanes;

namespace {

// nested(2, "[", "]") gives "[[1]]". The text is built by loops, so a depth of a hundred thousand
// costs memory but no call stack.
std::string nested(size_t depth, const std::string& open, const std::string& close,
                   const std::string& inner = "1") {
  std::string s;
  s.reserve(depth * (open.size() + close.size()) + inner.size());
  for (size_t i = 0; i < depth; ++i) s += open;
  s += inner;
  for (size_t i = 0; i < depth; ++i) s += close;
  return s;
}

// {"k0": 0, "k1": 1, ...}
std::string many_keys(size_t n) {
  // No spaces are written, so the result can be compared byte for byte with dump().
  std::string s = "{";
  for (size_t i = 0; i < n; ++i) {
    if (i) s += ',';
    s += "\"k" + std::to_string(i) + "\":" + std::to_string(i);
  }
  return s + "}";
}

// Follows the first element or member at each level and ignores its siblings, so the deepest value
// must come first. "[[1]]" and "[[]]" both give 2.
size_t depth_of(const Record& r) {
  size_t d = 0;
  const Record* at = &r;
  // The check for emptiness protects the step below, as an empty container has no first element to
  // go to.
  while (at->is_structured() && !at->empty()) {
    ++d;
    at = at->is_array() ? &(*at)[0] : &at->begin().value();
  }
  return d + (at->is_structured() ? 1 : 0);  // an empty container counts too
}

}  // namespace

// Each hostile text is refused (a null record) or read, never a crash.
TEST(RecordParse, HostileTexts) {
  const size_t bound = RecordLimits::DEPTH;
  struct Case {
    const char* what;
    std::string text;
    bool accepted;
  };
  // The bound counts containers, not the value inside them: exactly DEPTH brackets around a 1 are
  // accepted. The text for the size bound is a valid empty array padded with spaces, so its length
  // is the one reason to refuse it. Numbers differ by kind: 1e400 is refused, while an integer
  // past 64 bits is read as a real.
  const std::vector<Case> cases = {
      {"arrays at the depth bound", nested(bound, "[", "]"), true},
      {"objects at the depth bound", nested(bound, "{\"a\":", "}"), true},
      {"arrays one past the bound", nested(bound + 1, "[", "]"), false},
      {"objects one past the bound", nested(bound + 1, "{\"a\":", "}"), false},
      {"a hundred thousand levels", nested(100000, "[", "]"), false},
      // The shape that once copied a nested value each time the object grew.
      {"deep value then more keys",
       "{\"a\":" + nested(100000, "{\"b\":", "}") + ",\"c\":1,\"d\":2}", false},
      {"deep state of a scenario", "{\"state\":" + nested(100000, "{\"x\":", "}") + "}", false},
      {"one past the size bound", "[" + std::string(RecordLimits::BYTES, ' ') + "]", false},
      {"a long string", "\"" + std::string(1 << 20, 'a') + "\"", true},
      {"invalid UTF-8 in a string", "{\"a\":\"\xC3\x28\"}", false},
      {"invalid UTF-8 in a key", "{\"\xFF\":1}", false},
      {"an overlong encoding", "[\"\xC0\xAF\"]", false},
      {"a lone surrogate escape", R"(["\ud800"])", false},
      {"a paired surrogate escape", R"(["\ud83d\ude00"])", true},
      {"NaN", "[NaN]", false},
      {"Infinity", "{\"gold\":Infinity}", false},
      {"a real too large for a double", "[1e400]", false},
      {"a negative real too large", "[-1e400]", false},
      {"the largest double", "[1.7976931348623157e308]", true},
      {"an integer past 64 bits", "[123456789012345678901234567890]", true},
      {"trailing text", "{} {}", false},
      {"a trailing comma", "[1,]", false},
      {"a comment", "[1 /* no */]", false},
      {"an unquoted key", "{a:1}", false},
      {"a NUL escape", R"(["a\u0000b"])", true},
      {"nothing", "", false},
  };
  for (const Case& c : cases) {
    Record r = parse_record(c.text);
    // No text in the table is a plain null, so a null result can only mean refusal.
    EXPECT_EQ(!r.is_null(), c.accepted) << c.what;
  }
}

TEST(RecordParse, AcceptedDeepRecordCopiesAndCompares) {
  // The outer object takes one level, so DEPTH - 1 arrays inside it reach the bound exactly.
  Record r = parse_record("{\"a\":" + nested(RecordLimits::DEPTH - 1, "[", "]") + ",\"b\":2}");
  ASSERT_TRUE(r.is_object());
  EXPECT_EQ(depth_of(r), RecordLimits::DEPTH);
  Record copy = r;
  copy["c"] = 3;  // growing the copy moves its deep value, it is not rebuilt
  EXPECT_EQ(copy["a"], r["a"]);
  // A record at the depth bound must survive being written and read again, or a saved one could
  // not be loaded.
  EXPECT_EQ(parse_record(r.dump()), r);
}

TEST(RecordParse, NumbersKeepTheirKinds) {
  Record r =
      parse_record("[7, -7, 18446744073709551615, 2.5, -0, 123456789012345678901234567890, 1e308]");
  ASSERT_TRUE(r.is_array());
  EXPECT_TRUE(r[0].is_number_unsigned());
  EXPECT_TRUE(r[1].is_number_integer());
  // The largest unsigned 64-bit value keeps every digit; as a double it would be rounded to 2^64.
  EXPECT_EQ(r[2].get<uint64_t>(), UINT64_MAX);
  EXPECT_TRUE(r[3].is_number_float());
  EXPECT_TRUE(r[4].is_number_integer());
  EXPECT_TRUE(r[5].is_number_float());  // past 64 bits: a real, which readers of integers refuse
  EXPECT_EQ(rec_int(Record{{"n", r[5]}}, "n", -1), -1);
  EXPECT_DOUBLE_EQ(r[6].get<double>(), 1e308);
}

TEST(RecordParse, DuplicateKeysKeepFirstPlaceAndLastValue) {
  Record small = parse_record(R"({"a": 1, "b": 2, "a": {"x": 3}})");
  // The key stays ahead of "b" although its value came last, and the later value may be of another
  // type.
  EXPECT_EQ(small.dump(), R"({"a":{"x":3},"b":2})");
  // The same rule once the object is large enough to be looked up by hashing.
  std::string big = many_keys(1000);
  // Takes off the closing brace so that more members can be added to the text.
  big.pop_back();
  big += ",\"k10\":\"again\",\"k999\":-1,\"new\":true}";
  Record r = parse_record(big);
  // The two repeated keys add no entry; "new" is the one addition to the thousand.
  ASSERT_EQ(r.size(), 1001u);
  auto it = r.begin();
  // The iterator lives outside the loop and is left on the member after the thousandth, which is
  // checked next.
  for (int i = 0; i < 1000; ++i, ++it) ASSERT_EQ(it.key(), "k" + std::to_string(i));
  EXPECT_EQ(it.key(), "new");
  EXPECT_EQ(r["k10"], "again");
  EXPECT_EQ(r["k999"], -1);
  EXPECT_EQ(r["k11"], 11);
}

TEST(RecordParse, ManyKeysAllReadInOrder) {
  // Comparing each new key with all earlier ones would take about five billion comparisons here.
  Record r = parse_record(many_keys(100000));
  ASSERT_EQ(r.size(), 100000u);
  EXPECT_EQ(r.begin().key(), "k0");
  EXPECT_EQ(r.back(), 99999);
  EXPECT_EQ(r.dump(), many_keys(100000));
}

TEST(RecordParse, LimitsCanBeTightened) {
  EXPECT_TRUE(parse_record("[[1]]", {2, 100}).is_array());
  EXPECT_TRUE(parse_record("[[[1]]]", {2, 100}).is_null());
  // The limits are depth, then bytes. This text has 9 bytes against a bound of 8; without its
  // spaces it has 7 and passes.
  EXPECT_TRUE(parse_record("[1, 2, 3]", {8, 8}).is_null());
  EXPECT_TRUE(parse_record("[1,2,3]", {8, 8}).is_array());
}
