/*
 * Formats the local date and returns the build's version text.
 */
#include "platform/date.h"

#include <cstdio>
#include <ctime>

#include "platform/version_gen.h"

namespace vorlanes {

std::string local_date() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  if (!localtime_r(&now, &tm)) return "1970-01-01";
  char buf[48];
  // tm_year counts from 1900 and tm_mon from 0, so month 0 prints as 01.
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
  return buf;
}

std::string_view program_version() { return VORLANES_VERSION; }

}  // namespace vorlanes
