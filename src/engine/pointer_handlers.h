#pragma once

#include "platform/geometry.h"

namespace cutline {

class HitArea;

// What a pointer callback learns: canvas positions in layout units (640
// wide, y up).
struct PointerEventData {
  Vec2 position;       // where the pointer is now
  Vec2 delta;          // movement since the last event of this pointer
  Vec2 pressPosition;  // where it went down
  int pointerId = 0;
  bool dragging = false;
};

// A component receives pointer input by also deriving from the interfaces
// below. The input router sends each event to the topmost visible raycast
// target under the pointer and from there to the nearest node (that one or
// an ancestor) with a component that takes that kind of event, so a label
// inside a button lets the button's click through.
class PointerDownHandler {
 public:
  virtual void OnPointerDown(const PointerEventData& event) = 0;

 protected:
  ~PointerDownHandler() = default;
};

// Sent to the component that took the press, wherever the pointer is released.
class PointerUpHandler {
 public:
  virtual void OnPointerUp(const PointerEventData& event) = 0;

 protected:
  ~PointerUpHandler() = default;
};

// Press and release on the same handler, without a drag in between.
class PointerClickHandler {
 public:
  virtual void OnPointerClick(const PointerEventData& event) = 0;

 protected:
  ~PointerClickHandler() = default;
};

// Movement of a pressed pointer once it went past the drag threshold.
class DragHandler {
 public:
  virtual void OnDrag(const PointerEventData& event) = 0;

 protected:
  ~DragHandler() = default;
};

class EndDragHandler {
 public:
  virtual void OnEndDrag(const PointerEventData& event) = 0;

 protected:
  ~EndDragHandler() = default;
};

// Overlaps of hit areas (see HitArea), tested on fixed steps.
class OverlapHandler {
 public:
  virtual void OnOverlapBegin(HitArea& self, HitArea& other) = 0;
  virtual void OnOverlapEnd(HitArea& self, HitArea& other) = 0;

 protected:
  ~OverlapHandler() = default;
};

}  // namespace cutline
