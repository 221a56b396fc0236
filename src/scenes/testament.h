#pragma once

#include <cstdint>
#include <memory>

#include "engine/weak_ref.h"
#include "platform/geometry.h"
#include "scenes/prop_close_up.h"

namespace cutline {

class TestamentBoard;
class TestamentTexture;
struct PointerEventData;

// The testament sheet: a blank page the player rubs over with a finger, as
// with a pencil over an imprint. Once enough of its middle is dark it tells
// the story what the imprint says. The drawing stays while it is closed.
class Testament : public PropCloseUp {
 public:
  static constexpr int kWidth = 612;
  static constexpr int kHeight = 865;
  // Board pixels per world unit; the board's centre is the world's origin.
  static constexpr float kPixelsPerUnit = 120.0f;
  static constexpr int kDotsPerStroke = 120;
  static constexpr float kStrokeRadius = 40.0f;
  // Dark pixels the middle needs before the imprint can be read.
  static constexpr int kReadableDarkPixels = 20000;
  static constexpr int32_t kReadImprintItem = 267;

  Testament();
  ~Testament() override;

  // The board pixel under a point of the canvas.
  Vec2 BoardPixel(Vec2 canvasPosition) const;
  // Darkens the board around board pixel (x, y).
  void Draw(int x, int y);
  // The black pixels in the middle of the sheet: from 0.3 to 0.7 of each
  // side, upper ends left out (columns 183-427, rows 259-604).
  int CountCentreBlackPixels() const;

  void OnBoardDrag(const PointerEventData& event);
  void OnBoardEndDrag(const PointerEventData& event);

  const TestamentTexture& GetTexture() const { return *texture; }

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<TestamentTexture> texture;
  WeakRef<TestamentBoard> board;
};

}  // namespace cutline
