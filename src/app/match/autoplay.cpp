/*
 * Starts a match played without a person: the options are checked and copied into the controller,
 * its random streams are seeded, and the mode's entry begins the match. A per-frame call then
 * presses the hand-off panel's first button.
 */
#include "app/match/autoplay.h"

#include "app/main.h"
#include "app/modes/mode_entry.h"

namespace vorlanes {

bool autoplay_start(Main& m, const AutoplayOptions& o, std::string* error) {
  auto refuse = [error](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (o.level < 0 || o.level > 2) return refuse("the level is 0, 1 or 2");
  if (o.speed_i < 0 || o.speed_i >= static_cast<int>(Main::speeds.size()))
    return refuse("no such speed");
  const uint64_t seed = static_cast<uint64_t>(o.seed);
  m.autoplay = true;
  m.level = o.level;
  m.speed_i = o.speed_i;
  m._apply_speed();
  // The mask keeps the low 31 bits, so the forced seed is never negative: -1 becomes 2147483647.
  m.forced_seed = o.seed & 0x7fffffff;
  m.rng = Rng(seed * 2654435761u + 1);
  m.ai_rng = Rng(seed * 40503u + 7);
  m.free_foe = -1;
  const std::optional<Mode> mode = mode_from_key(o.mode);
  if (!mode) return refuse("no such mode: " + o.mode);
  // The mode's own set-up, as its menu would make it.
  return traits_of(*mode).entry->lab_start(m, o, error);
}

void autoplay_frame(Main& m) {
  if (m.panel_is(PanelKind::HandOff)) m._press_panel_button(0);
}

bool autoplay_over(const Main& m) { return m.loops_ended > 0; }

}  // namespace vorlanes
