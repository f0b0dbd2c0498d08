/*
 * Lays items out left to right and draws them, with a flash on changed texts. set_items measures
 * the line and records changes, process lets the flashes run down, and paint fetches icons when
 * first needed and draws. items_, icons_ and steps_ are parallel and must be rebuilt together,
 * because later passes walk them by one index.
 */
#include "views/hud_line.h"

#include <algorithm>
#include <cmath>

#include "art/art.h"
#include "art/pixel_font.h"
#include "views/match_look.h"

namespace vorlanes {

HudLine::HudLine() {
  mouse_filter = MouseFilter::Ignore;
  set_size(min_);
}

float HudLine::_text_step(std::string_view s) {
  return s.empty() ? 2.0f : Art::text_width(s, 11) + GAP;
}

void HudLine::set_items(std::vector<HudItem> new_items) {
  // Runs before the move below, while new_items still holds the texts. A key seen for the first
  // time is only recorded, so it does not flash.
  for (const HudItem& it : new_items) {
    if (it.icon.empty()) continue;
    auto last = _last.find(it.icon);
    if (last != _last.end()) {
      if (last->second != it.text) flash[it.icon] = FLASH_S;
      last->second = it.text;
    } else {
      _last.emplace(it.icon, it.text);
    }
  }
  items_ = std::move(new_items);
  icons_.clear();
  steps_.clear();
  float width = 0;
  for (const HudItem& it : items_) {
    icons_.push_back(nullptr);
    steps_.push_back(_text_step(it.text));
    width += (it.icon.empty() ? 0.0f : ICON_W + 2) + steps_.back();
  }
  // The last text's gap is trimmed: an icon with a 20-pixel text gives 11 + 26 − 6 = 31. max
  // covers an empty list, which would give −6.
  min_ = {std::max(0.0f, width - GAP), HEIGHT};
  set_size(min_);
}

Vec2 HudLine::icon_pos(std::string_view key) const {
  float x = 0;
  for (size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].icon == key) return {x + 4.5f, 5};
    if (!items_[i].icon.empty()) x += ICON_W + 2;
    x += steps_[i];
  }
  return {0, 0};
}

Color HudLine::text_color(const HudItem& item) const {
  Color c = item.color;
  if (item.icon.empty()) return c;
  // With 0.3 s of the 0.6 left, the colour is half white. Blinking is applied afterwards, so its
  // white phase wins over the fade.
  if (auto f = flash.find(item.icon); f != flash.end())
    c = Art::mix(c, Color::white(), std::clamp(f->second / FLASH_S, 0.0f, 1.0f));
  if (blink.count(item.icon) && static_cast<long long>(std::floor(4 * _bt)) % 2 == 0)
    c = Color::white();
  return c;
}

void HudLine::process(double dt) {
  if (!blink.empty()) _bt += dt;
  for (auto it = flash.begin(); it != flash.end();) {
    it->second -= static_cast<float>(dt);
    it = it->second <= 0 ? flash.erase(it) : std::next(it);
  }
}

void HudLine::paint(DrawTarget& ci) {
  const MatchLook* lk = look_for(*this, look);
  if (!lk) return;
  const Color shadow = Art::K.with_alpha(0.9f);
  float x = 0;
  for (size_t i = 0; i < items_.size(); ++i) {
    const HudItem& it = items_[i];
    if (!it.icon.empty() && !icons_[i]) icons_[i] = lk->art.hud_icon_tex(it.icon);
    if (icons_[i]) {
      ci.draw_texture(icons_[i], {x, 1});
      x += ICON_W + 2;
    }
    if (!it.text.empty()) {
      Art::draw_string(ci, {x + 1, PixelFont::ASCENT + 1}, it.text, 11, shadow);
      Art::draw_string(ci, {x, PixelFont::ASCENT}, it.text, 11, text_color(it));
    }
    x += steps_[i];
  }
}

}  // namespace vorlanes
