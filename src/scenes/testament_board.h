#pragma once

#include <functional>

#include "engine/graphic.h"
#include "engine/pointer_handlers.h"

namespace cutline {

class TestamentTexture;

// The image widget that shows the testament sheet's drawable picture over
// its rectangle and takes the finger's strokes on it.
class TestamentBoard : public Graphic, public DragHandler, public EndDragHandler {
 public:
  TestamentBoard() : Graphic(true) {}

  // The picture shown (none: the board draws nothing); it must outlive the
  // board or be replaced first.
  void SetTexture(const TestamentTexture* texture) { texture_ = texture; }

  std::function<void(const PointerEventData&)> onDrag = [](const PointerEventData&) {};
  std::function<void(const PointerEventData&)> onEndDrag = [](const PointerEventData&) {};

  void OnDrag(const PointerEventData& event) override { onDrag(event); }
  void OnEndDrag(const PointerEventData& event) override { onEndDrag(event); }
  void Draw(const DrawContext& context) override;

 private:
  const TestamentTexture* texture_ = nullptr;
};

}  // namespace cutline
