// The "ui-gallery" scene of render: every interface control in its states, in the game's
// nine-patch look made from the art's frames, driven by synthetic pointer and key input.
#include <memory>

#include "art/art.h"
#include "art/ui_font.h"
#include "platform/headless_host.h"
#include "platform/ui/button.h"
#include "platform/ui/containers.h"
#include "platform/ui/label.h"
#include "platform/ui/line_edit.h"
#include "platform/ui/panel.h"
#include "platform/ui/rich_label.h"
#include "platform/ui/slider.h"
#include "platform/ui/texture_rect.h"

using namespace vorlanes;

namespace {

// Builds a theme from the art's frames, places sample controls at fixed spots on a 640 by 360
// root, and merges three rendered frames into one picture. The small helpers create styles and
// controls; ui_gallery calls them, then feeds the host keys and pointer events. One pointer cannot
// hover over one button and press another at once, so the first frame is the base and the pressed
// button and the focused field are copied in from later ones. The order of input, steps and copies
// therefore matters, and the controls must be removed before the host is destroyed.
std::shared_ptr<StyleBoxTexture> nine(TextureRef tex, float tex_margin, Margins content) {
  auto s = std::make_shared<StyleBoxTexture>();
  s->texture = std::move(tex);
  s->texture_margin = Margins::all(tex_margin);
  s->content_margin = content;
  return s;
}

// Used for text fields and slider parts, which need only a plain fill and a border one pixel wide,
// without a texture from the art.
std::shared_ptr<StyleBoxFlat> flat(Color bg, Color border, Margins content) {
  auto s = std::make_shared<StyleBoxFlat>();
  s->bg = bg, s->border = border, s->border_width = 1, s->content_margin = content;
  return s;
}

// Styles, colours and textures are filed under a control type and an item name, so both strings
// must match what the controls ask for. The frames use a texture margin of 4, while the content
// margin is set apart from it.
ThemeRef gallery_theme(const Art& art) {
  auto th = std::make_shared<Theme>();
  th->default_font = PixelUiFont::shared();
  th->default_font_size = 11;
  const Color panel_bg(0.07f, 0.05f, 0.12f, 0.88f), line = rgb(0x6b5a8e);
  th->set_style("PanelContainer", "panel",
                nine(art.small_frame_tex(panel_bg, line), 4, Margins::all(4)));
  th->set_style("Panel", "panel", nine(art.small_frame_tex(panel_bg, line), 4, Margins::all(4)));
  const Margins bm{8, 7, 8, 7};
  th->set_style("Button", "normal", nine(art.button_tex(rgb(0x2a1d45), line), 4, bm));
  th->set_style("Button", "hover", nine(art.button_tex(rgb(0x3d2a63), Art::GOLD), 4, bm));
  // One box serves both pressed states, so a held button looks the same with or without the
  // pointer on it. It is shared, not copied: a change to it would show in both.
  auto down = nine(art.button_tex(rgb(0x1e1433), rgb(0xc8963a), true), 4, bm);
  th->set_style("Button", "pressed", down);
  th->set_style("Button", "hover_pressed", down);
  th->set_style("Button", "disabled", nine(art.button_tex(rgb(0x221c2e), rgb(0x3a3448)), 4, bm));
  th->set_color("Button", "font_color", rgb(0xece6d6));
  for (const char* n : {"font_hover_color", "font_pressed_color", "font_hover_pressed_color"})
    th->set_color("Button", n, rgb(0xf5d061));
  th->set_color("Button", "font_disabled_color", rgb(0x6b6480));
  // Both states of the field use this fill; only the border turns from violet to gold on focus.
  const Color field(0.05f, 0.03f, 0.09f, 0.95f);
  th->set_style("LineEdit", "normal", flat(field, line, {4, 0, 4, 0}));
  th->set_style("LineEdit", "focus", flat(field, Art::GOLD, {4, 0, 4, 0}));
  th->set_color("LineEdit", "font_color", rgb(0xf2f0e6));
  th->set_color("LineEdit", "font_placeholder_color", rgb(0x8a8098));
  th->set_color("LineEdit", "caret_color", Art::GOLD);
  th->set_style("HSlider", "slider", flat(rgb(0x2e2836), Art::K, {0, 2, 0, 2}));
  th->set_style("HSlider", "grabber_area", flat(rgb(0xc8963a), Art::K, {0, 2, 0, 2}));
  th->set_style("HSlider", "grabber_area_highlight", flat(rgb(0xe8c060), Art::K, {0, 2, 0, 2}));
  th->set_texture("HSlider", "grabber", art.grabber_tex(false));
  th->set_texture("HSlider", "grabber_highlight", art.grabber_tex(true));
  // Tooltip text takes the same colours as ordinary labels. Only the shadow's colour is set here;
  // the title sets its own offsets.
  for (const char* type : {"Label", "TooltipLabel"}) {
    th->set_color(type, "font_color", rgb(0xf2f0e6));
    th->set_color(type, "font_shadow_color", Art::K.with_alpha(0.9f));
  }
  th->set_constant("Label", "line_spacing", -1);
  th->set_color("RichLabel", "default_color", rgb(0xeae4d4));
  // The same frame as the panels but almost opaque, 0.97 against 0.88, since a tooltip lies over
  // other controls.
  th->set_style(
      "TooltipPanel", "panel",
      nine(art.small_frame_tex(Color(0.07f, 0.05f, 0.12f, 0.97f), line), 4, Margins::all(4)));
  return th;
}

// The gold frame of a focusable menu control: no fill, one pixel beyond the control.
StyleBoxRef focus_frame() {
  auto s = std::make_shared<StyleBoxFlat>();
  // With the centre not drawn, the button's own face stays visible inside the frame.
  s->draw_center = false, s->border = Art::GOLD, s->border_width = 1;
  s->expand_margin = Margins::all(1);
  return s;
}

// Adds a control to the parent and returns a plain pointer for further set-up; the caller does not
// delete it. The default min of zero asks for no minimum size.
template <class T>
T* at(Node* parent, Vec2 pos, Vec2 min = {}) {
  auto* c = parent->add<T>();
  c->position = pos;
  c->custom_minimum_size = min;
  return c;
}

Label* caption(Node* parent, Vec2 pos, std::string text) {
  auto* l = at<Label>(parent, pos);
  l->text = std::move(text);
  l->add_color_override("font_color", rgb(0x8a8098));
  return l;
}

// With the default width of 70, the first row places its buttons 76 apart (8, 84, 160 and so on),
// leaving gaps of 6 pixels.
Button* button(Node* parent, Vec2 pos, std::string text, Vec2 min = {70, 22}) {
  auto* b = at<Button>(parent, pos, min);
  b->text = std::move(text);
  return b;
}

}  // namespace

