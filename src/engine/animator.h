#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/behaviour.h"
#include "engine/method_call.h"
#include "engine/weak_ref.h"
#include "platform/geometry.h"

namespace cutline {

// A small keyframe animation: tracks of position, scale, alpha or active of
// nodes below the animator, and timed calls of component methods.
struct AnimationClip {
  enum class Property { Position, Scale, Alpha, Active };
  struct Key {
    float time = 0.0f;
    Vec2 value;  // alpha and active use x
  };
  struct Track {
    WeakRef<Node> target;
    Property property = Property::Position;
    std::vector<Key> keys;  // by time
  };
  struct Event {
    float time = 0.0f;
    std::vector<MethodCall> calls;
  };

  float length = 0.0f;
  bool loop = false;
  // Deques: layout references resolve into their elements after the load.
  std::deque<Track> tracks;
  std::deque<Event> events;  // by time
};

// The animation controller of a widget (a choice's entrance, the phone's
// ringing): named states playing clips, and transitions between them on
// triggers, integer parameters or the end of a clip. Everything is described
// in the layout:
//   {"type": "Animator", "default": "Idle",
//    "parameters": {"triggers": ["on"], "integers": {"state": 0}},
//    "states": [{"name": "Idle"},
//               {"name": "On", "clip": {"length": 0.5, "loop": false,
//                  "tracks": [{"node": ".", "property": "scale",
//                              "keys": [{"time": 0, "value": [0, 0]}, {"time": 0.5, "value": [1,
//                              1]}]}],
//                  "events": [{"time": 0.5, "calls": [{"method": "OnShown"}]}]}}],
//    "transitions": [{"from": "Idle", "to": "On", "trigger": "on"},
//                    {"from": "any", "to": "Idle", "integer": "state", "equals": 0},
//                    {"from": "On", "to": "Idle", "exitTime": true}]}
// A trigger stays set until a transition uses it (or ResetTrigger). Each
// frame, after the tweens, the animator takes the first transition whose
// conditions hold (several in a row if they keep holding), then advances
// its state's clip by the frame time, calling the events it passes, and
// shows the clip's pose. Update(0) does the same at once without advancing.
// When it is enabled again (its node shown) it starts over in the default
// state with no trigger set; integers keep their values.
class Animator : public Behaviour {
 public:
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const {
    return triggersSet_.count(std::string(name)) > 0;
  }
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  // Enters a state at once, as a transition would.
  void Play(std::string_view state);

  void Update(double deltaSeconds);

  const std::string& currentState() const;
  double stateTime() const { return time_; }

  void Deserialize(LayoutReader& reader) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct State {
    std::string name;
    AnimationClip clip;
  };
  struct Condition {
    enum class Test { Equals, NotEquals, Greater, Less } test = Test::Equals;
    std::string integer;
    int value = 0;
  };
  struct Transition {
    int from = -1;  // -1: any state
    int to = 0;
    std::string trigger;
    std::vector<Condition> conditions;
    bool exitTime = false;
  };

  int FindState(std::string_view name) const;
  bool TryTransition();
  void Enter(int state);
  void FireEvents(double from, double to, bool includeFrom);
  void ApplyPose();
  bool Warn(std::string_view what, std::string_view name) const;

  std::deque<State> states_;
  std::vector<Transition> transitions_;
  int defaultState_ = 0;
  std::set<std::string, std::less<>> triggers_;
  std::set<std::string, std::less<>> triggersSet_;
  std::map<std::string, int, std::less<>> integers_;
  int current_ = -1;
  double time_ = 0.0;
};

}  // namespace cutline
