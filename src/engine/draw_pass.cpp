/*
 * Renders one frame by walking the runtime's visible tree between BeginFrame and EndFrame; the
 * walk's callbacks draw each node's active graphics and push or pop clips.
 */
#include "engine/draw_pass.h"

#include "engine/graphic.h"
#include "engine/tree_walk.h"
#include "platform/renderer.h"

namespace cutline {

void DrawPass::Draw() {
  Vec2 canvas = runtime_.canvasSize();
  renderer_.BeginFrame(canvas.x, canvas.y);
  WalkVisible(
      runtime_,
      [&](Node& node, const WalkState& state) {
        for (const auto& component : node.components()) {
          if (!component->Is(Behaviour::kGraphic) || !component->isActiveAndEnabled()) continue;
          auto* graphic = static_cast<Graphic*>(component.get());
          // The catch surrounds a single graphic, so when one fails the walk goes on and still
          // reaches EndFrame.
          try {
            graphic->Draw({renderer_, state.world, state.worldRect, state.alpha});
          } catch (const std::exception& error) {
            runtime_.LogError("drawing " + node.path() + " failed: " + error.what());
          }
        }
      },
      [&](const Rect& clip) { renderer_.PushClip(clip); }, [&] { renderer_.PopClip(); });
  renderer_.EndFrame();
}

}  // namespace cutline
