/*
 * Tests the card widget from three sides: pointer input, text layout and painted pixels. Input
 * tests run the card in a headless host, feed events, step the tree and read the card's state, the
 * recorded clicks, sounds and vibrations. Layout tests call CardView's text functions directly
 * with pixel widths. Pixel tests paint a card into an image without a tree, with its look and its
 * time t set by hand, so the same state gives the same picture. Cache tests compare texture
 * references: an equal reference means nothing was built again.
 */
#include "views/card_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "art/art.h"
#include "audio/sfx.h"
#include "platform/headless_host.h"
#include "views/match_look.h"
#include "views/world_view.h"

using namespace vorlanes;

namespace {

// ---- pointer input ---------------------------------------------------------------------------

class CardInput : public ::testing::Test {
 protected:
  // The card's top-left corner on the screen. Tests give points relative to the card and add AT,
  // so (0, 0) is its first pixel and (71, 95) its last.
  static constexpr Vec2 AT{100, 150};
  AudioMixer mixer;  // outlives the tree, whose sound node plays on it
  HeadlessHost host;
  MatchLook* look = nullptr;
  CardView* card = nullptr;
  std::vector<MouseButton> clicks;
  Sfx* sfx = nullptr;

  void SetUp() override {
    // The look is provided before the card joins the tree, so it is there when the card asks for
    // it. The step at the end lets the tree run once before the first input arrives.
    look = host.tree().root().add<MatchLook>();
    host.tree().provide(look);
    card = host.tree().root().add<CardView>();
    card->setup(CardId::grenier);
    card->position = AT;
    card->clicked.connect([this](CardView* const& c, const MouseButton& b) {
      EXPECT_EQ(c, card);
      clicks.push_back(b);
    });
    host.mobile = true;
    host.step();
  }
  // The sound effects, made on first use (their synthesis takes a moment).
  void with_sounds() {
    // The sounds' 40 ms gate reads the host's real time, which the test runs ahead of the clock.
    sfx = host.tree().root().add<Sfx>(mixer, [this] {
      // The clock counts in seconds and the gate in milliseconds, hence the factor of 1000.
      return static_cast<int64_t>(host.tree().clocks().now(ClockKind::Real) * 1000);
    });
    host.tree().provide(sfx);
  }
  // How many "tick" sounds were started (no mixer output runs them down in a test).
  int ticks() const {
    // Needs with_sounds() first, since sfx is null until then. As no voice runs out, the number is
    // a running total for the test: after a hover and a long press it is 2, not 1.
    const AudioStreamPtr tick = sfx->bank().sounds().at("tick");
    int n = 0;
    for (int i = 0; i < SfxBank::VOICES; ++i)
      n += sfx->bank().voice(i).is_playing() && sfx->bank().voice(i).stream() == tick;
    return n;
  }
  void button(Vec2 local, bool down, MouseButton b = MouseButton::Left) {
    // The pointer moves before the button changes, so hover already matches the point when the
    // press or release is handled. The step then delivers both events.
    host.feed(InputEvent::mouse_motion(AT + local));
    host.feed(InputEvent::mouse_button(b, down, AT + local));
    host.step();
  }
};

TEST_F(CardInput, PrimaryClickCountsOnlyOnReleaseInsideTheLiftedRectangle) {
  struct Case {
    Vec2 release;
    bool clicks;
  };
  // A hovered card is drawn 14 px higher, and a release counts on the raised image as well as on
  // the resting place: y -14 is in and -15 is out, while y 95 at the bottom is still in. Sideways
  // nothing is added, so x -1 and 73 are out.
  const Case cases[] = {
      {{36, 50}, true},  {{36, -10}, true},  {{0, -14}, true},
      {{71, 95}, true},  {{36, -15}, false}, {{36, 97}, false},
      {{73, 50}, false}, {{-1, 50}, false},  {{200, 300}, false},
  };
  for (const Case& c : cases) {
    clicks.clear();
    button({36, 50}, true);
    EXPECT_TRUE(clicks.empty()) << "no click on the press";
    // press_t is 0 or more while a primary press is held and -1 when there is none. It has to
    // return to -1 even when the release is outside, or the old press would go on.
    EXPECT_GE(card->press_t, 0);
    button(c.release, false);
    EXPECT_EQ(card->press_t, -1);
    EXPECT_EQ(clicks.size(), c.clicks ? 1u : 0u)
        << "release at " << c.release.x << ", " << c.release.y;
    if (c.clicks && !clicks.empty()) {
      EXPECT_EQ(clicks[0], MouseButton::Left);
    }
  }
}

// The right button reports on the press, so its release must add nothing. It never sets press_t,
// which keeps it out of the long-press timing.
TEST_F(CardInput, SecondaryPressEmitsAtOnceAndItsReleaseNothing) {
  button({20, 20}, true, MouseButton::Right);
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0], MouseButton::Right);
  button({20, 20}, false, MouseButton::Right);
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_EQ(card->press_t, -1);
}

