/*
 * Keeps four separate tables, each keyed by control type and then by entry name. A setter creates
 * the inner table when the type is new and replaces an entry already under that pair. The getters
 * share one lookup that never inserts, so asking for an unknown type or name leaves the theme
 * unchanged.
 */
#include "platform/ui/theme.h"

namespace vorlanes {

void Theme::set_style(std::string_view type, std::string_view name, StyleBoxRef box) {
  styles_[std::string(type)][std::string(name)] = std::move(box);
}
void Theme::set_color(std::string_view type, std::string_view name, const Color& c) {
  colors_[std::string(type)][std::string(name)] = c;
}
void Theme::set_constant(std::string_view type, std::string_view name, int v) {
  constants_[std::string(type)][std::string(name)] = v;
}
void Theme::set_texture(std::string_view type, std::string_view name, TextureRef t) {
  textures_[std::string(type)][std::string(name)] = std::move(t);
}

StyleBoxRef Theme::style(std::string_view type, std::string_view name) const {
  const StyleBoxRef* s = find(styles_, type, name);
  // An entry stored as a null box reads the same as no entry.
  return s ? *s : nullptr;
}
std::optional<Color> Theme::color(std::string_view type, std::string_view name) const {
  const Color* c = find(colors_, type, name);
  if (!c) return std::nullopt;
  return *c;
}
std::optional<int> Theme::constant(std::string_view type, std::string_view name) const {
  const int* c = find(constants_, type, name);
  if (!c) return std::nullopt;
  return *c;
}
TextureRef Theme::texture(std::string_view type, std::string_view name) const {
  const TextureRef* t = find(textures_, type, name);
  return t ? *t : nullptr;
}

}  // namespace vorlanes
