/*
 * Shows the scene tree in an SDL window and feeds it SDL's input. Each run_frame() first turns the
 * pending SDL events into queued input events, then runs one tree frame with the measured time
 * step, then copies the tree's screen to the window at a whole-number scale. The layout values
 * (dest, scale, points_to_pixels) are shared by drawing, pointer positions and the text input
 * area, so they must be worked out again whenever the window changes size. Methods that need the
 * window do nothing, or give a default, before open() has made it.
 */
#include "platform/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <map>

namespace vorlanes {

namespace {
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;
}  // namespace

struct SdlHost::Impl {
  Host& host;
  SceneTree& tree;
  bool inited = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  bool vsync = false;
  // Where the game's picture lies in the window, in drawable pixels; scale is its whole-number
  // enlargement.
  SDL_Rect dest{0, 0, SceneTree::kWidth, SceneTree::kHeight};
  int scale = 1;
  float points_to_pixels = 1;  // window points to drawable pixels (high-density screens)

  SDL_Cursor* cursor = nullptr;
  Image cursor_image;  // asked for before the window opened
  Vec2 cursor_hotspot;
  PixelSize pixels;
  bool text_on = false;

  std::map<SDL_JoystickID, SDL_GameController*> pads;
  // The pad that rumbles: the last one added or pressed. -1 means none and matches no entry in
  // pads.
  SDL_JoystickID last_pad = -1;
  SDL_Haptic* haptic = nullptr;
  bool haptic_tried = false;

  SDL_FingerID finger = 0;
  bool finger_down = false;
  Uint64 last = 0;

  explicit Impl(Host& h) : host(h), tree(h.tree()) {}

  // Frees in reverse order of dependence: the texture before its renderer, the renderer before its
  // window, the subsystems last. Each pointer is tested because open() may have failed half-way or
  // never run.
  ~Impl() {
    if (cursor) SDL_FreeCursor(cursor);
    for (auto& [id, pad] : pads) SDL_GameControllerClose(pad);
    if (haptic) SDL_HapticClose(haptic);
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (haptic_tried) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    if (inited) SDL_QuitSubSystem(kSubsystems);
  }

  // Fits the picture at the largest whole scale and centres it. A drawable area of 1500 by 800
  // gives min(1500 / 640, 800 / 360) = 2, so the picture is 1280 by 720 at (110, 40). Below 640 by
  // 360 the scale stays 1 and the offsets turn negative, cutting the edges evenly.
  void layout() {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    points_to_pixels = w > 0 ? static_cast<float>(pw) / w : 1.0f;
    scale = std::max(1, std::min(pw / SceneTree::kWidth, ph / SceneTree::kHeight));
    dest.w = SceneTree::kWidth * scale;
    dest.h = SceneTree::kHeight * scale;
    dest.x = (pw - dest.w) / 2;
    dest.y = (ph - dest.h) / 2;
    // One resize can bring two window events, so listeners hear only of a real change. The new
    // size is stored first, so window_pixels() already gives it when they ask.
    if (PixelSize now{pw, ph}; now != pixels) {
      pixels = now;
      host.window_resized.emit(now);
    }
  }

  // Window points to screen pixels.
  Vec2 to_screen(float x, float y) const {
    // With 2 pixels to a point, scale 2 and dest.x 110, window x 100 becomes (200 - 110) / 2 = 45.
    // Points in the black border come out below 0 or beyond the picture's size.
    return {(x * points_to_pixels - dest.x) / scale, (y * points_to_pixels - dest.y) / scale};
  }

  // The image as it is: the game scales it to the window (see Host::set_cursor).
  void make_cursor(const Image& image, Vec2 hotspot) {
    // The old cursor is freed only after another one is set, as it may be the one in use. An empty
    // image, or one SDL cannot turn into a cursor, brings back the default cursor.
    SDL_Cursor* old = cursor;
    cursor = nullptr;
    if (!image.empty()) {
      SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, image.width(), image.height(), 32,
                                                      SDL_PIXELFORMAT_RGBA32);
      if (s) {
        // Copied row by row, because SDL may pad the rows of a surface beyond width * 4 bytes.
        for (int y = 0; y < image.height(); ++y)
          std::memcpy(static_cast<Uint8*>(s->pixels) + y * s->pitch, image.row(y),
                      image.width() * 4);
        cursor = SDL_CreateColorCursor(s, static_cast<int>(hotspot.x), static_cast<int>(hotspot.y));
        SDL_FreeSurface(s);
      }
    }
    SDL_SetCursor(cursor ? cursor : SDL_GetDefaultCursor());
    if (old) SDL_FreeCursor(old);
  }

