#pragma once
// Input events as the scene tree sees them, in logical screen pixels. The hosts turn the
// system's events into these; tests and the game feed synthetic ones the same way.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace vorlanes {

// Logical keys: printable keys are their lowercase character code; the others have the
// values below (the numbering of the SDL keycodes, kept so the host converts by a plain copy).
namespace key {
constexpr int Backspace = 8, Tab = 9, Enter = 13, Escape = 27, Space = 32, Delete = 127;
constexpr int F1 = 0x4000003A, F2 = F1 + 1, F3 = F1 + 2, F4 = F1 + 3, F5 = F1 + 4, F6 = F1 + 5,
              F7 = F1 + 6, F8 = F1 + 7, F9 = F1 + 8, F10 = F1 + 9, F11 = F1 + 10, F12 = F1 + 11;
constexpr int Right = 0x4000004F, Left = 0x40000050, Down = 0x40000051, Up = 0x40000052;
constexpr int KpEnter = 0x40000058;
constexpr int Back = 0x4000010E;  // the system's back key (a phone's back button)
}  // namespace key

// Physical key positions: USB HID usage ids, the same whatever the keyboard layout.
namespace phys {
constexpr int A = 4;                     // A to Z follow: A + (letter − 'a')
constexpr int Digit1 = 30, Digit0 = 39;  // 1 to 9 then 0, the row above the letters
constexpr int Enter = 40, Escape = 41, Backspace = 42, Tab = 43, Space = 44;
constexpr int F1 = 58, F11 = 68, F12 = 69;
constexpr int Right = 79, Left = 80, Down = 81, Up = 82;
}  // namespace phys

enum class MouseButton : int {
  None = 0,
  Left = 1,
  Middle = 2,
  Right = 3,
  WheelUp = 4,
  WheelDown = 5
};

// Game controller buttons (in the usual south, east, west, north order for A, B, X, Y).
enum class PadButton : int {
  A,
  B,
  X,
  Y,
  Back,
  Guide,
  Start,
  LeftStick,
  RightStick,
  LeftShoulder,
  RightShoulder,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  Count
};

// Interface focus actions fed into the input stream (gamepad and keys turned into them).
enum class FocusAction : int { Accept, Left, Right, Up, Down };

// What a one-line text field asks of a handheld's on-screen keyboard.
enum class TextHint { Text, Decimal };  // Decimal: digits and a decimal point

// Typed text (Kind::Text) is what the system's keyboard layout and input method produced, in
// UTF-8: a French keyboard's Shift+& types "1". Text fields type from it; key events stay for
// keys that act (arrows, Backspace, Enter, shortcuts).
struct InputEvent {
  enum class Kind { Key, MouseButton, MouseMotion, PadButton, Focus, Text };
  Kind kind = Kind::Key;
  bool pressed = false;
  bool repeat = false;  // a key held down and repeated by the system
  bool alt = false, shift = false, ctrl = false;
  int key = 0;       // logical key
  int physical = 0;  // physical key position
  MouseButton button = MouseButton::None;
  Vec2 pos;            // pointer position: screen pixels, local pixels inside Control::gui_input
  bool touch = false;  // a touch turned into the primary button
  PadButton pad = PadButton::A;
  FocusAction action = FocusAction::Accept;
  std::string text;  // Kind::Text: the typed characters

  bool is_pointer() const { return kind == Kind::MouseButton || kind == Kind::MouseMotion; }
  bool is_key_press(int k) const { return kind == Kind::Key && pressed && key == k; }

  static InputEvent key_event(int key, bool pressed, int physical = 0) {
    InputEvent e;
    e.kind = Kind::Key, e.key = key, e.pressed = pressed, e.physical = physical;
    return e;
  }
  static InputEvent mouse_button(MouseButton b, bool pressed, Vec2 pos) {
    InputEvent e;
    e.kind = Kind::MouseButton, e.button = b, e.pressed = pressed, e.pos = pos;
    return e;
  }
  static InputEvent mouse_motion(Vec2 pos) {
    InputEvent e;
    e.kind = Kind::MouseMotion, e.pos = pos;
    return e;
  }
  static InputEvent pad_button(PadButton b, bool pressed) {
    InputEvent e;
    e.kind = Kind::PadButton, e.pad = b, e.pressed = pressed;
    return e;
  }
  static InputEvent text_input(std::string_view utf8) {
    InputEvent e;
    e.kind = Kind::Text, e.pressed = true, e.text = std::string(utf8);
    return e;
  }
  static InputEvent focus(FocusAction a, bool pressed = true) {
    InputEvent e;
    e.kind = Kind::Focus, e.action = a, e.pressed = pressed;
    return e;
  }
};

}  // namespace vorlanes
