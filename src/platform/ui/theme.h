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
  template <class T>
  using Table = std::map<std::string, std::map<std::string, T, std::less<>>, std::less<>>;
  template <class T>
  static const T* find(const Table<T>& t, std::string_view type, std::string_view name) {
    auto a = t.find(type);
    if (a == t.end()) return nullptr;
    auto b = a->second.find(name);
    return b == a->second.end() ? nullptr : &b->second;
  }
  Table<StyleBoxRef> styles_;
  Table<Color> colors_;
  Table<int> constants_;
  Table<TextureRef> textures_;
};

using ThemeRef = std::shared_ptr<Theme>;

}  // namespace vorlanes
