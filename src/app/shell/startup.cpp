// The controller's start-up, its per-frame update (with the network poll), its battlefield
// stage, the system keys, the back request and the touch screen's long-press tips.
#include <cmath>

#include "app/main.h"
#include "app/match/match_util.h"
#include "art/art.h"
#include "audio/music.h"
#include "audio/sfx.h"
#include "campaign/campaign.h"
#include "opponent/ai.h"
#include "platform/files.h"
#include "platform/scene_tree.h"
#include "platform/ui/button.h"
#include "platform/ui/containers.h"
#include "platform/ui/gui.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/texture_rect.h"
#include "views/campaign_map.h"
#include "views/card_view.h"
#include "views/castle_view.h"
#include "views/fx.h"
#include "views/hud_line.h"
#include "views/match_look.h"
#include "views/portcullis.h"
#include "views/triangle_view.h"
#include "views/world_view.h"

namespace vorlanes {

Main::Main(Services services)
    : svc(services),
      settings_store(settings_path()),
      net_link_(make_net_link(*this)),
      net(*net_link_, *this) {
  name = "Main";
  look = add<MatchLook>();
  look->name = "look";
}

Main::~Main() = default;

void Main::on_enter() {
  tree()->provide(look);
  if (started_) return;
  started_ = true;
  _startup();
}

void Main::on_exit() {
  if (tree()->service<MatchLook>() == look) tree()->provide<MatchLook>(nullptr);
  _stop_searches();
}

void Main::_play(const std::string& sound) {
  _sound(sound);
}  // the interface's sounds are traced too

void Main::_startup() {
  // The generators and the computer's budget.
  ai_rng = Rng();
  ai_settings.time_budget_ms = AI_THINK_MS;
  // Options, progress, campaign; the saved game's place.
  _load_settings();
  game_save = files::data_path(SAVE_GAME_FILE);
  // The network callbacks are handed to each peer as it opens (see _net_close and the LAN
  // panels), so nothing is connected here.
  // The stage, then the interface.
  _build_world();
  _build_ui();
  // The cursor, fitted again at every change of the window's size.
  _fit_cursor();
  svc.host.window_resized.connect(life(), [this](PixelSize) { _fit_cursor(); });
  tree()->back_requested.connect(life(), [this] { _go_back(); });
  // The stored game speed; a placeholder match.
  _apply_speed();
  state = GameState();
  // The options spelt out: clang 14 leaves the record's constructor of the defaulted ones
  // unemitted here, and the instrumented builds do not link.
  state.setup(-1, std::array<Record, 2>{});
  // The sky, both castles as they stand, the HUD, then the home menu.
  look->set_mood(look->mood);
  for (int i = 0; i < 2; ++i) castle_views[i]->sync(state.castles[i], false);
  _refresh_hud();
  _title_panel();
}

StyleBoxRef Main::_frame_box(TextureRef texture, float margin, float content) {
  auto box = std::make_shared<StyleBoxTexture>();
  box->texture = std::move(texture);
  box->texture_margin = Margins::all(margin);
  box->content_margin = Margins::all(content);
  return box;
}

StyleBoxRef Main::_side_box(int side) {
  const Art& art = look->art;
  StyleBoxRef box =
      _frame_box(art.small_frame_tex(Color(0.07f, 0.05f, 0.12f, 0.85f), art.BANNER[side][0]), 4, 4);
  box->content_margin.top = 2;
  box->content_margin.bottom = 1;
  return box;
}

void Main::_build_world() {
  stage = add<Node2D>();
  stage->name = "stage";
  auto* sky = stage->add<WorldView>();
  sky->layer = 0;
  ground_view = stage->add<WorldView>();
  ground_view->layer = 1;
  for (int side = 0; side < 2; ++side) {
    CastleView* cv = stage->add<CastleView>();
    cv->setup(side);
    cv->landed.connect(life(), [this](Vec2 point) {
      fx->dust(point, 8);
      svc.sfx.play("build", 0.8);
    });
    castle_views[side] = cv;
  }
  tri_view = stage->add<TriangleView>();
  tri_view->position = {std::floor(320 - TriangleView::W / 2), 58};
  tri_view->z_index = 2;
  tri_view->visible = false;
  fx = stage->add<Fx>();
  fx->z_index = 3;
  auto* ov = stage->add<Overlay>();
  ov->main = this;
  ov->z_index = 3;
  overlay = ov;
  add<PauseKey>()->main = this;
}

void Main::Overlay::paint(DrawTarget& target) { main->_draw_overlay(target); }

bool Main::PauseKey::unhandled_input(const InputEvent& e) {
  // The gamepad is translated here, in a node that runs in the pause too: its B and Start
  // resume a paused game and its D-pad moves the focus in the pause panel.
  if (e.kind == InputEvent::Kind::PadButton) {
    main->pad_used = true;
    if (e.pressed) main->_on_pad(e.pad);
    return true;
  }
  if (e.kind != InputEvent::Kind::Key || !e.pressed || e.repeat) return false;
  bool main_enter =
      e.key == key::Enter && e.physical != 0 ? e.physical == phys::Enter : e.key == key::Enter;
  if (e.key == key::F11 || (main_enter && e.alt)) {
    main->_toggle_fullscreen();
    return true;
  }
  if (e.key == key::Escape && tree()->paused()) {
    // A screen opened over the pause (the catalogue, the rules) is left by its way back, as the
    // back request leaves it; the pause panel itself resumes.
    if (!main->_press_back_button()) main->_resume();
    return true;
  }
  return main->_panel_key(e);
}

bool Main::_panel_key(const InputEvent& e) {
  if (!panel_shown()) return false;
  // Escape leaves the screen by its way back, as the back request does.
  if (e.key == key::Escape) {
    if (!fading) _press_back_button();
    return true;
  }
  // The first key that moves or presses, with nothing focused, puts the focus on the first
  // button, as the gamepad does; the keys then move it and press what it holds.
  const bool moves = e.key == key::Left || e.key == key::Right || e.key == key::Up ||
                     e.key == key::Down || e.key == key::Tab;
  const bool presses =
      (e.key == key::Enter || e.key == key::KpEnter || e.key == key::Space) && !e.alt;
  if (!moves && !presses) return false;
  Gui* gui = Gui::find(*tree());
  if (gui && !gui->focus_owner() && panel_button->visible_in_tree()) panel_button->grab_focus();
  return true;
}

void Main::_toggle_fullscreen() {
  fullscreen = !svc.host.fullscreen();
  svc.host.set_fullscreen(fullscreen);
  // The window manager may apply the change later: the file keeps the mode asked for.
  _save_settings();
  _refresh_options();
}

void Main::_quit() { tree()->quit(); }

bool Main::_press_back_button() {
  if (!panel_shown()) return false;
  for (Button* b : panel_back) {
    if (!b || !b->visible_in_tree() || b->disabled) continue;
    // The press may open another screen, which names its own ways back.
    b->pressed.emit();
    return true;
  }
  return false;
}

void Main::_go_back() {
  if (fading) return;
  const bool panel = panel_shown();
  if (!panel && menu_root && menu_root->visible && menu_screen == "home") {
    _quit();
    return;
  }
  if (panel) {
    if (_press_back_button()) return;
    if (!tree()->paused()) return;
  }
  svc.host.feed(InputEvent::key_event(key::Escape, true, phys::Escape));
  svc.host.feed(InputEvent::key_event(key::Escape, false, phys::Escape));
}

int64_t Main::_real_ms() const {
  return static_cast<int64_t>(std::llround(tree()->clocks().now(ClockKind::Real) * 1000.0));
}

bool Main::input(const InputEvent& e) {
  const bool press = e.kind == InputEvent::Kind::MouseButton && e.pressed;
  const bool left = e.button == MouseButton::Left;
  if (press && actions_panel && actions_panel->visible &&
      !actions_panel->global_rect().has_point(e.pos) && !btn_menu->global_rect().has_point(e.pos))
    actions_panel->visible = false;
  if (!svc.host.has_touch()) return false;
  if (press && left) {
    lp_t = _real_ms();
    lp_pos = e.pos;
    if (lp_shown) {
      lp_shown = false;
      if (tooltip) tooltip->visible = false;
    }
  } else if (e.kind == InputEvent::Kind::MouseButton && !e.pressed && left) {
    lp_t = -1;
  } else if (e.kind == InputEvent::Kind::MouseMotion && lp_t >= 0) {
    Vec2 d = e.pos - lp_pos;
    if (d.x * d.x + d.y * d.y > 64) lp_t = -1;
  }
  return false;
}

Control* Main::_front_control_at(Node* node, Vec2 point) {
  if (!node) return nullptr;
  if (node->is_canvas_item() && !static_cast<Node2D*>(node)->visible) return nullptr;
  if (node->is_canvas_layer() && !static_cast<CanvasLayer*>(node)->visible) return nullptr;
  for (int i = node->child_count() - 1; i >= 0; --i)
    if (Control* c = _front_control_at(node->child(i), point)) return c;
  if (!node->is_control()) return nullptr;
  auto* c = static_cast<Control*>(node);
  if (c->mouse_filter == MouseFilter::Ignore) return nullptr;
  return c->has_point(c->to_local(point)) ? c : nullptr;
}

Control* Main::_tip_control_at(Node* root, Vec2 point) {
  for (Node* n = _front_control_at(root, point); n; n = n->parent()) {
    if (n == root->parent()) break;
    const UiControl* u = UiControl::of(n);
    if (u && !u->tooltip_text.empty()) return static_cast<Control*>(n);
  }
  return nullptr;
}

namespace {

// A tip of more than 20 lines: its first line, an ellipsis, and its last 18 lines.
std::string shorten_tip(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    size_t nl = text.find('\n', start);
    lines.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  if (lines.size() <= 20) return text;
  std::string out = lines[0] + "\n…";
  for (size_t i = lines.size() - 18; i < lines.size(); ++i) out += "\n" + lines[i];
  return out;
}

}  // namespace

void Main::_long_press_tip() {
  if (lp_t < 0 || _real_ms() - lp_t < CardView::LONG_PRESS) return;
  lp_t = -1;
  Control* c = _tip_control_at(this, lp_pos);
  if (!c) return;
  lp_shown = true;
  // Every hover ends and the coming release is no click on the control.
  tree()->cancel_press();
  _tip_set(shorten_tip(UiControl::of(c)->tooltip_text));
  tooltip->visible = true;
  tooltip->move_to_front();
  tooltip->reset_size();
  Vec2 size = tooltip->minimum_size();
  Vec2 p = lp_pos + Vec2(8, 8);
  if (p.x + size.x > 640) p.x = 640 - size.x - 2;
  if (p.y + size.y > 360) p.y = std::max(2.0f, lp_pos.y - size.y - 8);
  tooltip->position = {std::floor(p.x), std::floor(p.y)};
  svc.host.vibrate_handheld(20);
}

// ---- the frame ----

void Main::process(double dt) {
  time += dt;
  net.poll();
  _animate_logo();
  _reveal_chart(dt);
  // The finished campaign's map waves its four banners, another map its two, three frames a second.
  if (map_anim_step >= 0 && panel_shown() && panel_map) {
    int f = map_anim_step >= Campaign::count() ? 4 : 2;
    TextureRef want = look->art.map_tex(map_anim_step, static_cast<int>(3 * time) % f);
    if (panel_map->texture != want) panel_map->texture = want;
  }
  _blink_panel_portrait();  // a portrait in the panel blinks now and then
  fall_flash = std::max(0.0, fall_flash - dt);
  for (auto [label, hot] :
       {std::pair{power_label, power_hot}, std::pair{my_power_label, my_power_hot}}) {
    if (!label) continue;
    label->modulate.a = label->visible && hot
                            ? static_cast<float>(0.55 + 0.45 * std::abs(std::sin(4 * time)))
                            : 1.0f;
  }
  const bool speaking = speech && speech->visible && speech_talk > 0;
  look->talking = speaking ? 1 : -1;
  if (speaking) {
    speech_talk -= dt;
    const std::string& kind = _foe().portrait;
    if (!kind.empty() && speech_portrait) {
      TextureRef want = speech_talk > 0 && static_cast<int>(8 * time) % 2 == 0
                            ? look->art.portrait_talk_tex(kind)
                            : look->art.portrait_tex(kind);
      if (speech_portrait->texture != want) speech_portrait->texture = want;
    }
  }
  // The earned medals of the grid glint one after the other.
  if (feats_grid && feats_grid->visible && panel_shown()) {
    int k = 0;
    for (int i = 0; i < feats_grid->child_count(); ++i) {
      Node* row = feats_grid->child(i);
      if (row->child_count() == 0) continue;
      auto* img = dynamic_cast<TextureRect*>(row->child(0));
      if (!img || img->name.rfind("glint:", 0) != 0) continue;
      const std::string id = img->name.substr(6);
      int ph = static_cast<int>(14 * time + 9 * k) % 40;
      TextureRef want = ph < 14 ? look->art.medal_glint_tex(id, ph) : look->art.medal_tex(id, true);
      if (img->texture != want) img->texture = want;
      ++k;
    }
  }
  if (tip_arrow && tip_arrow->visible) {
    if (!player_turn || busy || panel_shown()) {
      tip_arrow->visible = false;
    } else {
      int b = static_cast<int>(std::lround(2 * std::sin(6 * time)));
      Vec2 sz = tip_arrow->size();
      tip_arrow->position = {std::floor(tip_target.x - sz.x / 2),
                             std::floor(tip_target.y - sz.y) + b};
    }
  }
  if (stage) {
    if (shake_amt > 0) {
      stage->position = {std::round(match::rnd(-1, 1) * static_cast<float>(shake_amt)),
                         std::round(match::rnd(-1, 1) * static_cast<float>(shake_amt))};
      shake_amt = std::max(0.0, shake_amt - 12 * dt);
    } else {
      stage->position = {0, 0};
    }
  }
  _update_highlights();
  _update_tooltip();
}

}  // namespace vorlanes
