#pragma once

#include "platform/renderer.h"

namespace cutline {

// Draws nothing; counts what it was asked to draw, so a headless run still
// walks the whole draw pass.
class NullRenderer final : public Renderer {
 public:
  void BeginFrame(float, float) override { ++frames_; }
  void DrawPicture(const PictureDraw&) override { ++draws_; }
  void DrawRect(const Rect&, const Color&) override { ++draws_; }
  void DrawText(const TextDraw&) override { ++draws_; }
  void PushClip(const Rect&) override { ++clipDepth_; }
  void PopClip() override { --clipDepth_; }
  void EndFrame() override {}

  long frames() const { return frames_; }
  long draws() const { return draws_; }
  int clipDepth() const { return clipDepth_; }

 private:
  long frames_ = 0;
  long draws_ = 0;
  int clipDepth_ = 0;
};

}  // namespace cutline
