#pragma once
// The scene tree and its frame loop.
//
// One frame, always in this order (hosts call frame() once per displayed frame):
//   1. input: the queued events, each through the pre-pass (Node::input, front-most node first),
//      the controls (front to back, see control.h) and the unhandled-input handlers
//      (Node::unhandled_input, front-most node first), until one consumes it; then hover;
//      then the ready queue is drained.
//   2. clocks: game, always-running and real time advance by the frame's step.
//   3. timers that are due fire, tweens step; drain.
//   4. sequences waiting for the next frame are released; drain.
//   5. node updates: process(dt) in tree order (pausable nodes skipped while paused); drain.
//   6. deferred calls queued before this step; drain; then the nodes queued for freeing go.
//   7. layout: the interface's layout pass; then the calls queued for after the layout (they
//      read the sizes it settled), a drain, and when any ran, the layout pass again.
//   8. paint: the screen is cleared and every visible 2D node paints, canvas layer by layer
//      (lowest first), by z-index within a canvas, then in tree order.
// "Drain" resumes the sequences whose waits ended before it began (scheduler.h); a wait that
// ends during a drain resumes at the next drain point. Nodes that are paused receive neither
// updates nor input; the tree must not change during paint.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/clock.h"
#include "platform/control.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/node.h"
#include "platform/scheduler.h"
#include "platform/signal.h"
#include "platform/timer.h"
#include "platform/tween.h"

namespace vorlanes {

class Host;

class SceneTree {
 public:
  static constexpr int kWidth = 640, kHeight = 360;

  explicit SceneTree(int width = kWidth, int height = kHeight);
  ~SceneTree();  // every node leaves the tree, the sequences are destroyed, then the nodes
  SceneTree(const SceneTree&) = delete;
  SceneTree& operator=(const SceneTree&) = delete;

  Node& root() { return *root_; }
  // Every node leaves the tree, the newest first (their on_exit runs and their tied work
  // stops); they stay in place, and a second call does nothing. A host calls it as its own
  // teardown begins, so nodes that leave still find the host whole.
  void leave_all();

  Clocks& clocks() { return clocks_; }
  const Clocks& clocks() const { return clocks_; }
  bool paused() const { return clocks_.paused(); }
  void set_paused(bool p) { clocks_.set_paused(p); }
  // The game speed: 1, 2 or 3.5 in the game; scales game and always-running time.
  void set_time_scale(double s) { clocks_.set_time_scale(s); }

  TimerQueue& timers() { return timers_; }
  TweenRunner& tweens() { return tweens_; }
  Scheduler& scheduler() { return scheduler_; }
  // An unbound tween (pausable unless set otherwise).
  TweenRef create_tween() { return tweens_.create(); }
  SpawnHandle spawn(Task<void> task) { return scheduler_.spawn(std::move(task)); }

  // Runs `fn` at the deferred step of the frame; the one call that other threads may make.
  void call_deferred(std::function<void()> fn);
  // Runs `fn` in this frame after the layout pass, before painting (main thread only); a call
  // queued by such a call waits for the next frame's.
  void call_after_layout(std::function<void()> fn) { after_layout_.push_back(std::move(fn)); }

  // The host that runs this tree, or nullptr (a bare tree in a test).
  Host* host() const { return host_; }

  // Typed services: the one node of a kind that others look up (the sound effects, the
  // music). A service is found while it lives; providing nullptr withdraws it.
  template <class T>
  void provide(T* node) {
    static_assert(std::is_base_of_v<Node, T>, "services are nodes");
    if (node)
      services_[std::type_index(typeid(T))] = node->template handle<Node>();
    else
      services_.erase(std::type_index(typeid(T)));
  }
  template <class T>
  T* service() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  // Queues an event for the next input step (events fed during the input step join it).
  void push_input(const InputEvent& e) { input_.push_back(e); }

  void frame(double real_dt);
  uint64_t frame_count() const { return frames_; }

  const Image& screen() const { return screen_; }
  // Paints one frame in `n` (1: every frame). Tests that play whole matches for their course
  // alone paint seldom; the layout pass still runs every frame.
  void set_paint_every(int n) { paint_every_ = n < 1 ? 1 : n; }
  Color clear_color = Color::black();

  Vec2 pointer() const { return pointer_; }
  Control* hovered_control() const { return hover_.get(); }
  Control* pointer_capture() const { return capture_.get(); }
  // Whether a pointer button is down now (as the events that reached the tree tell).
  bool button_held(MouseButton b) const;
  // Ends the current press as if it never happened: the control that took it loses the
  // capture and hears Control::on_press_cancelled, every hover ends until the pointer moves
  // again, and the release of the held button that follows reaches no control (the pre-pass
  // still sees it). Nothing when no button is held.
  void cancel_press();
  // The front-most control that takes the pointer at a screen point, or nullptr.
  Control* control_at(Vec2 screen_point);

  // Raised by the hosts: the system's back request and the window's close button.
  Signal<> back_requested;
  Signal<> close_requested;
  void quit() { quit_ = true; }
  bool quit_requested() const { return quit_; }

  // Used by Node::queue_free.
  void free_at_frame_end(Handle<Node> h) { to_free_.push_back(std::move(h)); }

  // The interface controls' hooks (platform/ui): keys and focus actions for the focused
  // control, offered after the pre-pass and before the unhandled-input handlers (true
  // consumes); and the layout pass, run right before painting.
  std::function<bool(const InputEvent&)> gui_key_input;
  std::function<void()> before_paint;

 private:
  struct PaintItem {
    Node2D* node;
    Transform2D xf;
    Color mod;
    int z;
    int layer;   // canvas layer number
    int canvas;  // canvas order of appearance
  };
  std::vector<Handle<Node>> walk() const;
  void collect(Node* n, const Transform2D& xf, const Color& mod, int z, int layer, int canvas,
               int& canvases, std::vector<PaintItem>& out) const;
  std::vector<PaintItem> paint_order() const;
  void dispatch(const InputEvent& e);
  bool gui_dispatch(const InputEvent& e);
  void update_hover();
  void process_nodes();
  void run_deferred();
  void flush_frees();
  void paint();
  void layout_and_after();
  void drop_capture();

  friend class Host;
  Host* host_ = nullptr;
  std::unordered_map<std::type_index, Handle<Node>> services_;
  std::vector<std::function<void()>> after_layout_;
  unsigned held_ = 0;             // bit per MouseButton held
  unsigned swallow_release_ = 0;  // bit per button whose release a cancel took away

  Clocks clocks_;
  TimerQueue timers_{clocks_};
  TweenRunner tweens_;
  std::unique_ptr<Node> root_;
  Scheduler scheduler_{timers_};  // declared after the nodes: sequences die first

  Image screen_;
  std::vector<InputEvent> input_;
  std::vector<Handle<Node>> to_free_;
  std::mutex deferred_mutex_;
  std::vector<std::function<void()>> deferred_;
  Handle<Control> hover_, capture_;
  MouseButton capture_button_ = MouseButton::None;
  Vec2 pointer_;
  bool pointer_known_ = false;
  bool quit_ = false;
  uint64_t frames_ = 0;
  int paint_every_ = 1;
};

}  // namespace vorlanes
