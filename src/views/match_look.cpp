/*
 * Resolves the mood id to its record and derives the pictures, glass colours and tints from it,
 * with the first record standing in for an unknown id.
 */
#include "views/match_look.h"

#include "platform/scene_tree.h"
#include "views/moods.h"
#include "views/world_images.h"

namespace vorlanes {

void MatchLook::set_mood(std::string_view m) {
  const Mood* rec = Moods::find_mood(m);
  if (!rec) rec = &Moods::MOODS[0];
  mood = std::string(rec->id);
  // The pointer difference is the mood's index, which needs rec to point into MOODS.
  WorldPictures::_prepare(static_cast<int>(rec - Moods::MOODS.data()));
  art.set_glass(rec->sky[4], rec->sky[6], rec->cloud[3]);
}

const Mood& MatchLook::current() const {
  const Mood* m = Moods::find_mood(mood);
  return m ? *m : Moods::MOODS[0];
}

Color MatchLook::light() const { return current().light; }
Color MatchLook::lamp() const { return current().lamp; }

Color MatchLook::lamp_boost() const {
  const Color l = lamp(), a = light();
  if (l.r == 1 && l.g == 1 && l.b == 1) return Color::white();
  // The division relies on each colour channel of light() being non-zero.
  return {l.r / a.r, l.g / a.g, l.b / a.b, 1};
}

MatchLook* tree_look(const Node& view) {
  return view.tree() ? view.tree()->service<MatchLook>() : nullptr;
}

}  // namespace vorlanes
