#pragma once
// One card of the catalogue as a 72 × 96 pixel-art card, face up or face down, in one side's
// colours. The owner sets its state fields and the card draws them every frame from its own
// clock; it lifts under the pointer, reports clicks through `clicked`, and turns a long press
// into a request to read the card instead of a click.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "art/art.h"
#include "art/kind_colors.h"
#include "platform/signal.h"
#include "platform/ui/ui_control.h"
#include "rules/cards.h"

namespace vorlanes {

class MatchLook;

class CardView : public UiControl {
 public:
  // ---- constants ---------------------------------------------------------------------------
  static constexpr Vec2 SIZE{72, 96};
  static constexpr float HOVER_LIFT = 14;  // also how far above the card a release still clicks
  static constexpr int LONG_PRESS = 450;   // milliseconds of real time
  static constexpr const auto& TYPE_COL = KindColors::TYPE_COL;
  static Color main_col(Kind k);
  static Color dark_col(Kind k);
  static constexpr std::array<std::string_view, 3> TYPE_NAME = {"attaque", "protection",
                                                                "construction"};
  static constexpr Color PANEL = rgb(0x221933);
  static constexpr Color PANEL_LINE = rgb(0x3a2e55);
  static constexpr Color INK = rgb(0xece6d6);
  static constexpr Color DIM = rgb(0x9a93a8);
  static constexpr Color STATS = rgb(0xf0a070);
  static constexpr Color VALUE_PLUS = rgb(0x7ee07a);
  static constexpr Color VALUE_MINUS = rgb(0xff6a5a);
  static constexpr Color TITLE = rgb(0xfff6d8);
  static constexpr int ICON_ADV = 8;  // 1 px gap and a 7 px icon
  struct UnitIcon {
    std::string_view word, key;
  };
  static const std::array<UnitIcon, 16> UNIT_ICON;
  // The text icon of a unit word, or "" when it has none.
  static std::string_view unit_icon(std::string_view word);

  // ---- state -------------------------------------------------------------------------------
  // The game's look (the art, the sky mood, the shakes option); the tree's when unset.
  MatchLook* look = nullptr;
  CardId card_id = CardId::grenier;
  int side = 0;
  int index = 0;  // place in the owner's row; also shifts the shine by 0.6 s per step
  bool playable = true;
  bool selected = false;
  bool hovered = false;  // the card's own mark (lift and frame), apart from the pointer's hover
  bool interactive = true;
  bool too_expensive = false;
  int cost = -1;  // the price shown; -1 the catalogue cost
  bool riposte = false;
  bool face_down = false;
  float flip = 1.0f;  // 1 flat, 0 edge-on
  int space = -1;     // people cards: -1 nothing, 0 the overflow tag, N > 0 "max +N"
  std::string now_tag;
  int key = 0;  // keyboard digit, key modulo 10; 0 none
  bool compact = false;
  float visible_w = 72;
  bool shine = false;
  double t = 0;          // seconds of game time since the card was made
  int64_t press_t = -1;  // real-time milliseconds of the primary press in progress
  bool long_shown = false;

  // The card itself and the pointer button.
  Signal<CardView*, MouseButton> clicked;

  CardView();
  // Binds the card and takes the card's size, its pivot at the bottom centre.
  void setup(CardId id);
  void _on_enter();
  void _on_exit();

  void process(double dt) override;
  void paint(DrawTarget& ci) override;
  bool input(const InputEvent& e) override;
  void on_mouse_enter() override;
  void on_mouse_exit() override;
  void on_press_cancelled() override { press_t = -1; }
  Vec2 content_minimum_size() const override { return SIZE; }

  // ---- rules-text layout ---------------------------------------------------------------------
  // A word as drawn: its text, the icon after it ("" none) and the punctuation after the icon.
  struct TextPart {
    std::string text, icon, tail;
    bool operator==(const TextPart&) const = default;
  };
  using TextLine = std::vector<TextPart>;
  static std::vector<TextLine> text_lines(std::string_view s, float max_w, int room);
  static float line_width(const TextLine& ln);
  static std::vector<TextLine> _wrap_words(std::string_view s, float max_w, bool icons);
  // The icon form first when it exists, then the plain form.
  static std::vector<TextPart> _word_parts(std::string_view word, bool icons);
  static float _part_width(const TextPart& p);
  static bool _under_key(const TextLine& ln);
  static Vec2 _perimeter_point(float d, const Rect2& r);

  // ---- the art window (card_art.cpp) --------------------------------------------------------
  // The picture of the upper half, in the window (4, 14, 64 × 36).
  void paint_art(DrawTarget& ci, const MatchLook& lk) const;
  // The room cards' backdrop under the look's mood, in the look's stone of side sd.
  static TextureRef _room_backdrop(const MatchLook& lk, int sd);
  static TextureRef _spell_backdrop(Effect effect);
  static int _ground_y(float x, float ph);
  void _backdrop(DrawTarget& ci, const MatchLook& lk) const;
  void draw_room(DrawTarget& ci, const MatchLook& lk, const CardDef& c) const;
  void draw_people(DrawTarget& ci, const Art& art, const CardDef& c) const;
  void _draw_levy(DrawTarget& ci, const Art& art, const CardDef& c) const;
  void draw_spell(DrawTarget& ci, const Art& art, const CardDef& c) const;
  void _class_pips(DrawTarget& ci, Cls cls) const;
  // The effect's marks at the card's clock, o the icon's top-left corner on the card; every
  // mark is clipped to the window.
  void _spell_anim(DrawTarget& ci, const Art& art, Effect effect, Vec2 o) const;

 protected:
  bool ui_input(const InputEvent& e) override;

 private:
  void sound(const char* name) const;
  int64_t now_ms() const;
  void bind_texts();
  void paint_face(DrawTarget& ci, const MatchLook& lk);
  // The parts of the face that change only with the card, its width and its digit: the body
  // with its title (under the art window) and the ink of its lower half (over the cost plate).
  void paint_under(DrawTarget& ci);
  void paint_ink(DrawTarget& ci, const Art& art);
  void bake_layers(const Art& art);
  void _title(DrawTarget& ci) const;
  void _value_line(DrawTarget& ci, const Art& art, Vec2 centre, const TextLine& ln) const;
  void _draw_shine(DrawTarget& ci) const;
  void tag_box(DrawTarget& ci, Vec2 at, std::string_view text, const Color& fill, bool shadow,
               const Color& ink) const;

  // Texts of the bound card, made once per card, and the last layouts of its rules text.
  CardId bound_ = CardId::grenier;
  bool texts_made_ = false;
  std::string stats_, short_text_;
  struct Layout {
    float width = -1;
    int room = 0;
    std::vector<TextLine> lines;
  };
  mutable Layout full_, narrow_;
  // The two layers as drawn at flip 1, kept while what they show stays the same.
  struct Baked {
    CardId id = CardId::grenier;
    bool compact = false;
    float visible_w = -1;
    int key = -1;
    TextureRef under, ink;
  } baked_;

 public:
  // Draws every part directly instead of through the kept layers (the layers' reference).
  bool direct = false;
  const std::vector<TextLine>& layout_for(Layout& slot, float width, int room);
};

}  // namespace vorlanes
