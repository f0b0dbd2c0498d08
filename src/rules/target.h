#pragma once
// The target of a card play, and a move: a play or a pass.
#include <cstdint>
#include <optional>

#include "platform/record_fwd.h"

namespace vorlanes {

struct Target {
  enum class Type : uint8_t { none, col, room };
  Type type = Type::none;
  int32_t value = 0;

  static Target none() { return {}; }
  static Target col(int c) { return {Type::col, c}; }
  static Target room(int id) { return {Type::room, id}; }
  bool is_none() const { return type == Type::none; }
  bool is_col() const { return type == Type::col; }
  bool is_room() const { return type == Type::room; }

  bool operator==(const Target& o) const {
    return type == o.type && (type == Type::none || value == o.value);
  }

  // {"col": c}, {"room": id} or {}.
  Record to_record() const;
  // Refuses anything but those three shapes with integer values.
  static std::optional<Target> from_record(const Record& r);
};

struct Move {
  enum class Kind : uint8_t { play, pass };
  Kind kind = Kind::pass;
  int idx = -1;
  Target target;

  static Move pass() { return {}; }
  static Move play(int idx, Target t) { return {Kind::play, idx, t}; }
  bool operator==(const Move& o) const {
    return kind == o.kind && (kind == Kind::pass || (idx == o.idx && target == o.target));
  }

  // {"kind": "play", "idx": i, "target": {...}} or {"kind": "pass"}.
  Record to_record() const;
  static std::optional<Move> from_record(const Record& r);
};

}  // namespace vorlanes
