// The cost of one headless frame of a busy screen: 2,000 nodes (pictures
// and labels) with 200 tweens running, through update, layout and the draw
// pass into the null renderer.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/image.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "engine/tween_manager.h"
#include "engine/vertical_layout_group.h"
#include "platform/headless/fixed_advance_font_backend.h"
#include "platform/headless/null_renderer.h"
#include "platform/headless/virtual_clock.h"

namespace cutline {
namespace {

// BuildScreen hangs panels of labels and pictures under one canvas and starts long tweens on some
// of them; BM_HeadlessFrame then runs frame after frame on that tree. The timed loop adds and
// removes no nodes, so its iterations do comparable work.
constexpr int kPanels = 20;
constexpr int kNodesPerPanel = 99;  // + the panels and the canvas: 2,000 nodes
constexpr int kTweens = 200;

void BuildScreen(Runtime& runtime) {
  Node& canvas = runtime.CreateNode("Canvas");
  canvas.rectTransform() = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {1, 1}};
  int tweens = 0;
  for (int p = 0; p < kPanels - 1; ++p) {
    Node& panel = canvas.CreateChild("Panel" + std::to_string(p));
    panel.AddComponent<Image>().SetPicture("panel");
    if (p % 4 == 0) panel.AddComponent<VerticalLayoutGroup>().SetSpacing(2);
    for (int n = 0; n < kNodesPerPanel; ++n) {
      Node& node = panel.CreateChild("Item" + std::to_string(n));
      node.rectTransform().sizeDelta = {120, 24};
      // A third of the items, 33 of 99, are labels. The tweens below go to multiples of 9, which
      // are multiples of 3 as well, so the items they move are all labels.
      if (n % 3 == 0) {
        node.AddComponent<Text>().SetText("Line " + std::to_string(n) + " of a list");
      } else {
        node.AddComponent<Image>().SetPicture("icon");
      }
      // The test n % 9 picks 11 items in a panel (0, 9, up to 90), so 18 panels start 198 tweens
      // and the next one adds the last 2.
      if (tweens < kTweens && n % 9 == 0) {
        // Long enough to run through the whole measurement.
        runtime.tweens().Move(node, {300, 200}, 1.0e6).SetEase(Ease::InOutQuad);
        ++tweens;
      }
    }
  }
  Node& last = canvas.CreateChild("Panel" + std::to_string(kPanels - 1));
  for (int n = 0; n < kNodesPerPanel - 1 && tweens < kTweens; ++n) {
    Node& node = last.CreateChild("Extra" + std::to_string(n));
    node.AddComponent<Image>();
    runtime.tweens().Scale(node, {2, 2}, 1.0e6);
    ++tweens;
  }
}

void BM_HeadlessFrame(benchmark::State& state) {
  // The services hold plain pointers to fonts and renderer, so both are declared before runtime
  // and outlive it.
  FixedAdvanceFontBackend fonts;
  NullRenderer renderer;
  RuntimeServices services;
  services.fonts = &fonts;
  services.renderer = &renderer;
  Runtime runtime(services);
  BuildScreen(runtime);
  // The first frame runs untimed, which keeps its one-off work out of the measure.
  runtime.Frame(VirtualClock::kFrame);
  for (auto _ : state) {
    runtime.Frame(VirtualClock::kFrame);
  }
  state.counters["tweens"] = static_cast<double>(runtime.tweens().playingCount());
  state.counters["draws/frame"] = static_cast<double>(renderer.draws()) / static_cast<double>(renderer.frames());
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cutline

BENCHMARK_MAIN();
