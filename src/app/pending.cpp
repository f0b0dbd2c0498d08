// The least of the match controller, the pause and the menus' screens that the shell calls
// while those parts are being built: each keeps the fields and widgets it names consistent.
#include <cstdio>

#include "app/main.h"
#include "audio/sfx.h"
#include "campaign/campaign.h"
#include "views/card_view.h"
#include "views/world_view.h"
#include "views/castle_view.h"
#include "rules/moves.h"

namespace vorlanes {

void Main::_refresh_hud() {}
void Main::_draw_overlay(DrawTarget&) {}
void Main::_panel_card_tip() {}

void Main::process(double dt) {
  time += dt;
  _update_tooltip();
}

bool Main::unhandled_input(const InputEvent& e) {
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

void Main::_cancel_selection() {
  selected = -1;
  targets.clear();
  kb_target = -1;
  hint_pick = false;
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



void Main::_refresh_sky_button() {
  const Mood* m = WorldView::find_mood(quick_mood);
  btn_sky->text = "Ciel : " + (m ? std::string(m->label) : std::string("celui du seigneur"));
}




void Main::_hint() {}
void Main::_emote(int) {}
void Main::_lan_join(const std::string&) {}
void Main::_net_close() { net_peer.reset(); }
void Main::_on_net_peer(int) {}
void Main::_on_net_lost() {}
void Main::_on_net_failed() {}
void Main::_continue_game() {}
void Main::_feats_panel() {}
void Main::_campaign_place(const std::string&) {}



// ---- the match's parts still to come: the least that lets a match run to its end ----

std::string Main::color_values(const std::string& s) { return s; }

Task<void> Main::_animate(Events ev) {
  (void)ev;
  for (int s = 0; s < 2; ++s) castle_views[s]->sync(state.castles[s]);
  _refresh_hud();
  co_await next_frame();
}

Task<void> Main::_show_played(CardId, int) { co_await _wait(0.3); }

Task<void> Main::_human_pass() {
  MoveResult r = play_move(state, human, Move::pass());
  co_await _animate(std::move(r.events));
}

Task<void> Main::_castle_falls(int) { co_await _wait(0.3); }

// The network game's driver comes with the network game: until then the remote side passes.
Task<void> Main::_remote_turn(int side) {
  MoveResult r = play_move(state, side, Move::pass());
  co_await _animate(std::move(r.events));
}

void Main::_rebuild_hand(int) {}
void Main::_refresh_playable() {}
bool Main::_stopped(int side) const { return state.castles[side].played_turn == state.turn_count; }
std::string Main::_pass_line(int side) const { return _side_name(side) + " passe son tour."; }
int Main::_throne_danger(int) { return 0; }
void Main::_point_at(const std::string&) {}
void Main::_save_game(int) {}
void Main::_clear_save() {}
void Main::_end_panel() {}
void Main::_note_hp() {}
std::vector<int> Main::_campaign_lords() const { return {}; }

}  // namespace vorlanes
