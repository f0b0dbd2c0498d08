// The least of the match controller, the pause and the menus' screens that the shell calls
// while those parts are being built: each keeps the fields and widgets it names consistent.
#include <cstdio>

#include "app/main.h"
#include "audio/sfx.h"
#include "campaign/campaign.h"
#include "views/card_view.h"
#include "views/castle_view.h"
#include "views/layout.h"
#include "views/world_view.h"

namespace vorlanes {

void Main::_dust(Vec2, int) {}

Task<void> Main::_wait(double s) { co_await wait_seconds(s); }

void Main::_msg(const std::string& text) { msg_label->text = text; }

void Main::_log(const std::string& s, int) {
  log_lines.push_back(s);
  log_history.push_back(s);
}

void Main::_log_card(CardId cid, const Events&, int side) { _log(std::string(CardDB::card(cid).name), side); }

Task<void> Main::_banner(std::string, int, std::string, bool) { co_await _wait(0.45); }

void Main::_say(const std::string&, int) {}

Vec2 Main::_room_center(int side, int id) const {
  side = side == 1 ? 1 : 0;
  if (castle_views[side] && castle_views[side]->view_of(id)) return castle_views[side]->center_of(id);
  Rect2 r = Layout::castle_rect(side);
  Pos p = state.locate(side, id);
  if (p.col >= 0) r = Layout::cell_rect(side, p.col, p.row);
  return r.pos() + r.size() / 2;
}

Vec2 Main::_throne_center(int side) const {
  const Room* t = state.throne(side == 1 ? 1 : 0);
  if (t) return _room_center(side, t->id);
  Rect2 r = Layout::castle_rect(side == 1 ? 1 : 0);
  return r.pos() + r.size() / 2;
}

void Main::_shake(double amount) {
  if (shake_on) shake_amt = std::max(shake_amt, amount);
}

void Main::_buzz(int ms) {
  if (shake_on && svc.host.is_mobile()) svc.host.vibrate_handheld(ms);
}

bool Main::_is_human(int side) const {
  if (mode == "lan") return side == net_side;
  return side == 0 || mode == "duo";
}

Foe Main::_foe() const { return Record::object(); }

std::string Main::_hud_name(const std::string& full) { return full; }

void Main::_net_send(const Record&) {}

void Main::_hide_speech() { speech->visible = false; }

void Main::_on_sound() {
  sound_on = !sound_on;
  _apply_sound();
  _refresh_sound_button();
  _play(_save_settings() ? "click" : "error");
}

void Main::_refresh_sound_button() { btn_sound->text = sound_on ? "Son : oui" : "Son : non"; }
void Main::_refresh_shake_button() {
  CardView::shakes = shake_on;
  btn_shake->text = shake_on ? "Secousses : oui" : "Secousses : non";
}

void Main::_refresh_sky_button() {
  const Mood* m = WorldView::find_mood(quick_mood);
  btn_sky->text = "Ciel : " + (m ? std::string(m->label) : std::string("celui du seigneur"));
}

void Main::_refresh_level_buttons() {
  for (int i = 0; i < 3; ++i) level_buttons[i]->set_pressed_no_signal(i == level);
  btn_power->text = my_power < 0 ? "Ton pouvoir : aucun" : "Ton pouvoir : " + std::string(MY_POWERS[my_power].name);
  btn_free_foe->text = free_foe < 0 ? "Seigneur : aucun" : "Seigneur : " + rec_str(Campaign::FOES[free_foe], "name");
}

void Main::_on_level(int i) {
  level = i;
  _refresh_level_buttons();
  _save_settings();
}

void Main::_on_my_power() {
  my_power = my_power + 1 >= static_cast<int>(MY_POWERS.size()) ? -1 : my_power + 1;
  _refresh_level_buttons();
  _play(_save_settings() ? "click" : "error");
  _place_panel();
}

void Main::_on_free_foe() {}
void Main::_emote(int) {}
void Main::_lan_join(const std::string&) {}
void Main::_net_close() { net_peer.reset(); }
void Main::_on_net_peer(int) {}
void Main::_on_net_lost() {}
void Main::_on_net_failed() {}
void Main::_continue_game() {}
void Main::_feats_panel() {}
void Main::_rules_panel() {}

void Main::_resume() {
  tree()->set_paused(false);
  panel_root->visible = false;
}

void Main::_pause() {
  tree()->set_paused(true);
  _show_panel("PAUSE", "", "Reprendre", [this] { _resume(); }, false, "Abandonner", [this] { _title_panel(); });
  _panel_extra("Cartes", [this] {
    grimoire_back = [this] {
      grimoire_back = nullptr;
      panel_root->visible = false;
      _pause();
    };
    _grimoire(0);
  });
  volume_row->visible = true;
}

}  // namespace vorlanes
