#pragma once

namespace cutline {

class Renderer;
class Runtime;

// Draws one frame: every visible graphic back to front, clipped to the
// scroll views it lies in.
class DrawPass {
 public:
  DrawPass(Runtime& runtime, Renderer& renderer) : runtime_(runtime), renderer_(renderer) {}
  void Draw();

 private:
  Runtime& runtime_;
  Renderer& renderer_;
};

}  // namespace cutline
