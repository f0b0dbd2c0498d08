#pragma once
// The small widget at the top centre of a match that explains the card-kind triangle: a token
// per kind, arrows from each kind to the one it beats, a ring in each side's colour on the kind
// it played last, the kind that would answer the opponent highlighted in gold with its "+2" on
// the local player's turn, and under it a chip per side with the last card played.
#include <array>
#include <optional>
#include <string>

#include "platform/ui/ui_control.h"
#include "rules/cards.h"

namespace vorlanes {

class MatchLook;

class TriangleView : public UiControl {
 public:
  static constexpr float W = 248, H = 60;
  // Token centres, in this order.
  struct Token {
    Kind kind;
    Vec2 pos;
  };
  static constexpr std::array<Token, 3> POS = {{
      {Kind::protect, {124, 10}},
      {Kind::attack, {102, 48}},
      {Kind::build, {146, 48}},
  }};
  static constexpr Vec2 CHIP{80, 14};
  static constexpr float FLASH_S = 0.9f;

  // Per side: the kind and the card it played last (none before its first card of the match,
  // or after a turn passed without one).
  std::array<std::optional<Kind>, 2> last{};
  std::array<std::optional<CardId>, 2> last_cards{};
  int me = 0;
  bool my_turn = false;
  std::array<std::string, 2> names = {"Toi", "Ennemi"};
  double t = 0;
  // The game's look, whose art gives the tokens, rings, plates and side colours; the tree's when
  // unset.
  MatchLook* look = nullptr;

  TriangleView();

  // The kind that beats the given one; none for none.
  static std::optional<Kind> counter(std::optional<Kind> kind);
  // The kind whose card would now earn the riposte bonus, if any.
  std::optional<Kind> hot() const;
  static Rect2 chip_rect(int side);
  // Starts (or starts again) the flash around a kind's token; the side does not show.
  void flash(int side, std::optional<Kind> kind);
  float flash_left() const { return _flash; }
  // The card name as its chip shows it: the name, the short title when that is too wide, then
  // shortened to a full stop.
  static std::string chip_name(CardId id);

  void process(double dt) override;
  void paint(DrawTarget& ci) override;

 private:
  float _flash = 0;
  std::optional<Kind> _flash_type;
  // The chip names, made when a side's last card changes.
  std::array<std::optional<CardId>, 2> named_{};
  std::array<std::string, 2> chip_names_;
};

}  // namespace vorlanes
