#pragma once
// Key-value files with sections, each value kept with its type as the text of a record:
//
//   [jeu]
//   niveau=1
//   ciel="brume"
//
// The sections are a record of records, in file order; a section or a key named again keeps its
// first place, and a key takes its last value. Reading takes time linear in the text, however
// many keys a section holds. Reading is tolerant: every line that reads well is kept, and the
// file is marked damaged when any line does not (a value that does not parse through the
// bounded record reader, a line that is neither a section, a key nor blank, a section whose
// name is empty, holds a bracket or a control character or is no well-formed UTF-8), when a
// key comes before any section or under a header that does not read, when the text holds a
// NUL byte anywhere, or when the text does not end with a line break as every written file
// does (so a file cut short is noticed).
#include <string>
#include <string_view>

#include "platform/record.h"

namespace vorlanes {

struct KvRead {
  Record sections = Record::object();
  bool damaged = false;
};

KvRead parse_kv(std::string_view text);
// Sections in their order, keys in theirs; values that are no object's members are skipped.
std::string dump_kv(const Record& sections);

}  // namespace vorlanes
