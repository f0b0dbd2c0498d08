// The sectioned key-value reader at the size of the largest files the game accepts: key order,
// repeated keys and sections named twice; and the headers and bytes that mark a file damaged.
#include "platform/kv_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vorlanes;

namespace {

TEST(KvFile, ASectionOfAHundredThousandKeysKeepsItsOrderAndItsLastValues) {
  constexpr int N = 100'000;
  // The keys in a scrambled order (7919 is prime to N, so every key comes once), each first
  // with the value -i.
  std::vector<int> order;
  for (int i = 0; i < N; ++i)
    order.push_back(static_cast<int>((static_cast<int64_t>(i) * 7919) % N));
  std::string text = "[jeu]\n";
  for (int k : order) text += "k" + std::to_string(k) + "=" + std::to_string(-k) + "\n";
  // Every third key again in the same section, every fifth after another section, under the
  // same section's name; the last value read is the one kept.
  std::vector<int> last(N);
  for (int k = 0; k < N; ++k) last[k] = -k;
  for (int k = 0; k < N; k += 3)
    text += "k" + std::to_string(k) + "=" + std::to_string(k) + "\n", last[k] = k;
  text += "[autre]\nk1=\"x\"\n[jeu]\n";
  for (int k = 0; k < N; k += 5)
    text += "k" + std::to_string(k) + "=" + std::to_string(2 * k) + "\n", last[k] = 2 * k;

  KvRead kv = parse_kv(text);
  EXPECT_FALSE(kv.damaged);
  ASSERT_EQ(kv.sections.size(), 2u);
  EXPECT_EQ(kv.sections.begin().key(), "jeu");
  EXPECT_EQ(kv.sections["autre"], (Record{{"k1", "x"}}));
  const Record& jeu = kv.sections["jeu"];
  ASSERT_EQ(jeu.size(), static_cast<size_t>(N));
  size_t i = 0, wrong_place = 0, wrong_value = 0;
  for (auto it = jeu.begin(); it != jeu.end(); ++it, ++i) {
    const int k = order[i];
    wrong_place += it.key() != "k" + std::to_string(k);
    wrong_value += it.value() != last[k];
  }
  EXPECT_EQ(wrong_place, 0u);
  EXPECT_EQ(wrong_value, 0u);
  // What is written reads back as it was.
  EXPECT_EQ(parse_kv(dump_kv(kv.sections)).sections, kv.sections);
}

TEST(KvFile, ABadSectionHeaderOrANulByteMarksTheFileDamaged) {
  using namespace std::string_literals;
  struct Case {
    const char* name;
    std::string text;
    bool damaged;
    Record sections;  // what reads well
  };
  const Record good = Record{{"jeu", Record{{"a", 1}}}, {"b", Record{{"c", 2}}}};
  const Case cases[] = {
      {"good headers", "[jeu]\na=1\n[ b ]\nc=2\n", false, good},
      {"a name in French with its accents", "[journée]\na=1\n", false,
       Record{{"journée", Record{{"a", 1}}}}},
      {"a byte that is no UTF-8", "[j\xffu]\na=1\n[b]\nc=2\n", true,
       Record{{"b", Record{{"c", 2}}}}},
      {"a cut sequence", "[jeu\xc3]\na=1\n[b]\nc=2\n", true, Record{{"b", Record{{"c", 2}}}}},
      {"an overlong sequence", "[\xc1\xaajeu]\na=1\n[b]\nc=2\n", true,
       Record{{"b", Record{{"c", 2}}}}},
      {"a control character", "[j\x01u]\na=1\n[b]\nc=2\n", true, Record{{"b", Record{{"c", 2}}}}},
      {"a bracket inside", "[j]u]\na=1\n[b]\nc=2\n", true, Record{{"b", Record{{"c", 2}}}}},
      {"a blank name", "[ ]\na=1\n[b]\nc=2\n", true, Record{{"b", Record{{"c", 2}}}}},
      {"a NUL inside a value", "[jeu]\na=1\0c=3\n[b]\nc=2\n"s, true,
       Record{{"jeu", Record::object()}, {"b", Record{{"c", 2}}}}},
      {"a NUL inside a header", "[j\0u]\na=1\n[b]\nc=2\n"s, true, Record{{"b", Record{{"c", 2}}}}},
      {"a NUL in a comment", "[jeu]\na=1\n;\0\n[b]\nc=2\n"s, true, good},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const KvRead kv = parse_kv(c.text);
    EXPECT_EQ(kv.damaged, c.damaged);
    EXPECT_EQ(kv.sections, c.sections);
  }
}

}  // namespace
