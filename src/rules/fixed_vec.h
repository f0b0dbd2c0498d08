#pragma once
// A vector with its capacity inline: copying it copies bytes, never the heap.
// Indexing, back() and a push beyond the capacity are bugs of the caller: the assertions
// catch them in the sanitizer builds; callers that can meet a full vector test full() first.
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

namespace vorlanes {

template <class T, size_t N>
class FixedVec {
 public:
  using value_type = T;
  static constexpr size_t capacity() { return N; }

  size_t size() const { return n_; }
  bool empty() const { return n_ == 0; }
  bool full() const { return n_ == N; }
  T& operator[](size_t i) {
    assert(i < n_);
    return items_[i];
  }
  const T& operator[](size_t i) const {
    assert(i < n_);
    return items_[i];
  }
  T& back() {
    assert(n_ > 0);
    return items_[n_ - 1];
  }
  const T& back() const {
    assert(n_ > 0);
    return items_[n_ - 1];
  }
  T* begin() { return items_.data(); }
  T* end() { return items_.data() + n_; }
  const T* begin() const { return items_.data(); }
  const T* end() const { return items_.data() + n_; }

  // A push onto a full vector asserts; without assertions it is dropped and reported false.
  bool push_back(const T& v) {
    assert(n_ < N);
    if (n_ == N) return false;
    items_[n_++] = v;
    return true;
  }
  void pop_back() {
    assert(n_ > 0);
    if (n_ > 0) --n_;
  }
  void clear() { n_ = 0; }
  bool insert(size_t at, const T& v) {
    assert(n_ < N && at <= n_);
    if (n_ == N || at > n_) return false;
    for (size_t i = n_; i > at; --i) items_[i] = items_[i - 1];
    items_[at] = v;
    ++n_;
    return true;
  }
  void erase(size_t at) {
    assert(at < n_);
    if (at >= n_) return;
    for (size_t i = at; i + 1 < n_; ++i) items_[i] = items_[i + 1];
    --n_;
  }

  bool operator==(const FixedVec& o) const {
    if (n_ != o.n_) return false;
    for (size_t i = 0; i < n_; ++i)
      if (!(items_[i] == o.items_[i])) return false;
    return true;
  }

 private:
  std::array<T, N> items_{};
  uint16_t n_ = 0;
};

}  // namespace vorlanes
