// Every interface widget of the program, made once at start-up, and the theme they share.
#include <algorithm>
#include <cmath>

#include "app/main.h"
#include "app/net/address_field.h"
#include "art/art.h"
#include "art/ui_font.h"
#include "audio/sfx.h"
#include "opponent/ai.h"
#include "platform/ui/button.h"
#include "platform/ui/containers.h"
#include "platform/ui/label.h"
#include "platform/ui/line_edit.h"
#include "platform/ui/panel.h"
#include "platform/ui/rich_label.h"
#include "platform/ui/slider.h"
#include "platform/ui/texture_rect.h"
#include "views/campaign_map.h"
#include "views/hud_line.h"
#include "views/match_look.h"
#include "views/portcullis.h"

namespace vorlanes {

namespace {

// Only the theme's two plain panels use this fill. The info panel, tooltips and modal panel repeat
// the same violet with their own opacity (0.85, 0.97 and 0.95), so a change here does not reach
// them.
const Color PANEL_BG(0.07f, 0.05f, 0.12f, 0.88f);
const Color BORDER = Color::hex("6b5a8e");
const Color INK = Color::hex("f2f0e6");

// Each call makes a new box, so the caller may set margins on the result without touching another
// widget's style.
std::shared_ptr<StyleBoxFlat> flat(const Color& bg, const Color& border, int width) {
  auto b = std::make_shared<StyleBoxFlat>();
  b->bg = bg, b->border = border, b->border_width = width;
  return b;
}

// The content margins of 7 and 8 set here are the roomy ones. `_compact` narrows them on copies
// for the small buttons.
StyleBoxRef button_box(const Art& art, const Color& fill, const Color& border, bool pressed) {
  auto b = std::make_shared<StyleBoxTexture>();
  b->texture = art.button_tex(fill, border, pressed);
  b->texture_margin = Margins::all(4);
  b->content_margin = {8, 7, 8, 7};
  return b;
}

// Cuts blanks and line ends from both ends. For "  ab " the first kept index is 2 and the last 3,
// so substr(2, 2) gives "ab". An empty or all-blank text finds no first index and returns empty
// before the subtraction is reached.
std::string trimmed(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// A control of the panel's column, centred across it.
void centred(UiControl* c) { c->size_flags_h = size_flags::ShrinkCenter; }

// A centred row of the panel's column.
HBoxContainer* row_of(VBoxContainer* col, int gap) {
  auto* r = col->add<HBoxContainer>();
  r->separation = gap;
  // Two centrings are at work: this one gathers the children in the middle of the row, and
  // `centred` then keeps the row itself in the middle of the column.
  r->alignment = BoxAlign::Center;
  centred(r);
  return r;
}

}  // namespace

// Draws its frames and buttons through `look->art`, so `look` must be set before the call.
// `_build_ui` puts the result on `ui_root` before it adds any widget there. A widget that needs
// another look gets an override of its own, and the shared boxes stay as they are.
ThemeRef Main::_make_theme() {
  auto th = std::make_shared<Theme>();
  th->default_font = PixelUiFont::shared();
  th->default_font_size = 11;
  StyleBoxRef panel = _frame_box(look->art.small_frame_tex(PANEL_BG, BORDER), 4, 4);
  // One box object serves both panel types: editing it in place later would change the two
  // together.
  th->set_style("PanelContainer", "panel", panel);
  th->set_style("Panel", "panel", panel);
  th->set_style(
      "TooltipPanel", "panel",
      _frame_box(look->art.small_frame_tex(Color(0.07f, 0.05f, 0.12f, 0.97f), BORDER), 4, 4));
  th->set_color("TooltipLabel", "font_color", Color::hex("eae4d4"));
  th->set_color("TooltipLabel", "font_shadow_color", Color(Art::K.r, Art::K.g, Art::K.b, 0.9f));

  th->set_style("Button", "normal", button_box(look->art, Color::hex("2a1d45"), BORDER, false));
  th->set_style("Button", "hover", button_box(look->art, Color::hex("3d2a63"), Art::GOLD, false));
  th->set_style("Button", "pressed",
                button_box(look->art, Color::hex("1e1433"), Color::hex("c8963a"), true));
  // Same box as "pressed", so a toggle button that is down, such as the log's switch, keeps its
  // look when the pointer passes over it. The font colours below follow the same rule.
  th->set_style("Button", "hover_pressed",
                button_box(look->art, Color::hex("1e1433"), Color::hex("c8963a"), true));
  th->set_style("Button", "disabled",
                button_box(look->art, Color::hex("221c2e"), Color::hex("3a3448"), false));
  // Focus gets a bare StyleBox, with none of the texture or margins that `button_box` gives to the
  // other states.
  th->set_style("Button", "focus", std::make_shared<StyleBox>());
  th->set_color("Button", "font_color", Color::hex("ece6d6"));
  th->set_color("Button", "font_hover_color", Art::GOLD);
  th->set_color("Button", "font_pressed_color", Art::GOLD);
  th->set_color("Button", "font_hover_pressed_color", Art::GOLD);
  th->set_color("Button", "font_disabled_color", Color::hex("6b6480"));

  auto edit = flat(Color(0.05f, 0.03f, 0.09f, 0.95f), BORDER, 1);
  edit->content_margin.left = edit->content_margin.right = 4;
  // Cloned after the margins are set, so the focused field keeps them and the text does not shift.
  // Without the clone, the gold border would also land on the normal state, as both would be one
  // object.
  auto edit_focus = std::static_pointer_cast<StyleBoxFlat>(edit->clone());
  edit_focus->border = Art::GOLD;
  th->set_style("LineEdit", "normal", edit);
  th->set_style("LineEdit", "focus", edit_focus);
  th->set_color("LineEdit", "font_color", INK);
  th->set_color("LineEdit", "font_placeholder_color", Color::hex("8a8098"));
  th->set_color("LineEdit", "caret_color", Art::GOLD);

  auto track = flat(Color::hex("2e2836"), Art::K, 1);
  track->content_margin.top = track->content_margin.bottom = 2;
  // The two filled parts are cloned from the finished track, so they share its border and its
  // margins and differ from it by their fill alone.
  auto filled = std::static_pointer_cast<StyleBoxFlat>(track->clone());
  filled->bg = Color::hex("c8963a");
  auto lit = std::static_pointer_cast<StyleBoxFlat>(track->clone());
  lit->bg = Color::hex("e8c060");
  th->set_style("HSlider", "slider", track);
  th->set_style("HSlider", "grabber_area", filled);
  th->set_style("HSlider", "grabber_area_highlight", lit);
  th->set_texture("HSlider", "grabber", look->art.grabber_tex(false));
  th->set_texture("HSlider", "grabber_highlight", look->art.grabber_tex(true));

  th->set_color("Label", "font_color", INK);
  th->set_color("Label", "font_shadow_color", Color(Art::K.r, Art::K.g, Art::K.b, 0.9f));
  th->set_constant("Label", "shadow_offset_x", 1);
  th->set_constant("Label", "shadow_offset_y", 1);
  th->set_constant("Label", "line_spacing", -1);
  return th;
}

// Narrows the button's margins by overriding its five drawn states with altered copies of the
// styles it has now. Callers add the button to its parent first and give it its text and any
// minimum size, then call this. With `vertical_only`, the side margins and the natural width are
// kept.
void Main::_compact(Button* button, bool vertical_only) {
  for (const char* st : {"normal", "hover", "pressed", "hover_pressed", "disabled"}) {
    // The style read here may be the theme's own, shared by other buttons; without the clone they
    // would all become compact.
    StyleBoxRef b = button->style(st)->clone();
    b->content_margin.top = b->content_margin.bottom = 3;
    if (!vertical_only) b->content_margin.left = b->content_margin.right = 3;
    button->add_style_override(st, b);
  }
  // The size is dropped to zero so that the button can shrink to its new margins, then a size
  // given beforehand is put back. For the 22-pixel pause button, side margins of 7 or more would
  // leave the text 8 pixels at most, while margins of 3 leave it 16. A button with no size yet is
  // left for its container to lay out.
  Vec2 was = button->size();
  button->set_size({0, 0});
  if (was.x > 0 && was.y > 0 && !vertical_only) button->set_size(was);
}

// The parent owns the new button, and the pointer returned is only borrowed. It takes no keyboard
// focus, and the caller connects `pressed` itself.
Button* Main::_button(Node* parent, const std::string& text, Vec2 position, Vec2 size) {
  auto* b = parent->add<Button>();
  b->text = text;
  b->focus_mode = FocusMode::None;
  b->position = position;
  b->set_size(size);
  return b;
}

// Unlike `_button`, this hands ownership to the caller, who passes the label on to `add_child`.
// The height is the font size plus 2, so size 22 gives 24 pixels. In a container row the callers
// pass a zero position and width, since the row lays the label out.
std::unique_ptr<Label> Main::_label(const std::string& text, int font_size, Vec2 position,
                                    float width, HAlign alignment) {
  auto l = std::make_unique<Label>(text);
  l->position = position;
  l->set_size({width, static_cast<float>(font_size + 2)});
  l->align = alignment;
  l->font_size = font_size;
  l->mouse_filter = MouseFilter::Ignore;
  return l;
}

// Common handler of the modal panel's four buttons; `i` must be 0 to 3. The current screen fills
// the action slots, so the buttons are connected once and never rewired. A press during a
// transition, or on a slot with no action, does nothing and makes no sound.
void Main::_press_panel_button(int i) {
  if (fading) return;
  // Same order as the buttons in `_build_panel_buttons`: the two lists must change together.
  Action* slots[] = {&_panel_action, &_panel_action2, &_panel_action3, &_panel_action4};
  Action a = *slots[i];  // a copy: the action may open another screen, which replaces it
  if (!a) return;
  _play("click");
  a();
}

// The emote grid is set at each toggle because the kind of match can change between two openings.
// It has to be set before `_place_actions`, which measures the panel with or without the grid.
void Main::_toggle_actions() {
  actions_panel->visible = !actions_panel->visible;
  emote_grid->visible = _traits().networked;
  _place_actions();
  _play("click");
}

// Hangs the panel under the "…" button with their right edges aligned. The button spans 389 to
// 411, so a panel 178 wide starts at x = 233; y = 25 is the button's top, 3, plus its height, 22.
// `reset_size` comes first so that a panel that has lost its emote grid shrinks again.
void Main::_place_actions() {
  actions_panel->reset_size();
  Vec2 s = actions_panel->minimum_size();
  actions_panel->position = {btn_menu->position.x + btn_menu->size().x - s.x, 25};
}

// Moves to the next sky of SKY_ORDER and wraps from the last to the first. A stored sky that is
// not in the list counts as the first, so the press then gives the second.
void Main::_on_sky() {
  auto it = std::find(SKY_ORDER.begin(), SKY_ORDER.end(), quick_mood);
  size_t i = it == SKY_ORDER.end() ? 0 : static_cast<size_t>(it - SKY_ORDER.begin());
  quick_mood = std::string(SKY_ORDER[(i + 1) % SKY_ORDER.size()]);
  _refresh_sky_button();
  // The new sky is kept even when the settings cannot be written; the failure is told by the sound
  // alone.
  _play(_save_settings() ? "click" : "error");
  _place_panel();
}

// Runs once, after `look` and `svc` are set, as the builders read both. The tree owns the widgets
// and the members only point to them. Some builders lean on earlier ones: the actions menu is
// placed against `btn_menu`, which the turn HUD makes.
void Main::_build_ui() {
  ui_theme = _make_theme();
  auto* layer = add<CanvasLayer>();
  layer->layer = 1;
  ui_root = layer->add<PlainControl>();
  ui_root->name = "ui";
  ui_root->theme = ui_theme;
  // The root covers the whole 640 by 360 screen, so it has to let the mouse through; otherwise it
  // would stand between the pointer and what lies below the interface.
  ui_root->mouse_filter = MouseFilter::Ignore;
  ui_root->set_size({640, 360});
  Node* root = ui_root;

  // The battle HUD, the actions menu, the overlays, the menu layer and the modal panel, bottom
  // first; then the card-tip clock and the portcullis over everything.
  _build_turn_hud(root);
  _build_info_panel(root);
  _build_hand_layer(root);
  _build_actions_menu(root);
  _build_overlays(root);
  _build_menu(ui_root);
  _build_modal_panel(root);
  _start_card_tip_clock();
  // Added last and given the highest z_index set here, so that it covers the modal panel too.
  _build_fader(root);
}

// The side plates, the turn ribbon and label, the pause and actions buttons, and the message.
void Main::_build_turn_hud(Node* root) {
  for (int side = 0; side < 2; ++side) {
    auto* plate = root->add<PanelContainer>();
    plate->add_style_override("panel", _side_box(side));
    plate->mouse_filter = MouseFilter::Pass;
    auto* line = plate->add<HudLine>();
    // The line ignores the mouse so that the pointer meets the plate around it.
    line->mouse_filter = MouseFilter::Ignore;
    side_title[side] = plate;
    side_info[side] = line;
  }
  turn_ribbon = root->add<Panel>();
  {
    auto box = _frame_box(look->art.ribbon_tex(), Art::RIBBON_M, 0);
    turn_ribbon->add_style_override("panel", box);
    turn_ribbon->mouse_filter = MouseFilter::Ignore;
    turn_ribbon->visible = false;
  }
  // `add_child` takes the label over and returns it as a plain node; the cast is sound because
  // `_label` made it. The box runs from 170 to 470, so its middle is 320, the centre of the
  // screen. It overlaps the pause and actions buttons, which still get their clicks because
  // `_label` makes it ignore the mouse.
  turn_label = static_cast<Label*>(root->add_child(_label("", 22, {170, 3}, 300, HAlign::Center)));
  turn_label->add_constant_override("shadow_offset_x", 2);
  turn_label->add_constant_override("shadow_offset_y", 2);
  btn_pause = _button(root, "II", {364, 3}, {22, 22});
  _compact(btn_pause);
  btn_pause->tooltip_text = "Pause (Échap)";
  // The slot captures `this`, so it is connected with the token of `life()`, like the other
  // connections made here.
  btn_pause->pressed.connect(life(), [this] { _pause(); });
  btn_menu = _button(root, "…", {389, 3}, {22, 22});
  _compact(btn_menu);
  btn_menu->tooltip_text = "Actions : conseil, vitesse, son";
  btn_menu->pressed.connect(life(), [this] { _toggle_actions(); });
  // Added before the message label, so that the tint lies behind the text.
  msg_bg = root->add<ColorRect>();
  msg_bg->color = Color(0.05f, 0.03f, 0.1f, 0.45f);
  msg_bg->mouse_filter = MouseFilter::Ignore;
  msg_bg->visible = false;
  msg_label = static_cast<Label*>(root->add_child(_label("", 11, {170, 26}, 300, HAlign::Center)));
  msg_label->autowrap = true;
  msg_label->add_color_override("font_color", Color::hex("f5d061"));
}

// The top-left panel: the log's switch, the deck line and the log it opens.
void Main::_build_info_panel(Node* root) {
  info_panel = root->add<PanelContainer>();
  info_panel->position = {2, 18};
  info_panel->add_style_override(
      "panel",
      _frame_box(look->art.small_frame_tex(Color(0.07f, 0.05f, 0.12f, 0.85f), BORDER), 4, 3));
  info_panel->mouse_filter = MouseFilter::Pass;
  auto* col = info_panel->add<VBoxContainer>();
  col->separation = 3;
  auto* row = col->add<HBoxContainer>();
  row->separation = 6;
  btn_log = row->add<Button>();
  btn_log->text = "Journal";
  btn_log->toggle_mode = true;
  btn_log->focus_mode = FocusMode::None;
  btn_log->custom_minimum_size = {0, 19};
  _compact(btn_log);
  deck_label = row->add<HudLine>();
  deck_label->mouse_filter = MouseFilter::Ignore;
  deck_label->size_flags_v = size_flags::ShrinkCenter;
  log_label = col->add<RichLabel>();
  log_label->visible = false;
  // The log has a fixed window of 300 by 104; lines beyond it are cut instead of running over the
  // board.
  log_label->clip_contents = true;
  log_label->custom_minimum_size = {300, 104};
  log_label->add_constant_override("line_spacing", -1);
  // The panel is resized after the log is shown or hidden; without that, it would keep the log's
  // room once the log is closed.
  btn_log->toggled.connect(life(), [this](bool on) {
    log_label->visible = on;
    info_panel->reset_size();
    _play("click");
  });
}

// The hand's layer, the two power labels and the tip arrow.
void Main::_build_hand_layer(Node* root) {
  hand_root = root->add<PlainControl>();
  hand_root->set_size({640, 360});
  // This layer is as large as the screen, so it must not catch the clicks meant for the board and
  // the buttons under it.
  hand_root->mouse_filter = MouseFilter::Ignore;
  power_label = static_cast<Label*>(root->add_child(std::make_unique<Label>()));
  power_label->visible = false;
  my_power_label = static_cast<Label*>(root->add_child(std::make_unique<Label>()));
  my_power_label->visible = false;
  tip_arrow = root->add<TextureRect>();
  tip_arrow->texture = look->art.tip_arrow_tex();
  tip_arrow->visible = false;
}

// The "…" menu: hint, speed, sound, and the emotes of a network match.
void Main::_build_actions_menu(Node* root) {
  actions_panel = root->add<PanelContainer>();
  actions_panel->visible = false;
  // Lifts the menu over the widgets added after it, which would otherwise be drawn on top, but
  // keeps it under the portcullis, at 20.
  actions_panel->z_index = 15;
  {
    auto* col = actions_panel->add<VBoxContainer>();
    col->separation = 3;
    btn_hint = col->add<Button>();
    // The key is named only where a keyboard is expected.
    btn_hint->text = svc.host.is_mobile() ? "Conseil" : "Conseil (H)";
    btn_hint->icon = look->art.hud_icon_tex("conseil");
    btn_hint->focus_mode = FocusMode::None;
    btn_hint->custom_minimum_size = {170, 28};
    btn_hint->pressed.connect(life(), [this] {
      // The menu closes before the action runs, so it does not stay over what the action shows.
      // The speed, sound and emote buttons do the same.
      actions_panel->visible = false;
      _hint();
    });
    auto* row = col->add<HBoxContainer>();
    row->separation = 3;
    btn_speed = row->add<Button>();
    btn_speed->text = "Vitesse ×1";
    btn_speed->focus_mode = FocusMode::None;
    btn_speed->custom_minimum_size = {90, 28};
    btn_speed->pressed.connect(life(), [this] {
      actions_panel->visible = false;
      _on_speed();
    });
    btn_sound = row->add<Button>();
    btn_sound->text = "Son : oui";
    btn_sound->focus_mode = FocusMode::None;
    // 90 and 77 with a gap of 3 make 170, the width of the hint button above.
    btn_sound->custom_minimum_size = {77, 28};
    btn_sound->pressed.connect(life(), [this] {
      actions_panel->visible = false;
      _on_sound();
    });
    emote_grid = col->add<GridContainer>();
    emote_grid->columns = 2;
    emote_grid->h_separation = emote_grid->v_separation = 3;
    emote_grid->visible = false;
    // The button's index is what `_emote` receives, and the network message also carries an index,
    // not the text. Both machines therefore need EMOTES in the same order.
    for (int i = 0; i < static_cast<int>(EMOTES.size()); ++i) {
      auto* b = emote_grid->add<Button>();
      b->text = std::string(EMOTES[i]);
      b->focus_mode = FocusMode::None;
      b->custom_minimum_size = {84, 26};
      // `i` is captured by value, since the loop is long over when the button is pressed.
      b->pressed.connect(life(), [this, i] {
        actions_panel->visible = false;
        _emote(i);
      });
    }
  }
  // Needs `btn_menu` in place. The emote grid is still hidden, so this is the short form of the
  // menu; `_toggle_actions` measures it again at each use.
  _place_actions();
  _refresh_sound_button();  // the stored switch, before the menu is first opened
}

// The passing shows, the banner, the tooltip and the speech bubble.
void Main::_build_overlays(Node* root) {
  show_root = root->add<PlainControl>();
  show_root->set_size({640, 360});
  show_root->mouse_filter = MouseFilter::Ignore;
  banner = root->add<PlainControl>();
  banner->position = {0, 104};
  banner->set_size({640, 40});
  banner->mouse_filter = MouseFilter::Ignore;
  // The banner is hidden by opacity and not by `visible`, so whatever shows it has to raise the
  // opacity.
  banner->set_opacity(0);
  banner_ribbon = banner->add<Panel>();
  banner_ribbon->add_style_override("panel", _frame_box(look->art.ribbon_tex(), Art::RIBBON_M, 0));
  banner_ribbon->mouse_filter = MouseFilter::Ignore;
  banner_text = banner->add<TextureRect>();
  // Taken by reference, so that each new widget is stored in the member array and not in a copy.
  for (auto& icon : banner_icons) {
    icon = banner->add<TextureRect>();
    icon->visible = false;
  }
  tooltip = root->add<PanelContainer>();
  tooltip->add_style_override(
      "panel",
      _frame_box(look->art.small_frame_tex(Color(0.07f, 0.05f, 0.12f, 0.97f), BORDER), 4, 4));
  // The tooltip must not take the pointer from the thing it describes if it comes to lie under it.
  tooltip->mouse_filter = MouseFilter::Ignore;
  tooltip->visible = false;
  tooltip_label = tooltip->add<RichLabel>();
  // The width is held at 160 at least, the text wraps, and the height follows the content.
  tooltip_label->fit_content = true;
  tooltip_label->autowrap = true;
  tooltip_label->custom_minimum_size = {160, 0};
  tooltip_label->add_color_override("default_color", Color::hex("eae4d4"));
  tooltip_label->add_constant_override("line_spacing", 1);
  speech = root->add<PlainControl>();
  speech->mouse_filter = MouseFilter::Ignore;
  speech->visible = false;
  speech_box = speech->add<PanelContainer>();
  speech_box->add_style_override(
      "panel",
      _frame_box(look->art.small_frame_tex(Color::hex("eadcb4"), Color::hex("8a6a4a")), 4, 4));
  speech_box->mouse_filter = MouseFilter::Ignore;
  {
    auto* row = speech_box->add<HBoxContainer>();
    row->separation = 4;
    row->mouse_filter = MouseFilter::Ignore;
    speech_portrait = row->add<TextureRect>();
    speech_label = row->add<Label>();
    speech_label->autowrap = true;
    speech_label->custom_minimum_size = {118, 0};
    speech_label->size_flags_v = size_flags::ShrinkCenter;
    speech_label->add_color_override("font_color", Color::hex("3a2420"));
    // Removes the dark shadow that the theme gives to every Label: it is meant for pale text, and
    // here the ink is dark on a light box.
    speech_label->add_color_override("font_shadow_color", Color::transparent());
  }
  // Added after the box, so the tail is drawn over the box's border.
  speech_tail = speech->add<TextureRect>();
  speech_tail->texture = look->art.speech_tail_tex();
}

// ---- the modal panel ----

// The panel, the rows it may show in its column, from the title down to its buttons.
void Main::_build_modal_panel(Node* root) {
  // The column stacks its rows in the order they are added, so the order of these calls is the
  // panel's layout from top to bottom.
  VBoxContainer* col = _build_panel_frame(root);
  _build_panel_pictures(col);
  _build_panel_sound_row(col);
  _build_panel_choices(col);
  _build_lan_row(col);
  _build_panel_buttons(col);
  // Comes last because it needs the level buttons made by `_build_panel_choices`.
  _refresh_level_buttons();
}

// The dimmed screen and the framed box; returns the box's column.
VBoxContainer* Main::_build_panel_frame(Node* root) {
  panel_root = root->add<PlainControl>();
  panel_root->set_size({640, 360});
  panel_root->visible = false;
  // The panel also serves as the pause screen, so it has to go on working while the game is
  // paused.
  panel_root->pause_mode = PauseMode::Always;
  // Stops clicks beside the box from reaching the HUD and the cards beneath. The dimming rectangle
  // ignores the mouse, so they land here.
  panel_root->mouse_filter = MouseFilter::Stop;
  {
    auto* dim = panel_root->add<ColorRect>();
    dim->color = Color(0.04f, 0.02f, 0.08f, 0.6f);
    dim->set_size({640, 360});
    dim->mouse_filter = MouseFilter::Ignore;
  }
  panel_box = panel_root->add<PanelContainer>();
  // Only the width is fixed; the height comes from the rows that are visible.
  panel_box->custom_minimum_size = {PANEL_W, 0};
  panel_box->position = {120, 26};
  panel_box->add_style_override(
      "panel",
      _frame_box(look->art.panel_frame_tex(Color(0.07f, 0.05f, 0.12f, 0.95f), Color::hex("e8c060")),
                 Art::FRAME_M, 8));
  auto* col = panel_box->add<VBoxContainer>();
  col->separation = 6;
  return col;
}

// The title, the map or chart, the campaign map, the medals, the portrait and body text, the
// new medals and the cards.
void Main::_build_panel_pictures(VBoxContainer* col) {
  panel_title_img = col->add<TextureRect>();
  centred(panel_title_img);
  panel_title = col->add<Label>();
  panel_title->font_size = 33;
  panel_title->align = HAlign::Center;
  panel_title->add_color_override("font_color", Art::GOLD);
  panel_title->add_constant_override("shadow_offset_x", 2);
  panel_title->add_constant_override("shadow_offset_y", 2);
  // The title has two forms, a picture and this text; the text starts hidden.
  panel_title->visible = false;
  panel_map = col->add<TextureRect>();
  centred(panel_map);
  panel_map->visible = false;
  camp_map = col->add<CampaignMap>();
  centred(camp_map);
  camp_map->visible = false;
  camp_map->picked.connect(life(), [this](std::string loc) {
    // Same guard as `_press_panel_button`: a place picked during a transition is dropped.
    if (fading) return;
    _play("click");
    _campaign_place(loc);
  });
  feats_grid = col->add<GridContainer>();
  feats_grid->columns = 3;
  feats_grid->h_separation = 8, feats_grid->v_separation = 1;
  feats_grid->visible = false;
  {
    auto* body_row = col->add<HBoxContainer>();
    body_row->separation = 8;
    panel_portrait = body_row->add<TextureRect>();
    panel_portrait->stretch = TextureRect::Stretch::KeepAspectCentered;
    // Lets the picture be scaled to the size asked for on the next line, twice the portrait's own,
    // with its proportions kept.
    panel_portrait->expand = true;
    panel_portrait->custom_minimum_size = {2 * Art::PORTRAIT_W, Art::PORTRAIT_H * 2};
    panel_portrait->size_flags_v = size_flags::ShrinkBegin;
    panel_portrait->visible = false;
    panel_body = body_row->add<Label>();
    panel_body->autowrap = true;
    // The text takes the width the portrait leaves, and the whole row when the portrait is hidden.
    panel_body->size_flags_h = size_flags::ExpandFill;
  }
  // A flow and not a grid: medals that do not fit on a line go on to the next.
  medal_row = col->add<FlowContainer>();
  medal_row->alignment = BoxAlign::Center;
  medal_row->h_separation = 8, medal_row->v_separation = 2;
  medal_row->visible = false;
  cards_grid = col->add<GridContainer>();
  cards_grid->columns = 5;
  cards_grid->h_separation = cards_grid->v_separation = 4;
  centred(cards_grid);
  cards_grid->visible = false;
}

// The pause panel's volume slider and shake switch.
void Main::_build_panel_sound_row(VBoxContainer* col) {
  volume_row = row_of(col, 8);
  volume_row->visible = false;
  static_cast<Label*>(volume_row->add_child(_label("Volume", 11, {0, 0}, 0)))->size_flags_v =
      size_flags::ShrinkCenter;
  volume_slider = volume_row->add<HSlider>();
  // Steps of 0.05 from 0 to 1 give 21 positions. The range is set before the value, which has to
  // lie within it.
  volume_slider->set_range(0, 1, 0.05);
  volume_slider->custom_minimum_size = {160, 14};
  volume_slider->focus_mode = FocusMode::None;
  volume_slider->size_flags_v = size_flags::ShrinkCenter;
  // Shows the current volume without a signal, so that building the slider does not pass for a
  // change made by the player.
  volume_slider->set_value_no_signal(volume);
  volume_slider->value_changed.connect(life(), [this](double v) { _on_volume(v); });
  btn_shake = volume_row->add<Button>();
  btn_shake->custom_minimum_size = {0, 16};
  btn_shake->focus_mode = FocusMode::None;
  btn_shake->size_flags_v = size_flags::ShrinkCenter;
  _compact(btn_shake, true);  // as low as the slider's row allows, in the tall pause panel
  // As with the sky, the switch keeps its new state even if saving fails, and the sound tells
  // which it was.
  btn_shake->pressed.connect(life(), [this] {
    shake_on = !shake_on;
    _refresh_shake_button();
    _play(_save_settings() ? "click" : "error");
  });
  _refresh_shake_button();
}

// The loot row, the computer's level and lord, the player's power and the sky; the keys reach
// the choices as they reach the panel's buttons.
void Main::_build_panel_choices(VBoxContainer* col) {
  loot_row = row_of(col, 16);
  loot_row->custom_minimum_size = {0, 100};
  loot_row->visible = false;
  level_row = row_of(col, 6);
  level_row->visible = false;
  level_row->add_child(_label("Ennemi :", 11, {0, 0}, 0));
  // Indexed by level like AI::LEVEL_NAMES and the argument of `_on_level`; the three must keep the
  // same order.
  static constexpr std::array<const char*, 3> LEVEL_TIPS = {
      "Facile : l'IA joue sans réfléchir, avec 3 cartes de moins en main.",
      "Normal : l'IA réfléchit, avec 2 cartes de moins en main.",
      "Difficile : l'IA réfléchit longuement, avec 1 carte de moins en main.",
  };
  for (int i = 0; i < 3; ++i) {
    Button* b = level_row->add<Button>();
    b->text = std::string(AI::LEVEL_NAMES[i]);
    b->toggle_mode = true;
    b->custom_minimum_size = {72, 18};
    b->tooltip_text = LEVEL_TIPS[i];
    b->pressed.connect(life(), [this, i] { _on_level(i); });
    _menu_focusable(b);
    level_buttons[i] = b;
  }
  // Sits in the level row, so it is shown and hidden with it and needs no flag of its own.
  btn_free_foe = level_row->add<Button>();
  btn_free_foe->custom_minimum_size = {118, 18};
  btn_free_foe->pressed.connect(life(), [this] { _on_free_foe(); });
  _menu_focusable(btn_free_foe);
  // Stands alone in the column, without a row around it, so it needs its own centring and its own
  // `visible`.
  btn_power = col->add<Button>();
  btn_power->custom_minimum_size = {0, 18};
  centred(btn_power);
  btn_power->visible = false;
  btn_power->pressed.connect(life(), [this] { _on_my_power(); });
  _menu_focusable(btn_power);
  extra_row = row_of(col, 6);
  extra_row->visible = false;
  btn_sky = extra_row->add<Button>();
  btn_sky->custom_minimum_size = {0, 18};
  btn_sky->pressed.connect(life(), [this] { _on_sky(); });
  _menu_focusable(btn_sky);
}

// The host's address and "Rejoindre"; on a phone the field rises above the keyboard.
void Main::_build_lan_row(VBoxContainer* col) {
  lan_row = row_of(col, 6);
  lan_row->visible = false;
  lan_row->add_child(_label("Adresse de l'hôte :", 11, {0, 0}, 0));
  lan_ip = lan_row->add<AddressField>();
  lan_ip->custom_minimum_size = {150, 28};
  lan_ip->align = HAlign::Center;
  lan_ip->placeholder = "192.168.1.20";
  lan_ip->text_hint = TextHint::Decimal;
  // Enter in the field and the button beside it lead to the same `_lan_join`. The text is trimmed
  // because a pasted address may bring blanks, and `join` expects a bare IPv4 literal.
  lan_ip->text_submitted.connect(life(), [this](std::string t) { _lan_join(trimmed(t)); });
  lan_ip->focus_entered.connect(life(), [this] {
    if (!svc.host.is_mobile()) return;
    float bottom = lan_row->global_rect().end().y;
    // Raises the panel just enough for the row to end at 0.42 of the screen height, 151.2. A row
    // ending at 200 lifts it by 48.8; one ending at 140 is high enough already and gives 0, so the
    // panel never moves down.
    panel_box->position.y -= std::max(0.0f, bottom - 0.42f * 360);
  });
  lan_ip->focus_exited.connect(life(), [this] {
    // Undoes the lift when the field loses focus. The check matters because focus can also be lost
    // as the panel closes, when there is nothing to place.
    if (panel_shown()) _place_panel();
  });
  {
    Button* join = lan_row->add<Button>();
    join->text = "Rejoindre";
    join->custom_minimum_size = {100, 28};
    join->pressed.connect(life(), [this] {
      if (fading) return;
      _play("click");
      _lan_join(trimmed(lan_ip->text()));
    });
  }
}

// The campaign's row and the panel's four buttons: two large, then "Précédente" and "Suivante".
void Main::_build_panel_buttons(VBoxContainer* col) {
  camp_row = row_of(col, 6);
  camp_row->visible = false;
  HBoxContainer* buttons = row_of(col, 6);
  // Addresses of the members themselves, so the loop can fill them; button `i` runs action `i` of
  // `_press_panel_button`.
  Button** slots[] = {&panel_button, &panel_button2, &panel_button3, &panel_button4};
  for (int i = 0; i < 4; ++i) {
    Button* b = buttons->add<Button>();
    if (i < 2) {
      b->custom_minimum_size = {118, 30};
      b->font_size = 22;
    } else {
      b->text = i == 2 ? "Précédente" : "Suivante";
      b->custom_minimum_size = {70, 30};
    }
    // Only the first button shows at the start; a screen that needs the others has to show them.
    b->visible = i == 0;
    b->pressed.connect(life(), [this, i] { _press_panel_button(i); });
    _menu_focusable(b);
    *slots[i] = b;
  }
}

// ---- the card-tip clock and the portcullis ----

// Every 0.05 s, the tip of the panel card under the pointer.
void Main::_start_card_tip_clock() {
  // Runs on the clock that ignores the pause, since the panel can be open while the game is
  // paused.
  tree()->timers().every(
      ClockKind::Always, 0.05, [this, alive = std::weak_ptr<const void>(life())] {
        // The timer belongs to the tree and may outlast this object. The weak token is tested
        // before any member is read, and does not itself keep the object alive.
        if (alive.expired()) return;
        if (panel_shown() && (cards_grid->visible || loot_row->visible) && !lp_shown)
          _panel_card_tip();
      });
}

// The portcullis of the fades, over everything, through a pause.
void Main::_build_fader(Node* root) {
  fader = root->add<Portcullis>();
  fader->set_k(0);
  // The portcullis lies over everything even when idle, so it lets clicks through. It does not
  // block input during a transition either, which is why the panel's handlers test `fading`
  // themselves.
  fader->mouse_filter = MouseFilter::Ignore;
  fader->z_index = 20;
  fader->pause_mode = PauseMode::Always;
}

}  // namespace vorlanes
