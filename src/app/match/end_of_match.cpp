// The end of a match: the result settled (medals, campaign, records, daily and siege bests,
// written to the settings file), the result panel of each mode with its statistics and its
// chart, and the match record the chart is drawn from.
#include <algorithm>
#include <cstdio>

#include "app/main.h"
#include "app/match/feats.h"
#include "art/art.h"
#include "audio/music.h"
#include "audio/sfx.h"
#include "campaign/campaign.h"
#include "campaign/campaign_data.h"
#include "opponent/ai.h"
#include "platform/ui/button.h"
#include "platform/ui/containers.h"
#include "platform/ui/gui.h"
#include "platform/ui/label.h"
#include "platform/ui/texture_rect.h"
#include "rules/cards.h"
#include "views/match_look.h"

namespace vorlanes {

namespace {

template <class T>
T* add_to(Node* parent) {
  return static_cast<T*>(parent->add_child(std::make_unique<T>()));
}

std::string S(int64_t n) { return std::to_string(n); }
std::string plural(int64_t n) { return n > 1 ? "s" : ""; }

std::string upper_side(const std::string& name) {
  std::string out;
  for (char c : name) out += static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  return out;
}

int shown_turn(const GameState& s) { return std::max(1, (s.turn_count + 1) / 2); }

}  // namespace

// ---- the match record ----

void Main::_note_hp() {
  auto hp = [&](int side) {
    const Room* t = state.throne(side);
    return t ? std::max(0, static_cast<int>(t->hp)) : 0;
  };
  hp_history.push_back({hp(0), hp(1), state.cells(0), state.cells(1)});
  if (!class_peak.is_object()) class_peak = Record::object();
  for (Cls c : CardDB::CLASS_ORDER) {
    std::string key(CardDB::class_key(c));
    int64_t now = state.class_count(0, c);
    class_peak[key] = std::max(rec_int(class_peak, key, 0), now);
  }
}

bool Main::_chart_cells() const {
  return state.end_reason() == "cells" && !hp_history.empty() && hp_history.front().size() >= 4;
}

std::pair<std::vector<std::vector<int>>, int> Main::_chart_data() const {
  if (_chart_cells()) {
    std::vector<std::vector<int>> rows;
    for (const auto& r : hp_history) rows.push_back({r[2], r[3]});
    return {rows, GameState::WIN_CELLS};
  }
  int top = 0;
  if (!hp_history.empty()) {
    const auto& f = hp_history.front();
    top = std::max(f.size() > 0 ? f[0] : 0, f.size() > 1 ? f[1] : 0);
  }
  return {hp_history, top};
}

void Main::_show_chart() {
  if (mode == Mode::Campaign && campaign.finished() && state.winner == 0) {
    panel_map->texture = look->art.map_tex(Campaign::count());
    panel_map->visible = true;
    map_anim_step = Campaign::count();
    _place_panel();
    return;
  }
  if (hp_history.size() < 2) return;
  auto [rows, top] = _chart_data();
  panel_map->texture = look->art.hp_chart(rows, std::max(1, top), 0);
  panel_map->visible = true;
  chart_reveal = 0;
  _place_panel();
}

void Main::_reveal_chart(double dt) {
  if (chart_reveal < 0 || chart_reveal >= 1 || !panel_shown() || !panel_map->visible) return;
  chart_reveal = std::min(1.0, chart_reveal + dt);
  auto [rows, top] = _chart_data();
  panel_map->texture = look->art.hp_chart(rows, std::max(1, top), static_cast<float>(chart_reveal));
}

// ---- the texts of the statistics ----

std::string Main::_peak_text() const {
  std::string out;
  for (Cls c : CardDB::CLASS_ORDER) {
    int64_t n = rec_int(class_peak, CardDB::class_key(c), 0);
    if (n <= 0) continue;
    if (!out.empty()) out += ", ";
    out += S(n) + " " + std::string(CardDB::people_name(c, static_cast<int>(n)));
  }
  return out.empty() ? "personne" : out;
}

std::string Main::_best_weapon(const CastleStats& stats) {
  if (!stats.by) return "";
  const DamageBy::Entry* best = nullptr;
  for (const DamageBy::Entry& e : stats.by->entries)
    if (!best || e.dmg > best->dmg) best = &e;
  if (!best || best->dmg <= 0) return "";
  std::string name;
  if (best->room) {
    name = best->id < CardDB::ROOMS.size() ? std::string(CardDB::ROOMS[best->id].name)
                                           : "r:" + S(best->id);
  } else {
    name = best->id < CardDB::CARDS.size() ? std::string(CardDB::CARDS[best->id].name)
                                           : "c:" + S(best->id);
  }
  return name + " (" + S(best->dmg) + " dégâts)";
}

std::string Main::_weapon_line(const CastleStats& mine, const CastleStats& theirs) const {
  if (_traits().shared_screen) {
    std::string parts;
    const CastleStats* sides[] = {&mine, &theirs};
    for (int s = 0; s < 2; ++s) {
      std::string w = _best_weapon(*sides[s]);
      if (w.empty()) continue;
      if (!parts.empty()) parts += ", ";
      parts += w + " pour " + (s == 0 ? "Bleu" : "Rouge");
    }
    return parts.empty() ? "" : "\nMeilleures armes : " + parts;
  }
  std::string w = _best_weapon(mine);
  return w.empty() ? "" : "\nTa meilleure arme : " + w;
}

std::string Main::_passes_text(const CastleStats& me, const CastleStats& op) {
  if (me.passes == 0 && op.passes == 0) return "";
  return " · tours passés : " + S(me.passes) + " (ennemi : " + S(op.passes) + ")";
}

std::string Main::_stats_text(int t) const {
  const CastleStats& a = state.castles[0].stats;
  const CastleStats& b = state.castles[1].stats;
  std::string l = "\n\nEn " + S(t) + " tour" + plural(t) + ".\n";
  l += "Dégâts infligés : " + S(a.dmg) + " (ennemi : " + S(b.dmg) + ")\n";
  l += "Salles bâties : " + S(a.built) + " (ennemi : " + S(b.built) + ")\n";
  l += "Salles abattues : " + S(a.destroyed) + " (ennemi : " + S(b.destroyed) + ")";
  l += _passes_text(a, b);
  l += _weapon_line(a, b);
  l += "\nLe plus d'habitants atteint, classe par classe : " + _peak_text();
  l += _chart_cells() ? "\nLa courbe : les cases de chaque château, jusqu'aux 20."
                      : "\nLa courbe : les PV de chaque trône.";
  return l;
}

// ---- medals ----

std::vector<std::string> Main::_new_feats(bool won) {
  FeatFacts f;
  f.won = won;
  f.shown_turn = shown_turn(state);
  const Room* t = state.throne(0);
  f.throne_intact = t && t->hp >= t->max;
  const CastleStats& st = state.castles[0].stats;
  f.built = st.built, f.destroyed = st.destroyed, f.passes = st.passes;
  f.ai_level = _ai_level(1);
  const std::string& last = Lord::table().back().name;
  const std::string& foe = _foe().name;
  f.beat_last_lord = !foe.empty() && foe == last;
  f.conquest = mode == Mode::Campaign;
  f.peak_gueux = static_cast<int>(rec_int(class_peak, "gueux", 0));
  f.peak_noble = static_cast<int>(rec_int(class_peak, "noble", 0));
  for (size_t i = 0; i < CardDB::CLASS_ORDER.size() && i < f.people.size(); ++i)
    f.people[i] = state.class_count(0, CardDB::CLASS_ORDER[i]);
  f.foe_fled = state.fled == 1;
  f.alliance_peak = alliance_peak, f.behind_peak = behind_peak, f.revenge_best = revenge_best;
  f.end_reason = state.end_reason();
  std::vector<std::string> names;
  for (const std::string& id : feats_met(f)) {
    if (std::find(feats.begin(), feats.end(), id) != feats.end()) continue;
    feats.push_back(id);
    for (const Feat& feat : FEATS)
      if (feat.id == id) names.emplace_back(feat.name);
  }
  return names;
}

void Main::_show_medals(const std::vector<std::string>& names) {
  for (int i = medal_row->child_count() - 1; i >= 0; --i) {
    Node* c = medal_row->child(i);
    c->queue_free();
    static_cast<Node2D*>(c)->visible = false;
  }
  auto* head = add_to<Label>(medal_row);
  head->text = names.size() == 1 ? "Nouveau haut fait :" : "Nouveaux hauts faits :";
  head->add_color_override("font_color", Art::GOLD);
  head->size_flags_v = size_flags::ShrinkCenter;
  const bool labels = names.size() <= 4;
  int k = 0;
  for (const Feat& feat : FEATS) {
    if (std::find(names.begin(), names.end(), feat.name) == names.end()) continue;
    auto* group = add_to<HBoxContainer>(medal_row);
    group->separation = 3;
    group->mouse_filter = MouseFilter::Ignore;
    auto* img = add_to<TextureRect>(group);
    img->texture = look->art.medal_tex(feat.id, true);
    img->size_flags_v = size_flags::ShrinkCenter;
    if (labels) {
      auto* l = add_to<Label>(group);
      l->text = std::string(feat.name);
      l->size_flags_v = size_flags::ShrinkCenter;
    } else {
      img->tooltip_text = std::string(feat.name);
      img->mouse_filter = MouseFilter::Pass;
    }
    group->set_opacity(0);
    TweenRef tw = group->create_tween();
    const double pitch = 1 + 0.08 * k;
    tw->interval(0.35 + 0.25 * k);
    tw->callback([this, pitch] { svc.sfx.play("coin", pitch); });
    tw->property(&group->modulate.a, 1.0f, 0.15);
    ++k;
  }
  medal_row->visible = true;
  tree()->call_after_layout([this, alive = std::weak_ptr<const void>(life())] {
    if (!alive.expired() && panel_shown()) _place_panel();
  });
}

// ---- the result of a match with records ----

void Main::_record_result(bool won, int t) {
  // The campaign.
  if (mode == Mode::Campaign && !campaign.pending.empty()) {
    if (won) {
      const Record* enc = rec_find(CampaignData::ENCOUNTERS, campaign.pending.battle);
      int64_t lord = enc ? rec_int(*enc, "foe", -1) : -1;
      campaign.win();
      if (lord >= 0)
        lords_beaten = std::max<int>(
            lords_beaten, static_cast<int>(std::min<int64_t>(lord + 1, Campaign::count())));
      if (campaign.finished()) lords_beaten = Campaign::count();
    } else {
      camp_retry = campaign.pending.to_record();
      campaign.lose();
    }
  }
  // The records.
  ++games_done;
  record[std::clamp(_ai_level(1), 0, 2)][won ? 0 : 1] += 1;
  if (mode == Mode::Siege && won) siege_best = std::max<int64_t>(siege_best, siege_wave);
  if (mode == Mode::Daily && won && !rec_str(daily_run, "date").empty() &&
      rec_str(daily_best, "date") == rec_str(daily_run, "date")) {
    int64_t tours = rec_int(daily_best, "tours", 0);
    if (tours <= 0 || t < tours) daily_best["tours"] = t;
  }
  _save_settings();
}

void Main::_end_panel() {
  // A finished match leaves no saved game behind.
  if (_traits().saved) _clear_save();
  _hide_speech();
  _msg("");
  // The turns and the statistics of the match.
  const int t = shown_turn(state);
  const std::string L = _stats_text(t);
  const bool won = state.winner == 0;
  const std::string reason = state.end_reason();

  if (mode == Mode::Lan)
    _lan_end_panel(t);
  else if (mode == Mode::Puzzle)
    _puzzle_end_panel(won);
  else if (mode == Mode::Duo)
    _duo_end_panel(t);
  else
    _recorded_end_panel(won, t, L, reason);
}

// Runs the action once the frame is over, unless the controller is gone by then.
void Main::_at_frame_end(Action a) {
  tree()->call_deferred([a = std::move(a), alive = std::weak_ptr<const void>(life())] {
    if (!alive.expired()) a();
  });
}

// A network match, from this machine's side, with the peer's rematch when it asked first.
void Main::_lan_end_panel(int t) {
  const bool won = state.winner == net_side;
  const CastleStats& me = state.castles[net_side].stats;
  const CastleStats& op = state.castles[1 - net_side].stats;
  svc.music.play("title");
  _play(won ? "win" : "lose");
  _at_frame_end([this] { _show_chart(); });
  std::string body = _end_sentence(t) + "Dégâts infligés : " + S(me.dmg) +
                     " (adversaire : " + S(op.dmg) + ")\nSalles bâties : " + S(me.built) +
                     " (adversaire : " + S(op.built) + ")\nSalles abattues : " + S(me.destroyed) +
                     " (adversaire : " + S(op.destroyed) + ")";
  std::string w = _best_weapon(me);
  if (!w.empty()) body += "\nTa meilleure arme : " + w;
  if (net.rematch_asked) body += _rematch_line();
  _show_panel(
      won ? PanelKind::Won : PanelKind::Lost, won ? "VICTOIRE !" : "DÉFAITE", body, "Revanche",
      [this] { _lan_rematch(); }, false, "Menu", [this] { _lan_quit(); });
  _panel_back({panel_button2});
}

// A puzzle: a random one, or one of the list.
void Main::_puzzle_end_panel(bool won) {
  svc.music.play("title");
  const std::string name = puzzle_spec.name;
  if (puzzle_i < 0)
    _random_puzzle_end_panel(won, name);
  else
    _listed_puzzle_end_panel(won, name);
}

// A random puzzle: solved, counted and saved; or missed, with its solution.
void Main::_random_puzzle_end_panel(bool won, const std::string& name) {
  if (won) {
    ++random_solved;
    _save_settings();
    _play("win");
    _show_panel(
        PanelKind::PuzzleSolved, "ÉNIGME RÉSOLUE !",
        "« " + name + " » : résolue.\n" + S(random_solved) + " énigme" + plural(random_solved) +
            " au hasard résolue" + plural(random_solved) + ".",
        "Une autre", [this] { _random_puzzle_panel(); }, false, "Menu", [this] { _title_panel(); });
    _panel_back({panel_button2});
  } else {
    _play("lose");
    std::string sol =
        puzzle_spec.solution && static_cast<size_t>(*puzzle_spec.solution) < CardDB::CARDS.size()
            ? std::string(CardDB::card(*puzzle_spec.solution).name)
            : "?";
    _show_panel(
        PanelKind::PuzzleMissed, "ÉNIGME MANQUÉE",
        "« " + name + " »\nLa solution : « " + sol + " », puis tes salles finissent le travail.",
        "Réessayer", [this] { _start_puzzle(); }, false, "Une autre",
        [this] { _random_puzzle_panel(); });
  }
}

// A puzzle of the list: solved and saved, with the medal of the last one; or missed, its
// solution kept secret.
void Main::_listed_puzzle_end_panel(bool won, const std::string& name) {
  if (won) {
    if (std::find(puzzles_solved.begin(), puzzles_solved.end(), puzzle_spec.id) ==
        puzzles_solved.end())
      puzzles_solved.push_back(puzzle_spec.id);
    bool medal = false;
    if (_solved_count() == Puzzles::count() &&
        std::find(feats.begin(), feats.end(), "enigmes") == feats.end()) {
      feats.push_back("enigmes");
      medal = true;
    }
    _save_settings();
    _play("win");
    const bool next = puzzle_i + 1 < Puzzles::count();
    const int64_t n = static_cast<int64_t>(puzzles_solved.size());
    _show_panel(
        PanelKind::PuzzleSolved, "ÉNIGME RÉSOLUE !",
        "« " + name + " » : résolue.\n" + S(n) + " énigme" + plural(n) + " sur " +
            S(Puzzles::count()) + ".",
        next ? "Suivante" : "Énigmes",
        [this, next] { _puzzle_panel(next ? puzzle_i + 1 : puzzle_i); }, false, "Menu",
        [this] { _title_panel(); });
    _panel_back({panel_button2});
    if (medal) {
      _at_frame_end([this] { _show_medals({"Fin stratège"}); });
      _play("coin");
    }
  } else {
    _play("lose");
    _show_panel(
        PanelKind::PuzzleMissed, "ÉNIGME MANQUÉE",
        "« " + name + " »\n" + puzzle_spec.text + "\n\nIl y a une solution : cherche encore.",
        "Réessayer", [this] { _start_puzzle(); }, false, "Énigmes",
        [this] { _puzzle_panel(puzzle_i); });
  }
}

// Two players on one screen: the winner's colour and both sides' figures.
void Main::_duo_end_panel(int t) {
  svc.music.play("title");
  _play("win");
  _at_frame_end([this] { _show_chart(); });
  const CastleStats& a = state.castles[0].stats;
  const CastleStats& b = state.castles[1].stats;
  const std::string winner = state.winner == 1 ? "Rouge" : "Bleu";
  std::string body = _end_sentence(t) + "Dégâts infligés : Bleu " + S(a.dmg) + ", Rouge " +
                     S(b.dmg) + "\nSalles bâties : Bleu " + S(a.built) + ", Rouge " + S(b.built) +
                     "\nSalles abattues : Bleu " + S(a.destroyed) + ", Rouge " + S(b.destroyed) +
                     _weapon_line(a, b);
  _show_panel(
      PanelKind::Decided, upper_side(winner) + " L'EMPORTE !", body, "Revanche",
      [this] { _start_duo(); }, false, "Menu", [this] { _title_panel(); });
  _panel_back({panel_button2});
}

// The modes with records: the campaign, the siege, the daily challenge, the quick duel. The
// medals and the records are settled first, and the new medals come after the panel.
void Main::_recorded_end_panel(bool won, int t, const std::string& L, const std::string& reason) {
  const std::vector<std::string> medals = _new_feats(won);
  // The opponent is read before the campaign moves on.
  const Lord foe = _foe();
  const std::string fname = foe.name.empty() ? "L'ennemi" : foe.name;
  const bool was_campaign = mode == Mode::Campaign && !campaign.pending.empty();
  _record_result(won, t);
  svc.music.play("title");
  _play(won ? "win" : "lose");
  _at_frame_end([this] { _show_chart(); });

  Action menu = [this] { _title_panel(); };
  if (mode == Mode::Campaign)
    _campaign_end_panel(won, was_campaign, foe, fname, reason, L, menu);
  else if (mode == Mode::Siege)
    _siege_end_panel(won, foe, fname, L, menu);
  else if (mode == Mode::Daily)
    _daily_end_panel(won, fname, L, menu);
  else
    _free_end_panel(won, reason, L, menu);
  // The second button of each leads back: to the menu, or to the map after a campaign duel lost.
  _panel_back({panel_button2});
  if (!medals.empty()) {
    _at_frame_end([this, medals] { _show_medals(medals); });
    _play("coin");
  }
}

// A campaign duel: the end of the campaign, a victory and its gains, or a defeat and its cause.
void Main::_campaign_end_panel(bool won, bool was_campaign, const Lord& foe,
                               const std::string& fname, const std::string& reason,
                               const std::string& L, const Action& menu) {
  if (won && campaign.finished() && was_campaign) {
    _show_panel(
        PanelKind::Won, "LES CIMES SONT À TOI !",
        fname + " : « " + foe.says_lose + " »\n" + campaign.epilogue() + "\n\n" +
            _campaign_gains(campaign.last_result) + L,
        "Carte", [this] { _campaign_map(); }, false, "Menu", menu);
  } else if (won) {
    _show_panel(
        PanelKind::Won, "VICTOIRE !",
        fname + " : « " + foe.says_lose + " »\n" + _campaign_gains(campaign.last_result) + L,
        campaign.pick.empty() ? "Carte" : "Récompense", [this] { _campaign_after_win(); }, false,
        "Menu", menu);
  } else {
    std::string why = reason == "fled" || reason == "charivari"
                          ? "Ton roi s'est enfui devant " + fname + "."
                      : reason == "cells" ? fname + " a bâti son château jusqu'à 20 cases."
                                          : fname + " a abattu ton trône.";
    _show_panel(
        PanelKind::Lost, "DÉFAITE",
        why + "\n" + fname + " : « " + foe.says_win + " »" +
            "\nRien n'est perdu : la quête t'attend, tu peux réessayer ou aller ailleurs." + L,
        "Réessayer", [this] { _campaign_retry(); }, false, "Carte", [this] { _campaign_map(); });
  }
}

// A siege wave: held, with the next wave's lord; or lost, with the waves held and the record.
void Main::_siege_end_panel(bool won, const Lord& foe, const std::string& fname,
                            const std::string& L, const Action& menu) {
  if (won) {
    const Lord next = _siege_foe_for(siege_wave + 1);
    const int64_t lvl = next.level;
    const int64_t gold =
        std::clamp<int64_t>(GameState::START_GOLD[1] + next.gold, 0, GameState::GOLD_CAP);
    _show_panel(
        PanelKind::Won, "VAGUE " + S(siege_wave) + " TENUE !",
        fname + " : « " + foe.says_lose + " »\nVague suivante : " + next.name + " (" +
            std::string(AI::LEVEL_NAMES[lvl]) + ", " + S(gold) + " or au départ)." + L,
        "Vague suivante",
        [this] {
          ++siege_wave;
          _begin_wave();
        },
        false, "Menu", menu);
  } else {
    int64_t held = std::max(0, siege_wave - 1);
    _show_panel(
        PanelKind::Lost, "LE SIÈGE TOMBE",
        fname + " : « " + foe.says_win + " »\nTu as tenu " + S(held) + " vague" + plural(held) +
            ". Record : " + S(siege_best) + "." + L,
        "Recommencer", [this] { _start_siege(); }, false, "Menu", menu);
  }
}

// The daily challenge, with the day's best.
void Main::_daily_end_panel(bool won, const std::string& fname, const std::string& L,
                            const Action& menu) {
  int64_t tours = rec_int(daily_best, "tours", 0);
  std::string r = tours > 0 ? "Meilleur résultat du jour : " + S(tours) + " tours."
                            : "Pas encore de victoire aujourd'hui.";
  _show_panel(
      won ? PanelKind::Won : PanelKind::Lost, won ? "DÉFI RÉUSSI !" : "DÉFI PERDU",
      "Défi du " + rec_str(daily_run, "date") + " contre " + fname + ".\n" + r + L, "Recommencer",
      [this] { _start_daily(); }, false, "Menu", menu);
}

// The quick duel: how it ended, the statistics and the record, with the level buttons.
void Main::_free_end_panel(bool won, const std::string& reason, const std::string& L,
                           const Action& menu) {
  std::string head;
  if (won) {
    head = reason == "fled"        ? "Le roi ennemi s'est enfui de son château."
           : reason == "charivari" ? "Le roi ennemi, poule mouillée, a détalé sous les huées."
           : reason == "cells"     ? "Ton château occupe 20 cases : il domine la montagne."
                                   : "La salle du trône ennemie s'est effondrée.";
    head += " Les deux montagnes sont à toi.";
  } else {
    head = reason == "fled"        ? "Ton roi s'est enfui."
           : reason == "charivari" ? "Ton roi a détalé sous les huées."
           : reason == "cells"     ? "Le château ennemi occupe 20 cases."
                                   : "Ton trône est tombé.";
    head += " L'ennemi plante sa bannière sur ta montagne.";
  }
  _show_panel(
      won ? PanelKind::Won : PanelKind::Lost, won ? "VICTOIRE !" : "DÉFAITE",
      head + L + _record_text(), "Rejouer", [this] { _start_free(); }, true, "Menu", menu);
}

}  // namespace vorlanes
