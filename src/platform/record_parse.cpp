// The bounded reader of outside records. The library's lexer checks the text (UTF-8,
// numbers, structure) and calls us for each value; we build the record bottom-up, so a
// container is made whole once its last value is read and is only ever moved, never
// copied. Keys are found through a small hash table per object, so an object of n keys
// costs O(n), not O(n²).
#include <functional>
#include <new>
#include <utility>
#include <vector>

#include "platform/record.h"

namespace vorlanes {

namespace {

using Item = std::pair<std::string, Record>;

// An object or an array being read.
struct Frame {
  // Objects below this size look their keys up by scanning; larger ones hash.
  static constexpr size_t SCAN_MAX = 16;

  bool object = false;
  std::string key;              // the key whose value comes next
  std::vector<Item> items;      // an object's entries, in first-seen order
  Record::array_t values;       // an array's values
  std::vector<uint32_t> slots;  // 0 empty, else an index into `items` plus one

  void reset(bool is_object) {
    object = is_object;
    items.clear();
    values.clear();
    slots.clear();
  }

  static size_t hash(std::string_view k) { return std::hash<std::string_view>{}(k); }

  // The index of `k` among the items, or -1.
  ptrdiff_t find(const std::string& k) const {
    if (slots.empty()) {
      for (size_t i = 0; i < items.size(); ++i)
        if (items[i].first == k) return static_cast<ptrdiff_t>(i);
      return -1;
    }
    const size_t mask = slots.size() - 1;
    for (size_t s = hash(k) & mask;; s = (s + 1) & mask) {
      if (slots[s] == 0) return -1;
      if (items[slots[s] - 1].first == k) return static_cast<ptrdiff_t>(slots[s] - 1);
    }
  }

  void index(size_t i) {
    const size_t mask = slots.size() - 1;
    size_t s = hash(items[i].first) & mask;
    while (slots[s] != 0) s = (s + 1) & mask;
    slots[s] = static_cast<uint32_t>(i + 1);
  }

  // Keeps the table at most half full; built once the object outgrows a scan.
  void grow_index() {
    if (items.size() <= SCAN_MAX || items.size() * 2 <= slots.size()) return;
    size_t size = 64;
    while (size < items.size() * 4) size *= 2;
    slots.assign(size, 0);
    for (size_t i = 0; i < items.size(); ++i) index(i);
  }

  void put(Record&& v) {
    if (!object) {
      values.push_back(std::move(v));
      return;
    }
    ptrdiff_t at = find(key);
    if (at >= 0) {
      items[static_cast<size_t>(at)].second = std::move(v);  // the last value wins
      return;
    }
    items.emplace_back(std::move(key), std::move(v));
    if (slots.empty())
      grow_index();
    else if (items.size() * 2 > slots.size())
      grow_index();
    else
      index(items.size() - 1);
  }

  Record take() {
    if (!object) return Record(std::move(values));
    Record r = Record::object();
    auto& entries = static_cast<Record::object_t::Container&>(r.get_ref<Record::object_t&>());
    entries.reserve(items.size());
    for (Item& it : items) entries.emplace_back(std::move(it.first), std::move(it.second));
    return r;
  }
};

// The library's SAX interface; answering false stops the parse.
class Builder {
 public:
  explicit Builder(size_t max_depth) : max_depth_(max_depth) {}

  bool null() { return put(Record(nullptr)); }
  bool boolean(bool b) { return put(Record(b)); }
  bool number_integer(Record::number_integer_t v) { return put(Record(v)); }
  bool number_unsigned(Record::number_unsigned_t v) { return put(Record(v)); }
  bool number_float(Record::number_float_t v, const std::string&) { return put(Record(v)); }
  bool string(std::string& s) { return put(Record(std::move(s))); }
  bool binary(Record::binary_t&) { return false; }  // JSON text holds none
  bool start_object(size_t) { return open(true); }
  bool key(std::string& k) {
    frames_[depth_ - 1].key = std::move(k);
    return true;
  }
  bool end_object() { return close(); }
  bool start_array(size_t) { return open(false); }
  bool end_array() { return close(); }
  bool parse_error(size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

  Record result;

 private:
  bool open(bool object) {
    if (depth_ >= max_depth_) return false;
    if (frames_.size() == depth_) frames_.emplace_back();
    frames_[depth_++].reset(object);
    return true;
  }
  bool close() {
    Record done = frames_[--depth_].take();
    return put(std::move(done));
  }
  bool put(Record&& v) {
    if (depth_ == 0)
      result = std::move(v);
    else
      frames_[depth_ - 1].put(std::move(v));
    return true;
  }

  size_t max_depth_;
  size_t depth_ = 0;
  std::vector<Frame> frames_;  // reused as the reader goes up and down
};

}  // namespace

Record parse_record(std::string_view text, const RecordLimits& limits) {
  if (text.size() > limits.max_bytes) return Record();
  try {
    Builder b(limits.max_depth);
    const char* first = text.data();
    if (!Record::sax_parse(first, first + text.size(), &b)) return Record();
    return std::move(b.result);
  } catch (const std::bad_alloc&) {
    return Record();
  } catch (const nlohmann::json::exception&) {
    return Record();
  }
}

}  // namespace vorlanes
