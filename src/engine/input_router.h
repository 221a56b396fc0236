#pragma once

#include <map>
#include <string>

#include "engine/pointer_handlers.h"
#include "engine/signal.h"
#include "engine/weak_ref.h"
#include "platform/input_event.h"

namespace cutline {

class InputField;
class Node;
class Runtime;

// Turns the backend's input into widget events. A press goes to the
// topmost visible raycast target under the pointer (later roots by sorting
// order, later siblings, children over parents; clipped by scroll views,
// skipped below canvas groups that do not block); from there each kind of
// event goes to the nearest node at or above it that has a handler of that
// kind (every such handler on that node is called). Moving a pressed
// pointer kDragThreshold units starts a drag (and rules out the click);
// releasing on the node that would take the click clicks it. Keys go to the
// focused input field, then to `onKey`.
class InputRouter {
 public:
  static constexpr float kDragThreshold = 8.0f;

  explicit InputRouter(Runtime& runtime) : runtime_(runtime) {}

  void Handle(const InputEvent& event);
  // The topmost visible raycast target at a canvas position, or null.
  Node* Raycast(Vec2 position) const;
  // Whether a press at `position` lands on `target` (or inside it) rather
  // than on something in front of it.
  bool Reaches(const Node& target, Vec2 position) const;

  InputField* focusedField() const;
  void SetFocusedField(InputField* field);
  bool pointerDown(int pointerId = 0) const { return pointers_.count(pointerId) > 0; }

  // Every key press ("Space", "Return", "Escape" ...), after the focused field.
  Signal<const std::string&> onKey;
  // Every pointer press, wherever it lands and before it is routed (the
  // touch marks of the stage).
  Signal<const PointerEventData&> onPress;

 private:
  struct Pointer {
    Vec2 pressPosition;
    Vec2 lastPosition;
    WeakRef<Node> upNode;
    WeakRef<Node> clickNode;
    WeakRef<Node> dragNode;
    bool dragging = false;
  };

  void Press(const PointerInput& input);
  void Move(const PointerInput& input);
  void Release(const PointerInput& input);

  Runtime& runtime_;
  std::map<int, Pointer> pointers_;
  WeakRef<InputField> focused_;
};

}  // namespace cutline
