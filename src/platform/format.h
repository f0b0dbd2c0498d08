#pragma once
// printf-style formatting of a text into a string, checked by the compiler against its
// arguments (texts go in as c_str()).
#include <string>

namespace vorlanes {

std::string fmt(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The "s" of a French noun or participle after the count n: none for 0 and 1.
inline const char* plural_s(long long n) { return n > 1 ? "s" : ""; }

}  // namespace vorlanes
