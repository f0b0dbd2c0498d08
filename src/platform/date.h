#pragma once
// The machine's calendar and the program's own version.
#include <string>
#include <string_view>

namespace vorlanes {

// Today in the machine's time zone, "YYYY-MM-DD".
std::string local_date();

// The version of this build ("0.1.0"), from the project's version.
std::string_view program_version();

}  // namespace vorlanes
