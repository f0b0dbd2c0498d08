// The road into every match: the portcullis transition, the starters of the quick duel, the
// daily challenge and the siege waves, and the opponent of the current mode.
#include <algorithm>
#include <cstdio>
#include <string>

#include "app/main.h"
#include "art/art.h"
#include "audio/sfx.h"
#include "campaign/campaign.h"
#include "platform/date.h"
#include "platform/format.h"
#include "platform/hash.h"
#include "platform/ui/button.h"
#include "platform/ui/containers.h"
#include "platform/ui/panel.h"
#include "platform/ui/slider.h"
#include "rules/cards.h"
#include "views/match_look.h"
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

// ---- starters ----

void Main::_start_free() {
  if (fading) return;
  mode = Mode::Free;
  _fade_to([this] { new_game(); });
}

std::string Main::_today() const { return local_date(); }

int64_t Main::daily_seed_of(const std::string& date) {
  // The hash is taken whole and its absolute value in 64 bits, so no date gives a negative
  // or overflowing seed.
  const int64_t h = static_cast<int64_t>(hash32("vorlanes-" + date));
  return h < 0 ? -h : h;
}

int64_t Main::_daily_seed() const { return daily_seed_of(_today()); }

int Main::_daily_foe() const { return static_cast<int>(_daily_seed() % Campaign::count()); }

void Main::_start_daily() {
  if (fading) return;
  mode = Mode::Daily;
  daily_run = Record::object();
  daily_run["date"] = _today();
  daily_run["seed"] = _daily_seed();
  daily_run["foe"] = _daily_foe();
  _play("click");
  _fade_to([this] { new_game(); });
}

void Main::_start_siege() {
  if (fading || lords_beaten < Campaign::count()) return;
  siege_seed = static_cast<int64_t>(rng.next_u32());
  siege_wave = 1;
  _begin_wave();
}

void Main::_begin_wave() {
  if (fading) return;
  mode = Mode::Siege;
  siege_foe = _siege_foe_for(siege_wave);
  _play("click");
  _fade_to([this] { new_game(); });
}

Lord Main::_siege_foe_for(int64_t wave) { return Lord::of(Campaign::siege_foe(siege_seed, wave)); }

// ---- the opponent ----

const Lord& Main::_foe() {
  static const Lord none;
  const std::vector<Lord>& lords = Lord::table();
  const int n = Campaign::count();
  switch (mode) {
    case Mode::Daily: {
      int64_t i = rec_int(daily_run, "foe", _daily_foe());
      if (i < 0 || i >= n) i = _daily_foe();
      return lords[static_cast<size_t>(i)];
    }
    case Mode::Siege:
      return siege_foe;
    case Mode::Campaign:
      if (camp_foe.empty() && !campaign.pending.empty())
        camp_foe = Lord::of(CampaignState::encounter_foe(campaign.pending.battle));
      return camp_foe.empty() ? lords[0] : camp_foe;
    case Mode::Free:
      return free_foe >= 0 && free_foe < n ? lords[static_cast<size_t>(free_foe)] : none;
    case Mode::Puzzle:
    case Mode::Duo:
    case Mode::Lan:
      break;
  }
  return none;
}

}  // namespace vorlanes
