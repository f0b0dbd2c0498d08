#include "app/match/autoplay.h"

#include "app/main.h"
#include "campaign/campaign.h"
#include "opponent/puzzles.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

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
  m.forced_seed = o.seed & 0x7fffffff;
  m.rng = Rng(seed * 2654435761u + 1);
  m.ai_rng = Rng(seed * 40503u + 7);
  m.free_foe = -1;
  const std::optional<Mode> mode = mode_from_key(o.mode);
  if (!mode) return refuse("no such mode: " + o.mode);
  switch (*mode) {
    case Mode::Free:
      m._start_free();
      break;
    case Mode::Daily:
      m._start_daily();
      break;
    case Mode::Siege:
      m.lords_beaten = Campaign::count();
      m._start_siege();
      break;
    case Mode::Duo:
      m._start_duo();
      break;
    case Mode::Puzzle: {
      const int n = Puzzles::count();
      m.puzzle_i = static_cast<int>(seed % static_cast<uint64_t>(n));
      m.puzzle_spec = Puzzles::LIST()[static_cast<size_t>(m.puzzle_i)];
      m.mode = Mode::Puzzle;
      m._fade_to([&m] { m.new_game(); });
      break;
    }
    case Mode::Campaign:
      // A campaign of the seed, and the duel of its first quest started as a player would:
      // the map's "Y aller", then the place's "À l'assaut !".
      m.campaign = CampaignState::create(static_cast<int64_t>(seed % 1000000));
      m._save_settings();
      m._campaign_map();
      for (const char* button : {"Y aller", "À l'assaut !"}) {
        if (!m.panel_shown() || m.panel_button->text != button)
          return refuse(std::string("conquete: no \"") + button + "\" on the screen " +
                        m.panel_title->text);
        m._press_panel_button(0);
      }
      if (!m.fading || m.campaign.pending.empty())
        return refuse("conquete: the quest's duel did not start");
      break;
    case Mode::Lan:
      // The network game's start goes here once it exists (two hosts on the loopback).
      return refuse("lan: the network game is not built yet");
  }
  return true;
}

void autoplay_frame(Main& m) {
  if (m.panel_is(PanelKind::HandOff)) m._press_panel_button(0);
}

bool autoplay_over(const Main& m) { return m.loops_ended > 0; }

}  // namespace vorlanes
