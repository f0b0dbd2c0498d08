#include <gtest/gtest.h>

#include "platform/headless_host.h"
#include "platform/rng.h"
#include "platform/ui/rich_label.h"
#include "ui_test_font.h"

using namespace vorlanes;

TEST(UiRichText, ParsesColoursBracketsAndShowsMalformedMarkupAsText) {
  const Color red = Color::hex("ff0000"), blue = Color::hex("0000ff");
  struct Case {
    const char* markup;
    std::vector<TextRun> runs;
  };
  const Case cases[] = {
      {"plain", {{"plain", false, {}}}},
      {"a[color=#ff0000]b[/color]c", {{"a", false, {}}, {"b", true, red}, {"c", false, {}}}},
      {"[lb]x]", {{"[x]", false, {}}}},
      {"[lb]color=#ff0000]", {{"[color=#ff0000]", false, {}}}},
      // Nested: the outer colour comes back after the inner one closes.
      {"[color=#ff0000]a[color=#0000ff]b[/color]c[/color]d",
       {{"a", true, red}, {"b", true, blue}, {"c", true, red}, {"d", false, {}}}},
      // Malformed: bad digits, no '#', short, unclosed tag, stray closing tag, unknown tags.
      {"[color=#ff00zz]x", {{"[color=#ff00zz]x", false, {}}}},
      {"[color=ff0000]x", {{"[color=ff0000]x", false, {}}}},
      {"[color=#ff00]x[/color]", {{"[color=#ff00]x[/color]", false, {}}}},
      {"[/color]x", {{"[/color]x", false, {}}}},
      {"[b]x[/b][", {{"[b]x[/b][", false, {}}}},
      {"[color=#ff0000", {{"[color=#ff0000", false, {}}}},
      // A colour left open runs to the end.
      {"[color=#0000ff]x y", {{"x y", true, blue}}},
      {"", {}},
  };
  for (const Case& k : cases) EXPECT_EQ(parse_color_markup(k.markup), k.runs) << k.markup;
}

TEST(UiRichText, DrawsRunsInTheirColoursClippedOrWrapped) {
  HeadlessHost host;
  auto* l = host.tree().root().add<RichLabel>();
  auto th = test::block_theme();
  th->set_color("RichLabel", "default_color", Color::hex("00ff00"));
  l->theme = th;
  l->set_text("ab [color=#ff0000]cd[/color]\nef");
  l->clip_contents = true;
  l->set_size({27, 11});  // room for one line, and for "c" but not "cd" after "ab "
  host.step();
  const Image& f = host.frame();
  EXPECT_EQ(f.get(1, 1), Color::hex("00ff00").to8());   // "a"
  EXPECT_EQ(f.get(19, 1), Color::hex("ff0000").to8());  // "c" after "ab "
  EXPECT_EQ(f.get(25, 1), Color::black().to8());        // "d" (24..29) is cut off whole
  EXPECT_EQ(f.get(1, 12), Color::black().to8());        // the second line is clipped off
  EXPECT_EQ(l->plain_text(), "ab cd\nef");

  // Wrapping to fit: words move down whole, the height follows.
  l->clip_contents = false;
  l->autowrap = true;
  l->fit_content = true;
  l->set_text("aa [color=#ff0000]bb cc[/color] dd");
  l->custom_minimum_size.x = 36;
  l->set_size({36, 0});
  host.step();
  auto lines = l->layout();
  ASSERT_EQ(lines.size(), 2u);  // "aa bb" (30) | "cc dd"
  EXPECT_EQ(lines[1][0].text, "cc");
  EXPECT_TRUE(lines[1][0].has_color);
  EXPECT_EQ(lines[1][1].x, 18);
  EXPECT_EQ(l->size().y, 22);
  EXPECT_EQ(host.frame().get(1, 12), Color::hex("ff0000").to8());
}

TEST(UiRichText, ArbitraryMarkupNeverBreaksTheLabel) {
  // Fragments of markup thrown together: every result parses, lays out and paints, and the
  // shown text never holds more characters than the markup.
  const char* bits[] = {"[", "]", "[color=#", "ff8800", "[/color]", "[lb]",
                        "é", " ", "\n",       "#",      "zz",       "[color=#12345"};
  Rng rng(7);
  HeadlessHost host;
  auto* l = host.tree().root().add<RichLabel>();
  l->theme = test::block_theme();
  l->set_size({60, 30});
  for (int i = 0; i < 400; ++i) {
    std::string s;
    for (int k = static_cast<int>(rng.randi_range(0, 12)); k > 0; --k)
      s += bits[rng.randi_range(0, 11)];
    l->set_text(s);
    l->autowrap = i % 2, l->fit_content = i % 3 == 0, l->clip_contents = i % 4 == 0;
    EXPECT_LE(l->plain_text().size(), s.size()) << s;
    for (const auto& r : l->runs()) EXPECT_FALSE(r.text.empty()) << s;
    host.step();
  }
}