// Writes out only near the end, once all three frames have been merged.
void ui_gallery(Image& out) {
  const Art art;  // the gallery's own, in the default colours
  // Declared after art, so it is destroyed first, while the art still exists.
  HeadlessHost host;
  host.tree().clear_color = Color(0.09f, 0.07f, 0.14f);
  auto* root = host.tree().root().add<PlainControl>();
  root->theme = gallery_theme(art);
  root->set_size({640, 360});
  // The root covers the whole screen, so it is kept from taking pointer events itself.
  root->mouse_filter = MouseFilter::Ignore;

  // A minimum width equal to the screen's lets the centred alignment place the text in the middle
  // of the picture.
  auto* title = at<Label>(root, {0, 4}, {640, 0});
  title->text = "Galerie des contrôles";
  title->font_size = 22;
  title->align = HAlign::Center;
  title->add_color_override("font_color", Art::GOLD);
  title->add_constant_override("shadow_offset_x", 2);
  title->add_constant_override("shadow_offset_y", 2);

  // Buttons: the five states, a toggle held down, icons, two lines, a bigger font.
  caption(root, {8, 32}, "Boutons : normal, survol, appuyé, désactivé, focus");
  button(root, {8, 46}, "Normal");
  Button* hover = button(root, {84, 46}, "Survol");
  hover->tooltip_text = "Une bulle d'aide qui reste dans l'écran";
  Button* held = button(root, {160, 46}, "Appuyé");
  Button* off = button(root, {236, 46}, "Éteint");
  // It stands between "Appuyé" and "Focus", so the arrow key fed later also shows that focus
  // passes over a disabled button.
  off->disabled = true;
  Button* focused = button(root, {312, 46}, "Focus");
  focused->focus_mode = FocusMode::All;
  focused->add_style_override("focus", focus_frame());
  Button* toggle = button(root, {388, 46}, "Journal");
  toggle->toggle_mode = true;
  // Sets the held state directly, without the signal that a real click would send.
  toggle->set_pressed_no_signal(true);
  Button* left = button(root, {8, 74}, "Un joueur", {200, 30});
  left->icon = art.hud_icon_big("blason", 2);
  left->font_size = 22;
  Button* top = button(root, {214, 74}, "Options", {90, 46});
  top->icon = art.hud_icon_big("options", 2);
  top->icon_place = Button::IconPlace::Top;
  // A minimum height of 0 leaves the height to the two lines of text.
  button(root, {310, 74}, "Deux\nlignes", {70, 0});
  Button* small = button(root, {388, 74}, "II", {22, 22});
  // Works on a clone, because the theme's box is shared by the other buttons. The theme's margins
  // of 7 and 8 would leave at most 8 of the 22 pixels for the text; 3 on each side leaves 16. The
  // cast is unchecked and relies on gallery_theme making this style with nine.
  small->add_style_override("normal", [&] {
    auto s =
        std::static_pointer_cast<StyleBoxTexture>(root->theme->style("Button", "normal")->clone());
    s->content_margin = Margins::all(3);
    return s;
  }());

  // Labels: three sizes, centred, wrapped at a minimum width, colour and shadow.
  caption(root, {8, 128}, "Étiquettes");
  at<Label>(root, {8, 142})->text = "Taille 11";
  auto* l22 = at<Label>(root, {70, 138});
  l22->text = "Taille 22";
  l22->font_size = 22;
  auto* l33 = at<Label>(root, {180, 134});
  l33->text = "33";
  l33->font_size = 33;
  auto* wrap = at<Label>(root, {8, 160}, {150, 0});
  wrap->autowrap = true;
  wrap->text = "Un texte replié à la largeur de l'étiquette : cent cinquante pixels !";
  auto* centred = at<Label>(root, {170, 160}, {110, 0});
  centred->align = HAlign::Center;
  centred->autowrap = true;
  centred->text = "Centré, en or, sur deux lignes";
  centred->add_color_override("font_color", Art::GOLD);

  // Rich text: colours, a literal bracket, a malformed tag shown as written.
  auto* rich = at<RichLabel>(root, {8, 200}, {272, 0});
  rich->autowrap = true;
  // The height follows the wrapped text, as the minimum size gives only a width.
  rich->fit_content = true;
  rich->set_text(
      "Rouge [color=#d0413f]attaque[/color], bleu [color=#5f86c8]protège[/color] et vert "
      "[color=#5aa84a]bâtit[/color] ; [lb]crochet] et [b]balise inconnue[/b].");

  // Slider, text fields.
  caption(root, {300, 128}, "Curseur, champ de texte");
  auto* vol = at<HSlider>(root, {300, 144}, {160, 14});
  // The range comes before the value, so that the value is set against it. With steps of 0.05, 0.6
  // is the twelfth step and 0.3 below is the sixth.
  vol->set_range(0, 1, 0.05);
  vol->set_value(0.6);
  auto* vol2 = at<HSlider>(root, {470, 144}, {150, 14});
  vol2->set_range(0, 1, 0.05);
  vol2->set_value(0.3);
  auto* ip = at<LineEdit>(root, {300, 164}, {150, 28});
  // This field stays empty so that its placeholder shows; the next one holds real text.
  ip->placeholder = "192.168.1.20";
  ip->align = HAlign::Center;
  auto* typed = at<LineEdit>(root, {470, 164}, {150, 28});
  typed->align = HAlign::Center;
  typed->set_text("10.0.0.7");

  // Panel container with a column, a grid of 3 columns and a centred flow.
  auto* panel = at<PanelContainer>(root, {300, 200});
  auto* col = panel->add<VBoxContainer>();
  col->separation = 3;
  col->add<Label>("Panneau : colonne, grille")->add_color_override("font_color", Art::GOLD);
  auto* grid = col->add<GridContainer>();
  grid->columns = 3;
  grid->h_separation = 8, grid->v_separation = 1;
  // Six entries in three columns make two rows. Each word is both the key of the icon and the text
  // beside it, so it must be a key that the art knows.
  for (const char* t : {"or", "trone", "cases", "salles", "pioche", "menace"}) {
    auto* row = grid->add<HBoxContainer>();
    row->add<TextureRect>()->texture = art.hud_icon_tex(t);
    // Centres the text vertically against the icon in its row.
    row->add<Label>(t)->size_flags_v = size_flags::ShrinkCenter;
  }
  auto* flow = at<FlowContainer>(root, {470, 200}, {150, 0});
  flow->alignment = BoxAlign::Center;
  flow->h_separation = 8, flow->v_separation = 2;
  // Seven boxes of 16 with gaps of 8 need 160 pixels, more than the 150 given. Six take 136 and
  // fit, so the seventh wraps and shows the centring of a short row.
  for (int i = 0; i < 7; ++i) {
    auto* r = flow->add<ColorRect>();
    r->custom_minimum_size = {16, 18};
    r->color = i % 2 ? rgb(0xc8963a) : rgb(0x6b5a8e);
  }
  // Pictures: own size centred, and scaled into 52 × 60 with the aspect kept.
  auto* own = at<TextureRect>(root, {470, 250}, {40, 40});
  own->texture = art.hud_icon_big("conseil", 3);
  auto* fit = at<TextureRect>(root, {520, 250}, {52, 60});
  fit->expand = true;
  fit->stretch = TextureRect::Stretch::KeepAspectCentered;
  fit->texture = art.hud_icon_tex("trone");
  caption(root, {8, 340}, "Survol avec bulle d'aide ; focus au clavier ; bascule tenue");

  // Drive it: the focus moves to "Focus" by the arrow key; the pointer rests
  // on "Survol" long enough for its tooltip.
  host.step();
  // The arrow key needs a starting point, so this button is made focusable only now and takes the
  // focus first.
  held->focus_mode = FocusMode::All;
  held->grab_focus();
  host.key(key::Right);  // over the disabled button to "Focus"
  // Lets the key press take effect before the pointer moves.
  host.step();
  // The root stands at the origin, so a child's position is also its place on the screen. With a
  // width of 70, the centre of "Survol" is at x = 84 + 35 = 119.
  Vec2 over = hover->position + hover->size() / 2;
  host.feed(InputEvent::mouse_motion(over));
  host.step(40);
  // A copy, not a reference: it must keep the hover, tooltip and focus frame while the later steps
  // change the live controls, and it is patched below.
  Image a = host.frame();
  // The held look needs the pointer: a second frame pressed on "Appuyé", copied in.
  Vec2 press = held->position + held->size() / 2;
  // The pointer moves onto the button before the press, as a real one would. This ends the hover
  // on "Survol", which by now survives only in the copy.
  host.feed(InputEvent::mouse_motion(press));
  host.feed(InputEvent::mouse_button(MouseButton::Left, true, press));
  host.step();
  const Image& b = host.frame();
  // Copies just the button's rectangle, leaving the rest of the first frame alone. At a width of
  // 70 the columns run from 160 to 229, as the right and bottom edges are excluded.
  for (int y = static_cast<int>(held->position.y); y < held->position.y + held->size().y; ++y)
    for (int x = static_cast<int>(held->position.x); x < held->position.x + held->size().x; ++x)
      a.set(x, y, b.get(x, y));
  // And the focused text field with its caret, from a third frame.
  host.feed(InputEvent::mouse_button(MouseButton::Left, false, press));
  typed->grab_focus();
  host.step();
  const Image& c = host.frame();
  // The same copy for the text field, which brings in its gold focus border along with the caret.
  for (int y = static_cast<int>(typed->position.y); y < typed->position.y + typed->size().y; ++y)
    for (int x = static_cast<int>(typed->position.x); x < typed->position.x + typed->size().x; ++x)
      a.set(x, y, c.get(x, y));
  out = a;
  // The nodes go while the host stands: the focused text field hands its typing back to it.
  Node& top_node = host.tree().root();
  // Takes the last child each time and reads the count again, so the index stays valid as the list
  // shrinks. The control pointers from above must not be used after this loop.
  while (top_node.child_count() > 0)
    top_node.remove_child(top_node.child(top_node.child_count() - 1));
}
