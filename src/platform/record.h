#pragma once
// Records: the string-keyed values saved, sent and logged. Readers are tolerant:
// a missing key or a wrongly typed value gives the caller's default.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/record_fwd.h"

namespace vorlanes {

// The value of `key` in `r`, or nullptr when `r` is no object or lacks the key.
const Record* rec_find(const Record& r, std::string_view key);

// Integers accept integral JSON numbers only (a real or a text gives the default).
int64_t rec_int(const Record& r, std::string_view key, int64_t def = 0);
// The same, clamped to [lo, hi].
int64_t rec_int_in(const Record& r, std::string_view key, int64_t def, int64_t lo, int64_t hi);
uint64_t rec_uint(const Record& r, std::string_view key, uint64_t def = 0);
double rec_real(const Record& r, std::string_view key, double def = 0.0);
bool rec_bool(const Record& r, std::string_view key, bool def = false);
std::string rec_str(const Record& r, std::string_view key, std::string_view def = {});
// An array or an object, or an empty one of that type.
const Record& rec_list(const Record& r, std::string_view key);
const Record& rec_obj(const Record& r, std::string_view key);

// Conversions of one value (not a keyed lookup).
bool as_int(const Record& v, int64_t& out);
bool as_str(const Record& v, std::string& out);

// The one reader of records that come from outside (files, scenarios, the network).
// Time and memory grow linearly with the text. A duplicate key keeps its first place
// and takes its last value. Nesting is bounded so that no copy of an accepted record
// recurses deeper than `max_depth` containers.
struct RecordLimits {
  static constexpr size_t DEPTH = 128;        // far above anything the game writes
  static constexpr size_t BYTES = 32u << 20;  // 32 MiB
  size_t max_depth = DEPTH;
  size_t max_bytes = BYTES;
};

// Parses JSON text; a malformed, too deep or too large text gives a null record
// (never throws).
Record parse_record(std::string_view text, const RecordLimits& limits = {});

}  // namespace vorlanes
