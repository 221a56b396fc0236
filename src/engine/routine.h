#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace cutline {

struct GameTime;

// What a routine may wait for. Anything else does not compile inside a
// Routine.
struct WaitSeconds {
  double seconds = 0.0;
};
struct WaitFixedStep {};
struct WaitNextFrame {};

// Resumes on the first frame at or after `seconds` of game time from now,
// never in the frame it was asked in.
inline WaitSeconds Wait(double seconds) {
  return {seconds};
}
// Resumes after the next fixed step that begins after this call.
inline WaitFixedStep WaitFixed() {
  return {};
}
// Resumes in the next frame, after Update.
inline WaitNextFrame NextFrame() {
  return {};
}

// A timed behaviour written as a C++20 coroutine:
//
//   Routine TextBoxUI::Stream() {
//     while (...) { body->SetText(...); co_await Wait(speed); }
//   }
//   stream = StartCoroutine(Stream());
//
// It runs at once up to its first co_await, then the frame loop resumes it.
// Write routines as member functions (or free functions taking their
// arguments by value): a lambda's captures die with the lambda.
class Routine {
 public:
  class promise_type {
   public:
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error_ = std::current_exception(); }

    std::suspend_always await_transform(WaitSeconds wait) noexcept { return Ask(wait); }
    std::suspend_always await_transform(WaitFixedStep wait) noexcept { return Ask(wait); }
    std::suspend_always await_transform(WaitNextFrame wait) noexcept { return Ask(wait); }

   private:
    friend class RoutineScheduler;
    using Request = std::variant<WaitSeconds, WaitFixedStep, WaitNextFrame>;
    std::suspend_always Ask(Request request) noexcept {
      request_ = request;
      return {};
    }
    Request request_;
    std::exception_ptr error_;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle Release() { return std::exchange(handle_, {}); }
  Handle handle_;
};

// Names one started routine; stays valid (and harmless) after it ended.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

class RoutineHost;

// Runs the routines of one runtime in the frame loop's two routine phases.
class RoutineScheduler {
 public:
  using ErrorSink = std::function<void(const std::string&)>;

  RoutineScheduler(const GameTime& time, ErrorSink onError);
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(RoutineHost& host, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const RoutineHost& host);
  bool IsRunning(RoutineHandle handle) const;
  size_t runningCount() const;

  // After the frame's fixed steps: routines waiting for a fixed step.
  void ResumeAfterFixedStep();
  // After Update: routines waiting for time or for a frame.
  void ResumeAfterUpdate();

 private:
  struct Entry;
  enum class Phase { Fixed, Update };
  void Resume(Entry& entry);
  void Finish(Entry& entry);
  void ResumeReady(Phase phase);
  void Compact();
  Entry* FindEntry(uint64_t id) const;

  const GameTime& time_;
  ErrorSink onError_;
  std::vector<std::unique_ptr<Entry>> entries_;
  uint64_t nextId_ = 1;
  int resuming_ = 0;
};

// Something that owns routines: every Behaviour, and the long-lived objects
// outside the node tree (the game session). Its routines end when it is
// destroyed.
class RoutineHost {
 public:
  explicit RoutineHost(RoutineScheduler* scheduler = nullptr) : scheduler_(scheduler) {}
  RoutineHost(const RoutineHost&) = delete;
  RoutineHost& operator=(const RoutineHost&) = delete;
  virtual ~RoutineHost();

  RoutineHandle StartCoroutine(Routine routine);
  // Ends the routine (its locals are destroyed); a finished or foreign
  // handle is ignored.
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();
  bool IsRunning(RoutineHandle handle) const;

 protected:
  void AttachScheduler(RoutineScheduler& scheduler) { scheduler_ = &scheduler; }

 private:
  friend class RoutineScheduler;
  RoutineScheduler* scheduler_;
};

}  // namespace cutline
