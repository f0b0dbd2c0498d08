#pragma once
// The battlefield's backdrop under six sky moods. The static part below (the mood table, the
// current mood and its tints, the storm's lightning level and the siege camp's flags) is shared
// by the whole presentation on the main thread.
#include <array>
#include <string>
#include <string_view>

#include "platform/color.h"
#include "platform/node.h"

namespace vorlanes {

struct Mood {
  std::string_view id;
  std::string_view label;          // the sky button's French name
  std::array<Color, 7> sky;        // top of the sky down to the horizon
  float stars;                     // the sky picture gets int(150 × stars) stars
  bool has_sun;
  Vec2 sun_pos;
  float sun_r;
  std::array<Color, 3> sun;        // core, rim, halo
  std::array<std::array<Color, 2>, 3> ranges;  // far, middle, near: body and crest
  std::array<Color, 2> snow;
  std::array<Color, 4> cloud;      // body, underside, lower band, top edge
  Color light;                     // ambient tint
  Color lamp;                      // lamp tint
};

class WorldView : public Node2D {
 public:
  static constexpr int MOOD_COUNT = 6;
  // In preparation order: "couchant", "jour", "aube", "brume", "nuit", "orage".
  static const std::array<Mood, MOOD_COUNT> MOODS;
  // The record of a mood id, or nullptr for an id outside MOODS.
  static const Mood* find_mood(std::string_view id);
  static const Mood& current();  // the record of `mood`

  static inline std::string mood = "couchant";
  static inline float lightning = 0;  // 0.35 during the storm's flashes
  static inline bool camp = false;    // the besiegers' camp stands in the valley
  static inline int camp_wave = 1;

  // Makes m the current mood ("couchant" for an unknown id), prepares its pictures and hands
  // its glass colours to the art.
  static void set_mood(std::string_view m);
  static Color light();
  static Color lamp();
  // The lamp tint divided by the ambient tint, so that an interior multiplied by it inside a
  // view tinted by light() comes out in the lamp colour; white when the lamp is white.
  static Color lamp_boost();
};

}  // namespace vorlanes