TEST_F(CardInput, LongPressInRealTimeShowsTheTextAndBecomesNoClick) {
  with_sounds();
  host.tree().set_time_scale(3.5);  // the game speed does not shorten the long press
  button({30, 40}, true);
  EXPECT_EQ(ticks(), 1) << "the hover";
  host.run_for(0.3);
  EXPECT_FALSE(card->long_shown);
  // 0.3 s of real time at scale 3.5 is 1.05 s on the card's own clock. The card has thus run past
  // 1 s and still shows no text, which proves that the long press is timed on real time.
  EXPECT_GT(card->t, 1.0);
  host.run_for(0.2);
  EXPECT_TRUE(card->long_shown);
  EXPECT_TRUE(card->hovered);
  // The second tick and the vibration come with the text. It appears between 0.3 and 0.5 s of
  // holding.
  EXPECT_EQ(ticks(), 2);
  EXPECT_EQ(host.vibrations, std::vector<int>{20});
  button({30, 40}, false);
  EXPECT_TRUE(clicks.empty());
  EXPECT_TRUE(card->long_shown) << "the text stays until the next press";
  // The next press anywhere ends it; outside the card the card is no longer hovered.
  button({300, 40}, true);
  EXPECT_FALSE(card->long_shown);
  EXPECT_FALSE(card->hovered);
  button({300, 40}, false);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(CardInput, ShortPressAfterALongOneClicksAgain) {
  button({30, 40}, true);
  host.run_for(0.5);
  button({30, 40}, false);
  ASSERT_TRUE(clicks.empty());
  button({30, 40}, true);
  // The new press clears the mark left by the long one, so the long press swallows its own release
  // and not the next.
  EXPECT_FALSE(card->long_shown);
  button({30, 40}, false);
  EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(CardInput, LongPressShakesOnlyWithShakesOnAndOnAHandheld) {
  struct Case {
    bool shakes, mobile;
    size_t vibrations;
  };
  // The text appears in all three cases; the vibration alone depends on both flags. Each new press
  // clears long_shown, so the check inside the loop can't pass on the state left by the round
  // before.
  for (const Case c : {Case{true, true, 1}, Case{false, true, 0}, Case{true, false, 0}}) {
    look->shakes = c.shakes;
    host.mobile = c.mobile;
    host.vibrations.clear();
    button({30, 40}, true);
    host.run_for(0.5);
    EXPECT_TRUE(card->long_shown);
    button({30, 40}, false);
    EXPECT_EQ(host.vibrations.size(), c.vibrations) << c.shakes << " " << c.mobile;
  }
  EXPECT_TRUE(clicks.empty());
}

TEST_F(CardInput, TouchesArriveAsPrimaryPresses) {
  host.click(AT + Vec2(10, 10), true);
  host.step();
  EXPECT_EQ(clicks, std::vector<MouseButton>{MouseButton::Left});
}

TEST_F(CardInput, NonInteractiveCardNeitherLiftsNorTicksNorClicks) {
  with_sounds();
  card->interactive = false;
  button({30, 40}, true);
  EXPECT_FALSE(card->hovered);
  EXPECT_EQ(ticks(), 0);
  // Longer than the 0.5 s that is enough for a long press in the tests above, so the missing text
  // is due to the interactive flag and not to the time.
  host.run_for(0.6);
  EXPECT_FALSE(card->long_shown);
  EXPECT_EQ(ticks(), 0);
  button({30, 40}, false);
  button({30, 40}, true, MouseButton::Right);
  EXPECT_TRUE(clicks.empty());
}

// Hover and release use different areas: a point 5 px above the card ends the hover, though a
// release there would still count as a click.
TEST_F(CardInput, HoverFollowsTheCardsOwnRectangle) {
  with_sounds();
  host.feed(InputEvent::mouse_motion(AT + Vec2(30, 40)));
  host.step();
  EXPECT_TRUE(card->hovered);
  EXPECT_EQ(ticks(), 1);
  // The lifted image reaches 14 px higher, but hover stays on the card's rectangle.
  host.feed(InputEvent::mouse_motion(AT + Vec2(30, -5)));
  host.step();
  EXPECT_FALSE(card->hovered);
}

TEST_F(CardInput, PressWhoseCardIsHiddenWhileHeldEndsWithoutLongPressOrClick) {
  button({30, 40}, true);
  card->visible = false;
  // Time runs on while the card is hidden. The press has to be dropped during this wait; otherwise
  // the text would appear unseen, or the release after the card returns would click it.
  host.run_for(0.6);
  EXPECT_FALSE(card->long_shown);
  EXPECT_EQ(card->press_t, -1);
  card->visible = true;
  button({30, 40}, false);
  EXPECT_TRUE(clicks.empty());
  // A press the tree cancels (a panel opening over the hand) ends the same way.
  button({30, 40}, true);
  host.tree().cancel_press();
  EXPECT_EQ(card->press_t, -1);
  button({30, 40}, false);
  EXPECT_TRUE(clicks.empty());
}

// ---- rules-text layout -------------------------------------------------------------------------

const std::string NB = "\u00a0";

TEST(CardText, SignedValuesTakeTheirUnitIconBeforeThePunctuation) {
  const std::string s =
      "+2" + NB + "or, +4" + NB + "or volés. Si plus pauvre" + NB + ": +7. Rejoue.";
  const auto lines = CardView::text_lines(s, 64, 4);
  // The lines are joined into one list, so the checks below don't depend on where the text wraps.
  std::vector<CardView::TextPart> parts;
  for (const auto& ln : lines) parts.insert(parts.end(), ln.begin(), ln.end());
  ASSERT_GE(parts.size(), 6u);
  // The parts are the text, the name of its icon and the tail. Cutting the comma off into the tail
  // lets the icon stand between the value and its punctuation.
  EXPECT_EQ(parts[0], (CardView::TextPart{"+2" + NB + "or", "or", ","}));
  EXPECT_EQ(parts[1], (CardView::TextPart{"+4" + NB + "or", "or", ""}));
  EXPECT_EQ(parts[2].text, "volés.");
  bool plain_seven = false, rejoue = false;
  for (const auto& p : parts) {
    // "+7." has a sign and a digit but no unit, so it keeps its full stop in the text and gets
    // neither icon nor tail.
    if (p.text == "+7.") plain_seven = p.icon.empty() && p.tail.empty();
    if (p.text == "Rejoue.") rejoue = true;
  }
  EXPECT_TRUE(plain_seven);
  EXPECT_TRUE(rejoue);

  const std::string hit = "-8" + NB + "PV à un sommet. Si Tour du mage" + NB + ": -11" + NB + "PV.";
  const auto hl = CardView::text_lines(hit, 64, 4);
  ASSERT_FALSE(hl.empty());
  // back().back() is the last word of the last line, where the value still gives up its full stop
  // to the tail.
  EXPECT_EQ(hl.back().back(), (CardView::TextPart{"-11" + NB + "PV", "pv", "."}));
  EXPECT_EQ(hl.front().front(), (CardView::TextPart{"-8" + NB + "PV", "pv", ""}));
}

TEST(CardText, WordsWithoutASignedDigitOrAKnownUnitStayPlain) {
  for (const std::string& w : std::vector<std::string>{"+2" + NB + "des", "x" + NB + "2or",
                                                       "Rejoue.", NB + "or", "+" + NB + "or"}) {
    // One form means the word can be drawn as plain text alone. "des" is bound by the no-break
    // space but has no icon; the other words lack a sign at the front, a digit or both.
    const auto forms = CardView::_word_parts(w, true);
    ASSERT_EQ(forms.size(), 1u) << w;
    EXPECT_EQ(forms[0], (CardView::TextPart{w, "", ""}));
  }
  // With icons switched off a signed value has a single form too.
  EXPECT_EQ(CardView::_word_parts("+1" + NB + "carte", false).size(), 1u);
  const auto two = CardView::_word_parts("+3" + NB + "dégâts;:", true);
  ASSERT_EQ(two.size(), 2u);
  // The icon form comes first. Its name is unaccented and singular whatever the text says, and the
  // tail takes the whole run of punctuation, not just its last mark.
  EXPECT_EQ(two[0], (CardView::TextPart{"+3" + NB + "dégâts", "degat", ";:"}));
}

TEST(CardText, PlainLayoutWinsWhenIconsNeedMoreLines) {
  const std::string w = "+1" + NB + "or";
  const float ww = Art::text_width(w);
  // 3 is the gap between two words, so the plain pair fits to the pixel. The icons make both words
  // wider, which pushes the second one to a new line.
  const float max_w = 2 * ww + 3;  // exactly two plain words
  const auto plain = CardView::_wrap_words(w + " " + w, max_w, false);
  const auto rich = CardView::_wrap_words(w + " " + w, max_w, true);
  EXPECT_EQ(plain.size(), 1u);
  EXPECT_EQ(rich.size(), 2u);
  // Four lines are allowed, so the icon layout would fit as well. text_lines still takes the plain
  // one because it needs 1 line instead of 2.
  const auto chosen = CardView::text_lines(w + " " + w, max_w, 4);
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_TRUE(chosen[0][0].icon.empty());
  EXPECT_FLOAT_EQ(CardView::line_width(chosen[0]), max_w);
}

TEST(CardText, WrappingRules) {
  // A word wider than the line stands alone; a mark after a space never starts a line.
  const auto wide = CardView::_wrap_words("a Chancelleriechancellerie b", 30, true);
  ASSERT_EQ(wide.size(), 3u);
  EXPECT_EQ(wide[1][0].text, "Chancelleriechancellerie");
  const std::string s = "Rejoue maintenant !";
  // After "maintenant" 1 px is left, less than the gap of 3 and the mark need. Wrapping word by
  // word would therefore put "!" on a line of its own.
  const float tight = Art::text_width("Rejoue") + 3 + Art::text_width("maintenant") + 1;
  const auto marked = CardView::_wrap_words(s, tight, false);
  for (const auto& ln : marked)
    for (const auto& p : ln) EXPECT_NE(p.text.substr(0, 1), "!");
  // Line feeds cut paragraphs; an empty paragraph gives an empty line.
  const auto paras = CardView::_wrap_words("un\n\ndeux", 64, false);
  ASSERT_EQ(paras.size(), 3u);
  EXPECT_TRUE(paras[1].empty());
  EXPECT_EQ(CardView::line_width(paras[1]), 0);
}

TEST(CardText, EveryCardsTextFitsItsFaceOrIsCutAtTheLastLine) {
  for (int i = 0; i < CARD_COUNT; ++i) {
    const CardId id = static_cast<CardId>(i);
    const std::string text = CardDB::short_text(id);
    // A card with a stats line has one text line less, 3 instead of 4.
    const auto lines = CardView::text_lines(text, 64, CardDB::stats_line(id).empty() ? 4 : 3);
    ASSERT_FALSE(lines.empty()) << text;
    // A line of one part is let through, because a word wider than the face stands alone and is
    // not broken.
    for (const auto& ln : lines)
      if (ln.size() > 1) {
        EXPECT_LE(CardView::line_width(ln), 64) << text;
      }
  }
}

TEST(CardLights, PerimeterWalksTheSelectionFrameClockwise) {
  const Rect2 r(-2, -2, 76, 100);
  struct Case {
    float d;
    Vec2 p;
  };
  // The path turns 2 px short of r's right and bottom edges, so its sides are 74 and 98 long: the
  // corners lie at 74, 172 and 246, and 344 is the start again. At 73.5 the x of 71.5 is rounded
  // down to 71.
  const Case cases[] = {{0, {-2, -2}},   {73.5f, {71, -2}}, {74, {72, -2}},  {100, {72, 24}},
                        {172, {72, 96}}, {246, {-2, 96}},   {343, {-2, -1}}, {344, {-2, -2}}};
  for (const Case& c : cases) {
    const Vec2 p = CardView::_perimeter_point(c.d, r);
    EXPECT_EQ(p, c.p) << "d " << c.d;
  }
}

// ---- pixel probes ----------------------------------------------------------------------------

constexpr Vec2 OFF{20, 30};

Image render(CardView& c) {
  // The 72 x 96 card sits at OFF, which leaves 20 px on the left, 30 above, 24 on the right and 14
  // below. A lifted or bobbing card, its frame and its shadow thus stay within the image.
  Image img(116, 140);
  DrawTarget t(img);
  t.set_base(Transform2D::translation(OFF), Color::white());
  c.paint(t);
  return img;
}

Rgba8 at(const Image& img, float x, float y) {
  // Takes card coordinates, so negative values reach the margin, down to -20 in x and -30 in y. A
  // lifted card's pixels are found at their raised place.
  return img.get(static_cast<int>(OFF.x + x), static_cast<int>(OFF.y + y));
}

struct ProbeCard : ::testing::Test {
  MatchLook look;
  CardView card;
  void SetUp() override {
    look.set_mood("couchant");
    // There is no tree here to provide the look, so it is assigned by hand before anything is
    // painted.
    card.look = &look;
  }
  void make(CardId id) { card.setup(id); }
};

TEST_F(ProbeCard, BodyFramePanelAndStudsSitWhereTheFaceFixesThem) {
  make(CardId::boule_feu);  // an attack card
  const Image img = render(card);
  const Color main = rgb(0xd0413f), dark = rgb(0x561822);
  EXPECT_EQ(at(img, 0, 0), Art::K.to8());
  EXPECT_EQ(at(img, 71, 95), Art::K.to8());
  // The body is lit from the top left: the top row and left column are lighter than the main
  // colour, the bottom row and right column darker.
  EXPECT_EQ(at(img, 2, 50), main.to8());
  EXPECT_EQ(at(img, 30, 1), Art::lighten(main, 0.35f).to8());
  EXPECT_EQ(at(img, 1, 50), Art::lighten(main, 0.2f).to8());
  EXPECT_EQ(at(img, 30, 94), Art::darken(main, 0.35f).to8());
  EXPECT_EQ(at(img, 70, 50), Art::darken(main, 0.25f).to8());
  for (Vec2 s : {Vec2(69, 1), Vec2(70, 2), Vec2(1, 93), Vec2(69, 93)})
    EXPECT_EQ(at(img, s.x, s.y), Art::GOLD.to8());
  EXPECT_EQ(at(img, 3, 12), Art::K.to8());
  EXPECT_EQ(at(img, 66, 2), Art::lighten(dark, 0.3f).to8());
  EXPECT_EQ(at(img, 66, 10), dark.to8());
  // The window itself is 64 x 36 px at (4, 14), so its frame runs one pixel outside that, through
  // x 3 and 68 and y 13.
  EXPECT_EQ(at(img, 3, 13), Art::K.to8());  // the art window's frame
  EXPECT_EQ(at(img, 68, 50), Art::K.to8());
  EXPECT_EQ(at(img, 5, 92), CardView::PANEL.to8());
  EXPECT_EQ(at(img, 1, 96), Rgba8{}) << "the shadow is translucent";
  EXPECT_EQ(at(img, 73, 97).a, 102);  // black at 0.4
}

TEST_F(ProbeCard, CostPlateKindFollowsThePrice) {
  make(CardId::pillards);
  const int base = CardDB::card(CardId::pillards).cost;
  struct Case {
    int cost;
    bool dear;
    int shown, kind;
  };
  // A cost of -1 stands for the card's own price. Kind 1 marks a lowered price and kind 2 one that
  // can't be paid; the last row shows that kind 2 wins when both hold.
  const Case cases[] = {{-1, false, base, 0},
                        {base, false, base, 0},
                        {base - 1, false, base - 1, 1},
                        {base + 3, true, base + 3, 2},
                        {base - 1, true, base - 1, 2}};
  for (const Case& c : cases) {
    card.cost = c.cost, card.too_expensive = c.dear;
    const Image img = render(card);
    const Image& plate = look.art.cost_plate_tex(c.shown, c.kind)->image();
    // Just the opaque pixels of the plate are compared, since the card shows through the others.
    for (int y = 0; y < 11; ++y)
      for (int x = 0; x < 11; ++x)
        if (plate.get(x, y).a == 255) {
          ASSERT_EQ(at(img, 3.0f + x, 1.0f + y), plate.get(x, y)) << c.cost << " " << c.dear;
        }
  }
}

TEST_F(ProbeCard, FaceDownShowsOnlyTheBack) {
  make(CardId::dragon);
  card.face_down = true;
  card.selected = true;  // no bob and no frame face down
  const Image img = render(card);
  const Image& back = look.art.card_back_tex()->image();
  // Sampling every 7th row and 5th column is enough to notice a shift, as a bob would move the
  // whole back by some pixels.
  for (int y = 0; y < 96; y += 7)
    for (int x = 0; x < 72; x += 5)
      if (back.get(x, y).a == 255) {
        ASSERT_EQ(at(img, x, y), back.get(x, y));
      }
  EXPECT_EQ(at(img, -2, -2), Rgba8{});
}

TEST_F(ProbeCard, HoverLiftsAndFramesAndSelectionBobsWithGoldLights) {
  make(CardId::caserne);
  card.hovered = true;
  Image img = render(card);
  EXPECT_EQ(at(img, 0, -14), Art::K.to8()) << "lifted by 14";
  // The hover frame is white at 0.6 over gold. It lies one pixel outside the card, so above a card
  // lifted by 14 it is found at y -15.
  EXPECT_EQ(at(img, 30, -15), blend_over(Art::GOLD.to8(), Color(1, 1, 1, 0.6f).to8()));
  EXPECT_EQ(at(img, -1, 40), Art::GOLD.to8());
  card.interactive = false;  // no lift, no frame
  img = render(card);
  EXPECT_EQ(at(img, 0, 0), Art::K.to8());
  EXPECT_EQ(at(img, -1, 40), Rgba8{});

  // Selection takes over from hover, so hovered is cleared first. With t at 0 the bob is exactly 5
  // px and the first light stands at the start of its path: the corner (-2, -2) raised by 5 is
  // (-2, -7).
  card.interactive = true, card.hovered = false, card.selected = true, card.t = 0;
  img = render(card);  // sin 0 = 0: a 5 px bob
  EXPECT_EQ(at(img, 0, -5), Art::K.to8());
  // The selection frame is two pixels thick, at x -1 and -2, where the hover frame has one.
  EXPECT_EQ(at(img, -1, 40), Art::GOLD.to8());
  EXPECT_EQ(at(img, -2, 40), Art::GOLD.to8());
  EXPECT_EQ(at(img, 0, 40), Art::K.to8()) << "no hover frame on a selected card";
  EXPECT_EQ(at(img, -2, -7), Color(1.0f, 0.97f, 0.85f).to8())
      << "the first light at the top-left corner";
}

TEST_F(ProbeCard, UnplayableCardIsVeiled) {
  make(CardId::caserne);
  const Rgba8 before = at(render(card), 2, 50);
  card.playable = false;
  card.hovered = true;
  const Image img = render(card);
  // An unplayable card still lifts under the pointer, so the pixel once at y 50 is now at 36. The
  // veil is blended over the colour it had before.
  EXPECT_EQ(at(img, 2, 50 - 14), blend_over(before, Color(0.06f, 0.04f, 0.10f, 0.45f).to8()));
  EXPECT_EQ(at(img, -1, 40), Rgba8{}) << "no hover frame under the veil";
}

TEST_F(ProbeCard, KeyTenShowsZeroAtTheBottomRight) {
  make(CardId::comptoir);
  // The expected picture is the card without a key plus the digit drawn by hand. Comparing whole
  // images also proves that the key changes nothing else on the face.
  Image expected = render(card);
  {
    DrawTarget t(expected);
    t.set_base(Transform2D::translation(OFF), Color::white());
    Art::text_centered(t, {66, 87}, "0", 11, CardView::DIM.with_alpha(0.8f), false);
  }
  card.key = 10;
  EXPECT_EQ(render(card), expected);
}

TEST_F(ProbeCard, ClassPipsCountTheRank) {
  struct Case {
    CardId id;
    int pips;
  };
  const Case cases[] = {{CardId::rempart, 0}, {CardId::pontlevis, 0}, {CardId::caserne, 1},
                        {CardId::grenier, 2}, {CardId::mage, 4},      {CardId::p_noble, 4}};
  for (const Case& c : cases) {
    make(c.id);
    const Image img = render(card);
    for (int i = 0; i < 4; ++i) {
      const bool pip = i < c.pips;
      // Pips run from right to left, 5 px apart: x 62, 57, 52 and 47. Comparing with the bool
      // checks both ways, so a pip too many fails like a missing one.
      EXPECT_EQ(at(img, 62.0f - 5 * i, 16) == Art::K.to8(), pip)
          << CardDB::card_key(c.id) << " pip " << i;
    }
  }
}

// Whether the person sprite stands with its feet at card point (x, 46), drawn at twice its size.
bool person_at(const Art& art, const Image& img, std::string_view sprite, float x, int side,
               int skin) {
  // Rows 2 to 9: clear of a levy's count above and of a neighbour's ground shadow below.
  const Image& tex = art.person_tex(sprite, side, 0, false, skin)->image();
  // Slots can lie on half pixels: 22.5 becomes 22.
  x = std::floor(x);
  int checked = 0;
  for (int ty = 2; ty < 10; ++ty)
    for (int tx = 0; tx < 8; ++tx) {
      const Rgba8 p = tex.get(tx, ty);
      if (p.a != 255) continue;
      // At twice its size the sprite is 16 x 24 px, so its left edge is x - 8 and its top 46 - 24
      // = 22. One pixel is read from each 2 x 2 block.
      if (at(img, x - 8 + 2 * tx, 46 - 24 + 2 * ty) != p) return false;
      ++checked;
    }
  // Transparent pixels are skipped, so a minimum of matches keeps an almost empty sprite from
  // passing.
  return checked > 10;
}

TEST_F(ProbeCard, ResidentsAndLeviesStandInTheirSlots) {
  struct Case {
    CardId id;
    std::vector<float> xs;
    std::vector<std::string_view> sprites;
  };
  // A people card shows one figure per resident it brings, a levy one per class on offer. The slot
  // number also picks the skin, which is why the loop passes i % 4.
  const Case cases[] = {
      {CardId::p_gueux, {21, 36, 51}, {"soldat", "soldat", "soldat"}},
      {CardId::p_bourgeois, {26, 46}, {"marchand", "marchand"}},
      {CardId::p_noble, {36}, {"noble"}},
      {CardId::recrues, {29, 55}, {"soldat", "marchand"}},
      {CardId::levee, {22.5f, 35.5f, 48.5f, 61.5f}, {"soldat", "marchand", "chevalier", "noble"}},
  };
  for (const Case& c : cases) {
    make(c.id);
    card.t = 0.6;  // no one hops at this time
    card.side = 1;
    const Image img = render(card);
    for (size_t i = 0; i < c.xs.size(); ++i)
      EXPECT_TRUE(person_at(look.art, img, c.sprites[i], c.xs[i], 1, static_cast<int>(i) % 4))
          << CardDB::card_key(c.id) << " resident " << i;
  }
}

TEST_F(ProbeCard, OverflowAndNowTagsAndTheRiposteBadge) {
  make(CardId::p_gueux);
  // A space of 0 turns the tag red, and 3 gives it the calm colour. -1, set further down, takes
  // the tag away.
  card.space = 0;
  Image img = render(card);
  EXPECT_EQ(at(img, 16, 15), Art::K.to8());
  EXPECT_EQ(at(img, 17, 16), rgb(0xa8283a).to8());
  card.space = 3;
  img = render(card);
  EXPECT_EQ(at(img, 17, 16), rgb(0x2c1a4a).to8());
  make(CardId::levee);
  card.space = 0;
  img = render(card);
  EXPECT_EQ(at(img, 17, 41), rgb(0xa8283a).to8()) << "a levy's tag sits lower, clear of its counts";
  make(CardId::boule_feu);
  card.space = 0;  // not a people card: no tag
  const Image plain = render(card);
  EXPECT_NE(at(plain, 17, 16), rgb(0xa8283a).to8());
  card.space = -1;
  card.now_tag = "-9 PV";
  img = render(card);
  EXPECT_EQ(at(img, 17, 16), rgb(0x6a1c1c).to8());
  card.now_tag.clear();
  card.riposte = true;
  card.t = 0.1;
  img = render(card);
  EXPECT_EQ(at(img, 5, 40), Art::K.to8());
  EXPECT_EQ(at(img, 6, 41), rgb(0xc8902a).to8());
  card.t = 0.4;
  // The badge changes between two fills with time: darker at 0.1, brighter at 0.4.
  img = render(card);
  EXPECT_EQ(at(img, 6, 41), rgb(0xe8b048).to8());
}

TEST_F(ProbeCard, RewardRowGlintsInTurnByIndex) {
  make(CardId::boule_feu);
  card.shine = false;
  // The colour of this pixel without shine is the reference: it has to differ while the band
  // crosses it and return once the band has passed.
  const Rgba8 frame = at(render(card), 40, 50);
  card.shine = true;
  const double start[3] = {0, 1.9, 1.3};
  for (int i = 0; i < 3; ++i) {
    card.index = i;
    card.t = start[i] + 0.25;  // band base x 24: row 50 lights x 40 to 43
    EXPECT_NE(at(render(card), 40, 50), frame) << "index " << i;
    EXPECT_NE(at(render(card), 43, 50), frame) << "index " << i;
    card.t = start[i] + 0.6;
    EXPECT_EQ(at(render(card), 40, 50), frame) << "index " << i;
  }
}

// ---- the art window's caches and its marks
// ---------------------------------------------------------

TEST(CardArt, RoomBackdropsPerMoodAndStoneAreBuiltOnceAndReused) {
  MatchLook look;
  look.set_mood("jour");
  const TextureRef day = CardView::_room_backdrop(look, 1);
  look.set_mood("nuit");
  const TextureRef night = CardView::_room_backdrop(look, 1);
  EXPECT_NE(day, night);
  look.set_mood("jour");
  // Going back to an earlier mood gives the same texture, so building the night backdrop did not
  // push out the day one.
  EXPECT_EQ(CardView::_room_backdrop(look, 1), day);
  // The sky strip between two merlons takes the mood's colours 3 and 4.
  const Mood& jour = *WorldView::find_mood("jour");
  const Rgba8 sky = day->image().get(5, 2);
  EXPECT_TRUE(sky == jour.sky[3].to8() || sky == jour.sky[4].to8());

  // A copy, taken before set_stone replaces the shades, so that they can be put back below.
  const Shades4 old = look.art.STONE[1];
  look.art.set_stone(1, {"102030", "203040", "304050", "405060"});
  const TextureRef fresh = CardView::_room_backdrop(look, 1);
  EXPECT_NE(fresh, day);
  EXPECT_EQ(fresh->image().get(1, 3), rgb(0x203040).to8()) << "a merlon in the new shade 1";
  look.art.set_stone(1, {old[0], old[1], old[2], old[3]});
  // The old shades find the old texture. The cache therefore goes by the colours themselves, not
  // by how often they were set, and a new stone leaves earlier entries in place.
  EXPECT_EQ(CardView::_room_backdrop(look, 1), day);
}

TEST(CardArt, SpellBackdropsAreCachedPerEffect) {
  const TextureRef fire = CardView::_spell_backdrop(Effect::fire);
  EXPECT_EQ(CardView::_spell_backdrop(Effect::fire), fire);
  EXPECT_NE(CardView::_spell_backdrop(Effect::rain), fire);
  EXPECT_EQ(fire->width(), 64);
  EXPECT_EQ(fire->height(), 36);
  // The ground line is tried in all 64 columns and stays between rows 31 and 34 of the 36, so
  // there is ground at the bottom throughout.
  for (int x = 0; x < 64; ++x) {
    const int g = CardView::_ground_y(static_cast<float>(x), 1.3f);
    EXPECT_GE(g, 31);
    EXPECT_LE(g, 34);
  }
}

TEST(CardArt, NoMarkOfAnyEffectLeavesTheWindow) {
  const Art art;
  CardView card;
  // Starts at 1, leaving out the effect with value 0, and ends with hourds. An effect placed after
  // hourds in the enum would not be tested until this bound moves.
  for (int e = 1; e <= static_cast<int>(Effect::hourds); ++e) {
    bool drew = false;
    for (double t = 0; t < 3.0; t += 0.037) {
      card.t = t;
      // A new image for each moment, so a mark left from an earlier one can't be blamed on this t.
      Image img(72, 96);
      DrawTarget ci(img);
      card._spell_anim(ci, art, static_cast<Effect>(e), {20, 16});
      for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 72; ++x) {
          if (img.get(x, y).a == 0) continue;
          drew = true;
          // The same 64 x 36 window at (4, 14): x 4 to 67 and y 14 to 49.
          ASSERT_TRUE(x >= 4 && x < 68 && y >= 14 && y < 50)
              << CardDB::effect_key(static_cast<Effect>(e)) << " at t " << t << ": " << x << ", "
              << y;
        }
    }
    // Without this an effect that draws nothing would pass the bounds check.
    EXPECT_TRUE(drew) << CardDB::effect_key(static_cast<Effect>(e));
  }
}

TEST(CardArt, PromotionsShareTheirBackdropButNotTheirIcon) {
  MatchLook look;
  CardView a, b;
  a.look = b.look = &look;
  a.setup(CardId::adoubement);
  b.setup(CardId::anoblissement);
  // Both cards have the same effect, so the effect alone can't select the icon.
  EXPECT_EQ(CardDB::card(CardId::adoubement).effect, CardDB::card(CardId::anoblissement).effect);
  a.t = b.t = 0.3;
  const Image ia = render(a), ib = render(b);
  const Image& ic = look.art.spell_tex("promote_chevalier")->image();
  const Image& in = look.art.spell_tex("promote_noble")->image();
  int a_match = 0, b_match = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // The 32 x 32 icon is centred in the window at (20, 16). Counting matches, instead of asking
      // for all of them, leaves room for marks drawn over it.
      if (ic.get(x, y).a == 255 && at(ia, 20.0f + x, 16.0f + y) == ic.get(x, y)) ++a_match;
      if (in.get(x, y).a == 255 && at(ib, 20.0f + x, 16.0f + y) == in.get(x, y)) ++b_match;
    }
  EXPECT_GT(a_match, 100);
  EXPECT_GT(b_match, 100);
  EXPECT_NE(ia, ib);
}

}  // namespace

