// The menu layer: the logo over the dimmed battlefield and the home screen's column; the other
// screens are columns that lead back home.
#include <cmath>

#include "app/main.h"
#include "art/art.h"
#include "platform/date.h"
#include "platform/ui/gui.h"

namespace vorlanes {

namespace {

// The parent takes ownership of the new node. The returned pointer only borrows it, so it must not
// be deleted and is good only as long as the tree keeps the node.
template <class T>
T* add_to(Node* parent) {
  return static_cast<T*>(parent->add_child(std::make_unique<T>()));
}

}  // namespace

// Makes the control reachable by keyboard focus and marks it with a one-pixel gold frame. The
// centre is not drawn, so the control's own look stays visible, and the margin of 1 pushes the
// frame just outside its edges.
void Main::_menu_focusable(UiControl* c) {
  c->focus_mode = FocusMode::All;
  auto frame = std::make_shared<StyleBoxFlat>();
  frame->draw_center = false;
  frame->border = Art::GOLD;
  frame->border_width = 1;
  frame->expand_margin = Margins::all(1);
  c->add_style_override("focus", frame);
}

void Main::_build_menu(UiControl* root) {
  menu_root = add_to<PlainControl>(root);
  menu_root->set_size({640, 360});
  // The full-screen root stops the mouse, so clicks beside the buttons do not fall through to what
  // lies below. The dimming rectangle ignores it.
  menu_root->mouse_filter = MouseFilter::Stop;
  menu_root->pause_mode = PauseMode::Always;
  menu_root->visible = false;
  auto* dim = add_to<ColorRect>(menu_root);
  dim->color = Color(0.04f, 0.02f, 0.08f, 0.55f);
  dim->set_size({640, 360});
  dim->mouse_filter = MouseFilter::Ignore;
  menu_logo = add_to<TextureRect>(menu_root);
  menu_logo->texture = Art::logo_tex();
  // Flooring keeps the picture on whole pixels: a logo 301 wide gives 169.5, drawn at 169.
  menu_logo->position = {std::floor((640 - static_cast<float>(menu_logo->texture->width())) / 2), 12};
  menu_title = add_to<TextureRect>(menu_root);
  menu_title->visible = false;
  menu_footer = static_cast<Label*>(menu_root->add_child(_label("", 11, {40, 340}, 560, HAlign::Center)));
  menu_footer->autowrap = true;
  menu_footer->add_color_override("font_color", Color::hex("c8b8e8"));
  {
    std::string v = "v" + std::string(program_version());
    menu_version = static_cast<Label*>(menu_root->add_child(_label(v, 11, {0, 0}, Art::text_width(v, 11) + 1)));
    menu_version->add_color_override("font_color", Color::hex("8a7aa8"));
    menu_version->position = {std::floor(640 - 4 - menu_version->size().x), 360 - 2 - menu_version->size().y};
  }

  // Registers a hidden column under its key together with its top edge. The horizontal place is
  // left to _menu_show, which knows the column's final width.
  auto screen = [&](const std::string& key, float y, int gap) {
    auto* col = add_to<VBoxContainer>(menu_root);
    col->separation = gap;
    col->visible = false;
    menu_screens[key] = col;
    menu_screen_y[key] = y;
    return col;
  };
  VBoxContainer* home = screen("home", 64, 4);
  menu_tag = add_to<Label>(home);
  menu_tag->text = std::string(TAGLINE);
  menu_tag->align = HAlign::Center;
  menu_tag->add_color_override("font_color", Art::GOLD);
  struct Entry {
    const char* text;
    const char* icon;
    Action press;
  };
  // The text is both the label and the key in menu_buttons, so renaming "Continuer" or "Un joueur"
  // here means changing the lookups below and in _menu_show too.
  const Entry entries[] = {
      {"Continuer", "trone", [this] { _continue_game(); }},
      {"Un joueur", "blason", [this] { _menu_show("solo"); }},
      {"Multijoueur", "menace", [this] { _menu_show("multi"); }},
      {"Cartes", "pioche", [this] { _grimoire_from_menu(); }},
      {"Hauts faits", "or", [this] { _feats_panel(); }},
      {"Options", "options", [this] { _menu_show("options"); }},
      {"Règles", "conseil", [this] { _rules_panel(); }},
      {"Quitter", "porte", [this] { _quit(); }},
  };
  for (const Entry& e : entries) {
    auto* b = add_to<Button>(home);
    b->text = e.text;
    b->font_size = 22;
    b->icon = Art::hud_icon_big(e.icon, 2);
    b->custom_minimum_size = {200, 30};
    _compact(b, true);
    _menu_focusable(b);
    // The action is copied into the handler because the entries array is gone once this function
    // returns.
    b->pressed.connect(life(), [this, press = e.press] {
      _play("click");
      press();
    });
    menu_buttons[e.text] = b;
  }
  menu_buttons["Continuer"]->visible = false;
  // "Retour" has to stay the first child of these columns: _menu_show gives the focus to child 0
  // on every screen but home.
  for (auto [key, y] : {std::pair<const char*, float>{"solo", 62}, {"multi", 62}, {"options", 70}}) {
    VBoxContainer* col = screen(key, y, 8);
    auto* back = add_to<Button>(col);
    back->text = "Retour";
    back->font_size = 22;
    back->custom_minimum_size = {120, 26};
    back->size_flags_h = size_flags::ShrinkCenter;
    _menu_focusable(back);
    back->pressed.connect(life(), [this] {
      _play("click");
      _menu_show("home");
    });
  }
}

void Main::_refresh_menu() {
  std::string rec = _record_text();
  menu_footer->text = rec.size() > 2 ? rec.substr(2) : "";
  // The height is measured after the text is set, since wrapping decides it. The footer then grows
  // upwards from two pixels above the bottom: a height of 28 puts it at y 330.
  Vec2 m = menu_footer->minimum_size();
  menu_footer->set_size({560, m.y});
  menu_footer->position = {40, 360 - 2 - m.y};
  _refresh_options();
}

void Main::_refresh_options() {}

void Main::_menu_show(const std::string& key) {
  menu_screen = key;
  _refresh_menu();
  for (auto& [k, col] : menu_screens) col->visible = k == key;
  menu_logo->visible = key == "home";
  menu_title->visible = key != "home";
  if (key != "home") {
    menu_title->texture = Art::title_tex(key == "solo" ? "UN JOUEUR" : key == "multi" ? "MULTIJOUEUR" : "OPTIONS", 3);
    menu_title->position = {std::floor((640 - static_cast<float>(menu_title->texture->width())) / 2), 14};
  }
  auto it = menu_screens.find(key);
  if (it == menu_screens.end()) return;
  VBoxContainer* col = it->second;
  // The column is shrunk to its present minimum on each showing, because buttons may have been
  // shown or hidden since. A column 200 wide then lands at x 220.
  col->reset_size();
  Vec2 s = col->minimum_size();
  col->set_size(s);
  col->position = {std::floor((640 - s.x) / 2), menu_screen_y[key]};
  // The first child of the home column is the tagline, so its button is named outright. "Un
  // joueur" is taken because "Continuer" can be hidden.
  UiControl* first = key == "home" ? static_cast<UiControl*>(menu_buttons["Un joueur"]) : nullptr;
  if (!first)
    for (Node* c : std::vector<Node*>{col->child_count() ? col->child(0) : nullptr})
      first = UiControl::of(c);
  if (first) first->grab_focus_deferred();
}

}  // namespace vorlanes
