#pragma once
// The look of one game: what its views share while they paint, and nothing that another game in
// the same process could see. The game owns one and provides it to its tree; a view reaches it
// through its owner (the `look` a castle view hands its rooms, a test's own) or through the
// tree's services, never through a process-wide static.
//
// Who writes what: the game sets the side colours, the roof styles and the trophies of its art,
// the sky mood, the siege camp, the speaking king and the shake option; the sky layer writes the
// storm's lightning, the ground layer the treasuries shown in the throne rooms, and the effects
// layer whether side 1's dragon is out.
#include <array>
#include <string>
#include <string_view>

#include "art/art.h"
#include "platform/color.h"
#include "platform/node.h"

namespace vorlanes {

struct Mood;

class MatchLook : public Node {
 public:
  // The side colours, glass, roof styles and trophies, and the textures painted from them.
  Art art;
  // The sky mood's id ("couchant" until the game sets one); set it through set_mood.
  std::string mood = "couchant";
  float lightning = 0;  // 0.35 during the storm's flashes
  bool camp = false;    // the besiegers' camp stands in the valley
  int camp_wave = 1;
  int talking = -1;  // the side whose king is speaking, -1 for none
  // Per side, the treasury gold shown in the throne room's coin stacks, as the ground eases it.
  std::array<float, 2> treasury{};
  bool dragon_out = false;  // side 1's dragon is flying: its perch on the castle stays empty
  bool shakes = true;       // a long press on a card may shake a handheld device

  // Makes m the mood ("couchant" for an unknown id), prepares its pictures and hands its glass
  // colours to the art.
  void set_mood(std::string_view m);
  const Mood& current() const;  // the record of `mood`
  Color light() const;          // the mood's ambient tint
  Color lamp() const;           // the mood's lamp tint
  // The lamp tint divided by the ambient tint, so that an interior multiplied by it inside a
  // view tinted by light() comes out in the lamp colour; white when the lamp is white.
  Color lamp_boost() const;
};

// The look a view's tree provides, nullptr outside a tree or in one without a look.
MatchLook* tree_look(const Node& view);
// The look a view paints with: `given` (its owner's) when set, else the one its tree provides;
// nullptr with neither, and then the view draws nothing that depends on it.
inline MatchLook* look_for(const Node& view, MatchLook* given) {
  return given ? given : tree_look(view);
}

}  // namespace vorlanes
