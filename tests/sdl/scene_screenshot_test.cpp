// The reference frame of the front end: a night scene drawn with the CPU
// renderer at the default window size (540x960), compared with
// tests/sdl/reference/night_scene.png.
//
// After an intended change of the drawing, look at the new frame and make it
// the reference with
//   CUTLINE_UPDATE_REFERENCE=1 build/sdl/tests/sdl/sdl_tests --gtest_filter='SceneScreenshot.*'
// A failing run leaves the frame it drew in the build folder for comparison.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "sdl_test_support.h"

namespace cutline {
namespace {

using testing::Blue;
using testing::Green;
using testing::OffscreenRig;
using testing::Picture;
using testing::Red;

struct Run {
  const char* text;
  Color color;
};

struct Line {
  const char* language;
  std::vector<Run> runs;
};

constexpr Color kWhite{0.94f, 0.93f, 0.90f, 1};
constexpr Color kGold{0.93f, 0.76f, 0.45f, 1};
constexpr Color kMoon{0.70f, 0.80f, 1.00f, 1};
constexpr Color kEmber{0.95f, 0.52f, 0.42f, 1};

// Rich text as the text layout hands it over: one coloured run after another.
void DrawLines(SdlRenderer& renderer, SdlFontBackend& fonts, const std::vector<Line>& lines,
               Vec2 topLeft, float fontSize) {
  float top = topLeft.y;
  for (const Line& line : lines) {
    fonts.SetLanguage(line.language);
    float x = topLeft.x;
    float baseline = top - fonts.Ascent(fontSize);
    for (const Run& run : line.runs) {
      renderer.DrawText({run.text, Vec2{x, baseline}, fontSize, run.color});
      x += fonts.MeasureWidth(run.text, fontSize);
    }
    top -= fonts.LineHeight(fontSize);
  }
}

void DrawNightScene(SdlRenderer& renderer, SdlFontBackend& fonts, float height) {
  renderer.BeginFrame(kCanvasWidth, height);
  renderer.DrawPicture(Picture("bg/night_room", Rect{0, 0, kCanvasWidth, height}));
  renderer.DrawPicture(Picture("ui/lamp_glow", Rect{330, 600, 280, 280}, {1, 1, 1, 0.9f}));

  // The same portrait as drawn, in grey, and tinted by moonlight.
  const Rect portraits[] = {{10, 340, 200, 356}, {220, 340, 200, 356}, {430, 340, 200, 356}};
  renderer.DrawPicture(Picture("portrait/detective", portraits[0]));
  renderer.DrawPicture(Picture("portrait/detective", portraits[1], {}, true));
  renderer.DrawPicture(Picture("portrait/detective", portraits[2], {0.55f, 0.68f, 1.0f, 1.0f}));

  const char* items[] = {"item/key", "item/letter", "item/teacup", "item/photo", "item/watch"};
  for (int i = 0; i < 5; ++i) {
    float turn = i == 0 ? 25.0f : 0.0f;
    renderer.DrawPicture(Picture(
        items[i], Rect{30.0f + 118.0f * static_cast<float>(i), 990, 96, 96}, {}, false, turn));
  }
  renderer.DrawPicture(Picture("item/lens", Rect{500, 870, 110, 90}));  // not in the folder

  renderer.DrawPicture(Picture("ui/textbox", Rect{20, 20, 600, 300}));
  renderer.PushClip(Rect{40, 36, 560, 268});
  DrawLines(renderer, fonts,
            {
                {"kr", {{"지우  ", kGold}, {"밤의 거실에서 단서를 찾았다.", kWhite}}},
                {"jp", {{"「鍵はどこにある？」", kMoon}}},
                {"cn", {{"他昨晚在哪里？", kWhite}, {"直骨", kGold}}},
                {"tw", {{"這封信是誰寫的？", kEmber}, {"直骨", kGold}}},
                {"us", {{"Who ", kWhite}, {"turned off", kEmber}, {" the lamp?", kWhite}}},
            },
            Vec2{52, 296}, 27);
  renderer.PopClip();
  renderer.EndFrame();
}

std::filesystem::path ReferencePath() {
  return std::filesystem::path(CUTLINE_SOURCE_DIR) / "tests/sdl/reference/night_scene.png";
}

TEST(SceneScreenshot, MatchesTheReferenceFrame) {
  OffscreenRig rig(Size{540, 960});
  DrawNightScene(*rig.renderer, rig.fonts, CanvasHeightFor(rig.size));
  FrameImage frame = rig.renderer->ReadFrame();
  // Only the missing lens is told.
  EXPECT_NE(rig.problems.str().find("picture \"item/lens\" not found"), std::string::npos);
  EXPECT_EQ(rig.problems.str().find("font"), std::string::npos) << rig.problems.str();

  if (std::getenv("CUTLINE_UPDATE_REFERENCE")) {
    ASSERT_EQ(SavePng(frame, ReferencePath()), "");
    GTEST_SKIP() << "reference written to " << ReferencePath();
  }
  std::string error;
  auto reference = LoadPng(ReferencePath(), error);
  ASSERT_TRUE(reference) << error;
  ASSERT_EQ(reference->size, frame.size);

  // Glyph edges may shift by a shade between FreeType releases; anything
  // beyond a few pixels of that is a real change.
  constexpr int kShade = 24;
  constexpr size_t kAllowedOff = 200;
  size_t off = 0;
  for (size_t i = 0; i < frame.pixels.size(); ++i) {
    std::uint32_t a = frame.pixels[i];
    std::uint32_t b = reference->pixels[i];
    if (std::abs(Red(a) - Red(b)) > kShade || std::abs(Green(a) - Green(b)) > kShade ||
        std::abs(Blue(a) - Blue(b)) > kShade) {
      ++off;
    }
  }
  if (off > kAllowedOff) {
    auto actual = std::filesystem::path(CUTLINE_BINARY_DIR) / "night_scene_actual.png";
    SavePng(frame, actual);
    FAIL() << off << " pixels differ from " << ReferencePath() << "; this run drew " << actual;
  }
}

}  // namespace
}  // namespace cutline
