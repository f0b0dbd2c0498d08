/*
 * Folds each byte into a running 32-bit value that wraps on multiplication; a record is first
 * dumped to text and then hashed the same way.
 */
#include "platform/hash.h"

#include "platform/record.h"

namespace vorlanes {

uint32_t hash32(std::string_view text) {
  uint32_t h = 2166136261u;
  for (unsigned char c : text) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

uint32_t hash32(const Record& r) {
  return hash32(std::string_view(r.dump(-1, ' ', false, Record::error_handler_t::replace)));
}

}  // namespace vorlanes
