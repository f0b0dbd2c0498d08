// Hover tooltips: after the pointer has rested on a control with a tooltip text for a moment,
// the text shows in a panel near the pointer, kept inside the screen, above every layer.
#include <algorithm>
#include <cmath>

#include "platform/ui/gui.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/text.h"

namespace vorlanes {

void Gui::process(double dt) {
  (void)dt;
  check_focus();
  update_tooltip();
}

bool Gui::tooltip_shown() const {
  PanelContainer* p = tip_panel_.get();
  return p && p->visible;
}

std::string Gui::tooltip_text() const {
  Label* l = tip_label_.get();
  return tooltip_shown() && l ? l->text : std::string();
}

Rect2 Gui::tooltip_rect() const {
  PanelContainer* p = tip_panel_.get();
  return tooltip_shown() ? p->rect() : Rect2();
}

void Gui::hide_tooltip() {
  if (PanelContainer* p = tip_panel_.get()) p->visible = false;
}

void Gui::update_tooltip() {
  SceneTree* t = tree();
  Control* over = t->hovered_control();
  // The control under the pointer, or the nearest parent with a tooltip text.
  UiControl* owner = nullptr;
  for (Node* n = over; n; n = n->parent()) {
    UiControl* u = UiControl::of(n);
    if (u && !u->tooltip_text.empty()) {
      owner = u;
      break;
    }
    if (!n->is_control()) break;
  }
  if (owner != tip_over_.get() || t->pointer_capture()) {
    tip_over_ = owner ? owner->handle<Control>() : Handle<Control>();
    tip_time_ = 0;
    hide_tooltip();
    if (t->pointer_capture()) tip_over_ = {};
    return;
  }
  if (!owner) return;
  if (!owner->visible_in_tree()) {
    hide_tooltip();
    return;
  }
  tip_time_ += t->clocks().dt(ClockKind::Real);
  // Shown once the delay has passed, and shown again when the text changes under it.
  if (tip_time_ >= kTooltipDelay && (!tooltip_shown() || tooltip_text() != owner->tooltip_text))
    show_tooltip(owner);
}

void Gui::show_tooltip(UiControl* over) {
  if (!tip_panel_.alive()) {
    auto* layer = add<CanvasLayer>();
    layer->layer = 1 << 20;
    layer->name = "tooltips";
    auto* panel = layer->add<PanelContainer>();
    panel->mouse_filter = MouseFilter::Ignore;
    panel->name = "tooltip";
    auto* label = panel->add<Label>();
    tip_panel_ = panel->handle<PanelContainer>();
    tip_label_ = label->handle<Label>();
  }
  PanelContainer* panel = tip_panel_.get();
  Label* label = tip_label_.get();
  // The look of the control's theme: its "TooltipPanel" and "TooltipLabel" entries.
  const Theme* th = over->effective_theme();
  auto theme = std::make_shared<Theme>();
  if (th) {
    theme->default_font = th->default_font;
    theme->default_font_size = th->default_font_size;
    if (auto s = th->style("TooltipPanel", "panel")) theme->set_style("PanelContainer", "panel", s);
    if (auto c = th->color("TooltipLabel", "font_color"))
      theme->set_color("Label", "font_color", *c);
    if (auto c = th->color("TooltipLabel", "font_shadow_color"))
      theme->set_color("Label", "font_shadow_color", *c);
  }
  if (!theme->style("PanelContainer", "panel")) {
    auto box = std::make_shared<StyleBoxFlat>();
    box->bg = Color(0.07f, 0.05f, 0.12f, 0.95f);
    box->border = Color(0.42f, 0.35f, 0.56f);
    box->border_width = 1;
    box->content_margin = Margins::all(3);
    theme->set_style("PanelContainer", "panel", box);
  }
  panel->theme = theme;
  label->text = over->tooltip_text;
  label->autowrap = false;
  label->custom_minimum_size = {};
  if (text_width(label->font(), label->text, label->effective_font_size()) > kTooltipMaxWidth) {
    label->autowrap = true;
    label->custom_minimum_size.x = kTooltipMaxWidth;
  }
  panel->visible = true;
  panel->reset_size();
  const Vec2 sz = panel->size(), p = tree()->pointer();
  const float sw = static_cast<float>(tree()->screen().width()),
              sh = static_cast<float>(tree()->screen().height());
  Vec2 at(p.x + 8, p.y + 14);
  if (at.y + sz.y > sh) at.y = p.y - sz.y - 4;
  at.x = std::clamp(at.x, 0.0f, std::max(0.0f, sw - sz.x));
  at.y = std::clamp(at.y, 0.0f, std::max(0.0f, sh - sz.y));
  panel->position = {std::floor(at.x), std::floor(at.y)};
}

}  // namespace vorlanes