  void key(const SDL_KeyboardEvent& k, bool pressed) {
    // The back key never reaches the tree as a key event; its press raises the signal and its
    // release is dropped.
    if (k.keysym.sym == SDLK_AC_BACK) {
      if (pressed) tree.back_requested.emit();
      return;
    }
    InputEvent e = InputEvent::key_event(static_cast<int>(k.keysym.sym), pressed,
                                         static_cast<int>(k.keysym.scancode));
    e.repeat = k.repeat != 0;
    e.alt = (k.keysym.mod & KMOD_ALT) != 0;
    e.shift = (k.keysym.mod & KMOD_SHIFT) != 0;
    e.ctrl = (k.keysym.mod & KMOD_CTRL) != 0;
    tree.push_input(e);
  }

  static MouseButton button_of(Uint8 b) {
    switch (b) {
      case SDL_BUTTON_LEFT:
        return MouseButton::Left;
      case SDL_BUTTON_MIDDLE:
        return MouseButton::Middle;
      case SDL_BUTTON_RIGHT:
        return MouseButton::Right;
      // Further buttons, such as the side buttons of a mouse, map to None, and pump() drops them.
      default:
        return MouseButton::None;
    }
  }

  void touch(const SDL_TouchFingerEvent& f, Uint32 type) {
    if (f.touchId == SDL_MOUSE_TOUCHID) return;  // the mouse pretending to be a finger
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    // SDL gives finger positions as fractions of the window, not as points. With 1500 pixels
    // across, scale 2 and dest.x 110, f.x 0.5 becomes (750 - 110) / 2 = 320, the middle of the
    // picture.
    Vec2 p{(f.x * pw - dest.x) / scale, (f.y * ph - dest.y) / scale};
    // Only the first finger down is the pointer; the others are ignored until it lifts.
    if (type == SDL_FINGERDOWN) {
      if (finger_down) return;
      finger_down = true, finger = f.fingerId;
    } else if (!finger_down || f.fingerId != finger) {
      return;
    }
    InputEvent e = type == SDL_FINGERMOTION
                       ? InputEvent::mouse_motion(p)
                       : InputEvent::mouse_button(MouseButton::Left, type == SDL_FINGERDOWN, p);
    e.touch = true;
    if (type == SDL_FINGERDOWN) {
      // A finger lands without having moved there, so a motion to the same point is queued ahead
      // of the press.
      InputEvent m = InputEvent::mouse_motion(p);
      m.touch = true;
      tree.push_input(m);
    }
    tree.push_input(e);
    // Cleared after the release is queued. Fingers still down do not take over; the next one to
    // land becomes the pointer.
    if (type == SDL_FINGERUP) finger_down = false;
  }

  void pad_added(int device) {
    if (!SDL_IsGameController(device)) return;
    SDL_GameController* pad = SDL_GameControllerOpen(device);
    if (!pad) return;
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // SDL can report a pad that open() has already added. Opening it again only raises SDL's own
    // count for it, and the close here takes that back.
    if (pads.count(id)) {
      SDL_GameControllerClose(pad);
      return;
    }
    pads[id] = pad;
    last_pad = id;
  }

  // SDL names a removed pad by its instance id, while pad_added() gets a device index; the two are
  // not interchangeable, and pads is keyed by the id.
  void pad_removed(SDL_JoystickID id) {
    auto it = pads.find(id);
    if (it == pads.end()) return;
    SDL_GameControllerClose(it->second);
    pads.erase(it);
    // If the rumbling pad was unplugged, the one with the lowest id takes its place.
    if (last_pad == id) last_pad = pads.empty() ? -1 : pads.begin()->first;
  }

