#pragma once
// One room of a castle, drawn in its own 40 × 30 frame (mirrored on the right castle).
#include <array>

#include "platform/node.h"

namespace vorlanes {

class RoomView : public Node2D {
 public:
  // Presentation state shared on the main thread: the side whose king is speaking (-1 for
  // none), and each side's treasury as the ground layer eases it.
  static inline int talking = -1;
  static inline std::array<float, 2> treasury{};
};

}  // namespace vorlanes
