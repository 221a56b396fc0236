// Draw cost of one full game screen with the CPU renderer at the default
// window size (540x960): the background, a portrait, the text box with 100
// characters of CJK text in four lines and 20 item pictures. The steady frame
// reuses every cached texture; the typing frame also sets a new run each
// frame, as the typing text box does while a line appears; the first frame
// includes opening the fonts and rasterising every picture.

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <string_view>

#include "platform/directory_resource_folder.h"
#include "platform/sdl/canvas_mapping.h"
#include "platform/sdl/sdl_font_backend.h"
#include "platform/sdl/sdl_renderer.h"

namespace cutline {
namespace {

constexpr Size kTarget{540, 960};
constexpr float kFontSize = 27.0f;

// 100 characters, every one three bytes of UTF-8, shown as four lines of 25.
constexpr std::string_view kText =
    "昨夜の十時過ぎ、居間の灯りが一度だけ消えたと管理人は言った。けれど停電の記録はどこにも無く、窓"
    "の鍵も内側から掛かったままだった。机の上には冷めた紅茶と、封を切られていない手紙が一通だけ、残"
    "されている。";
constexpr size_t kLineBytes = 25 * 3;
constexpr size_t kLines = 4;

PictureDraw Picture(std::string_view name, Rect destination) {
  PictureDraw draw;
  draw.picture = name;
  draw.destination = destination;
  return draw;
}

class Screen {
 public:
  Screen()
      : folder_(std::filesystem::path(CUTLINE_SOURCE_DIR) / "tests/sdl/fixtures"),
        fonts_(problems_),
        renderer_(SdlRenderer::Offscreen(kTarget, folder_, fonts_, problems_)) {
    fonts_.SetLanguage("jp");
  }

  // The last line shows `typed` characters from character `from` of the
  // text; -1 shows the whole line.
  void Draw(int typed, int from = 75) {
    float height = CanvasHeightFor(kTarget);
    renderer_->BeginFrame(kCanvasWidth, height);
    renderer_->DrawPicture(Picture("bg/night_room", Rect{0, 0, kCanvasWidth, height}));
    renderer_->DrawPicture(Picture("portrait/detective", Rect{140, 320, 360, 640}));
    const char* items[] = {"item/key", "item/letter", "item/teacup", "item/photo", "item/watch"};
    for (int i = 0; i < 20; ++i) {
      float x = 20.0f + 122.0f * static_cast<float>(i % 5);
      float y = 1040.0f - 100.0f * static_cast<float>(i / 5);
      renderer_->DrawPicture(Picture(items[i % 5], Rect{x, y, 90, 90}));
    }
    renderer_->DrawPicture(Picture("ui/textbox", Rect{20, 20, 600, 300}));
    float top = 290.0f;
    for (size_t line = 0; line < kLines; ++line) {
      std::string_view text = kText.substr(line * kLineBytes, kLineBytes);
      if (line + 1 == kLines && typed >= 0) {
        text = kText.substr(static_cast<size_t>(from) * 3, static_cast<size_t>(typed) * 3);
      }
      float baseline = top - fonts_.Ascent(kFontSize);
      renderer_->DrawText({text, Vec2{44, baseline}, kFontSize, Color{0.94f, 0.93f, 0.9f, 1}});
      top -= fonts_.LineHeight(kFontSize);
    }
    renderer_->EndFrame();
  }

 private:
  std::ostringstream problems_;
  DirectoryResourceFolder folder_;
  SdlFontBackend fonts_;
  std::unique_ptr<SdlRenderer> renderer_;
};

void BM_SteadyFrame(benchmark::State& state) {
  Screen screen;
  screen.Draw(-1);
  for (auto _ : state) screen.Draw(-1);
}
BENCHMARK(BM_SteadyFrame)->Unit(benchmark::kMillisecond);

void BM_TypingFrame(benchmark::State& state) {
  Screen screen;
  screen.Draw(-1);
  // 75 starts x 25 lengths: far more runs than the cache keeps, so nearly
  // every frame sets a new one, as a line that types itself out does.
  int frame = 0;
  for (auto _ : state) {
    screen.Draw(frame % 25 + 1, (frame / 25) % 75);
    ++frame;
  }
}
BENCHMARK(BM_TypingFrame)->Unit(benchmark::kMillisecond);

void BM_FirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    Screen screen;
    screen.Draw(-1);
  }
}
BENCHMARK(BM_FirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cutline

BENCHMARK_MAIN();
