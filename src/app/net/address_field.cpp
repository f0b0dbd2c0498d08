#include "app/net/address_field.h"

#include <string>
#include <string_view>

#include "platform/input.h"

namespace vorlanes {

namespace {

constexpr std::string_view BLANKS = " \t\r\n\v\f";

}  // namespace

bool AddressField::focus_input(const InputEvent& e) {
  if (!editable || e.kind != InputEvent::Kind::Text) {
    const bool taken = LineEdit::focus_input(e);
    strip_edges();
    return taken;
  }
  // Blanks that would stand at the start or the end of the text are dropped before the cap
  // counts what goes in; blanks between two characters stay.
  std::string_view s = e.text;
  if (caret() == 0) {
    const size_t a = s.find_first_not_of(BLANKS);
    s = a == std::string_view::npos ? std::string_view() : s.substr(a);
  }
  if (caret() == length()) {
    const size_t b = s.find_last_not_of(BLANKS);
    s = b == std::string_view::npos ? std::string_view() : s.substr(0, b + 1);
  }
  if (s.size() == e.text.size()) return LineEdit::focus_input(e);
  InputEvent typed = e;
  typed.text = std::string(s);
  return LineEdit::focus_input(typed);
}

void AddressField::strip_edges() {
  const std::string& t = text();
  const size_t a = t.find_first_not_of(BLANKS);
  const size_t b = a == std::string::npos ? 0 : t.find_last_not_of(BLANKS) + 1;
  if (a == 0 && b == t.size()) return;
  // The blanks are one byte each, so the caret moves back by as many characters.
  const int caret_after = caret() - static_cast<int>(a == std::string::npos ? caret() : a);
  set_text(a == std::string::npos ? std::string() : t.substr(a, b - a));
  set_caret(caret_after);
}

}  // namespace vorlanes