  void pump() {
    SDL_Event ev;
    // Input events are only queued here and handled later in the tree's frame. The back and close
    // signals and the resize signal are raised at once, before that frame begins.
    while (SDL_PollEvent(&ev)) {
      switch (ev.type) {
        case SDL_QUIT:
          // With nobody listening, closing the window quits; otherwise the listeners decide.
          if (tree.close_requested.slot_count() == 0)
            tree.quit();
          else
            tree.close_requested.emit();
          break;
        case SDL_WINDOWEVENT:
          if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
              ev.window.event == SDL_WINDOWEVENT_RESIZED)
            layout();
          break;
        case SDL_TEXTINPUT:
          if (text_on && ev.text.text[0]) tree.push_input(InputEvent::text_input(ev.text.text));
          break;
        case SDL_KEYDOWN:
          key(ev.key, true);
          break;
        case SDL_KEYUP:
          key(ev.key, false);
          break;
        case SDL_MOUSEMOTION:
          // SDL also makes mouse events out of touches. touch() has handled those already, so
          // without this test, and those for buttons and wheel, a tap would count twice.
          if (ev.motion.which != SDL_TOUCH_MOUSEID)
            tree.push_input(
                InputEvent::mouse_motion(to_screen(float(ev.motion.x), float(ev.motion.y))));
          break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
          if (ev.button.which == SDL_TOUCH_MOUSEID) break;
          MouseButton b = button_of(ev.button.button);
          if (b != MouseButton::None)
            tree.push_input(
                InputEvent::mouse_button(b, ev.type == SDL_MOUSEBUTTONDOWN,
                                         to_screen(float(ev.button.x), float(ev.button.y))));
          break;
        }
        case SDL_MOUSEWHEEL: {
          if (ev.wheel.which == SDL_TOUCH_MOUSEID || ev.wheel.y == 0) break;
          MouseButton b = ev.wheel.y > 0 ? MouseButton::WheelUp : MouseButton::WheelDown;
          // A flipped wheel (natural scrolling) reports the opposite sign, so the direction is
          // turned back.
          if (ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
            b = b == MouseButton::WheelUp ? MouseButton::WheelDown : MouseButton::WheelUp;
          // A wheel step has no release of its own, so a press and a release are queued together,
          // placed at the tree's last known pointer position.
          tree.push_input(InputEvent::mouse_button(b, true, tree.pointer()));
          tree.push_input(InputEvent::mouse_button(b, false, tree.pointer()));
          break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
          touch(ev.tfinger, ev.type);
          break;
        case SDL_CONTROLLERDEVICEADDED:
          pad_added(ev.cdevice.which);
          break;
        case SDL_CONTROLLERDEVICEREMOVED:
          pad_removed(ev.cdevice.which);
          break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
          // The SDL button number is cast straight to PadButton, so that enum must keep SDL's
          // numbering; numbers from Count upwards are dropped.
          if (ev.cbutton.button < static_cast<int>(PadButton::Count)) {
            last_pad = ev.cbutton.which;
            tree.push_input(InputEvent::pad_button(static_cast<PadButton>(ev.cbutton.button),
                                                   ev.type == SDL_CONTROLLERBUTTONDOWN));
          }
          break;
        default:
          break;
      }
    }
  }

  void present() {
    const Image& screen = tree.screen();
    // The texture is filled in one copy, which needs the screen's rows to follow one another
    // without gaps at 4 bytes a pixel.
    SDL_UpdateTexture(texture, nullptr, screen.row(0), screen.width() * 4);
    // Clearing to black paints the border around dest.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, &dest);
    SDL_RenderPresent(renderer);
  }
};

SdlHost::SdlHost() : impl_(std::make_unique<Impl>(*this)) {}

// The tree's nodes leave first, while the window is still there to hear them (a focused text
// field stops the text input); then the window goes. The nodes themselves go with the tree.
SdlHost::~SdlHost() {
  leave_tree();
  // impl_ is null from here on; the methods that use it test for that first.
  impl_.reset();
}

