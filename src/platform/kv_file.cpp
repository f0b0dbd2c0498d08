#include "platform/kv_file.h"

namespace vorlanes {

namespace {

std::string_view trim(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

KvRead parse_kv(std::string_view text) {
  KvRead out;
  if (text.empty() || text.back() != '\n') out.damaged = true;
  Record* section = nullptr;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = trim(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      if (line.size() < 3 || line.back() != ']') {
        out.damaged = true, section = nullptr;
        continue;
      }
      std::string name(trim(line.substr(1, line.size() - 2)));
      Record& s = out.sections[name];
      if (!s.is_object()) s = Record::object();
      section = &s;
      continue;
    }
    size_t eq = line.find('=');
    if (eq == std::string_view::npos || !section) {
      out.damaged = true;
      continue;
    }
    std::string key(trim(line.substr(0, eq)));
    std::string_view value = trim(line.substr(eq + 1));
    Record v = parse_record(value);
    if (key.empty() || (v.is_null() && value != "null")) {
      out.damaged = true;
      continue;
    }
    (*section)[key] = std::move(v);
  }
  return out;
}

std::string dump_kv(const Record& sections) {
  std::string out;
  if (!sections.is_object()) return out;
  for (auto it = sections.begin(); it != sections.end(); ++it) {
    if (!it.value().is_object()) continue;
    if (!out.empty()) out += '\n';
    out += '[' + it.key() + "]\n";
    for (auto kv = it.value().begin(); kv != it.value().end(); ++kv)
      out += kv.key() + '=' + kv.value().dump(-1, ' ', false, Record::error_handler_t::replace) + '\n';
  }
  return out;
}

}  // namespace vorlanes
