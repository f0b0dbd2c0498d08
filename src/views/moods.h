#pragma once
// The battlefield's six sky moods: per mood the colours of the sky, the sun, the mountain
// ranges, the snow and the clouds, with the ambient tint that the whole field takes and the
// tint of the castles' lamps. Pure data, read by the game's look and by every view that paints
// under the sky.
#include <array>
#include <string_view>

#include "platform/color.h"
#include "platform/geometry.h"

namespace vorlanes {

struct Mood {
  std::string_view id;
  std::string_view label;    // the sky button's French name
  std::array<Color, 7> sky;  // top of the sky down to the horizon
  float stars;               // the sky picture gets int(150 × stars) stars
  bool has_sun;
  Vec2 sun_pos;
  float sun_r;
  std::array<Color, 3> sun;                    // core, rim, halo
  std::array<std::array<Color, 2>, 3> ranges;  // far, middle, near: body and crest
  std::array<Color, 2> snow;
  std::array<Color, 4> cloud;  // body, underside, lower band, top edge
  Color light;                 // ambient tint
  Color lamp;                  // lamp tint
};

// The mood table; the world view takes these names over as its own.
struct Moods {
  static constexpr int MOOD_COUNT = 6;
  // In preparation order: "couchant", "jour", "aube", "brume", "nuit", "orage".
  static const std::array<Mood, MOOD_COUNT> MOODS;
  // The record of a mood id, or nullptr for an id outside MOODS.
  static const Mood* find_mood(std::string_view id);
  static int mood_index(std::string_view id);  // -1 outside MOODS
};

}  // namespace vorlanes
