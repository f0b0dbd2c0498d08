/*
 * Edits one line of UTF-8 text, with the caret kept as a count of characters rather than bytes;
 * byte_of turns it into a byte offset whenever the string is cut or measured. Typed characters
 * reach focus_input as text events, are filtered by printable and go on to insert_text, which
 * applies the cap; key events there only edit, move the caret or submit. Gaining and losing focus
 * switch the host's text input through text_input, and text_input_on_ pairs each stop with a
 * start.
 */
#include "platform/ui/line_edit.h"

#include <algorithm>
#include <cmath>

#include "platform/host.h"
#include "platform/ui/text.h"

namespace vorlanes {

namespace {
// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte "é" adds one.
int count_cp(std::string_view s) {
  int n = 0;
  for (char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}
// A key that types something (the text arrives as its own event): the printable keys, whose
// codes are characters, and the keypad's digits and point.
bool types_text(const InputEvent& e) {
  constexpr int kKp1 = 0x40000059, kKpPeriod = 0x40000063, kNonCharacter = 0x40000000;
  // With Ctrl or Alt held a key is no typing, so focus_input passes it on and shortcuts still
  // work.
  if (e.ctrl || e.alt) return false;
  if (e.key >= kKp1 && e.key <= kKpPeriod) return true;
  return e.key >= 32 && e.key != key::Delete && e.key < kNonCharacter;
}
// The text without control characters (a pasted tab or line break types nothing).
std::string printable(std::string_view s) {
  std::string out;
  // The cast matters where char is signed: the bytes of multi-byte characters are 128 and up, and
  // would compare as negative and be dropped.
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 32 && c != 127) out += c;
  return out;
}
}  // namespace

LineEdit::LineEdit() {
  focus_mode = FocusMode::All;
  focus_entered.connect([this] { text_input(true); });
  focus_exited.connect([this] { text_input(false); });
}

// Turning on needs an editable field and a host. Turning off looks only at text_input_on_, so it
// still works when the field stopped being editable while focused, and a second call does nothing.
void LineEdit::text_input(bool on) {
  Host* h = host();
  if (on && (!editable || !h)) return;
  if (on) {
    h->start_text_input(text_hint, global_rect());
    text_input_on_ = true;
  } else if (text_input_on_) {
    text_input_on_ = false;
    if (h) h->stop_text_input();
  }
}

void LineEdit::on_exit() {
  text_input(false);
  UiControl::on_exit();
}

int LineEdit::length() const { return count_cp(text_); }

// Index 2 in "aéb" gives byte 3. An index at or past the end gives the size of the text, so the
// result also serves as an end position.
size_t LineEdit::byte_of(int cp) const {
  size_t i = 0;
  for (int n = 0; i < text_.size(); ++i) {
    if ((static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80) {
      if (n == cp) return i;
      ++n;
    }
  }
  return text_.size();
}

void LineEdit::set_caret(int c) { caret_ = std::clamp(c, 0, length()); }

// Goes through insert_text on an emptied field, which applies the cap and leaves the caret after
// the last character.
void LineEdit::set_text(std::string_view s) {
  text_.clear();
  caret_ = 0;
  insert_text(s);
}

void LineEdit::insert_text(std::string_view s) {
  // Whole characters only, as many as the cap leaves room for.
  size_t end = 0;
  // With a cap of 5 and three characters present the room is 2. A cap lowered below the present
  // length gives 0, not a negative room.
  int room = max_length > 0 ? std::max(0, max_length - length()) : 1 << 30, taken = 0;
  while (end < s.size() && taken < room) {
    ++end;
    while (end < s.size() && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) ++end;
    ++taken;
  }
  text_.insert(byte_of(caret_), s.substr(0, end));
  caret_ += taken;
}

Vec2 LineEdit::content_minimum_size() const {
  const UiFont* f = font();
  const int s = effective_font_size();
  const float lh = f ? f->line_height(s) : static_cast<float>(s);
  // The text does not count towards the width; the extra 1 is room for the caret, which paint
  // draws one unit wide.
  return style("normal")->minimum_size() + Vec2(1, lh);
}

void LineEdit::paint(DrawTarget& t) {
  const Rect2 whole({0, 0}, size());
  StyleBoxRef box = style(has_focus() ? "focus" : "normal");
  box->draw(t, whole);
  const Rect2 in = box->content_rect(whole);
  const UiFont* f = font();
  const int s = effective_font_size();
  if (!f) return;
  const float lh = f->line_height(s);
  const float y = in.y + std::floor((in.h - lh) / 2);
  const bool empty = text_.empty();
  std::string_view shown = empty ? std::string_view(placeholder) : std::string_view(text_);
  // A text wider than the field shows its end, where typing goes on.
  size_t start = 0;
  // Drops whole characters from the front and measures again until the rest fits. A long
  // placeholder is cut the same way.
  while (start < shown.size() && text_width(f, shown.substr(start), s) > in.w) {
    ++start;
    while (start < shown.size() && (static_cast<unsigned char>(shown[start]) & 0xC0) == 0x80)
      ++start;
  }
  shown = shown.substr(start);
  const float w = text_width(f, shown, s);
  // After the cut w is at most in.w, so centred and right-aligned text never starts left of the
  // content.
  const float x = align == HAlign::Left     ? in.x
                  : align == HAlign::Center ? in.x + std::floor((in.w - w) / 2)
                                            : in.x + in.w - w;
  if (!shown.empty())
    f->draw_text(t, {x, y + f->ascent(s)}, shown, s,
                 empty ? color("font_placeholder_color", Color(0.5f, 0.5f, 0.5f))
                       : color("font_color", Color::white()));
  if (has_focus() && editable) {
    // The caret stands after the width of the shown text before it; a caret inside the cut-off
    // front is drawn where the shown text starts. In an empty centred field it stands in the
    // middle, since x is then the start of the placeholder.
    const size_t cb = byte_of(caret_);
    const float cx =
        empty
            ? (align == HAlign::Center ? in.x + std::floor(in.w / 2) : x)
            : x + (cb > start ? text_width(f, std::string_view(text_).substr(start, cb - start), s)
                              : 0.0f);
    t.draw_rect({cx, y, 1, lh}, color("caret_color", Color::white()));
  }
}

bool LineEdit::ui_input(const InputEvent& e) {
  // The release is taken as well as the press. A press puts the caret at the end wherever it
  // lands.
  if (e.kind == InputEvent::Kind::MouseButton && e.button == MouseButton::Left) {
    if (e.pressed && focus_mode == FocusMode::All) {
      grab_focus();
      caret_ = length();
    }
    return true;
  }
  return false;
}

bool LineEdit::focus_input(const InputEvent& e) {
  if (!editable) return false;
  if (e.kind == InputEvent::Kind::Text) {
    insert_text(printable(e.text));
    return true;
  }
  if (e.kind != InputEvent::Kind::Key) return false;
  const bool typing = e.key == key::Backspace || e.key == key::Delete || e.key == key::Left ||
                      e.key == key::Right || e.key == key::Enter || e.key == key::KpEnter ||
                      types_text(e);
  if (!typing) return false;
  // Releases of the field's keys are taken too, but change nothing.
  if (!e.pressed) return true;
  if (e.key == key::Enter || e.key == key::KpEnter) {
    if (e.alt) return false;
    text_submitted.emit(text_);
  } else if (e.key == key::Backspace) {
    if (caret_ > 0) {
      // Both offsets are found before erasing, so all bytes of the character go: in "aé" with the
      // caret at 2, a is 1 and b is 3.
      size_t a = byte_of(caret_ - 1), b = byte_of(caret_);
      text_.erase(a, b - a);
      --caret_;
    }
  } else if (e.key == key::Delete) {
    if (caret_ < length()) {
      size_t a = byte_of(caret_), b = byte_of(caret_ + 1);
      text_.erase(a, b - a);
    }
  } else if (e.key == key::Left) {
    set_caret(caret_ - 1);
  } else if (e.key == key::Right) {
    set_caret(caret_ + 1);
  }
  // A printable key also ends here with the text unchanged; its character comes in the Text event.
  return true;
}

}  // namespace vorlanes
