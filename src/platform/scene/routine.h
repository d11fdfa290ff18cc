#pragma once
// Resumable routines: C++20 coroutines that a component starts and the scene resumes once a frame.
//
//   Routine Ending1() { flash(); co_await seconds(0.5f); pose(); co_await seconds(0.2f); ... }
//   start_routine(Ending1());
//
// The first step runs inside the call that creates the routine. A waiting routine is resumed in the
// routines phase of the frame in which its wait is over. Take arguments by value: a reference may be
// gone by the time the routine resumes.
#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace zub {

// The clock that a waiting routine is given once a frame.
struct FrameClock {
  float scaled_dt = 0;    // seconds of game time that this frame advanced
  float unscaled_dt = 0;  // seconds of real time (always 1/60)
  long frame = 0;         // the number of the frame being run
};

// Anything a routine can wait for: poll() is called once a frame until it returns true.
template <class T>
concept Waitable = requires(T t, const FrameClock& clock) {
  { t.poll(clock) } -> std::convertible_to<bool>;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    std::function<bool(const FrameClock&)> waiting;  // empty: ready to run
    long suspended_frame = -1;  // a wait begins to count in the frame after it was entered
    std::exception_ptr error;
    bool finished = false;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      finished = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception() {
      error = std::current_exception();
      finished = true;
    }
    template <Waitable W>
    auto await_transform(W w);
    auto await_transform(Routine routine);
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  // The frame being run, so that a wait entered during a frame is first polled in the next one.
  static inline long current_frame = 0;

  bool done() const { return !handle_ || handle_.promise().finished; }
  // Advances the routine when its wait is over; returns true once it has finished.
  bool step(const FrameClock& clock);
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

template <Waitable W>
auto Routine::promise_type::await_transform(W w) {
  struct Awaiter {
    W waitable;
    promise_type* promise;
    bool await_ready() {
      if constexpr (requires { waitable.ready_now(); }) return waitable.ready_now();
      return false;
    }
    void await_suspend(std::coroutine_handle<>) {
      promise->suspended_frame = Routine::current_frame;
      promise->waiting = [this](const FrameClock& clock) { return static_cast<bool>(waitable.poll(clock)); };
    }
    decltype(auto) await_resume() {
      if constexpr (requires { waitable.result(); }) return waitable.result();
    }
  };
  return Awaiter{std::move(w), this};
}

// Waiting on another routine runs it alongside, one step per frame, until it has finished.
inline auto Routine::promise_type::await_transform(Routine routine) {
  struct Nested {
    Routine inner;
    bool ready_now() const { return inner.done(); }
    bool poll(const FrameClock& clock) { return inner.step(clock); }
  };
  return await_transform(Nested{std::move(routine)});
}

// Game time: stretches when the time scale is below 1 and never ends at time scale 0.
struct seconds {
  explicit seconds(float s) : left(s) {}
  float left;
  bool poll(const FrameClock& clock) {
    left -= clock.scaled_dt;
    return left <= 1e-6f;  // sums of frame times carry rounding
  }
};

// Real time, for screens that must go on while the game is paused.
struct real_seconds {
  explicit real_seconds(float s) : left(s) {}
  float left;
  bool poll(const FrameClock& clock) {
    left -= clock.unscaled_dt;
    return left <= 1e-6f;
  }
};

// Resumes in the next frame's routines phase.
struct next_frame {
  bool poll(const FrameClock&) { return true; }
};

// Resumes in the first frame in which the condition holds.
struct until {
  explicit until(std::function<bool()> condition) : condition(std::move(condition)) {}
  std::function<bool()> condition;
  bool poll(const FrameClock&) { return condition(); }
};

}  // namespace zub