namespace {

// The face drawn through its kept layers looks as the face drawn part by part.
TEST(CardLayers, KeptLayersMatchTheDirectDrawingOfEveryCard) {
  MatchLook look;
  look.set_mood("aube");
  struct State {
    bool compact;
    float visible_w;
    int key;
  };
  // Covers the full face with and without a key, and the compact one at two visible widths, one of
  // them with a half pixel.
  const State states[] = {{false, 72, 0}, {false, 72, 10}, {true, 40, 3}, {true, 58.5f, 9}};
  for (int i = 0; i < CARD_COUNT; ++i)
    for (const State& st : states) {
      CardView a, b;
      for (CardView* c : {&a, &b}) {
        c->look = &look;
        c->setup(static_cast<CardId>(i));
        // Both cards get the same state and time, so the direct flag is the one difference between
        // them.
        c->compact = st.compact, c->visible_w = st.visible_w, c->key = st.key, c->t = 0.7;
      }
      b.direct = true;
      const Image ia = render(a), ib = render(b);
      int worst = 0;
      for (int y = 0; y < ia.height(); ++y)
        for (int x = 0; x < ia.width(); ++x) {
          const Rgba8 p = ia.get(x, y), q = ib.get(x, y);
          // The channels are widened to int before the subtraction, so a negative difference does
          // not wrap. The largest one must be 0: the layers may not be off by even one step of
          // rounding.
          worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b),
                            std::abs(p.a - q.a)});
        }
      EXPECT_EQ(worst, 0) << CardDB::card_key(static_cast<CardId>(i)) << " compact " << st.compact
                          << " key " << st.key;
    }
}

}  // namespace
