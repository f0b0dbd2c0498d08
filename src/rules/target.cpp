/*
 * Converts targets and moves to records and back. Reading repairs nothing: a record that matches
 * no written shape gives nullopt, and a move with a refused target is refused too.
 */
#include "rules/target.h"

#include <limits>

#include "platform/record.h"

namespace vorlanes {

Record Target::to_record() const {
  Record r = Record::object();
  if (type == Type::col) r["col"] = value;
  if (type == Type::room) r["room"] = value;
  return r;
}

std::optional<Target> Target::from_record(const Record& r) {
  if (!r.is_object() || r.size() > 1) return std::nullopt;
  if (r.empty()) return Target::none();
  int64_t v;
  auto it = r.begin();
  // The range test comes before the narrowing to int, so 2147483648 is refused instead of
  // wrapping.
  if (!as_int(it.value(), v) || v < std::numeric_limits<int32_t>::min() ||
      v > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  if (it.key() == "col") return Target::col(static_cast<int>(v));
  if (it.key() == "room") return Target::room(static_cast<int>(v));
  return std::nullopt;
}

Record Move::to_record() const {
  Record r = Record::object();
  if (kind == Kind::pass) {
    r["kind"] = "pass";
    return r;
  }
  r["kind"] = "play";
  r["idx"] = idx;
  r["target"] = target.to_record();
  return r;
}

std::optional<Move> Move::from_record(const Record& r) {
  std::string kind = rec_str(r, "kind");
  if (kind == "pass") return Move::pass();
  if (kind != "play") return std::nullopt;
  const Record* idx = rec_find(r, "idx");
  int64_t i;
  // This bounds the index to 0 to 1000; whether the hand holds such a card is not checked here.
  if (!idx || !as_int(*idx, i) || i < 0 || i > 1000) return std::nullopt;
  const Record* t = rec_find(r, "target");
  if (!t) return std::nullopt;
  auto target = Target::from_record(*t);
  if (!target) return std::nullopt;
  return Move::play(static_cast<int>(i), *target);
}

}  // namespace vorlanes
