#pragma once
// One line of HUD items: each an optional 9 × 9 HUD icon and a short text in the pixel font
// (a side's gold, its throne, rooms and cells; the draw pile and the played cards). It sizes
// itself to its content, flashes a value that has just changed and blinks chosen values.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/image.h"
#include "platform/ui/ui_control.h"

namespace vorlanes {

class MatchLook;

struct HudItem {
  std::string icon;  // a HUD icon key, or "" for an item without an icon; also the item's name
  std::string text;
  Color color = Color::white();
};

class HudLine : public UiControl {
 public:
  static constexpr float GAP = 6;     // after each non-empty text
  static constexpr float ICON_W = 9;  // an icon takes ICON_W + 2 of the line
  static constexpr float FLASH_S = 0.6f;
  static constexpr float HEIGHT = 11;

  HudLine();

  // The game's look, whose art gives the icons; the tree's when unset.
  MatchLook* look = nullptr;

  // The line's items, left to right. An item whose text differs from the one last given under
  // its key flashes white and fades back to its colour.
  void set_items(std::vector<HudItem> new_items);
  const std::vector<HudItem>& items() const { return items_; }
  // The horizontal room of a text: its width at size 11 and the gap, or 2 for an empty text.
  static float _text_step(std::string_view s);
  // The centre of the icon of the first item under `key`, in the line's coordinates; (0, 0)
  // when the line shows no such item.
  Vec2 icon_pos(std::string_view key) const;

  // Icon key → seconds left of its change flash.
  std::map<std::string, float, std::less<>> flash;
  // Icon key → the text last given under it; emptied at each match start so that the first
  // refresh of a match flashes nothing.
  std::map<std::string, std::string, std::less<>> _last;
  // The keys whose texts blink, and the blink clock (it runs only while something blinks).
  std::set<std::string, std::less<>> blink;
  double _bt = 0;

  // The colour an item's text is drawn in now.
  Color text_color(const HudItem& item) const;

  Vec2 content_minimum_size() const override { return min_; }
  void process(double dt) override;
  void paint(DrawTarget& ci) override;

 private:
  std::vector<HudItem> items_;
  std::vector<TextureRef> icons_;  // per item, null for no icon or one not fetched yet
  std::vector<float> steps_;       // per item, the text step
  Vec2 min_{0, HEIGHT};
};

}  // namespace vorlanes
