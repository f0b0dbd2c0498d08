// "render --scene campaign --seed N --screen NAME": the real controller on the headless host,
// opened on one campaign screen of a new campaign made from the seed. The player's folders
// point at a fresh temporary folder, so no file of the player is read or written.
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <map>

#include "app/game_nodes.h"
#include "campaign/campaign_data.h"
#include "lab.h"
#include "platform/audio_mixer.h"
#include "platform/headless_host.h"

using namespace vorlanes;

namespace {

constexpr const char* SCREENS = "map, place, reward, market, hub, domain, hero, journal";

// The first place of the map that holds a quest (the hub and the market have their own screens).
std::string first_quest_place() {
  for (auto it = CampaignData::LOCATIONS.begin(); it != CampaignData::LOCATIONS.end(); ++it)
    if (rec_find(it.value(), "quest")) return it.key();
  return "";
}

int scene_campaign(const lab::Args& args, Image& img) {
  bool ok = true;
  const std::string screen = lab::opt(args, "--screen", "map", ok);
  const long long seed = lab::opt_int(args, "--seed", 1, ok);
  if (!ok || seed < 0)
    return lab::fail("render --scene campaign: --seed N (N >= 0) --screen NAME (" +
                     std::string(SCREENS) + ")");
  ScratchHome home("vorlanes-lab-campaign");
  if (home.dir.empty()) return lab::fail("no temporary folder");
  int rc = lab::SCENE_WRITE;
  {
    HeadlessGame game;
    HeadlessHost& host = game.host;
    Main* m = game.main;
    m->campaign = CampaignState::create(seed);
    const std::map<std::string, std::function<void()>> screens = {
        {"map", [m] { m->_campaign_map(); }},
        {"place", [m] { m->_campaign_place(first_quest_place()); }},
        {"reward",
         [m] {
           // The offers of the first quest won.
           m->campaign.start(m->campaign.next_main());
           m->campaign.win();
           m->_campaign_pick();
         }},
        {"market", [m] { m->_campaign_market(); }},
        {"hub", [m] { m->_campaign_hub(); }},
        {"domain", [m] { m->_campaign_domain(); }},
        {"hero", [m] { m->_campaign_hero(); }},
        {"journal", [m] { m->_campaign_journal(); }},
    };
    auto it = screens.find(screen);
    if (it == screens.end()) {
      rc = lab::fail("unknown screen " + screen + " (" + SCREENS + ")");
    } else {
      it->second();
      host.step(90);  // the pop-in and the map's first animations
      img = host.frame();
    }
  }
  return rc;
}

}  // namespace

LAB_SCENE(
    "campaign",
    "--seed N --screen NAME   a campaign screen of a new campaign (map, place, reward, market, …)",
    (std::vector<std::string>{"--seed", "--screen"}), {}, scene_campaign);
