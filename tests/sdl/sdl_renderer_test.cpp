/*
 * Draws rectangles and pictures into an offscreen frame and compares chosen pixels with the
 * colours expected. A frame runs from Begin through the draw calls to Finish, which ends it and
 * reads the pixels back. Canvas points count from the bottom-left and go through PixelAt, while
 * tests that call At directly give columns and rows counted from the top. A picture that cannot be
 * loaded does not stop a frame; it is told in the rig's problem stream, which the tests read
 * afterwards.
 */
#include "platform/sdl/sdl_renderer.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "sdl_test_support.h"

namespace cutline {
namespace {

using testing::Blue;
using testing::Green;
using testing::OffscreenRig;
using testing::Picture;
using testing::PixelAt;
using testing::Red;

// test/quadrants.png: red top-left, green top-right, blue bottom-left, white
// bottom-right.
constexpr std::string_view kQuadrants = "test/quadrants";
// The box spans 100 to 300 both ways, so the centres of its quarters lie at 150 and 250, with the
// larger y on top.
constexpr Rect kBox{100, 100, 200, 200};
constexpr Vec2 kTopLeft{150, 250};
constexpr Vec2 kTopRight{250, 250};
constexpr Vec2 kBottomLeft{150, 150};

struct Rgb {
  int r, g, b;
};

// The tolerance of 2 levels takes in rounding: half of 255 is 127.5, which the cases give as 128.
// Alpha is not compared.
void ExpectColour(std::uint32_t pixel, Rgb expected, const char* what) {
  EXPECT_NEAR(Red(pixel), expected.r, 2) << what;
  EXPECT_NEAR(Green(pixel), expected.g, 2) << what;
  EXPECT_NEAR(Blue(pixel), expected.b, 2) << what;
}

TEST(SdlRenderer, TintsGreysAndCutsPictures) {
  OffscreenRig rig;
  struct Case {
    const char* what;
    PictureDraw draw;
    Vec2 probe;
    Rgb expected;
  };
  // Grey weighs the channels by brightness: full red gives about 0.3 of 255, or 77, and full green
  // about 150, which a half tint takes to 75. An empty tint leaves the colours alone. The lower
  // half of the source is stretched over the whole box, so blue reaches the top-left probe. The
  // turn is about the box's centre, 200, 200, and takes the point 150, 250 to 150, 150.
  const Case cases[] = {
      {"plain", Picture(kQuadrants, kBox), kTopLeft, {255, 0, 0}},
      {"tinted", Picture(kQuadrants, kBox, {0.5f, 1, 1, 1}), kTopLeft, {128, 0, 0}},
      {"half transparent over black",
       Picture(kQuadrants, kBox, {1, 1, 1, 0.5f}),
       kTopRight,
       {0, 128, 0}},
      {"grey", Picture(kQuadrants, kBox, {}, true), kTopLeft, {77, 77, 77}},
      {"grey and tinted",
       Picture(kQuadrants, kBox, {0.5f, 0.5f, 0.5f, 1}, true),
       kTopRight,
       {75, 75, 75}},
      // The source counts from the bottom: its lower half is blue and white.
      {"bottom half",
       Picture(kQuadrants, kBox, {}, false, 0, {0, 0, 1, 0.5f}),
       kTopLeft,
       {0, 0, 255}},
      // A quarter turn counter-clockwise brings the top-left corner down.
      {"turned", Picture(kQuadrants, kBox, {}, false, 90), kBottomLeft, {255, 0, 0}},
  };
  for (const Case& c : cases) {
    // Each case needs a fresh frame: the half transparent one is expected over black, not over the
    // picture drawn before it.
    rig.Begin();
    rig.renderer->DrawPicture(c.draw);
    FrameImage frame = rig.Finish();
    ExpectColour(PixelAt(frame, rig.renderer->mapping(), c.probe), c.expected, c.what);
  }
  EXPECT_EQ(rig.problems.str(), "");
}

TEST(SdlRenderer, ColourAndGreyCopiesOfOnePictureLiveSideBySide) {
  OffscreenRig rig;
  rig.Begin();
  // The grey copy is drawn first, so a texture remembered by name alone would come back grey for
  // the colour draw.
  rig.renderer->DrawPicture(Picture(kQuadrants, kBox, {}, true));
  rig.renderer->DrawPicture(Picture(kQuadrants, Rect{400, 100, 200, 200}));
  FrameImage frame = rig.Finish();
  ExpectColour(PixelAt(frame, rig.renderer->mapping(), kTopLeft), {77, 77, 77}, "grey copy");
  ExpectColour(PixelAt(frame, rig.renderer->mapping(), Vec2{450, 250}), {255, 0, 0}, "colour");
}

TEST(SdlRenderer, ClipsNestAndUnwind) {
  OffscreenRig rig;
  const CanvasMapping& mapping = rig.renderer->mapping();
  rig.Begin();
  rig.renderer->PushClip(Rect{0, 0, 320, 640});
  rig.renderer->PushClip(Rect{0, 0, 640, 320});  // only the lower-left quarter is left
  rig.renderer->DrawRect(Rect{0, 0, 640, 640}, {1, 0, 0, 1});
  rig.renderer->PopClip();
  rig.renderer->DrawRect(Rect{0, 400, 640, 240}, {0, 1, 0, 1});  // the left half again
  rig.renderer->PopClip();
  rig.renderer->PopClip();  // one too many: ignored
  rig.renderer->DrawRect(Rect{600, 0, 40, 40}, {0, 0, 1, 1});
  FrameImage frame = rig.Finish();
  ExpectColour(PixelAt(frame, mapping, {100, 100}), {255, 0, 0}, "inside both clips");
  ExpectColour(PixelAt(frame, mapping, {400, 100}), {0, 0, 0}, "outside the first clip");
  ExpectColour(PixelAt(frame, mapping, {100, 500}), {0, 255, 0}, "after the inner pop");
  ExpectColour(PixelAt(frame, mapping, {400, 500}), {0, 0, 0}, "still inside the outer clip");
  ExpectColour(PixelAt(frame, mapping, {620, 20}), {0, 0, 255}, "after every pop");
}

TEST(SdlRenderer, DrawsNothingOnTheBars) {
  OffscreenRig rig(Size{540, 960});
  // Begin would fit the canvas to the target and leave no bars. Here the square is scaled to 540
  // by 540 pixels, which leaves 210 rows above and 210 below, so rows 100 and 900 are on the bars
  // and row 480 is on the canvas.
  rig.renderer->BeginFrame(640, 640);  // a square canvas on a tall target
  rig.renderer->DrawRect(Rect{-1000, -1000, 3000, 3000}, {1, 1, 1, 1});
  FrameImage frame = rig.Finish();
  // The mask drops the alpha byte, so only the colour is compared.
  EXPECT_EQ(frame.At(270, 100) & 0xFFFFFF, 0u);
  EXPECT_EQ(frame.At(270, 900) & 0xFFFFFF, 0u);
  EXPECT_EQ(frame.At(270, 480) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(SdlRenderer, MissingAndBrokenPicturesBecomeLabelledBoxesToldOnce) {
  OffscreenRig rig;
  for (int frame = 0; frame < 3; ++frame) {
    rig.Begin();
    rig.renderer->DrawPicture(Picture("item/nowhere", kBox));
    rig.renderer->DrawPicture(Picture("test/broken", Rect{400, 100, 200, 200}));
    rig.Finish();
  }
  // The last frame can still be read after Finish, as no new one has begun.
  FrameImage frame = rig.renderer->ReadFrame();
  std::string told = rig.problems.str();
  // The first and last positions are equal if the message was written once or not at all; the next
  // check rules out the second.
  EXPECT_EQ(told.find("picture \"item/nowhere\" not found"),
            told.rfind("picture \"item/nowhere\" not found"))
      << told;
  EXPECT_NE(told.find("picture \"item/nowhere\" not found"), std::string::npos) << told;
  EXPECT_NE(told.find("cannot decode picture \"test/broken\""), std::string::npos) << told;

  // The box is filled, and its label leaves bright ink in the top-left.
  std::uint32_t fill = PixelAt(frame, rig.renderer->mapping(), {200, 150});
  EXPECT_GT(Red(fill), 40);
  EXPECT_GT(Blue(fill), 40);
  int bright = 0;
  // The box's top edge, at canvas height 300, is row 340 of the 640, so these rows and columns lie
  // just inside its top-left corner.
  for (int y = 345; y < 370; ++y) {
    for (int x = 105; x < 260; ++x) bright += Green(frame.At(x, y)) > 200 ? 1 : 0;
  }
  EXPECT_GT(bright, 20) << "no label in the placeholder";
}

// Counts the pixels of row `y` that are neither black nor white: the width of
// a hard edge after scaling.
int BlurredPixels(const FrameImage& frame, int y, int x0, int x1) {
  int blurred = 0;
  for (int x = x0; x < x1; ++x) {
    // Red alone stands for brightness, since the channels are equal between black and white.
    // Values up to 16 or from 240 count as plain black or white.
    int value = Red(frame.At(x, y));
    blurred += value > 16 && value < 240 ? 1 : 0;
  }
  return blurred;
}

TEST(SdlRenderer, SvgArtStaysCrispWhenDrawnLarger) {
  OffscreenRig rig;
  // test/edge.svg is 16 units: black on the left half, white on the right.
  rig.Begin();
  // The small draw comes first, so that a raster made for 16 units already exists; using it again
  // for the large draw would blur the edge.
  rig.renderer->DrawPicture(Picture("test/edge", Rect{0, 0, 16, 16}));
  rig.Finish();
  rig.Begin();
  rig.renderer->DrawPicture(Picture("test/edge", Rect{0, 0, 640, 640}));
  FrameImage frame = rig.Finish();
  // Scaled up from a 16-pixel raster the edge would spread over ~40 pixels.
  EXPECT_LE(BlurredPixels(frame, 320, 0, 640), 2);
  EXPECT_EQ(Red(frame.At(100, 320)), 0);
  EXPECT_EQ(Red(frame.At(540, 320)), 255);
}

TEST(SdlRenderer, SavesFramesAsPng) {
  OffscreenRig rig;
  auto folder =
      std::filesystem::temp_directory_path() /
      ("cutline-frames-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::create_directories(folder);

  rig.Begin();
  rig.renderer->DrawPicture(Picture(kQuadrants, kBox));
  // The capture is asked for while the frame is open, and its file and message are looked for
  // after Finish. SavePng is called with no frame open and saves the same picture.
  rig.renderer->CaptureFrame(folder / "captured.png");
  FrameImage drawn = rig.Finish();
  EXPECT_NE(rig.problems.str().find("screenshot saved to"), std::string::npos)
      << rig.problems.str();
  // An empty text means success; otherwise the text tells what failed.
  EXPECT_EQ(rig.renderer->SavePng(folder / "saved.png"), "");

  for (const char* name : {"captured.png", "saved.png"}) {
    std::string error;
    auto loaded = LoadPng(folder / name, error);
    ASSERT_TRUE(loaded) << error;
    EXPECT_EQ(loaded->size, drawn.size);
    EXPECT_EQ(loaded->pixels, drawn.pixels) << name;
  }
  // A missing parent folder is reported as an error.
  EXPECT_NE(rig.renderer->SavePng(folder / "no-such-folder" / "x.png"), "");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace cutline
