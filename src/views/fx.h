#pragma once
// The effects layer: everything that flies, bursts and falls over the battlefield.
#include "platform/node.h"

namespace vorlanes {

class Fx : public Node2D {
 public:
  static inline bool dragon_out = false;  // side 1's dragon is flying
};

}  // namespace vorlanes
