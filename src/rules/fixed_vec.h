#pragma once
// A vector with its capacity inline: copying it copies bytes, never the heap.
#include <array>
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
  T& operator[](size_t i) { return items_[i]; }
  const T& operator[](size_t i) const { return items_[i]; }
  T& back() { return items_[n_ - 1]; }
  const T& back() const { return items_[n_ - 1]; }
  T* begin() { return items_.data(); }
  T* end() { return items_.data() + n_; }
  const T* begin() const { return items_.data(); }
  const T* end() const { return items_.data() + n_; }

  // A push onto a full vector is dropped and reported false.
  bool push_back(const T& v) {
    if (n_ == N) return false;
    items_[n_++] = v;
    return true;
  }
  void pop_back() {
    if (n_ > 0) --n_;
  }
  void clear() { n_ = 0; }
  bool insert(size_t at, const T& v) {
    if (n_ == N || at > n_) return false;
    for (size_t i = n_; i > at; --i) items_[i] = items_[i - 1];
    items_[at] = v;
    ++n_;
    return true;
  }
  void erase(size_t at) {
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
