/*
 * Looks up keys in a record and converts the values found. The keyed readers all go through
 * rec_find, directly or by way of another reader, and fall back when the key is absent or the type
 * does not match. Scalars come back as copies, while rec_list and rec_obj return references,
 * either into the caller's record or to one shared empty record.
 */
#include "platform/record.h"

#include <algorithm>

namespace vorlanes {

namespace {
const Record& empty_array() {
  static const Record a = Record::array();
  return a;
}
const Record& empty_object() {
  static const Record o = Record::object();
  return o;
}
}  // namespace

const Record* rec_find(const Record& r, std::string_view key) {
  if (!r.is_object()) return nullptr;
  auto it = r.find(key);
  if (it == r.end()) return nullptr;
  return &*it;
}

bool as_int(const Record& v, int64_t& out) {
  // Tested first because is_number_integer is also true for unsigned values; 2^63 is held to
  // INT64_MAX here instead of wrapping negative below.
  if (v.is_number_unsigned()) {
    uint64_t u = v.get<uint64_t>();
    out = u > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<int64_t>(u);
    return true;
  }
  if (v.is_number_integer()) {
    out = v.get<int64_t>();
    return true;
  }
  return false;
}

bool as_str(const Record& v, std::string& out) {
  if (!v.is_string()) return false;
  out = v.get<std::string>();
  return true;
}

int64_t rec_int(const Record& r, std::string_view key, int64_t def) {
  const Record* v = rec_find(r, key);
  int64_t out;
  if (v && as_int(*v, out)) return out;
  return def;
}

// The default is clamped too: def 0 with lo 1 gives 1. `lo` must not exceed `hi`.
int64_t rec_int_in(const Record& r, std::string_view key, int64_t def, int64_t lo, int64_t hi) {
  return std::clamp(rec_int(r, key, def), lo, hi);
}

uint64_t rec_uint(const Record& r, std::string_view key, uint64_t def) {
  const Record* v = rec_find(r, key);
  if (!v) return def;
  if (v->is_number_unsigned()) return v->get<uint64_t>();
  // A negative value wraps modulo 2^64, so -1 reads as 18446744073709551615.
  if (v->is_number_integer()) return static_cast<uint64_t>(v->get<int64_t>());
  return def;
}

double rec_real(const Record& r, std::string_view key, double def) {
  const Record* v = rec_find(r, key);
  // Integers pass as well: 3 reads as 3.0.
  if (v && v->is_number()) return v->get<double>();
  return def;
}

bool rec_bool(const Record& r, std::string_view key, bool def) {
  const Record* v = rec_find(r, key);
  if (v && v->is_boolean()) return v->get<bool>();
  return def;
}

std::string rec_str(const Record& r, std::string_view key, std::string_view def) {
  const Record* v = rec_find(r, key);
  if (v && v->is_string()) return v->get<std::string>();
  return std::string(def);
}

const Record& rec_list(const Record& r, std::string_view key) {
  const Record* v = rec_find(r, key);
  if (v && v->is_array()) return *v;
  return empty_array();
}

// The result may lie inside `r`, so `r` must outlive it.
const Record& rec_obj(const Record& r, std::string_view key) {
  const Record* v = rec_find(r, key);
  if (v && v->is_object()) return *v;
  return empty_object();
}

}  // namespace vorlanes