bool SdlHost::open(const std::string& title, std::string* error) {
  auto fail = [&](const char* what) {
    if (error) *error = std::string(what) + ": " + SDL_GetError();
    return false;
  };
  if (!impl_) return false;
  if (impl_->window) return true;
  // Remembered apart from the window, so that a second try after a failed window does not start
  // the subsystems twice.
  if (!impl_->inited) {
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");  // the phone's back key reaches us
    if (SDL_InitSubSystem(kSubsystems) != 0) return fail("cannot start the display");
    impl_->inited = true;
  }
  // SDL reads this hint when a texture is created, so it must be set before the one below; "0"
  // asks for nearest-pixel scaling.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  int scale = 2;
  SDL_DisplayMode mode;
  // Picks a first window size that leaves some room on the desktop. At 1920 by 1080 it is min(1840
  // / 640, 960 / 360) = 2, a window of 1280 by 720; at 1366 by 768 the height allows only 1. If
  // the desktop size is unknown, the scale stays 2.
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0)
    scale = std::clamp(
        std::min((mode.w - 80) / SceneTree::kWidth, (mode.h - 120) / SceneTree::kHeight), 1, 3);
  impl_->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   SceneTree::kWidth * scale, SceneTree::kHeight * scale,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!impl_->window) return fail("cannot open the window");
  SDL_SetWindowMinimumSize(impl_->window, SceneTree::kWidth, SceneTree::kHeight);
  impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_PRESENTVSYNC);
  // A renderer that cannot wait for the display refresh is still better than none.
  if (!impl_->renderer) impl_->renderer = SDL_CreateRenderer(impl_->window, -1, 0);
  if (!impl_->renderer) return fail("cannot draw into the window");
  SDL_RendererInfo info;
  // Asks what the renderer really does, since the request may not have been met; run_frame() paces
  // itself when this is false.
  impl_->vsync =
      SDL_GetRendererInfo(impl_->renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
  impl_->texture =
      SDL_CreateTexture(impl_->renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                        SceneTree::kWidth, SceneTree::kHeight);
  if (!impl_->texture) return fail("cannot make the screen texture");
  SDL_SetTextureScaleMode(impl_->texture, SDL_ScaleModeNearest);
  for (int i = 0; i < SDL_NumJoysticks(); ++i) impl_->pad_added(i);
  SDL_StopTextInput();  // on only while a text field has the focus (a handheld shows no keyboard)
  // Needs both the window and the renderer, and fills in pixels, which window_pixels() returns
  // from now on.
  impl_->layout();
  if (!impl_->cursor_image.empty()) impl_->make_cursor(impl_->cursor_image, impl_->cursor_hotspot);
  impl_->cursor_image = Image();
  // The clock starts here, so the time spent opening the window does not count towards the first
  // frame.
  impl_->last = SDL_GetPerformanceCounter();
  return true;
}

bool SdlHost::run_frame() {
  if (!impl_ || !impl_->window || tree_.quit_requested()) return false;
  impl_->pump();
  Uint64 now = SDL_GetPerformanceCounter();
  double dt = static_cast<double>(now - impl_->last) / SDL_GetPerformanceFrequency();
  impl_->last = now;
  // After a stall of 2 seconds the game moves on by 0.1.
  tree_.frame(std::clamp(dt, 0.0, 0.1));  // a stall (a dragged window) is not a leap in time
  impl_->present();
  if (!impl_->vsync) {  // no refresh to wait for: hold about 60 frames a second
    double spent =
        static_cast<double>(SDL_GetPerformanceCounter() - now) / SDL_GetPerformanceFrequency();
    // A frame that took 5 ms leaves 11.67 ms, cut to a delay of 11; one slower than a sixtieth of
    // a second does not wait at all.
    if (spent < 1.0 / 60) SDL_Delay(static_cast<Uint32>((1.0 / 60 - spent) * 1000));
  }
  // A quit asked for during this frame ends the loop only after the frame has been shown.
  return !tree_.quit_requested();
}

void SdlHost::run() {
  while (run_frame()) {
  }
  // Quitting: the window goes at once, while the sound device and the nodes are let go.
  if (impl_ && impl_->window) SDL_HideWindow(impl_->window);
}

