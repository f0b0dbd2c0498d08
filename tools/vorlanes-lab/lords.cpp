// "lords": the description of each lord, then the lords of siege waves 1 to 8 for a seed.
#include <cstdio>

#include "campaign/campaign.h"
#include "lab.h"
#include "platform/record.h"

using namespace vorlanes;

namespace {

// Walks the fixed table Campaign::FOES, then asks Campaign::siege_foe for one foe per wave. Only
// the second part uses the seed, and the options are checked before anything is printed, so a
// refused call leaves standard output empty.
int cmd_lords(const lab::Args& args) {
  std::string bad;
  if (!lab::check_options(args, {"--seed"}, {}, bad)) return lab::fail(bad);
  bool ok = true;
  long long seed = lab::opt_int(args, "--seed", 1, ok);
  // Only the form is checked: a negative seed goes on to siege_foe as it is.
  if (!ok) return lab::fail("lords: --seed needs an integer");
  for (int i = 0; i < Campaign::count(); ++i) {
    std::printf("lord_%d:\n%s\n\n", i, Campaign::describe_foe(Campaign::FOES[i]).c_str());
  }
  std::printf("siege_seed: %lld\n", seed);
  for (int wave = 1; wave <= 8; ++wave) {
    Foe f = Campaign::siege_foe(seed, wave);
    // The casts make the arguments match %lld whichever integer type rec_int returns.
    std::printf("wave_%d: %s, level %lld, gold %lld\n", wave, rec_str(f, "name").c_str(),
                static_cast<long long>(rec_int(f, "level")),
                static_cast<long long>(rec_int(f, "gold")));
  }
  return 0;
}

LAB_COMMAND("lords", "[--seed N]   each lord's description, and siege waves 1 to 8 of seed N",
            cmd_lords);

}  // namespace
