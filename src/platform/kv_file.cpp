#include "platform/kv_file.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/utf8.h"

namespace vorlanes {

namespace {

std::string_view trim(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// Named entries in first-seen order, found again through an open-addressing table of their
// indices, so that n entries cost O(n) however often their names come back (the record keeps
// its keys in order, and looking one up in it is a scan).
template <class Value>
class Ordered {
 public:
  // The value named `name`, added at the end (with `make`'s value) when it is new.
  template <class Make>
  Value& at(std::string_view name, Make make) {
    if (items_.size() * 2 >= slots_.size()) grow();
    const uint64_t h = hash(name);
    const size_t mask = slots_.size() - 1;
    const uint32_t tag = static_cast<uint32_t>(h >> 32);
    size_t s = h & mask;
    for (; slots_[s].index != 0; s = (s + 1) & mask) {
      auto& item = items_[slots_[s].index - 1];
      if (slots_[s].tag == tag && item.first == name) return item.second;
    }
    items_.emplace_back(std::string(name), make());
    slots_[s] = {static_cast<uint32_t>(items_.size()), tag};
    return items_.back().second;
  }

  std::vector<std::pair<std::string, Value>>& items() { return items_; }

 private:
  // An index into the items plus one (0 for an empty slot), and the high half of the name's
  // hash, which settles most mismatches without reading the name.
  struct Slot {
    uint32_t index = 0;
    uint32_t tag = 0;
  };

  static uint64_t hash(std::string_view k) { return std::hash<std::string_view>{}(k); }

  // Doubles the table, which stays at most half full.
  void grow() {
    slots_.assign(std::max<size_t>(16, slots_.size() * 2), Slot{});
    const size_t mask = slots_.size() - 1;
    for (size_t i = 0; i < items_.size(); ++i) {
      const uint64_t h = hash(items_[i].first);
      size_t s = h & mask;
      while (slots_[s].index != 0) s = (s + 1) & mask;
      slots_[s] = {static_cast<uint32_t>(i + 1), static_cast<uint32_t>(h >> 32)};
    }
  }

  std::vector<std::pair<std::string, Value>> items_;
  std::vector<Slot> slots_;
};

// A section's name as the game writes one: some text of well-formed UTF-8 with no control
// character and no bracket. A flipped byte in a name gives no other, unknown section.
bool good_section_name(std::string_view name) {
  if (name.empty()) return false;
  for (size_t i = 0; i < name.size();) {
    const size_t at = i;
    const char32_t c = utf8_next(name, i);
    const size_t len = i - at;
    // A broken sequence, an overlong one, a surrogate, or past the last code point.
    const size_t shortest = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    if ((c == UTF8_BAD && len == 1) || len != shortest || (c >= 0xd800 && c <= 0xdfff) ||
        c > 0x10ffff)
      return false;
    if (c < 0x20 || c == 0x7f || c == '[' || c == ']') return false;
  }
  return true;
}

// An object made of entries already in their order, with no lookup.
template <class Value, class Convert>
Record object_of(std::vector<std::pair<std::string, Value>>& items, Convert convert) {
  Record r = Record::object();
  auto& entries = static_cast<Record::object_t::Container&>(r.get_ref<Record::object_t&>());
  entries.reserve(items.size());
  for (auto& [name, value] : items) entries.emplace_back(std::move(name), convert(value));
  return r;
}

}  // namespace

KvRead parse_kv(std::string_view text) {
  KvRead out;
  if (text.empty() || text.back() != '\n') out.damaged = true;
  using Section = Ordered<Record>;
  Ordered<Section> sections;
  Section* section = nullptr;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = trim(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // No file the game writes holds a NUL byte; the value reader would stop at one.
    if (line.find('\0') != std::string_view::npos) {
      out.damaged = true;
      if (line.front() == '[') section = nullptr;
      continue;
    }
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      const std::string_view name = line.size() < 3 || line.back() != ']'
                                        ? std::string_view()
                                        : trim(line.substr(1, line.size() - 2));
      // The keys under a header that does not read belong to no section.
      if (!good_section_name(name)) {
        out.damaged = true, section = nullptr;
        continue;
      }
      // A section named again goes on where it left off.
      section = &sections.at(name, [] { return Section(); });
      continue;
    }
    size_t eq = line.find('=');
    if (eq == std::string_view::npos || !section) {
      out.damaged = true;
      continue;
    }
    std::string_view key = trim(line.substr(0, eq));
    std::string_view value = trim(line.substr(eq + 1));
    Record v = parse_record(value);
    if (key.empty() || (v.is_null() && value != "null")) {
      out.damaged = true;
      continue;
    }
    // A repeated key keeps its first place and takes its last value.
    section->at(key, [] { return Record(); }) = std::move(v);
  }
  auto values = [](Record& v) { return std::move(v); };
  out.sections =
      object_of(sections.items(), [&](Section& s) { return object_of(s.items(), values); });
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
      out +=
          kv.key() + '=' + kv.value().dump(-1, ' ', false, Record::error_handler_t::replace) + '\n';
  }
  return out;
}

}  // namespace vorlanes
