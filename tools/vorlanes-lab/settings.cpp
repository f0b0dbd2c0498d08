// "settings": reads a settings file as the game does at start-up, prints what the game would
// take from it, and optionally changes fields and writes it as the game does after a change.
#include "app/shell/settings.h"

#include <cstdio>
#include <iostream>

#include "lab.h"
#include "opponent/ai.h"
#include "platform/kv_file.h"
#include "platform/rng.h"

using namespace vorlanes;

namespace {

Record fields_record(const Settings& s) {
  Record r = Record::object();
  for (const SettingsField& f : settings_fields()) r[std::string(f.name)] = f.write(s);
  Record rec = Record::array();
  for (const auto& p : s.record) rec.push_back(Record::array({p[0], p[1]}));
  r["record"] = rec;
  r["campaign_seed"] = s.campaign.seed;
  return r;
}

// A field changed through the file's own reading, so a value is taken exactly as a stored one.
bool set_field(Settings& s, const std::string& name, const Record& v) {
  if (name == "campaign_seed") {
    int64_t seed = settings_int(&v, -1, 0, INT64_MAX);
    if (seed < 0) return false;
    s.campaign = CampaignState::create(seed);
    return true;
  }
  Record sections = SettingsStore::to_sections(s);
  bool known = false;
  for (const SettingsField& f : settings_fields())
    if (f.name == name) sections[std::string(f.section)][std::string(f.key)] = v, known = true;
  if (name == "record") {
    if (!v.is_array() || v.size() != 3) return false;
    for (size_t i = 0; i < 3; ++i) sections["bilan"][std::string(AI::LEVEL_NAMES[i])] = v[i];
    known = true;
  }
  if (!known) return false;
  SettingsStore::from_sections(sections, s);
  return true;
}

int cmd_settings(const lab::Args& args) {
  if (args.empty() || args[0].rfind("--", 0) == 0) return lab::fail("settings: a FILE is needed");
  const std::string path = args[0];
  std::vector<std::pair<std::string, Record>> sets;
  long long repeat = 1;
  for (size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--set" && i + 1 < args.size()) {
      const std::string& kv = args[++i];
      size_t eq = kv.find('=');
      if (eq == std::string::npos || eq == 0)
        return lab::fail("settings: --set needs KEY=VALUE, got " + kv);
      std::string text = kv.substr(eq + 1);
      Record v = parse_record(text);
      if (v.is_null() && text != "null")
        return lab::fail("settings: the value of " + kv.substr(0, eq) + " is no JSON value");
      sets.emplace_back(kv.substr(0, eq), std::move(v));
    } else if (args[i] == "--repeat" && i + 1 < args.size()) {
      try {
        size_t used = 0;
        repeat = std::stoll(args[i + 1], &used);
        if (used != args[i + 1].size() || repeat < 1) throw std::invalid_argument("");
      } catch (...) {
        return lab::fail("settings: --repeat needs a whole number of at least 1");
      }
      ++i;
    } else {
      return lab::fail("settings: unknown option " + args[i]);
    }
  }

  Settings s;
  SettingsStore store(path);
  Rng rng;  // seeded from the clock, as at start-up
  SettingsLoad load = store.load(s, rng.randi_range(0, 999999));
  std::cout << fields_record(s).dump() << "\n";
  switch (load.file) {
    case SettingsFile::Ok:
      std::cout << "file: ok\n";
      break;
    case SettingsFile::Missing:
      std::cout << "file: missing\n";
      break;
    case SettingsFile::Unreadable:
      std::cout << "file: unreadable (moved to "
                << (load.moved_to.empty() ? "nothing: it could not be moved" : load.moved_to)
                << ")\n";
      break;
  }
  std::cout.flush();
  if (sets.empty()) return 0;
  for (const auto& [name, v] : sets)
    if (!set_field(s, name, v))
      return lab::fail("settings: cannot set " + name + " to " + v.dump());
  for (long long i = 0; i < repeat; ++i)
    if (!store.save(s)) return lab::fail("settings: " + path + " could not be written");
  return 0;
}

}  // namespace

LAB_COMMAND("settings", "settings FILE [--set KEY=VALUE ...] [--repeat N]", cmd_settings);
