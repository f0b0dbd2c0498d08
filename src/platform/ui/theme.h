#pragma once
// A theme: the default font and size, and style boxes, colours, constants and textures looked
// up by control type ("Button", "Label", ...) and name ("normal", "font_color", ...).
// A control takes the theme nearest up its parents; its own overrides come first.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/color.h"
#include "platform/image.h"
#include "platform/ui/font.h"
#include "platform/ui/style_box.h"

namespace vorlanes {

class Theme {
 public:
  FontRef default_font;
  int default_font_size = 11;

  void set_style(std::string_view type, std::string_view name, StyleBoxRef box);
  void set_color(std::string_view type, std::string_view name, const Color& c);
  void set_constant(std::string_view type, std::string_view name, int v);
  void set_texture(std::string_view type, std::string_view name, TextureRef t);

  StyleBoxRef style(std::string_view type, std::string_view name) const;  // nullptr when none
  std::optional<Color> color(std::string_view type, std::string_view name) const;
  std::optional<int> constant(std::string_view type, std::string_view name) const;
  TextureRef texture(std::string_view type, std::string_view name) const;

 private:
  static std::string key(std::string_view type, std::string_view name);
  std::map<std::string, StyleBoxRef, std::less<>> styles_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, int, std::less<>> constants_;
  std::map<std::string, TextureRef, std::less<>> textures_;
};

using ThemeRef = std::shared_ptr<Theme>;

}  // namespace vorlanes
