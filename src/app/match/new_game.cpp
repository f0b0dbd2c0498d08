// A match from its set-up to its end: the new game of every mode, the turn loop with its
// drivers, the rooms' phase of each turn, the two-player hand-off on one device, replays and
// the puzzle countdown, and the small helpers the other match files share.
#include <algorithm>
#include <cstdio>

#include "app/main.h"
#include "app/match/match_util.h"
#include "art/art.h"
#include "audio/music.h"
#include "audio/sfx.h"
#include "campaign/campaign.h"
#include "opponent/ai.h"
#include "opponent/puzzles.h"
#include "platform/ui/containers.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/rich_label.h"
#include "rules/cards.h"
#include "rules/moves.h"
#include "views/castle_view.h"
#include "views/fx.h"
#include "views/hud_line.h"
#include "views/match_look.h"
#include "views/room_view.h"
#include "views/world_view.h"

namespace vorlanes {

namespace {

constexpr std::array<int, 3> AI_HAND_BONUS = {-3, -2, -1};

struct Tip {
  const char* text;
  const char* point;
};
// One tip a turn over the player's first two matches, with what its arrow points at.
constexpr std::array<Tip, 10> TIPS = {{
    {"Conseil : tes 4 salles, 4 stratégies : caserne (attaque), grenier (or), chapelle (défense), "
     "bibliothèque (nobles).",
     "main"},
    {"Conseil : les marques rouges au-dessus de tes salles montrent ce que l'ennemi frappera. "
     "Survole-les ou "
     "touche-les.",
     "chateau"},
    {"Conseil : touche une carte pour la jouer, appuie longtemps dessus pour la lire. Sans carte "
     "jouable, ton "
     "tour passe.",
     "main"},
    {"Conseil : hésitant ? Le menu « … » (en haut) te propose un coup (au clavier : H).",
     "conseil"},
    {"Conseil : chaque tour rapporte 10 or ; greniers, comptoirs et banque en ajoutent. Le total "
     "est en haut à "
     "gauche.",
     "or"},
    {"Conseil : le triangle, en haut : la protection bat l'attaque, l'attaque la construction, la "
     "construction "
     "la protection. Joue ce qui bat la dernière carte ennemie : riposte, +2.",
     "triangle"},
    {"Conseil : 20 cases bâties donnent la victoire : le trône et chaque salle de protection ou de "
     "construction "
     "en occupent une. Le compte est en haut.",
     "cases"},
    {"Conseil : deux salles voisines peuvent s'allier (un maillon d'or les relie) : une caserne "
     "contre des "
     "écuries charge à cheval, +3.",
     "chateau"},
    {"Conseil : garde au moins trois salles en plus de ton trône ; à deux, ton roi s'enfuit et la "
     "partie est "
     "perdue.",
     "chateau"},
    {"Conseil : ton or s'empile près du roi ; la cave, sous le château, montre ton trésor. "
     "Survole-la ou "
     "touche-la.",
     "cave"},
}};

std::string upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

}  // namespace

// ---- shared helpers ----

bool Main::_is_human(int side) const {
  if (_traits().networked) return side == net_side;
  return side == 0 || _traits().shared_screen;
}

std::string Main::_side_name(int side) { return side == 0 ? "Bleu" : "Rouge"; }

std::string Main::_hud_name(const std::string& full) {
  // Lengths count characters, not bytes.
  auto chars = [](const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
  };
  if (chars(full) <= 14) return full;
  for (const char* sep : {" du ", " de la ", " de ", " des "}) {
    size_t at = full.find(sep, 1);
    if (at != std::string::npos) return full.substr(0, at);
  }
  size_t sp = full.find_last_of(' ');
  return sp == std::string::npos ? full : full.substr(sp + 1);
}

std::string Main::_end_sentence(int turns) const {
  const std::string t = fmt("%d tour%s", turns, turns > 1 ? "s" : "");
  const int w = state.winner < 0 ? 0 : state.winner;
  const std::string loser = _side_name(1 - w), winner = _side_name(w);
  const std::string why = state.end_reason();
  if (why == "fled") return fmt("Le roi de %s s'est enfui, en %s.\n", loser.c_str(), t.c_str());
  if (why == "charivari")
    return fmt("Le roi de %s a détalé sous les huées, en %s.\n", loser.c_str(), t.c_str());
  if (why == "cells")
    return fmt("Le château de %s occupe 20 cases, en %s.\n", winner.c_str(), t.c_str());
  return fmt("Le trône de %s s'est effondré, en %s.\n", loser.c_str(), t.c_str());
}

int Main::_ai_level(int side) {
  if (side == 0) return 1;
  switch (_traits().ai_level) {
    case AiLevelFrom::Normal:
      return 1;
    case AiLevelFrom::Lord:
      return _foe().level;
    case AiLevelFrom::Chosen:
      break;
  }
  return std::clamp(level, 0, 2);
}

int Main::_ai_hand_bonus() {
  if (_traits().lord_hand && _foe().hand) return *_foe().hand;
  return AI_HAND_BONUS[static_cast<size_t>(_ai_level(1))];
}

void Main::_apply_look() {
  const std::string& m = look->mood;
  svc.sfx.set_ambience(m == "orage"                   ? "pluie"
                       : m == "brume"                 ? "vent"
                       : m == "nuit"                  ? "grillons"
                       : (m == "jour" || m == "aube") ? "oiseaux"
                                                      : "");
  const Color light = look->light();
  ground_view->modulate = light;
  for (CastleView* cv : castle_views) cv->modulate = light;
  for (int side = 0; side < 2; ++side)
    side_title[side]->add_style_override("panel", _side_box(side));
}

void Main::_replace_state(GameState next) {
  _stop_searches();
  state = std::move(next);
  ++state_serial;
}

// ---- the new game ----

void Main::new_game() {
  const bool resuming = _resume_data.has_value();
  _clear_stage(resuming);
  const Lord foe = _foe();
  _dress_foe(foe);
  _choose_sky(foe, resuming);
  const Record mine = _my_options(resuming);
  _seat_players();
  const bool computer = _traits().computer;
  _replace_state(_first_state(mine, foe, resuming, computer));
  _choose_doctrine(foe, resuming, computer);

  // What the mode notes (the day's tries).
  if (_traits().entry->begun) _traits().entry->begun(*this, resuming);

  _reset_match_views(foe);
  _reset_match_record();
  _open_match_log(foe, resuming);
  const int first = resuming ? _take_back_record() : 0;

  // The hand, the HUD, the gold on the ground and the lord's music.
  _rebuild_hand(-1);
  _refresh_hud();
  ground_view->snap_goods();
  svc.music.play(foe.music);
  svc.music.intensity = 0;

  if (!resuming) _plan_taunt(foe.taunt);

  // The turn loop runs on its own.
  spawn(_game_loop(_token(), first, resuming));
}

// A new match forgets the saved game (a resumed one keeps it), and the screens over the stage go.
void Main::_clear_stage(bool resuming) {
  if (!resuming && _traits().saved) _clear_save();
  menu_root->visible = false;
  panel_root->visible = false;
  tree()->set_paused(false);
  ++game_id;
  fx->clear();
  _hide_speech();
  _set_battle_hud(true);
  hinting = false;  // a hint of the last match may still have been running
}

// The opponent's colours and roof, and the trophies of the beaten lords.
void Main::_dress_foe(const Lord& foe) {
  const bool has_foe = !foe.empty();
  match::dress_foe_castle(look->art, foe);
  look->art.set_roof(1, foe.portrait);

  look->art.TROPHIES.clear();
  std::vector<int> beaten;
  if (_traits().trophies == Trophies::Beaten)
    beaten = _campaign_lords();
  else if (_traits().trophies == Trophies::All)
    for (int i = 0; i < Campaign::count(); ++i) beaten.push_back(i);
  std::sort(beaten.begin(), beaten.end());
  for (int i : beaten) {
    if (i < 0 || i >= Campaign::count()) continue;
    const Lord& lord = Lord::table()[static_cast<size_t>(i)];
    if (has_foe && lord.banner == foe.banner) continue;
    std::vector<ColorArg> b = match::colours_of(lord.banner);
    if (b.size() == 3) look->art.TROPHIES.push_back({b[0].c, b[1].c, b[2].c});
  }
}

// The sky: the saved game's, the host's, the one chosen, the lord's, or one drawn at random.
void Main::_choose_sky(const Lord& foe, bool resuming) {
  const bool has_foe = !foe.empty();
  std::string mood;
  if (resuming)
    mood = _resume_data->mood;
  else if (_traits().sky == SkyFrom::Net)
    mood = net.net_mood;
  else if (_traits().sky == SkyFrom::Chosen && !quick_mood.empty())
    mood = quick_mood;
  else if (has_foe && !foe.mood.empty())
    mood = foe.mood;
  else
    mood = std::string(
        WorldView::MOODS[static_cast<size_t>(rng.randi_range(0, WorldView::MOOD_COUNT - 1))].id);
  look->set_mood(mood);
  look->camp = _traits().entry->camp;
  look->camp_wave = siege_wave;
  _apply_look();
}

// Side 0's options: the mode's (the campaign's), and the power the player chose.
Record Main::_my_options(bool resuming) {
  Record mine = Record::object();
  if (!resuming) mine = _traits().entry->my_options(*this);
  if (my_power >= 0 && my_power < static_cast<int>(MY_POWERS.size()) && _traits().my_power)
    mine["power"] = MY_POWERS[static_cast<size_t>(my_power)].record();
  return mine;
}

// Who plays here, and what a network match keeps from its connection.
void Main::_seat_players() {
  human = _traits().networked ? net_side : 0;
  if (!_traits().networked) {
    net.net_queue.clear();
  } else {
    net.rematch_asked = false;
    if (net.net_peer) net.net_gone = false;
  }
}

// The match's first state: the saved one, or the mode's (the host's seed, the puzzle, the day's
// seed, a set-up of both sides).
GameState Main::_first_state(const Record& mine, const Lord& foe, bool resuming, bool computer) {
  if (!resuming) return _traits().entry->first_state(*this, mine, foe);
  GameState next = std::move(_resume_data->state);
  if (computer && !_resume_data->hand_bonus) next.castles[1].hand_bonus = _ai_hand_bonus();
  return next;
}

// The computer's favoured class.
void Main::_choose_doctrine(const Lord& foe, bool resuming, bool computer) {
  if (resuming)
    enemy_doctrine = _resume_data->doctrine;
  else if (!computer)
    enemy_doctrine.clear();
  else if (!foe.empty())
    enemy_doctrine = foe.doctrine;
  else {
    static constexpr std::array<const char*, 5> DOCTRINES = {"gueux", "bourgeois", "chevalier",
                                                             "noble", ""};
    enemy_doctrine = DOCTRINES[static_cast<size_t>(rng.randi_range(0, 4))];
  }
  ai_settings.bias = {Cls::None, CardDB::find_class(enemy_doctrine).value_or(Cls::None)};
}

// The HUD lines forget what they showed, and the castles stand anew and drop in.
void Main::_reset_match_views(const Lord& foe) {
  for (UiControl* c : {side_info[0], side_info[1], deck_label})
    if (auto* line = dynamic_cast<HudLine*>(c)) line->_last.clear();
  castle_views[1]->throne_person = !foe.empty() && !foe.portrait.empty() ? foe.portrait : "roi";
  for (int side = 0; side < 2; ++side) {
    castle_views[side]->clear();
    castle_views[side]->sync(state.castles[side], false);
  }
  _drop_in();
}

// The selection and the match record.
void Main::_reset_match_record() {
  selected = -1;
  targets.clear();
  hand_kept = {};
  replaying = false;
  _msg("");
  hp_history.clear();
  class_peak = Record::object();
  alliance_peak = behind_peak = revenge_best = 0;
  celebrated = Record::object();
  _note_hp();
}

// The logs and the opening line.
void Main::_open_match_log(const Lord& foe, bool resuming) {
  log_lines.clear();
  log_history.clear();
  if (info_panel) info_panel->tooltip_text.clear();
  if (log_label) log_label->set_text("");
  _log(_traits().entry->first_log(*this, foe));
  if (!enemy_doctrine.empty() && !resuming)
    _log("L'ennemi mise sur " + Campaign::doctrine_text(enemy_doctrine) + ".");
}

// A resumed match takes its record back; returns the side whose turn it was.
int Main::_take_back_record() {
  ResumeData& r = *_resume_data;
  hp_history = std::move(r.hp);
  class_peak = std::move(r.peak);
  log_lines = std::move(r.log);
  log_history = std::move(r.history);
  _log("Partie reprise.");
  const int first = r.side == 1 ? 1 : 0;
  _resume_data.reset();
  return first;
}

// The lord's taunt, two seconds in (the timer runs on through a pause).
void Main::_plan_taunt(const std::string& taunt) {
  if (taunt.empty()) return;
  const int id = game_id;
  tree()->timers().after(ClockKind::Always, 2.0,
                         [this, id, taunt, alive = std::weak_ptr<const void>(life())] {
                           if (alive.expired() || id != game_id || state.winner >= 0) return;
                           _say(taunt, 1);
                         });
}

std::string Main::puzzle_prompt(const std::string& text, int turns_left) {
  // The puzzle's own sentence gives up its full stop to the one that ends the prompt.
  std::string said = text;
  if (!said.empty() && said.back() == '.' && (said.size() < 2 || said[said.size() - 2] != '.'))
    said.pop_back();
  return said + " — " +
         (turns_left <= 1 ? std::string("dernier tour") : fmt("encore %d tours", turns_left)) + ".";
}

// ---- the turn loop ----

// Each side's turn follows the rules' one description of a turn (TurnStepper): the loop only
// shows each step and hands the side's actions to its driver.
Task<void> Main::_game_loop(MatchToken token, int first_side, bool resume) {
  using Step = TurnStepper::Step;
  int side = first_side;
  while (state.winner < 0) {
    TurnStepper turn(side);
    // What the turn start may change.
    const Room* t = state.throne(1 - side);
    const int throne_before = t ? t->hp : 0;
    Events start = _open_turn(turn, resume);
    resume = false;

    player_turn = false;
    busy = true;
    _show_turn_label();

    // The two-player hand-off.
    if (_traits().shared_screen) {
      const bool handed = co_await _hand_off(token, side);
      if (!handed) co_return;
    }

    // The hand and the banner.
    const bool local = _is_human(side);
    const bool shown = co_await _turn_banner(token, side, local);
    if (!shown) co_return;

    // The turn start's events.
    co_await _animate(std::move(start));
    if (!_live(token)) co_return;
    if (turn.step() == Step::decided) break;

    // One action at a time while the side plays again.
    while (turn.step() == Step::action) {
      const bool acted = co_await _side_action(token, side, local);
      if (!acted) co_return;
      turn.acted(state);
      if (turn.step() != Step::action) break;
      _say_replay(side, local);
      // Read before the next action's message takes the line.
      co_await _wait(REPLAY_SHOWN);
      if (!_live(token)) co_return;
    }
    if (turn.step() == Step::decided) break;

    // The rooms act.
    co_await _activation(side);
    if (!_live(token)) co_return;
    turn.activated(state);
    if (turn.step() == Step::decided) break;

    // A countdown of the mode (a puzzle's turns) may end the match here.
    if (_traits().entry->out_of_turns && _traits().entry->out_of_turns(*this, side)) break;

    turn.redraw(state);
    _close_turn(side, local, throne_before);
    side = 1 - side;
  }

  // The end.
  _note_hp();
  if (state.winner < 0) {
    ++loops_ended;
    _end_panel();
    co_return;
  }
  co_await _last_banner(token);
}

// The turn starts, or goes on where the saved game left it; the rooms whose building ends
// now give off dust.
Events Main::_open_turn(TurnStepper& turn, bool resume) {
  std::vector<std::pair<int, int>> fresh;  // side, room id
  for (int s = 0; s < 2; ++s)
    for (const Room* r : state.all_rooms(s))
      if (state.is_fresh(*r)) fresh.emplace_back(s, r->id);

  Events start;
  if (resume)
    turn.resume(state);
  else
    start = turn.start(state);
  for (auto [s, id] : fresh) {
    const Room* r = state.room(s, id);
    if (r && !state.is_fresh(*r))
      fx->spark(_room_center(s, id), Color::hex("c8a878"), 14, 22, 0.7f, -8);
  }
  if (!fresh.empty()) svc.sfx.play("build", 1.5);
  return start;
}

// The turn label, with a bounce when it changes.
void Main::_show_turn_label() {
  const std::string label = "Tour " + std::to_string((state.turn_count + 1) / 2);
  if (label != turn_label->text) {
    turn_label->text = label;
    _fit_ribbon();
    for (auto [node, rest] : {std::pair<UiControl*, float>{turn_ribbon, 1}, {turn_label, 3}}) {
      node->position.y = rest;
      TweenRef tw = node->create_tween();
      tw->property(&node->position.y, rest - 3, 0.08).set_ease(Ease::QuadOut);
      tw->property(&node->position.y, rest, 0.18).set_ease(Ease::BounceOut);
    }
  } else {
    _fit_ribbon();
  }
}

// The screen goes to the side's player once the other has looked away; false when the match
// was left meanwhile.
Task<bool> Main::_hand_off(MatchToken token, int side) {
  hand_root->visible = false;
  _cancel_selection();
  _show_panel(PanelKind::HandOff, "AU TOUR DE " + upper(_side_name(side)),
              fmt("Tour %d. Passe la souris au joueur %s : l'autre ne regarde pas ses cartes !",
                  (state.turn_count + 1) / 2, _side_name(side).c_str()),
              "Je suis prêt", [this] {
                panel_root->visible = false;
                duo_ready.emit();
              });
  co_await duo_ready;
  if (!_live(token)) co_return false;
  human = side;
  hand_root->visible = true;
  co_return true;
}

// The side's hand and the banner of its turn; false when the match was left meanwhile.
Task<bool> Main::_turn_banner(MatchToken token, int side, bool local) {
  _rebuild_hand(local ? hand_kept[side]
                      : -1);  // each player of a shared screen keeps their own count
  _refresh_hud();
  {
    // Named first: a temporary in the awaited call's arguments is not safe with every compiler.
    const Lord foe = _foe();
    std::string text, icon;
    if (local) {
      text = _traits().shared_screen ? _side_name(side) + ", à toi !" : "À toi !";
    } else if (!foe.empty()) {
      text = foe.name;
      icon = "lord_" + foe.portrait;
    } else {
      text = _traits().networked ? _side_name(side) : "Tour ennemi";
    }
    svc.sfx.play(local ? "turn" : "enemy");
    co_await _banner(text, side, icon, false);
  }
  co_return _live(token);
}

// One action of the side, by its driver: the player at this screen, the other machine or the
// computer; false when the match was left meanwhile.
Task<bool> Main::_side_action(MatchToken token, int side, bool local) {
  if (local && !autoplay) {
    const bool played = co_await _local_action(token, side);
    if (!played) co_return false;
  } else if (!local && _traits().networked) {
    co_await _remote_turn(side);
  } else {
    co_await _ai_turn(side);
  }
  co_return _live(token);
}

// One action of the player at this screen: the hand opens, and the player plays a card, or
// passes when none can be played; false when the match was left meanwhile.
Task<bool> Main::_local_action(MatchToken token, int side) {
  _save_game(side);
  player_turn = true;
  busy = false;
  _refresh_playable();
  bool playable = false;
  for (int i = 0; i < static_cast<int>(state.castles[human].hand.size()); ++i)
    playable = playable || state.can_play(human, i);
  if (!replaying && state.castles[human].hawked != ABSENT && state.castles[human].hawked > 0) {
    const int n = state.castles[human].hawked;
    _anim_hawked();
    _log(fmt("Faucons ennemis : %d carte%s interceptée%s", n, n > 1 ? "s" : "", n > 1 ? "s" : ""),
         1 - human);
  }
  if (!playable) {
    _msg(_traits().shared_screen ? _side_name(side) + " : aucune carte jouable, le tour passe."
         : replaying             ? "Plus aucune carte jouable : ton tour s'arrête là."
                                 : "Aucune carte jouable : tu passes ton tour.");
    replaying = false;
    co_await _wait(1.3);
    if (!_live(token)) co_return false;
    co_await _human_pass();
  } else {
    _prompt_action(side);
    co_await player_done;
  }
  if (!_live(token)) co_return false;
  player_turn = false;
  busy = true;
  _cancel_selection();
  _refresh_playable();
  co_return true;
}

// The line that asks the player for a card: a replay, a threat to the throne, the puzzle's
// aim, the tip of the turn in the first matches, or the plain hint.
void Main::_prompt_action(int side) {
  const int danger = _throne_danger(human);
  const int shown_turn = (state.turn_count + 1) / 2;
  if (replaying) {
    replaying = false;
    _msg("Tu rejoues : joue une autre carte.");
  } else if (danger > 0) {
    _msg(fmt(
        "Attention : ton trône prendra %d dégât%s au prochain tour ennemi. Abrite-le ou abats ses "
        "tireurs !",
        danger, plural_s(danger)));
    svc.sfx.play("error");
  } else if (_traits().entry->prompt) {
    _msg(_traits().entry->prompt(*this));
  } else if (games_done < 2 && shown_turn >= 1 && shown_turn <= 10 && !_traits().two_players()) {
    _msg(TIPS[static_cast<size_t>(shown_turn - 1)].text);
    _point_at(TIPS[static_cast<size_t>(shown_turn - 1)].point);
  } else {
    _msg(_traits().shared_screen ? _side_name(side) + " : " + std::string(HINT)
                                 : std::string(HINT));
  }
}

// The side plays again: said on the message line and over its throne.
void Main::_say_replay(int side, bool local) {
  replaying = local;
  if (local)
    _msg(_traits().shared_screen ? _side_name(side) + " rejoue !" : "Tu rejoues !");
  else
    _msg((_traits().networked ? _side_name(side) : std::string("L'ennemi")) + " rejoue !");
  Vec2 c = _throne_center(side);
  fx->float_text({c.x, c.y - 30}, "Rejoue !", Color::hex("8ae07a"), 14);
}

// After the redraw: the new hand, the throne's losses, the music, the chart.
void Main::_close_turn(int side, bool local, int throne_before) {
  if (local) {
    _rebuild_hand(state.no_draw ? -1 : 0);
    _refresh_hud();
  }
  const Room* after = state.throne(1 - side);
  const int lost = throne_before - (after ? after->hp : 0);
  if (lost > 0) {
    std::string who = _traits().two_players() ? "Trône " + lower(_side_name(1 - side))
                      : side == 0             ? "Trône ennemi"
                                              : "Ton trône";
    _log(fmt("%s -%d PV", who.c_str(), lost), side);
  }
  _update_tension();
  _note_hp();
}

// A match won: the beaten castle falls, then the last banner and the end panel.
Task<void> Main::_last_banner(MatchToken token) {
  co_await _castle_falls(1 - state.winner);
  if (!_live(token)) co_return;
  const int w = state.winner;
  const bool won = _traits().networked ? w == net_side : w == 0;
  const bool shared = _traits().shared_screen;
  const std::string last = shared ? _side_name(w) + " l'emporte !" : won ? "Victoire !" : "Défaite";
  const std::string no_icon;
  co_await _banner(last, shared ? w : won ? 0 : 1, no_icon, !shared && !won);
  if (!_live(token)) co_return;
  co_await _wait(0.5);
  if (!_live(token)) co_return;
  ++loops_ended;
  _end_panel();
  if (_traits().networked) net.match_over(game_id);
}

// ---- the rooms' phase ----

// The rules' walk of the phase, one room action at a time, each one animated before the next.
Task<void> Main::_activation(int side) {
  const MatchToken token = _token();
  Activation rooms(state, side);
  if (rooms.empty()) co_return;
  if (_traits().shared_screen)
    _msg("Les salles de " + _side_name(side) + " agissent.");
  else
    _msg(side == human ? "Tes salles agissent." : "Les salles agissent.");
  Events all;
  while (rooms.next(state)) {
    if (rooms.first())
      if (RoomView* v = castle_views[side]->view_of(rooms.room())) v->pulse = 1;
    Events ev = rooms.act(state);
    all.insert(all.end(), ev.begin(), ev.end());
    co_await _animate(std::move(ev));
    if (!_live(token)) co_return;
  }
  const std::string summary = _ev_summary(all, side);
  if (!summary.empty()) _log("Salles : " + summary, side);
  _refresh_hud();
}

}  // namespace vorlanes
