#pragma once
// The host's address on the network screen: a one-line field that never holds blanks around
// its text, so an address pasted or typed with blanks around it fits whole under the field's
// length cap, which counts only what is between them.
#include "platform/ui/line_edit.h"

namespace vorlanes {

class AddressField final : public LineEdit {
 public:
  bool focus_input(const InputEvent& e) override;

 private:
  // Drops the blanks that an erasure left around the text.
  void strip_edges();
};

}  // namespace vorlanes
