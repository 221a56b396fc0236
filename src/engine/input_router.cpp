/*
 * Routes pointer, key and text input to handlers in the node tree. A press raycasts once and
 * stores, per pointer id, the nodes that will take the later up, click and drag events, so those
 * go to where the press began even when the pointer has left. Moves and releases of an id without
 * a recorded press are ignored. Nodes and the focused field are held by weak references, because
 * handlers may destroy them between events.
 */
#include "engine/input_router.h"

#include <cmath>

#include "engine/graphic.h"
#include "engine/input_field.h"
#include "engine/runtime.h"
#include "engine/tree_walk.h"

namespace cutline {

namespace {

// A node counts only if one of its handlers is active and enabled; with a disabled button the
// search goes on to its parents.
template <class Handler>
Node* NearestHandler(Node* from) {
  for (Node* node = from; node; node = node->parent()) {
    for (const auto& component : node->components()) {
      if (dynamic_cast<Handler*>(component.get()) && component->isActiveAndEnabled()) return node;
    }
  }
  return nullptr;
}

// Calls `call(handler)` on every active handler of the kind on the node.
template <class Handler, class Call>
void Send(Runtime& runtime, Node* node, const char* what, Call&& call) {
  if (!node) return;
  // The targets are collected before the first call, since a handler may add or remove components
  // and so upset a loop over the node's own list. Each is checked again just before its call,
  // because an earlier handler may have destroyed or disabled it.
  std::vector<WeakRef<Behaviour>> targets;
  for (const auto& component : node->components()) {
    if (dynamic_cast<Handler*>(component.get())) targets.emplace_back(component.get());
  }
  for (const auto& ref : targets) {
    Behaviour* component = ref.get();
    if (!component || !component->isActiveAndEnabled()) continue;
    // An exception is logged here, so the remaining handlers still get the event.
    try {
      call(*dynamic_cast<Handler*>(component));
    } catch (const std::exception& error) {
      runtime.LogError(std::string(what) + " at " + node->path() + " failed: " + error.what());
    }
  }
}

}  // namespace

InputField* InputRouter::focusedField() const {
  return focused_.get();
}

void InputRouter::SetFocusedField(InputField* field) {
  focused_ = field;
}

bool InputRouter::Reaches(const Node& target, Vec2 position) const {
  for (const Node* hit = Raycast(position); hit; hit = hit->parent()) {
    if (hit == &target) return true;
  }
  return false;
}

Node* InputRouter::Raycast(Vec2 position) const {
  // Each match overwrites the one before, so the walk must go from back to front for the topmost
  // node to win. The returns in the callback end only the visit of one node, not the walk.
  Node* hit = nullptr;
  WalkVisible(
      runtime_,
      [&](Node& node, const WalkState& state) {
        if (!state.blocksRaycasts || !state.worldRect.Contains(position)) return;
        if (state.clip && !state.clip->Contains(position)) return;
        for (const auto& component : node.components()) {
          if (!component->Is(Behaviour::kGraphic)) continue;
          auto* graphic = static_cast<Graphic*>(component.get());
          if (graphic->raycastTarget() && graphic->isActiveAndEnabled()) {
            hit = &node;
            return;
          }
        }
      },
      [](const Rect&) {}, [] {});
  return hit;
}

void InputRouter::Handle(const InputEvent& event) {
  if (auto* pointer = std::get_if<PointerInput>(&event)) {
    switch (pointer->phase) {
      case PointerInput::Phase::Press:
        Press(*pointer);
        break;
      case PointerInput::Phase::Move:
        Move(*pointer);
        break;
      case PointerInput::Phase::Release:
        Release(*pointer);
        break;
    }
  } else if (auto* key = std::get_if<KeyInput>(&event)) {
    if (InputField* field = focused_.get(); field && field->isActiveAndEnabled())
      field->PressKey(key->key);
    onKey.Invoke(key->key);
  } else if (auto* text = std::get_if<TextInput>(&event)) {
    // Text has no other listener: without an active focused field it is dropped.
    if (InputField* field = focused_.get(); field && field->isActiveAndEnabled())
      field->Type(text->text);
  }
}

void InputRouter::Press(const PointerInput& input) {
  Node* target = Raycast(input.position);
  // The focus survives only a press whose click would go to the field's own node. A press on empty
  // space or on another widget clears it before any handler runs.
  if (InputField* field = focused_.get();
      field && (!target || !NearestHandler<PointerClickHandler>(target) ||
                NearestHandler<PointerClickHandler>(target) != &field->node())) {
    focused_.Reset();
  }
  Pointer pointer;
  pointer.pressPosition = pointer.lastPosition = input.position;
  PointerEventData data{input.position, {}, input.position, input.pointerId, false};
  onPress.Invoke(data);
  if (target) {
    pointer.upNode = NearestHandler<PointerUpHandler>(target);
    pointer.clickNode = NearestHandler<PointerClickHandler>(target);
    pointer.dragNode = NearestHandler<DragHandler>(target);
  }
  // Recorded before OnPointerDown is sent, so pointerDown() is already true inside the handlers.
  pointers_[input.pointerId] = pointer;
  if (target) {
    Send<PointerDownHandler>(runtime_, NearestHandler<PointerDownHandler>(target), "OnPointerDown",
                             [&](PointerDownHandler& h) { h.OnPointerDown(data); });
  }
}

void InputRouter::Move(const PointerInput& input) {
  auto it = pointers_.find(input.pointerId);
  if (it == pointers_.end()) return;
  Pointer& pointer = it->second;
  Vec2 delta = input.position - pointer.lastPosition;
  // Updated even below the threshold. Press at x 0, move to 5, then to 9: the first move sends
  // nothing, the second starts the drag with the whole 9 as delta, not 4. A further move to 10
  // sends 1.
  pointer.lastPosition = input.position;
  if (!pointer.dragging) {
    Vec2 moved = input.position - pointer.pressPosition;
    if (std::hypot(moved.x, moved.y) < kDragThreshold) return;
    pointer.dragging = true;
    delta = moved;  // the drag takes along what it moved before it began
  }
  PointerEventData data{input.position, delta, pointer.pressPosition, input.pointerId, true};
  Send<DragHandler>(runtime_, pointer.dragNode.get(), "OnDrag",
                    [&](DragHandler& h) { h.OnDrag(data); });
}

void InputRouter::Release(const PointerInput& input) {
  auto it = pointers_.find(input.pointerId);
  if (it == pointers_.end()) return;
  // A release may come at a place no move reported. Running it as a move first lets it start or
  // finish a drag, so a far release does not count as a click.
  if (input.position != it->second.lastPosition) {
    Move({PointerInput::Phase::Move, input.position, input.pointerId});
  }
  // Copied and erased before the handlers run, so they see the pointer as up.
  Pointer pointer = it->second;
  pointers_.erase(input.pointerId);
  PointerEventData data{input.position, input.position - pointer.lastPosition,
                        pointer.pressPosition, input.pointerId, pointer.dragging};
  Send<PointerUpHandler>(runtime_, pointer.upNode.get(), "OnPointerUp",
                         [&](PointerUpHandler& h) { h.OnPointerUp(data); });
  if (pointer.dragging) {
    Send<EndDragHandler>(runtime_, pointer.dragNode.get(), "OnEndDrag",
                         [&](EndDragHandler& h) { h.OnEndDrag(data); });
    return;
  }
  // Raycast anew, as the pointer may have moved and the up handlers may have changed the tree. The
  // null test on clickNode matters: two nulls would compare equal.
  Node* target = Raycast(input.position);
  Node* clickNode = target ? NearestHandler<PointerClickHandler>(target) : nullptr;
  if (clickNode && clickNode == pointer.clickNode.get()) {
    Send<PointerClickHandler>(runtime_, clickNode, "OnPointerClick",
                              [&](PointerClickHandler& h) { h.OnPointerClick(data); });
  }
}

}  // namespace cutline
