#pragma once

#include <string>
#include <vector>

#include "core/event_listeners.h"
#include "core/event_manager.h"

namespace cutline::testing {

// Listens to every event id and writes down each dispatch as a line: the
// id's name and a short form of the argument ("JUMP_CUT 7",
// "CREATE_FLAG Stop \"\" cut 3", "ENROLL_TOUCH_EVENT Next"). Registered
// before the game's components, it sees an event before what it causes.
class EventLog {
 public:
  struct Entry {
    EVENT_TYPE id;
    std::string line;
    Object* sender;
  };

  EventLog();

  void OnEvent(EVENT_TYPE eventType, Object* sender, const EventArg& param);

  // The lines since the last call.
  std::vector<std::string> Take();
  // The lines of the given ids only, since the last Take.
  std::vector<std::string> Lines(std::initializer_list<EVENT_TYPE> ids) const;
  const std::vector<Entry>& entries() const { return entries_; }
  void Clear() { entries_.clear(); }

  // The short form of an argument.
  static std::string Describe(const EventArg& param);

 private:
  std::vector<Entry> entries_;
  EventListeners listeners_;
};

// The tap side of the next button, reduced to what the scenario needs: the
// actions enrolled since the last CLEAR_TOUCH_EVENT (`Next` and `ItemNext`
// only once each), run in enrolment order by Tap().
class TapActions {
 public:
  TapActions();

  void OnEnroll(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnClear(EVENT_TYPE eventType, Object* sender, const EventArg& param);

  // Runs the enrolled actions once, as a tap does; false when none was enrolled.
  bool Tap();
  const std::vector<Action>& enrolled() const { return enrolled_; }

 private:
  std::vector<Action> enrolled_;
  EventListeners listeners_;
};

}  // namespace cutline::testing
