#pragma once
// The drawn, clickable map of the campaign's act: a generated valley (grass, snowy peaks, a
// river, a marsh, fir trees), the roads between the places, one icon per place in the look of
// its state, quest marks, flags on the places won, a bouncing arrow over the objective and the
// name of the place under the pointer. A left press on a place emits `picked` with its id.
#include <string>
#include <string_view>
#include <vector>

#include "platform/image.h"
#include "platform/signal.h"
#include "platform/ui/ui_control.h"

namespace vorlanes {

class CampaignState;
class MatchLook;
struct Art;

class CampaignMap : public UiControl {
 public:
  static constexpr int ICON = 17;      // a place icon's side
  static constexpr float PICK_R = 11;  // a press picks a place strictly within this distance
  static constexpr unsigned GROUND_SEED = 1207;

  // One place of the act, read once from the campaign's tables, in table order.
  struct Place {
    std::string id, name, kind;
    Vec2 pos;
    bool has_quest = false;
    bool main_mark = false;  // its quest is a main, boss or choice quest (a gold mark)
  };
  static const std::vector<Place>& places();

  // Set by the map screen before the widget is shown. Without a campaign every place counts
  // as available.
  const CampaignState* campaign = nullptr;
  std::string target;         // the objective place, "" for none
  std::string hovered;        // the place under the pointer, "" for none
  double t = 0;               // the widget's clock (pulses, bobs and hops)
  MatchLook* look = nullptr;  // the game's look, whose art paints the icons; the tree's when unset

  Signal<std::string> picked;

  CampaignMap();

  // The pointer coming onto a place plays "tick" through the tree's sound effects, when there
  // are any.

  // The place whose point 3 px above its position is nearest to p, if closer than 11 px
  // (the first in table order on a tie); "" when none.
  std::string _loc_at(Vec2 p) const;
  std::string _state(std::string_view loc) const;

  // The cached pictures, made on first use: the ground, which depends on nothing, once for every
  // map; a place icon, in the left side's colours, in the art's cache.
  static TextureRef _ground();
  static TextureRef _icon(const Art& art, std::string_view kind, bool dim);
  // The pictures as painted, for tests and sheets.
  static Image _ground_image();
  static Image _icon_image(const Art& art, std::string_view kind, bool dim);

  void on_enter() override;
  void on_mouse_exit() override;
  void process(double dt) override;
  void paint(DrawTarget& ci) override;

 protected:
  bool ui_input(const InputEvent& e) override;

 private:
  void set_hover(const std::string& h);
};

}  // namespace vorlanes
