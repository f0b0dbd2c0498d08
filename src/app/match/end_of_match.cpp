// The end of a match: the end panel asked of the mode's entry, the result settled for the
// modes with records (medals, the counts of wins and losses, the mode's own records, written
// to the settings file), the statistics, the chart, and the match record it is drawn from.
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
#include "platform/format.h"
#include "platform/ui/button.h"
#include "platform/ui/containers.h"
#include "platform/ui/gui.h"
#include "platform/ui/label.h"
#include "platform/ui/texture_rect.h"
#include "rules/cards.h"
#include "views/match_look.h"

namespace vorlanes {

namespace {

std::string S(int64_t n) { return std::to_string(n); }

// Two turns of the count, one per side, make one shown turn, rounded up: counts 5 and 6 both show
// 3, and count 0 shows 1.
int shown_turn(const GameState& s) { return std::max(1, (s.turn_count + 1) / 2); }

}  // namespace

// ---- the match record ----

void Main::_note_hp() {
  // A side without a throne, or with one beaten below zero, counts as 0, so the curve never dips
  // under its base line.
  auto hp = [&](int side) {
    const Room* t = state.throne(side);
    return t ? std::max(0, static_cast<int>(t->hp)) : 0;
  };
  // The order of the four numbers is a contract: _chart_data reads columns 0 and 1 as the thrones'
  // hp and columns 2 and 3 as the cells of each castle.
  hp_history.push_back({hp(0), hp(1), state.cells(0), state.cells(1)});
  if (!class_peak.is_object()) class_peak = Record::object();
  for (Cls c : CardDB::CLASS_ORDER) {
    std::string key(CardDB::class_key(c));
    int64_t now = state.class_count(0, c);
    // Only side 0 is followed, and a peak never goes down: 6 gueux now after 9 earlier leaves 9.
    // _peak_text and the medals read these peaks.
    class_peak[key] = std::max(rec_int(class_peak, key, 0), now);
  }
}

// The cells are charted only when they decided the match. The width is checked on the first row
// alone, so the rows of one history must all have the same width.
bool Main::_chart_cells() const {
  return state.end_reason() == "cells" && !hp_history.empty() && hp_history.front().size() >= 4;
}

// Returns the rows to draw and the value at the top of the scale. For cells the top is the winning
// count; for hp it is the higher of the two thrones in the first row, so 30 against 25 gives 30.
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

// A campaign won to its end shows the full map in the chart's place; otherwise the chart is drawn
// at progress 0 and _reveal_chart uncovers it. Both share panel_map, and the panel is placed again
// since its content has changed.
void Main::_show_chart(bool campaign_map) {
  if (campaign_map && campaign.finished() && state.winner == 0) {
    panel_map->texture = look->art.map_tex(Campaign::count());
    panel_map->visible = true;
    map_anim_step = Campaign::count();
    _place_panel();
    return;
  }
  // A curve needs two points; with fewer, the panel stays without a chart.
  if (hp_history.size() < 2) return;
  auto [rows, top] = _chart_data();
  // The scale is kept at 1 or more, so an empty or all-zero first row never gives a chart of
  // height zero.
  panel_map->texture = look->art.hp_chart(rows, std::max(1, top), 0);
  panel_map->visible = true;
  chart_reveal = 0;
  _place_panel();
}

// chart_reveal runs from 0 to 1: a negative value means no reveal is under way, and 1 means it is
// complete. Each call adds dt and draws the texture again, so steps of 0.25 finish in four calls.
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

// Finds the entry with the most damage; on a tie the earlier one stays, as only a strictly greater
// value replaces it. No entries, or none above 0, gives an empty string, which _weapon_line takes
// as nothing to say.
std::string Main::_best_weapon(const CastleStats& stats) {
  if (!stats.by) return "";
  const DamageBy::Entry* best = nullptr;
  for (const DamageBy::Entry& e : stats.by->entries)
    if (!best || e.dmg > best->dmg) best = &e;
  if (!best || best->dmg <= 0) return "";
  std::string name;
  if (best->room) {
    // An id outside the table is shown raw, as "r:" or "c:" and its number, rather than read past
    // the end.
    name = best->id < CardDB::ROOMS.size() ? std::string(CardDB::ROOMS[best->id].name)
                                           : "r:" + S(best->id);
  } else {
    name = best->id < CardDB::CARDS.size() ? std::string(CardDB::CARDS[best->id].name)
                                           : "c:" + S(best->id);
  }
  return name + " (" + S(best->dmg) + " dégâts)";
}

std::string Main::_weapon_line(const CastleStats& mine, const CastleStats& theirs) const {
  // On a shared screen there is no single "you", so each side's weapon is named by colour, side 0
  // as Bleu; a side without one is left out.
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
  std::string l = "\n\nEn " + S(t) + " tour" + plural_s(t) + ".\n";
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
  // Gathers the facts for feats_met, then keeps only the medals not yet owned. It also adds them
  // to feats, so a second call for the same match would return nothing. all_puzzles keeps its
  // default of false here.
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
  // The empty check keeps a nameless opponent from ever counting as the last lord.
  f.beat_last_lord = !foe.empty() && foe == last;
  f.conquest = _traits().entry->conquest;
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
  // queue_free leaves the old children in the row for a while, so they are hidden too; otherwise
  // they could still show beside the new medals.
  for (int i = medal_row->child_count() - 1; i >= 0; --i) {
    Node* c = medal_row->child(i);
    c->queue_free();
    static_cast<Node2D*>(c)->visible = false;
  }
  auto* head = medal_row->add<Label>();
  head->text = names.size() == 1 ? "Nouveau haut fait :" : "Nouveaux hauts faits :";
  head->add_color_override("font_color", Art::GOLD);
  head->size_flags_v = size_flags::ShrinkCenter;
  // Up to four medals carry their name beside them; from five on the name moves to a tooltip, and
  // the image must then take the mouse, which its group ignores.
  const bool labels = names.size() <= 4;
  int k = 0;
  // Walking FEATS rather than names gives the display order whatever the order of the list.
  for (const Feat& feat : FEATS) {
    if (std::find(names.begin(), names.end(), feat.name) == names.end()) continue;
    auto* group = medal_row->add<HBoxContainer>();
    group->separation = 3;
    group->mouse_filter = MouseFilter::Ignore;
    auto* img = group->add<TextureRect>();
    img->texture = look->art.medal_tex(feat.id, true);
    img->size_flags_v = size_flags::ShrinkCenter;
    if (labels) {
      auto* l = group->add<Label>();
      l->text = std::string(feat.name);
      l->size_flags_v = size_flags::ShrinkCenter;
    } else {
      img->tooltip_text = std::string(feat.name);
      img->mouse_filter = MouseFilter::Pass;
    }
    group->set_opacity(0);
    TweenRef tw = group->create_tween();
    const double pitch = 1 + 0.08 * k;
    // The medals appear one after another: the first after 0.35, the third (k = 2) after 0.85,
    // with its coin pitched at 1.16.
    tw->interval(0.35 + 0.25 * k);
    tw->callback([this, pitch] { svc.sfx.play("coin", pitch); });
    tw->property(&group->modulate.a, 1.0f, 0.15);
    ++k;
  }
  medal_row->visible = true;
  // The new children change the row's size, which is known only after the layout. By then the
  // controller may be gone or the panel closed, so both are checked.
  tree()->call_after_layout([this, alive = std::weak_ptr<const void>(life())] {
    if (!alive.expired() && panel_shown()) _place_panel();
  });
}

// ---- the result of a match with records ----

void Main::_record_result(RecordedEnd& r, void (*records)(Main&, RecordedEnd&)) {
  // The mode's own: the campaign moves on, the siege's and the day's bests.
  if (records) records(*this, r);
  // The records of every mode.
  ++games_done;
  // One row per computer level, wins in column 0 and losses in column 1. The clamp keeps the index
  // inside the three rows.
  record[std::clamp(_ai_level(1), 0, 2)][r.won ? 0 : 1] += 1;
  _save_settings();
}

void Main::_end_panel() {
  // A finished match leaves no saved game behind.
  if (_traits().saved) _clear_save();
  _hide_speech();
  _msg("");
  // The turns and the statistics of the match.
  MatchEnd end;
  end.turn = shown_turn(state);
  end.stats = _stats_text(end.turn);
  end.won = state.winner == 0;
  end.reason = state.end_reason();
  _traits().entry->end_panel(*this, end);
}

// Runs the action once the frame is over, unless the controller is gone by then.
void Main::_at_frame_end(Action a) {
  // The weak pointer is taken now and tested when the action runs; the action itself usually
  // captures the controller, so it must not run once that has gone.
  tree()->call_deferred([a = std::move(a), alive = std::weak_ptr<const void>(life())] {
    if (!alive.expired()) a();
  });
}

// The modes with records: the campaign, the siege, the daily challenge, the quick duel. The
// medals and the records are settled first, and the new medals come after the panel.
void Main::_recorded_end_panel(const MatchEnd& end, void (*records)(Main&, RecordedEnd&),
                               void (*panel)(Main&, const RecordedEnd&)) {
  // The medals are judged before _record_result, so that they stand in feats when it saves the
  // settings and are judged against this opponent.
  const std::vector<std::string> medals = _new_feats(end.won);
  // The opponent is read before the campaign moves on.
  const Lord foe = _foe();
  RecordedEnd r;
  static_cast<MatchEnd&>(r) = end;
  // This points at a local of this call: the records and panel callbacks may read it but must not
  // keep it.
  r.foe = &foe;
  r.fname = foe.name.empty() ? "L'ennemi" : foe.name;
  _record_result(r, records);
  svc.music.play("title");
  _play(end.won ? "win" : "lose");
  // The flag is copied after the records have run, since they may set it, and because r no longer
  // exists when the deferred action runs.
  _at_frame_end([this, map = r.campaign_map] { _show_chart(map); });

  r.menu = [this] { _title_panel(); };
  panel(*this, r);
  // The second button of each leads back: to the menu, or to the map after a campaign duel lost.
  _panel_back({panel_button2});
  if (!medals.empty()) {
    _at_frame_end([this, medals] { _show_medals(medals); });
    _play("coin");
  }
}

}  // namespace vorlanes
