// The road into every match: the portcullis transition, the opponent of the current mode, and
// the parts that the modes' entries share (each mode's own code is in its file here).
#include <algorithm>
#include <string>

#include "app/main.h"
#include "app/modes/mode_entry.h"
#include "audio/sfx.h"
#include "opponent/ai.h"
#include "views/portcullis.h"

namespace vorlanes {

// ---- the portcullis ----

void Main::_fade_to(Action action) {
  if (fading) return;
  fading = true;
  auto* gate = static_cast<Portcullis*>(fader);
  gate->mouse_filter = MouseFilter::Stop;
  TweenRef tw = gate->create_tween();
  tw->method<float>([gate](float k) { gate->set_k(k); }, gate->k(), 1.0f, 0.22)
      .set_ease(Ease::QuadIn);
  tw->callback([this] { svc.sfx.play("crash", 1.6); });
  tw->callback([action = std::move(action)] {
    if (action) action();
  });
  tw->callback([this, gate] {
    fading = false;
    gate->mouse_filter = MouseFilter::Ignore;
  });
  tw->interval(0.05);
  tw->method<float>([gate](float k) { gate->set_k(k); }, 1.0f, 0.0f, 0.4).set_ease(Ease::SineInOut);
}

// ---- the opponent ----

const Lord& Main::_foe() { return _traits().entry->foe(*this); }

// ---- the shared parts of the entries ----

Record modes::no_options(Main&) { return Record::object(); }

GameState modes::duel_state(Main& m, int64_t seed, const Record& mine, const Lord& foe) {
  GameState next;
  next.setup(seed, {mine, !foe.empty() ? foe.record : Record::object()});
  if (m._traits().computer) next.castles[1].hand_bonus = m._ai_hand_bonus();
  return next;
}

std::string modes::opening_line(Main&, const Lord& foe) {
  return !foe.empty() ? "Contre " + foe.name + "." : "Nouvelle partie.";
}

std::string modes::foe_or_level(Main& m, const Lord& foe) {
  return !foe.empty() ? Main::_hud_name(foe.name)
                      : std::string(AI::LEVEL_NAMES[std::clamp(m.level, 0, 2)]);
}

bool modes::refuse(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

}  // namespace vorlanes
