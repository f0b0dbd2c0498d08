#pragma once
// Tweens: timed changes of properties or setter functions, in steps. Tweeners added one after
// another run in sequence; `parallel()` joins the next one to the step of the previous one,
// `set_parallel()` joins every following one to the step before it, and `chain()` makes the
// next one start a new step (which, under set_parallel, the ones after it join). A step ends when
// its last tweener ends, and the time left over goes on into the next step, so durations add up
// exactly. A tween bound to a node takes the node's pause mode and stops when the node leaves the
// tree (or is freed): no setter or callback of it runs again. A tween made for a node outside the
// tree waits and starts when the node enters one.
//
// A tween is awaitable: `co_await tw` (or `co_await *tw`) resumes once the tween has ended,
// whether it finished, was killed or stopped with its node; waiting on a tween that has already
// ended goes straight on. The `finished` signal is only for a tween that ran to its end.
//
// Values are given in the property's type: `property(&node->position.x, 10, 0.3)` tweens a
// float to 10.0f, `property(&node->position, {4, 2}, 0.3)` a Vec2.
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/clock.h"
#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/signal.h"
#include "platform/task.h"

namespace vorlanes {

class Node;
class TweenRunner;

enum class Ease { Linear, QuadIn, QuadOut, SineInOut, BackOut, BounceOut };

// The eased fraction of t in [0, 1] (t is clamped); 0 and 1 map to themselves.
double ease(Ease e, double t);

inline float lerp(float a, float b, double k) { return static_cast<float>(a + (b - a) * k); }
inline double lerp(double a, double b, double k) { return a + (b - a) * k; }
inline Vec2 lerp(Vec2 a, Vec2 b, double k) { return {lerp(a.x, b.x, k), lerp(a.y, b.y, k)}; }
inline Color lerp(const Color& a, const Color& b, double k) {
  return {lerp(a.r, b.r, k), lerp(a.g, b.g, k), lerp(a.b, b.b, k), lerp(a.a, b.a, k)};
}

class Tweener {
 public:
  Tweener& set_ease(Ease e) {
    ease_ = e;
    return *this;
  }
  // Waits this long after its step starts.
  Tweener& set_delay(double seconds) {
    delay_ = seconds > 0 ? seconds : 0;
    return *this;
  }

 private:
  friend class Tween;
  double duration_ = 0, delay_ = 0, elapsed_ = 0;
  Ease ease_ = Ease::Linear;
  bool started_ = false, done_ = false;
  std::function<std::function<void(double)>()>
      start_;  // takes the start values, gives the setter of k
  std::function<void(double)> apply_;
  std::function<void()> callback_;
};

class Tween {
 public:
  enum class Pause { Pausable, Always };

  // A property read when its tweener starts and driven to `to`.
  template <class T>
  Tweener& property(std::function<T()> get, std::function<void(T)> set, std::type_identity_t<T> to,
                    double seconds) {
    Tweener& t = append(seconds);
    t.start_ = [get = std::move(get), set = std::move(set), to] {
      T from = get();
      return std::function<void(double)>([set, from, to](double k) { set(lerp(from, to, k)); });
    };
    return t;
  }
  // A field of the bound node (or of anything that lives at least as long as the tween).
  template <class T>
  Tweener& property(T* field, std::type_identity_t<T> to, double seconds) {
    return property<T>([field] { return *field; }, [field](T v) { *field = v; }, to, seconds);
  }
  // A setter called with values from `from` to `to` (`method<float>(fn, 0, 1, 0.5)`).
  template <class T>
  Tweener& method(std::function<void(T)> set, std::type_identity_t<T> from,
                  std::type_identity_t<T> to, double seconds) {
    Tweener& t = append(seconds);
    t.start_ = [set = std::move(set), from, to] {
      return std::function<void(double)>([set, from, to](double k) { set(lerp(from, to, k)); });
    };
    return t;
  }
  Tweener& interval(double seconds) { return append(seconds); }
  Tweener& callback(std::function<void()> fn) {
    Tweener& t = append(0);
    t.callback_ = std::move(fn);
    return t;
  }

  Tween& parallel() {
    join_next_ = true;
    return *this;
  }
  Tween& set_parallel(bool on = true) {
    all_parallel_ = on;
    return *this;
  }
  Tween& chain() {
    join_next_ = false;
    force_new_ = true;
    return *this;
  }
  // An unbound tween is pausable unless told otherwise; a bound one follows its node.
  Tween& set_pause(Pause p) {
    pause_ = p;
    return *this;
  }

  // Stops for good: no further setter, callback or `finished`; its waiters go on.
  void kill() { end(); }
  bool is_running() const { return running_; }
  bool is_finished() const { return finished_; }  // ran to its end (not killed)
  bool has_ended() const { return !running_; }    // finished, killed, or stopped with its node

  Signal<> finished;

  // Waits until the tween has ended (at once when it has).
  Completion::Awaiter operator co_await() { return ended_.operator co_await(); }
  Completion& ended_for_await() { return ended_; }

  // Advances by the frame's step of the right clock; false once it no longer runs.
  bool step(const Clocks& clocks);

 private:
  friend class TweenRunner;
  Tweener& append(double seconds);
  bool can_run(const Clocks& clocks, double& dt) const;
  bool advance(double dt);
  void end();

  std::vector<std::vector<std::unique_ptr<Tweener>>> steps_;
  size_t current_ = 0;
  bool join_next_ = false, all_parallel_ = false, force_new_ = false;
  bool running_ = true, finished_ = false;
  Pause pause_ = Pause::Pausable;
  bool bound_ = false;
  std::weak_ptr<const void> node_life_;
  const Node* node_ = nullptr;
  Completion ended_;
};

using TweenRef = std::shared_ptr<Tween>;

// `co_await tw` on a TweenRef: the awaiter keeps the tween alive while it waits.
struct TweenAwaiter : Completion::Awaiter {
  TweenRef keep;
};
inline TweenAwaiter operator co_await(const TweenRef& tw) {
  TweenAwaiter a;
  a.c = &tw->ended_for_await();
  a.keep = tw;
  return a;
}

// Steps every running tween once a frame; tweens made during the step start at the next one.
class TweenRunner {
 public:
  TweenRef create(const Node* bound = nullptr);
  // A tween bound to `node` that no runner steps yet (see adopt).
  static TweenRef make_bound(const Node* node);
  // Starts stepping a tween made elsewhere (nothing if it has ended).
  void adopt(TweenRef t);
  void step(const Clocks& clocks);
  size_t size() const { return tweens_.size(); }
  // Kills every tween.
  void clear();

 private:
  std::vector<TweenRef> tweens_;
};

}  // namespace vorlanes
