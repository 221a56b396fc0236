/*
 * Plays a widget's keyframe clips through a small state machine. The setters only record
 * parameters; Update acts on them: it enters the default state if none is current, takes
 * transitions, advances the clock while calling the events it passes, and finally writes the pose
 * to the target nodes. Everything turns on current_, an index into states_ with -1 for none, and
 * time_, the seconds spent in that state, which Enter resets together. Deserialize has to come
 * first, since Update does nothing without states and the setters refuse undeclared names.
 */
#include "engine/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/button.h"
#include "engine/canvas_group.h"
#include "engine/graphic.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"

namespace cutline {

namespace {
// Bounds the hops of one Update: two states whose transitions to each other both hold would
// otherwise alternate forever.
constexpr int kMaxTransitionsPerUpdate = 8;
// Gives currentState() a lasting string to return by reference while no state is entered.
const std::string kNoState;

// Interpolates linearly between the two keys around the time and holds the first or last value
// outside them. With 0 at 0 s and 1 at 0.5 s, time 0.25 gives t = 0.5 and so 0.5. The keys must be
// in time order, which Deserialize enforces.
Vec2 Sample(const std::vector<AnimationClip::Key>& keys, double time) {
  if (keys.empty()) return {};
  if (time <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    // Two keys at the same time make a jump: that exact time still ends on the earlier one, any
    // later time starts from the second.
    if (time <= keys[i].time) {
      const auto& a = keys[i - 1];
      const auto& b = keys[i];
      float span = b.time - a.time;
      float t = span <= 0.0f ? 1.0f : static_cast<float>((time - a.time) / span);
      return a.value + (b.value - a.value) * t;
    }
  }
  return keys.back().value;
}
}  // namespace

bool Animator::Warn(std::string_view what, std::string_view name) const {
  runtime().LogError("animator at " + node().path() + " has no " + std::string(what) + " '" +
                     std::string(name) + "'");
  return false;
}

void Animator::SetTrigger(std::string_view name) {
  if (!triggers_.count(name)) {
    Warn("trigger", name);
    return;
  }
  // A set, so setting a trigger twice before a transition uses it counts once.
  triggersSet_.insert(std::string(name));
}

// Unlike SetTrigger, an unknown or unset name is ignored without a log entry.
void Animator::ResetTrigger(std::string_view name) {
  if (auto it = triggersSet_.find(name); it != triggersSet_.end()) triggersSet_.erase(it);
}

void Animator::SetInteger(std::string_view name, int value) {
  auto it = integers_.find(name);
  if (it == integers_.end()) {
    Warn("integer", name);
    return;
  }
  it->second = value;
}

// An undeclared name reads as 0, without a warning.
int Animator::GetInteger(std::string_view name) const {
  auto it = integers_.find(name);
  return it == integers_.end() ? 0 : it->second;
}

const std::string& Animator::currentState() const {
  return current_ >= 0 && current_ < static_cast<int>(states_.size())
             ? states_[static_cast<size_t>(current_)].name
             : kNoState;
}

int Animator::FindState(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

void Animator::Play(std::string_view state) {
  int index = FindState(state);
  if (index < 0) {
    Warn("state", state);
    return;
  }
  // Any triggers already set stay set, and the pose is written at once instead of waiting for the
  // next Update.
  Enter(index);
  ApplyPose();
}

void Animator::OnEnable() {
  runtime().animators_.push_back(this);
  // Only marks that no state is entered; the default state and its events at time 0 wait for the
  // next Update, unless Play picks a state before that.
  current_ = -1;
  time_ = 0.0;
  triggersSet_.clear();
}

void Animator::OnDisable() {
  std::erase(runtime().animators_, this);
}

// Takes the first transition, in layout order, whose source, trigger, exit time and conditions all
// hold, so earlier entries win over later ones.
bool Animator::TryTransition() {
  for (const Transition& transition : transitions_) {
    if (transition.from >= 0 && transition.from != current_) continue;
    if (transition.from < 0 && transition.to == current_) continue;  // "any" never re-enters itself
    if (!transition.trigger.empty() && !triggersSet_.count(transition.trigger)) continue;
    // Exit time looks at the clock as the last Update left it. The slack accepts a sum of frame
    // times that rounding left just short of the length; a state without a clip has length 0 and
    // passes at once.
    if (transition.exitTime) {
      const AnimationClip& clip = states_[static_cast<size_t>(current_)].clip;
      if (time_ + 1e-7 < clip.length) continue;
    }
    // An empty condition list counts as holding.
    bool holds = std::all_of(transition.conditions.begin(), transition.conditions.end(),
                             [&](const Condition& c) {
                               int value = GetInteger(c.integer);
                               switch (c.test) {
                                 case Condition::Test::Equals:
                                   return value == c.value;
                                 case Condition::Test::NotEquals:
                                   return value != c.value;
                                 case Condition::Test::Greater:
                                   return value > c.value;
                                 case Condition::Test::Less:
                                   return value < c.value;
                               }
                               return false;
                             });
    if (!holds) continue;
    // Used up only now that everything holds, so a trigger blocked by an integer stays set.
    // Erasing before Enter lets an event of the new state set the same trigger again.
    if (!transition.trigger.empty()) triggersSet_.erase(transition.trigger);
    Enter(transition.to);
    return true;
  }
  return false;
}

void Animator::Enter(int state) {
  current_ = state;
  time_ = 0.0;
  // The windows in Update leave out their start, so events at time 0 have to be called here.
  FireEvents(0.0, 0.0, true);
}

// Calls the current clip's events after from and up to to, with from itself included on request.
// For an event at 0.5, the window 0.48 to 0.5 calls it and the next one, starting at 0.5, does
// not.
void Animator::FireEvents(double from, double to, bool includeFrom) {
  if (current_ < 0) return;
  // Copy: an event may enter another state.
  int state = current_;
  std::vector<const AnimationClip::Event*> due;
  // Frame times add up with rounding: an event a hair past the end of the
  // window is due now, and the same slack keeps the next window from
  // calling it again.
  constexpr double kSlack = 1e-7;
  for (const auto& event : states_[static_cast<size_t>(state)].clip.events) {
    const bool after = includeFrom ? event.time >= from - kSlack : event.time > from + kSlack;
    if (after && event.time <= to + kSlack) due.push_back(&event);
  }
  for (const auto* event : due) {
    // Once a call has moved the animator to another state, the old state's remaining events are
    // dropped.
    if (current_ != state) return;
    InvokeCalls(*this, event->calls);
  }
}

void Animator::Update(double deltaSeconds) {
  if (states_.empty()) return;
  if (current_ < 0) Enter(defaultState_);
  // Transitions come before the advance, so a state entered here gets the whole frame time.
  for (int hop = 0; hop < kMaxTransitionsPerUpdate && TryTransition(); ++hop) {
  }
  if (deltaSeconds > 0.0 && current_ >= 0) {
    const AnimationClip& clip = states_[static_cast<size_t>(current_)].clip;
    double before = time_;
    double after = time_ + deltaSeconds;
    // A looping clip of length 0 would never leave the wrapping loop below, so it takes the other
    // branch.
    if (clip.loop && clip.length > 0.0f) {
      // Call each pass's events, wrapping at the clip's end.
      while (after >= clip.length && current_ >= 0) {
        // With length 1, time 0.9 and a step of 0.3, this calls the events up to 1.0, then those
        // at 0, and after the loop those up to 0.2, where the clock ends.
        FireEvents(before, clip.length, false);
        after -= clip.length;
        before = 0.0;
        FireEvents(0.0, 0.0, true);
      }
      time_ = after;
      FireEvents(before, after, false);
    } else {
      // The clock runs on past the end, which lets exit-time transitions hold, while the event
      // window stops at the clip's length.
      time_ = after;
      FireEvents(before, std::min<double>(after, clip.length), false);
    }
  }
  ApplyPose();
}

void Animator::ApplyPose() {
  if (current_ < 0) return;
  const AnimationClip& clip = states_[static_cast<size_t>(current_)].clip;
  // A finished clip that does not loop holds its pose at the end.
  double at = clip.loop || clip.length <= 0.0f ? time_ : std::min<double>(time_, clip.length);
  for (const auto& track : clip.tracks) {
    Node* target = track.target.get();
    if (!target || track.keys.empty()) continue;
    Vec2 value = Sample(track.keys, at);
    switch (track.property) {
      case AnimationClip::Property::Position:
        target->SetAnchoredPosition(value);
        break;
      case AnimationClip::Property::Scale:
        target->SetLocalScale(value);
        break;
      case AnimationClip::Property::Active:
        // Flags are interpolated like numbers: from off at 0 s to on at 1 s, the node switches at
        // 0.5 s.
        target->SetActive(value.x >= 0.5f);
        break;
      case AnimationClip::Property::Alpha:
        // A group on the node fades the whole subtree; without one, only the node's own graphics
        // change.
        if (auto* group = target->GetComponent<CanvasGroup>()) {
          group->SetAlpha(value.x);
        } else {
          for (Graphic* graphic : target->GetComponents<Graphic>()) graphic->SetAlpha(value.x);
        }
        break;
    }
  }
}

// The reading order matters: transitions and the default are checked against the parameters and
// states read before them.
void Animator::Deserialize(LayoutReader& reader) {
  if (reader.Has("parameters")) {
    LayoutReader parameters = reader.Object("parameters");
    std::vector<std::string> triggers;
    parameters.Read("triggers", triggers);
    triggers_.insert(triggers.begin(), triggers.end());
    if (parameters.Has("integers")) {
      LayoutReader integers = parameters.Object("integers");
      for (const auto& name : integers.Keys()) {
        int value = 0;
        integers.Read(name, value);
        integers_[name] = value;
      }
    }
  }
  for (LayoutReader& in : reader.Objects("states")) {
    std::string name;
    in.Read("name", name);
    if (name.empty()) in.Fail("name", "every state needs a name");
    if (FindState(name) >= 0) in.Fail("name", "two states are called '" + name + "'");
    // Built in place: references resolve into these fields after the load.
    State& state = states_.emplace_back();
    state.name = name;
    // A state without a clip is valid: it has length 0 and moves nothing.
    if (!in.Has("clip")) continue;
    LayoutReader clip = in.Object("clip");
    clip.Read("length", state.clip.length);
    clip.Read("loop", state.clip.loop);
    for (LayoutReader& trackIn : clip.Objects("tracks")) {
      AnimationClip::Track& track = state.clip.tracks.emplace_back();
      trackIn.Read("property", track.property,
                   {{"position", AnimationClip::Property::Position},
                    {"scale", AnimationClip::Property::Scale},
                    {"alpha", AnimationClip::Property::Alpha},
                    {"active", AnimationClip::Property::Active}});
      // The animator's own node is the target unless the layout names another.
      track.target = &reader.node();
      trackIn.Read("node", track.target);
      bool vector = track.property == AnimationClip::Property::Position ||
                    track.property == AnimationClip::Property::Scale;
      for (LayoutReader& keyIn : trackIn.Objects("keys")) {
        AnimationClip::Key key;
        keyIn.Read("time", key.time);
        if (vector) {
          keyIn.Read("value", key.value);
        } else if (track.property == AnimationClip::Property::Active) {
          bool on = false;
          keyIn.Read("value", on);
          key.value.x = on ? 1.0f : 0.0f;
        } else {
          keyIn.Read("value", key.value.x);
        }
        // Sample relies on this order; equal times are allowed.
        if (!track.keys.empty() && key.time < track.keys.back().time) {
          keyIn.Fail("time", "keys must be in time order");
        }
        track.keys.push_back(key);
      }
    }
    for (LayoutReader& eventIn : clip.Objects("events")) {
      AnimationClip::Event& event = state.clip.events.emplace_back();
      eventIn.Read("time", event.time);
      // The new event is already in the list, so its predecessor is the second from the end.
      if (state.clip.events.size() > 1 &&
          event.time < state.clip.events[state.clip.events.size() - 2].time) {
        eventIn.Fail("time", "events must be in time order");
      }
      eventIn.Read("calls", event.calls);
    }
  }
  if (reader.Has("default")) {
    std::string name;
    reader.Read("default", name);
    defaultState_ = FindState(name);
    if (defaultState_ < 0) reader.Fail("default", "no state '" + name + "'");
  }
  for (LayoutReader& in : reader.Objects("transitions")) {
    Transition transition;
    std::string from = "any";
    std::string to;
    in.Read("from", from);
    in.Read("to", to);
    // Stored as an index, with -1 for "any"; a state of that name could not be told apart as a
    // source.
    transition.from = from == "any" ? -1 : FindState(from);
    if (from != "any" && transition.from < 0) in.Fail("from", "no state '" + from + "'");
    transition.to = FindState(to);
    if (transition.to < 0) in.Fail("to", "no state '" + to + "'");
    in.Read("trigger", transition.trigger);
    if (!transition.trigger.empty() && !triggers_.count(transition.trigger)) {
      in.Fail("trigger", "no trigger '" + transition.trigger + "' among the parameters");
    }
    if (in.Has("integer")) {
      Condition condition;
      in.Read("integer", condition.integer);
      if (!integers_.count(condition.integer)) {
        in.Fail("integer", "no integer '" + condition.integer + "' among the parameters");
      }
      static constexpr std::pair<const char*, Condition::Test> kTests[] = {
          {"equals", Condition::Test::Equals},
          {"notEquals", Condition::Test::NotEquals},
          {"greater", Condition::Test::Greater},
          {"less", Condition::Test::Less}};
      int found = 0;
      for (const auto& [key, test] : kTests) {
        if (in.Has(key)) {
          condition.test = test;
          in.Read(key, condition.value);
          ++found;
        }
      }
      // Counting the tests catches both a missing one and two given together.
      if (found != 1) in.Fail("integer", "give exactly one of equals, notEquals, greater, less");
      transition.conditions.push_back(condition);
    }
    in.Read("exitTime", transition.exitTime);
    transitions_.push_back(std::move(transition));
  }
}

}  // namespace cutline
