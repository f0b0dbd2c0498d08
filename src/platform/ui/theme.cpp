#include "platform/ui/theme.h"

namespace vorlanes {

std::string Theme::key(std::string_view type, std::string_view name) {
  std::string k(type);
  k += '/';
  k += name;
  return k;
}

void Theme::set_style(std::string_view type, std::string_view name, StyleBoxRef box) { styles_[key(type, name)] = std::move(box); }
void Theme::set_color(std::string_view type, std::string_view name, const Color& c) { colors_[key(type, name)] = c; }
void Theme::set_constant(std::string_view type, std::string_view name, int v) { constants_[key(type, name)] = v; }
void Theme::set_texture(std::string_view type, std::string_view name, TextureRef t) { textures_[key(type, name)] = std::move(t); }

StyleBoxRef Theme::style(std::string_view type, std::string_view name) const {
  auto it = styles_.find(key(type, name));
  return it == styles_.end() ? nullptr : it->second;
}
std::optional<Color> Theme::color(std::string_view type, std::string_view name) const {
  auto it = colors_.find(key(type, name));
  if (it == colors_.end()) return std::nullopt;
  return it->second;
}
std::optional<int> Theme::constant(std::string_view type, std::string_view name) const {
  auto it = constants_.find(key(type, name));
  if (it == constants_.end()) return std::nullopt;
  return it->second;
}
TextureRef Theme::texture(std::string_view type, std::string_view name) const {
  auto it = textures_.find(key(type, name));
  return it == textures_.end() ? nullptr : it->second;
}

}  // namespace vorlanes
