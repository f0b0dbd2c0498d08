// The one modal panel, the title and the battle HUD switches, and the card catalogue.
#include "platform/ui/panel.h"

#include <algorithm>
#include <cmath>

#include "app/main.h"
#include "art/art.h"
#include "audio/music.h"
#include "audio/sfx.h"
#include "platform/task.h"
#include "platform/ui/button.h"
#include "platform/ui/containers.h"
#include "platform/ui/gui.h"
#include "platform/ui/label.h"
#include "platform/ui/texture_rect.h"
#include "rules/cards.h"
#include "views/campaign_map.h"
#include "views/card_view.h"
#include "views/hud_line.h"
#include "views/match_look.h"
#include "views/portcullis.h"
#include "views/triangle_view.h"

namespace vorlanes {

// Also false before the panel is built, so callers need no null check of their own.
bool Main::panel_shown() const { return panel_root && panel_root->visible; }

// The common start of each panel screen here. It resets the panel to title, body and its first
// buttons, so a screen must call it first and add its own rows, back buttons and extra buttons
// afterwards; added before, they would be hidden or cleared again.
void Main::_show_panel(PanelKind kind, const std::string& title, const std::string& body,
                       const std::string& button, Action action, bool levels,
                       const std::string& button2, Action action2) {
  // The menu goes, the focus is dropped; the title is lettered.
  if (menu_root) menu_root->visible = false;
  if (tree())
    if (Gui* g = Gui::find(*tree())) g->set_focus(nullptr);
  panel_kind = kind;
  // The ways back belong to one screen; without the reset, a screen that names none would keep
  // those of the screen before.
  panel_back.clear();
  panel_title->text = title;
  panel_title_img->texture = look->art.title_tex(title, 3, ash_title(kind));
  // Body, the first two buttons, the level row.
  panel_body->text = body;
  panel_button->text = button;
  // The first button is shown even with an empty text, while the second one shows only when it has
  // a text.
  panel_button->visible = true;
  panel_button2->text = button2;
  panel_button2->visible = !button2.empty();
  panel_box->custom_minimum_size.x = PANEL_W;  // a screen that needs more widens it after
  level_row->visible = levels;
  btn_power->visible = levels;
  // The lords beaten, the level and the power may have changed since the row was last shown.
  if (levels) _refresh_level_buttons();
  // Every optional row is hidden.
  for (UiControl* c : std::initializer_list<UiControl*>{
           extra_row, panel_map, camp_map, camp_row, panel_portrait, loot_row, volume_row,
           cards_grid, feats_grid, medal_row, panel_button3, panel_button4, lan_row})
    c->visible = false;
  map_anim_step = -1;
  chart_reveal = -1;
  medal_row->queue_free_children();
  // The buttons' actions, and the panel shows.
  _panel_action = std::move(action);
  _panel_action2 = std::move(action2);
  panel_root->visible = true;
  // No hand card stays lifted under the panel; the tooltip and the actions menu close.
  for (CardView* cv : card_views)
    if (cv && cv->hovered) cv->_on_exit();
  tooltip->visible = false;
  actions_panel->visible = false;
  // Fitted once laid out; the pad's player finds the focus on the first button.
  tree()->call_after_layout([this, alive = std::weak_ptr<const void>(life())] {
    // The fit runs later, when the texts and rows set after this call count in the layout. The
    // weak reference to life() keeps the callback from touching a Main destroyed in between.
    if (!alive.expired()) _fit_panel();
  });
  if (pad_used) panel_button->grab_focus_deferred();
}

void Main::_panel_back(std::initializer_list<Button*> ways) { panel_back.assign(ways); }

// An empty text hides its button. Both texts and both actions are replaced at each call, so no
// action from an earlier screen stays behind.
void Main::_panel_extra(const std::string& text3, Action action3, const std::string& text4,
                        Action action4) {
  panel_button3->visible = !text3.empty();
  panel_button3->text = text3;
  _panel_action3 = std::move(action3);
  panel_button4->visible = !text4.empty();
  panel_button4->text = text4;
  _panel_action4 = std::move(action4);
}

// Shrinks the box to its minimum size and centres it on the 640 by 360 screen, floored to whole
// pixels. A box of 300 by 201 goes to x 170, y 79. One taller than 356 keeps its top at y 2 and
// runs over at the bottom.
void Main::_place_panel() {
  panel_box->reset_size();
  Vec2 s = panel_box->minimum_size();
  panel_box->set_size(s);
  panel_box->position = {std::floor((640 - s.x) / 2), std::max(2.0f, std::floor((360 - s.y) / 2))};
  panel_box->pivot = {std::floor(s.x / 2), std::floor(s.y / 2)};
}

namespace {

// Places the panel again on three successive frames, for sizes that change after the first layout.
// Main is looked up anew after each wait since it may be gone by then, and a closed panel ends the
// task.
Task<void> settle(Handle<Main> main) {
  for (int i = 0; i < 3; ++i) {
    co_await next_frame();
    Main* m = main.get();
    if (!m || !m->panel_shown()) co_return;
    m->_place_panel();
  }
}

}  // namespace

void Main::_settle_panel() { tree()->spawn(settle(handle<Main>())); }

// Places the box at once, after the next layout and over the next frames, then plays the opening.
// The later placements touch size, position and pivot, not scale or opacity, so they don't disturb
// the tween.
void Main::_fit_panel() {
  _place_panel();
  tree()->call_after_layout([this, alive = std::weak_ptr<const void>(life())] {
    if (!alive.expired() && panel_shown()) _place_panel();
  });
  _settle_panel();
  Vec2 s = panel_box->size();
  panel_box->pivot = {std::floor(s.x / 2), std::floor(s.y / 2)};
  // Two tweens must not drive the same scale and opacity, as when a screen replaces another during
  // its opening.
  if (pop_in && pop_in->is_running()) pop_in->kill();
  panel_box->scale = {0.96f, 0.96f};
  panel_box->set_opacity(0);
  TweenRef tw = panel_box->create_tween();
  tw->set_parallel();
  tw->property(&panel_box->scale, Vec2{1, 1}, 0.12).set_ease(Ease::BackOut);
  tw->property(&panel_box->modulate.a, 1.0f, 0.1);
  pop_in = tw;
}

// The ribbon is centred on x 320 unless its right end would come closer than 4 pixels to the pause
// button. With the button at x 400 and a ribbon 200 wide, the centre is min(320, 296) = 296, and
// the ribbon spans 196 to 396.
void Main::_fit_ribbon() {
  float w = Art::text_width(turn_label->text, 22) + 2 * Art::RIBBON_M + 6;
  float cx = std::min(320.0f, btn_pause->position.x - 4 - w / 2);
  turn_ribbon->set_size({w, 25});
  turn_ribbon->position = {std::floor(cx - w / 2), 1};
  turn_label->position.x = std::floor(cx - turn_label->size().x / 2);
  turn_ribbon->visible = !turn_label->text.empty();
}

void Main::_fit_cursor() {
  // Whole scale steps of the 360-pixel height: a window 1080 high gives 3, one 800 high gives 2,
  // and one under 360 still gives 1.
  const int k = std::max(1, svc.host.window_pixels().h / 360);
  svc.host.set_cursor(look->art.cursor_tex(k)->image(), {0, 0});
}

void Main::_detach_game() { _replace_state(state.clone()); }

// Not symmetrical: switching off also hides the message background, the power labels and the tip
// arrow, and switching on leaves those as they are. The actions menu closes both ways.
void Main::_set_battle_hud(bool on) {
  for (UiControl* c :
       std::initializer_list<UiControl*>{side_title[0], side_title[1], turn_label, btn_pause,
                                         btn_menu, msg_label, info_panel, hand_root})
    c->visible = on;
  tri_view->visible = on;
  actions_panel->visible = false;
  if (!on) {
    for (UiControl* c : std::initializer_list<UiControl*>{turn_ribbon, msg_bg, power_label,
                                                          my_power_label, tip_arrow})
      c->visible = false;
  } else {
    // An empty label would leave a bare ribbon on screen, so it waits for a text.
    turn_ribbon->visible = !turn_label->text.empty();
  }
}

// The selection and the speech are dropped while the match's state is still in place; only then is
// the state swapped for its clone and the game id raised.
void Main::_title_panel() {
  tree()->set_paused(false);
  _cancel_selection();
  _hide_speech();
  _set_battle_hud(false);
  _detach_game();
  ++game_id;
  svc.music.play("title");
  if (net.net_peer) _net_close();
  panel_root->visible = false;
  tooltip->visible = false;
  menu_root->visible = true;
  _menu_show("home");
}

void Main::_grimoire_from_menu() {
  // With no way back set, the catalogue's return button leads to the title.
  grimoire_back = nullptr;
  _grimoire(0);
}

// Lists the ids sorted by group, then by place in CARDS. Classless people come first (-5), then
// for each class rank its rooms (10 × rank) and its people (5 more); classless rooms take 40 and
// spells 100 plus their cost. An empty filter keeps all cards, an unknown one gives an empty list.
std::vector<CardId> Main::grimoire_cards(const std::string& filter) {
  struct Entry {
    int64_t key;
    CardId id;
  };
  std::vector<Entry> all;
  for (size_t i = 0; i < CardDB::CARDS.size(); ++i) {
    const CardDef& c = CardDB::CARDS[i];
    int group;
    if (c.type == CardType::room) {
      int rank = CardDB::class_rank(CardDB::room_class(c.room));
      group = rank < 0 ? 40 : 10 * rank;
    } else if (c.type == CardType::people) {
      group = c.cls == Cls::None ? -5 : 10 * CardDB::class_rank(c.cls) + 5;
    } else {
      group = 100 + c.cost;
    }
    std::string_view type = c.type == CardType::room     ? "room"
                            : c.type == CardType::people ? "people"
                                                         : "spell";
    if (!filter.empty() && filter != type) continue;
    // The index fills the three low digits, so groups stay apart as long as there are at most 1000
    // cards: a spell of cost 3 at index 57 gets 103057.
    all.push_back({static_cast<int64_t>(group) * 1000 + static_cast<int64_t>(i), c.id});
  }
  std::stable_sort(all.begin(), all.end(),
                   [](const Entry& a, const Entry& b) { return a.key < b.key; });
  std::vector<CardId> out;
  for (const Entry& e : all) out.push_back(e.id);
  return out;
}

void Main::_grimoire(int page) {
  const std::vector<CardId> cards = grimoire_cards(grimoire_filter);
  const int count = static_cast<int>(cards.size());
  // Rounded up: at 8 cards a page, 21 cards would make 28 / 8 = 3 pages. An empty list still
  // counts one page, which keeps the modulo below from dividing by zero.
  const int pages = std::max(1, (count + GRIMOIRE_PER_PAGE - 1) / GRIMOIRE_PER_PAGE);
  // Wraps both ways: of 5 pages, page 5 becomes 0 and page -1 becomes 4.
  grimoire_page = ((page % pages) + pages) % pages;
  std::string name = grimoire_filter == "room"     ? " · SALLES"
                     : grimoire_filter == "people" ? " · HABITANTS"
                     : grimoire_filter == "spell"  ? " · SORTS"
                                                   : "";
  // Changes the button's text alone; its action still asks for the next page, which wraps to the
  // first.
  const bool last = grimoire_page == pages - 1;
  // A copy is handed to the panel, so grimoire_back still holds for the next page turned.
  Action back = grimoire_back ? grimoire_back : Action([this] { _title_panel(); });
  _show_panel(
      PanelKind::Catalogue,
      "CARTES" + name + " " + std::to_string(grimoire_page + 1) + "/" + std::to_string(pages),
      "Survole une carte (ou appui long) pour lire son texte. Points de couleur : la classe,\n"
      "1 gueux, attaque · 2 bourgeois, économie · 3 chevaliers, défense · 4 nobles, magie.",
      last ? "Premières" : "Suivantes", [this] { _grimoire(grimoire_page + 1); }, false, "Retour",
      std::move(back));
  _panel_back({panel_button2});
  // The grid is reused from page to page, so the cards of the page before must go first.
  cards_grid->queue_free_children();
  for (int i = grimoire_page * GRIMOIRE_PER_PAGE;
       i < std::min(count, (grimoire_page + 1) * GRIMOIRE_PER_PAGE); ++i) {
    auto* cv = static_cast<CardView*>(cards_grid->add_child(std::make_unique<CardView>()));
    cv->setup(cards[i]);
  }
  cards_grid->visible = true;
  std::string shown = grimoire_filter.empty()       ? "Toutes"
                      : grimoire_filter == "room"   ? "Salles"
                      : grimoire_filter == "people" ? "Habitants"
                                                    : "Sorts";
  // The button names the filter in force, and a press moves to the next: all, rooms, people,
  // spells, then all again. It restarts at page 0 because each filter has its own page count.
  _panel_extra(shown, [this] {
    grimoire_filter = grimoire_filter.empty()       ? "room"
                      : grimoire_filter == "room"   ? "people"
                      : grimoire_filter == "people" ? "spell"
                                                    : "";
    _grimoire(0);
  });
}

}  // namespace vorlanes
