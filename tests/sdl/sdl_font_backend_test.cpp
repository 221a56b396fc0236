/*
 * Checks which font face is found for a language and that the widths measured for layout agree
 * with the pixels drawn. The offscreen rig shares one font backend between measuring and drawing:
 * a language is set on it, a text is drawn at a baseline, and the finished frame is searched for
 * pixels that are not black. Measured lengths are in canvas units, so they are multiplied by the
 * mapping's scale before they are compared with pixels.
 */
#include "platform/sdl/sdl_font_backend.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/sdl/font_locator.h"
#include "sdl_test_support.h"

namespace cutline {
namespace {

using testing::FindInk;
using testing::OffscreenRig;

TEST(LocateFont, FindsTheNotoFaceOfEachLanguage) {
  struct Case {
    const char* family;
    const char* language;
    int index;
  };
  // The four families share one collection file, so only the index tells their faces apart.
  for (const Case& c :
       {Case{"Noto Sans CJK JP", "ja", 0}, Case{"Noto Sans CJK KR", "ko", 1},
        Case{"Noto Sans CJK SC", "zh-cn", 2}, Case{"Noto Sans CJK TC", "zh-tw", 3}}) {
    auto face = LocateFont(c.family, c.language);
    ASSERT_TRUE(face) << c.family;
    EXPECT_TRUE(face->exact) << c.family;
    EXPECT_EQ(std::filesystem::path(face->file).filename(), "NotoSansCJK-Regular.ttc");
    EXPECT_EQ(face->index, c.index) << c.family;
  }
}

TEST(LocateFont, StandsInForAFamilyThatIsNotInstalled) {
  // A missing family still yields a usable face, and the exact flag is what tells the caller it is
  // a substitute.
  auto face = LocateFont("No Such Family Anywhere", "ko");
  ASSERT_TRUE(face);
  EXPECT_FALSE(face->exact);
  EXPECT_FALSE(face->file.empty());
}

// What the layout measures must be what the renderer draws, at the window's
// scale as much as at 1:1.
TEST(SdlFontBackend, MeasuresWhatIsDrawnAtAnyScale) {
  struct Case {
    const char* language;
    const char* text;
  };
  for (Size target : {Size{640, 640}, Size{540, 960}, Size{1080, 1920}}) {
    OffscreenRig rig(target);
    for (const Case& c : {Case{"us", "Who turned off the lamp?"},
                          Case{"kr", "밤의 거실에서 단서를"}, Case{"jp", "鍵はどこにある"}}) {
      rig.fonts.SetLanguage(c.language);
      rig.Begin();
      constexpr float kSize = 28.0f;
      constexpr Vec2 kBaseline{40, 300};
      rig.renderer->DrawText({c.text, kBaseline, kSize, {1, 1, 1, 1}});
      auto ink = FindInk(rig.Finish());
      ASSERT_FALSE(ink.empty()) << c.text;

      float scale = rig.renderer->mapping().scale();
      float width = rig.fonts.MeasureWidth(c.text, kSize) * scale;
      // Canvas heights count upward and frame rows downward: on the 640 by 640 target the baseline
      // at 300 lands on row 340.
      Vec2 start = rig.renderer->mapping().ToPixels(kBaseline);
      std::string what = std::string(c.text) + " at " + std::to_string(target.width);
      // Glyphs sit inside their advances, up to a pixel of side bearing.
      EXPECT_GE(ink.left, std::floor(start.x) - 1) << what;
      EXPECT_LE(ink.right, std::ceil(start.x + width) + 1) << what;
      // The two bounds above would also hold for a width measured far too large, so the ink has to
      // fill more than 85 percent of it.
      EXPECT_GT(static_cast<float>(ink.right - ink.left), width * 0.85f) << what;
      // Ink stands on the baseline, within the ascent.
      float ascent = rig.fonts.Ascent(kSize) * scale;
      EXPECT_GE(ink.top, std::floor(start.y - ascent) - 1) << what;
      EXPECT_LT(ink.top, start.y) << what;
      EXPECT_GT(rig.fonts.LineHeight(kSize), rig.fonts.Ascent(kSize));
    }
    EXPECT_EQ(rig.problems.str(), "");
  }
}

TEST(SdlFontBackend, LayoutWidthsHardlyChangeWithTheWindow) {
  SdlFontBackend fonts;
  fonts.SetLanguage("cn");
  const char* text = "他昨晚在哪里？这封信是谁写的";
  fonts.SetPixelScale(1.0f);
  float atOne = fonts.MeasureWidth(text, 24);
  // Widths stay in layout units whatever the pixel scale: at 2.0 the result does not double but
  // stays within 4 percent of the one at 1.0.
  for (float scale : {0.5f, 0.84375f, 2.0f, 3.0f}) {
    fonts.SetPixelScale(scale);
    EXPECT_NEAR(fonts.MeasureWidth(text, 24), atOne, atOne * 0.04f) << scale;
  }
  // Empty text and sizes of zero or below measure exactly zero.
  EXPECT_EQ(fonts.MeasureWidth("", 24), 0.0f);
  EXPECT_EQ(fonts.MeasureWidth(text, 0), 0.0f);
  EXPECT_EQ(fonts.MeasureWidth(text, -3), 0.0f);
}

// Han characters shared by the languages take the regional shape of the
// language's face: 直 differs between the Japanese and Chinese faces.
TEST(SdlFontBackend, EachLanguageDrawsWithItsOwnFace) {
  OffscreenRig rig;
  // Text, place and size are the same in each call, so two frames can differ only through the
  // language.
  auto draw = [&](const char* language) {
    rig.fonts.SetLanguage(language);
    rig.Begin();
    rig.renderer->DrawText({"直骨", Vec2{40, 300}, 64, {1, 1, 1, 1}});
    return rig.Finish().pixels;
  };
  auto japanese = draw("jp");
  auto simplified = draw("cn");
  EXPECT_TRUE(japanese != simplified);
  EXPECT_TRUE(simplified != draw("tw"));
  // Unknown codes read as English, which uses the Japanese face.
  EXPECT_TRUE(draw("de") == japanese);
}

TEST(SdlFontBackend, InvalidTextIsMeasuredAndDrawnWithoutHarm) {
  OffscreenRig rig;
  // The bytes ff and fe never occur in UTF-8, and c3 opens a two-byte character that the space
  // after it does not complete.
  std::string broken = "ok \xff\xfe\xc3 end";
  EXPECT_GT(rig.fonts.MeasureWidth(broken, 20), 0.0f);
  rig.Begin();
  rig.renderer->DrawText({broken, Vec2{10, 100}, 20, {1, 1, 1, 1}});
  EXPECT_FALSE(FindInk(rig.Finish()).empty());
}

}  // namespace
}  // namespace cutline
