// The small pieces that every campaign screen shares: the hero's status line and the reward
// row with its card-sized buttons.
#include <string>

#include "app/main.h"
#include "art/art.h"
#include "rules/cards.h"
#include "views/card_view.h"

namespace vorlanes {

std::string Main::_campaign_status() const {
  const CampaignState& c = campaign;
  const int next = c.next_level_xp();
  const std::string xp = next >= 0 ? std::to_string(c.xp) + "/" + std::to_string(next) + " XP"
                                   : std::to_string(c.xp) + " XP";
  std::string s = "Niveau " + std::to_string(c.level()) + " (" + xp + ") · " +
                  std::to_string(c.gold) + " or · " + std::to_string(c.essence) + " essence" +
                  (c.essence > 1 ? "s" : "");
  const int points = c.talent_points();
  if (points > 0)
    s += " · " + std::to_string(points) + " point" + (points > 1 ? "s" : "") +
         " de talent à dépenser";
  return s;
}

void Main::_clear_loot_row() {
  loot_row->separation = 16;
  // Freed at the end of the frame: the button whose press reopened a screen is still
  // running its action. Hidden now, so that it neither lays out nor takes a press.
  for (int i = loot_row->child_count() - 1; i >= 0; --i) {
    Node* c = loot_row->child(i);
    c->queue_free();
    if (c->is_canvas_item()) static_cast<Node2D*>(c)->visible = false;
  }
}

namespace {

// A reward button's picture: a bonus icon ("throne", "gold"), the picture of a room kind
// for the player's side, or none for the empty text or an unknown key.
TextureRef loot_icon(const std::string& icon) {
  if (icon.empty()) return nullptr;
  if (icon == "throne" || icon == "gold") return Art::bonus_icon_tex(icon);
  if (CardDB::find_room(icon)) return Art::room_tex(icon, 0);
  return nullptr;
}

}  // namespace

Button* Main::_loot_button(const std::string& title, const std::string& text,
                           const std::string& icon, Action action, bool enabled) {
  auto* b = static_cast<Button*>(loot_row->add_child(std::make_unique<Button>()));
  b->custom_minimum_size = CardView::SIZE;
  b->size_flags_v = size_flags::ShrinkCenter;  // a card's height, not the row's
  _compact(b);                                 // the text keeps the card's width less 6
  b->focus_mode = FocusMode::None;
  b->icon = loot_icon(icon);
  b->icon_place = Button::IconPlace::Top;
  std::string label = title + "\n";
  bool first = true;
  for (const std::string& line : Art::wrap(text, CardView::SIZE.x - 6, 11)) {
    if (!first) label += "\n";
    label += line;
    first = false;
  }
  b->text = label;
  b->disabled = !enabled;
  b->pressed.connect(life(), [act = std::move(action)] {
    if (act) act();
  });
  return b;
}

}  // namespace vorlanes
