#pragma once
// hash32: FNV-1a over UTF-8 bytes; a record hashes through its canonical text.
#include <cstdint>
#include <string_view>

#include "platform/record_fwd.h"

namespace vorlanes {

uint32_t hash32(std::string_view text);
inline uint32_t hash32(const char* text) { return hash32(std::string_view(text)); }
inline uint32_t hash32(const std::string& text) { return hash32(std::string_view(text)); }
uint32_t hash32(const Record& r);
// The hash as the non-negative 64-bit number that seeds are made of.
inline int64_t hash_abs(uint32_t h) { return static_cast<int64_t>(h); }

}  // namespace vorlanes
