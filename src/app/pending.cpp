// The least of the controller's parts still to come (the overlay and tooltips, hints and
// keys, the campaign screens, the network game): each keeps the fields and widgets it names
// consistent, so that a match runs to its end.
#include <cstdio>

#include "app/main.h"
#include "audio/sfx.h"
#include "campaign/campaign.h"
#include "rules/moves.h"
#include "views/card_view.h"
#include "views/castle_view.h"
#include "views/world_view.h"

namespace vorlanes {

void Main::_draw_overlay(DrawTarget&) {}
void Main::_panel_card_tip() {}
void Main::_dust(Vec2, int) {}

void Main::process(double dt) {
  time += dt;
  _animate_logo();
  _reveal_chart(dt);
  _update_tooltip();
}

bool Main::unhandled_input(const InputEvent& e) {
  if (_battlefield_press(e)) return true;
  if (!e.is_key_press(key::Escape) || e.repeat) return false;
  if (menu_root->visible && !panel_shown() && menu_screen != "home") {
    _menu_show("home");
    return true;
  }
  return false;
}

void Main::_update_tooltip() { _long_press_tip(); }

void Main::_tip_set(const std::string& text) {
  tooltip_label->set_text(text);
  tooltip->reset_size();
}

namespace {

std::string speed_text(double s) {
  char buf[16];
  if (s == static_cast<int>(s)) std::snprintf(buf, sizeof buf, "%d", static_cast<int>(s));
  else std::snprintf(buf, sizeof buf, "%.1f", s), buf[1] = ',';
  return buf;
}

}  // namespace

void Main::_apply_speed() {
  tree()->set_time_scale(speeds[speed_i]);
  btn_speed->text = "Vitesse ×" + speed_text(speeds[speed_i]);
}

void Main::_on_speed() {
  speed_i = (speed_i + 1) % static_cast<int>(speeds.size());
  _apply_speed();
  _play(_save_settings() ? "click" : "error");
}

void Main::_hint() {}
void Main::_emote(int) {}
void Main::_lan_join(const std::string&) {}
void Main::_net_close() { net_peer.reset(); }
void Main::_on_net_peer(int) {}
void Main::_on_net_lost() {}
void Main::_on_net_failed() {}
void Main::_campaign_place(const std::string&) {}
void Main::_campaign_map() {}
void Main::_campaign_after_win() {}
void Main::_campaign_retry() {}
std::string Main::_campaign_gains(const QuestResult&) const { return ""; }
void Main::_lan_host() {}
void Main::_lan_rematch() {}
void Main::_lan_quit() { _title_panel(); }
std::string Main::_rematch_line() const { return ""; }

// ---- the match's parts still to come ----

std::string Main::color_values(const std::string& s) { return s; }

// The network game's driver comes with the network game: until then the remote side passes.
Task<void> Main::_remote_turn(int side) {
  MoveResult r = play_move(state, side, Move::pass());
  co_await _animate(std::move(r.events));
}

int Main::_throne_danger(int) { return 0; }
void Main::_point_at(const std::string&) {}
std::vector<int> Main::_campaign_lords() const { return {}; }
std::map<int, int> Main::_threats(int) { return {}; }
void Main::_pad_highlight() {}
void Main::_net_send(const Record&) {}

}  // namespace vorlanes
