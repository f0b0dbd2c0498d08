#pragma once
// Each triangle kind's main and dark colour: the card faces, the triangle view and the
// triangle tokens all read this one table.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vorlanes {

struct KindColors {
  // The main tone and the dark tone of a kind, as 0xrrggbb.
  struct Pair {
    uint32_t main;
    uint32_t dark;
  };
  struct Entry {
    std::string_view kind;
    Pair colors;
  };
  static constexpr std::array<Entry, 3> TYPE_COL = {{
      {"attack", {0xd0413f, 0x561822}},
      {"protect", {0x5f86c8, 0x1c2a5e}},
      {"build", {0x5aa84a, 0x1e4222}},
  }};

  // The pair of a kind key; none for a key outside the three.
  static constexpr std::optional<Pair> type_col(std::string_view kind) {
    for (const Entry& e : TYPE_COL)
      if (e.kind == kind) return e.colors;
    return std::nullopt;
  }
};

}  // namespace vorlanes