bool SdlHost::is_mobile() const {
  const char* p = SDL_GetPlatform();
  return std::strcmp(p, "Android") == 0 || std::strcmp(p, "iOS") == 0;
}

bool SdlHost::has_touch() const { return impl_ && impl_->inited && SDL_GetNumTouchDevices() > 0; }

void SdlHost::set_fullscreen(bool on) {
  if (!impl_ || !impl_->window) return;
  SDL_SetWindowFullscreen(impl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // Laid out at once, so positions are right without waiting for SDL's resize event.
  impl_->layout();
}

bool SdlHost::fullscreen() const {
  // The desktop flag contains the plain fullscreen bit, so either kind of fullscreen counts.
  return impl_ && impl_->window &&
         (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlHost::set_cursor(const Image& image, Vec2 hotspot) {
  if (!impl_) return;
  if (impl_->window) return impl_->make_cursor(image, hotspot);
  // No window yet: the image is kept until open() makes the cursor, and a later call replaces it.
  impl_->cursor_image = image;
  impl_->cursor_hotspot = hotspot;
}

PixelSize SdlHost::window_pixels() const {
  return impl_ && impl_->window ? impl_->pixels : PixelSize{SceneTree::kWidth, SceneTree::kHeight};
}

// SDL 2 has no kind of on-screen keyboard to ask for: a handheld shows its usual one, whatever
// the hint.
void SdlHost::start_text_input(TextHint hint, const Rect2& area) {
  (void)hint;
  if (!impl_ || !impl_->window) return;
  const Impl& m = *impl_;
  // Screen pixels to drawable pixels to window points.
  const float ptp = m.points_to_pixels > 0 ? m.points_to_pixels : 1.0f;
  // The reverse of to_screen(): with scale 2, dest.x 110 and 2 pixels to a point, screen x 45
  // gives (110 + 90) / 2 = 100. Widths and heights use origin 0, as the picture's offset does not
  // apply to them.
  auto px = [&](float origin, float v) { return static_cast<int>((origin + v * m.scale) / ptp); };
  SDL_Rect r{px(static_cast<float>(m.dest.x), area.x), px(static_cast<float>(m.dest.y), area.y),
             px(0, area.w), px(0, area.h)};
  SDL_SetTextInputRect(&r);
  // While text input is on, another call only moves the rectangle.
  if (!impl_->text_on) SDL_StartTextInput();
  impl_->text_on = true;
}

void SdlHost::stop_text_input() {
  if (!impl_ || !impl_->window || !impl_->text_on) return;
  SDL_StopTextInput();
  impl_->text_on = false;
}

bool SdlHost::text_input_active() const { return impl_ && impl_->text_on; }

void SdlHost::rumble(float weak, float strong, int ms) {
  if (!impl_) return;
  auto it = impl_->pads.find(impl_->last_pad);
  if (it == impl_->pads.end() || ms <= 0) return;
  // Maps 0 to 1 onto SDL's 16-bit range, so 0.5 gives 32767; values outside are clamped first, as
  // they would not fit.
  auto level = [](float v) { return static_cast<Uint16>(std::clamp(v, 0.0f, 1.0f) * 0xFFFF); };
  // SDL takes the low-frequency motor first, which is the strong one, hence the swapped order.
  SDL_GameControllerRumble(it->second, level(strong), level(weak), static_cast<Uint32>(ms));
}

void SdlHost::vibrate_handheld(int ms) {
  if (!impl_ || !is_mobile() || ms <= 0) return;
  // Haptics start at the first vibration and are tried once. If that fails, haptic stays null and
  // later calls do nothing.
  if (!impl_->haptic_tried) {
    impl_->haptic_tried = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
      impl_->haptic = SDL_HapticOpen(0);
      if (impl_->haptic && SDL_HapticRumbleInit(impl_->haptic) != 0)
        SDL_HapticClose(impl_->haptic), impl_->haptic = nullptr;
    }
  }
  if (impl_->haptic) SDL_HapticRumblePlay(impl_->haptic, 0.6f, static_cast<Uint32>(ms));
}

}  // namespace vorlanes
