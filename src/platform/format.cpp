/*
 * Runs vsnprintf twice over the same arguments, first to measure and then to write, so no fixed
 * buffer cuts the text; an encoding error gives an empty string.
 */
#include "platform/format.h"

#include <cstdarg>
#include <cstdio>

namespace vorlanes {

std::string fmt(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  const int n = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string out;
  if (n > 0) {
    out.resize(static_cast<size_t>(n) + 1);
    std::vsnprintf(out.data(), out.size(), format, again);
    out.resize(static_cast<size_t>(n));
  }
  va_end(again);
  return out;
}

}  // namespace vorlanes
