#pragma once
// printf-style formatting of a text into a string, checked by the compiler against its
// arguments (texts go in as c_str()).
#include <string>

namespace vorlanes {

std::string fmt(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace vorlanes
