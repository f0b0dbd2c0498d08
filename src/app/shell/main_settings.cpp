// The settings file as the controller uses it, the sound options and their button, and the
// shakes' button.
#include <algorithm>
#include <cmath>

#include "app/main.h"
#include "audio/music.h"
#include "audio/sfx.h"
#include "platform/audio_mixer.h"
#include "platform/ui/button.h"
#include "views/match_look.h"
#include "views/world_view.h"

namespace vorlanes {

void Main::_load_settings() {
  Rng seeds;  // from the clock: a new campaign's seed
  settings_load = settings_store.load(*this, seeds.randi_range(0, 999999));
  if (fullscreen) svc.host.set_fullscreen(true);
  _apply_sound();
}

bool Main::_save_settings() {
  settings_write_failed = !settings_store.save(*this);
  return !settings_write_failed;
}

std::string Main::_record_text() const { return record_text(record); }

void Main::_on_volume(double v) {
  volume = std::clamp(v, 0.0, 1.0);
  _apply_volume();
  _save_settings();
  _play("tick");
}

void Main::_apply_volume() { svc.mixer.set_master_db(20.0 * std::log10(std::max(volume, 0.0001))); }

namespace {

std::string ambience_of(std::string_view mood) {
  if (mood == "orage") return "pluie";
  if (mood == "brume") return "vent";
  if (mood == "nuit") return "grillons";
  if (mood == "jour" || mood == "aube") return "oiseaux";
  return "";
}

}  // namespace

void Main::_apply_sound() {
  _apply_volume();
  svc.sfx.set_enabled(sound_on);
  svc.music.set_enabled(sound_on);
  svc.sfx.set_ambience(sound_on ? ambience_of(look->mood) : "");
}

void Main::_refresh_shake_button() {
  look->shakes = shake_on;
  if (btn_shake) btn_shake->text = shake_on ? "Secousses : oui" : "Secousses : non";
}

void Main::_on_sound() {
  sound_on = !sound_on;
  _apply_sound();
  _refresh_sound_button();
  _save_settings();
  _play("click");  // heard only when the sound has just come on
}

void Main::_refresh_sound_button() {
  if (btn_sound) btn_sound->text = sound_on ? "Son : oui" : "Son : non";
}

}  // namespace vorlanes
