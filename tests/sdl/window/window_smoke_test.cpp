// The game window on a real (or virtual) display: it opens at its portrait
// size, draws a second of frames with pictures and text, takes input and
// closes.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "platform/sdl/sdl_window.h"
#include "sdl_test_support.h"

namespace cutline {
namespace {

// A variable that is set but empty counts as a display too, and a display that is named here may
// still refuse to open.
bool HasDisplay() {
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

// The frame number changes what is drawn: the portrait is grey in the second 30 of each 60 frames,
// the key turns by 6 degrees a frame and so goes round in 60, and the language switches on each
// frame.
void DrawFrame(SdlRenderer& renderer, SdlFontBackend& fonts, Size screen, int frame) {
  float height = CanvasHeightFor(screen);
  renderer.BeginFrame(kCanvasWidth, height);
  renderer.DrawPicture(testing::Picture("bg/night_room", Rect{0, 0, kCanvasWidth, height}));
  renderer.DrawPicture(
      testing::Picture("portrait/detective", Rect{140, 300, 360, 640}, {}, frame % 60 >= 30));
  renderer.DrawPicture(testing::Picture("item/key", Rect{40, 1000, 96, 96}, {}, false,
                                        static_cast<float>(frame * 6)));
  fonts.SetLanguage(frame % 2 == 0 ? "kr" : "us");
  renderer.DrawText({frame % 2 == 0 ? "밤이 깊었다" : "The night is deep",
                     Vec2{60, 120},
                     28,
                     {0.95f, 0.85f, 0.7f, 1}});
  renderer.EndFrame();
}

TEST(SdlWindowSmoke, OpensDrawsASecondOfFramesAndCloses) {
  if (!HasDisplay()) GTEST_SKIP() << "no display and no xvfb-run: the window cannot open";
  DirectoryResourceFolder folder(testing::FixtureFolder());
  std::ostringstream problems;
  SdlFontBackend fonts(problems);
  // The first round leaves the choice of driver open and the second forces software. Window and
  // renderer live for one round, so the first window closes before the second opens, and the
  // renderer, declared later, is destroyed before its window.
  for (bool software : {false, true}) {
    SdlWindowConfig config;
    config.title = "cutline smoke test";
    config.forceSoftwareRenderer = software;
    SdlWindow window(config);
    auto renderer = SdlRenderer::ForWindow(window, folder, fonts, problems);
    ASSERT_FALSE(renderer->driverName().empty());
    if (software) {
      EXPECT_EQ(renderer->driverName(), "software");
    }

    Size screen = window.ScreenSize();
    EXPECT_EQ(screen, CanvasScreenArea(window.PixelSize()));
    EXPECT_GT(screen.width, 0);
    auto start = std::chrono::steady_clock::now();
    int frames = 0;
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(1)) {
      InputEvent event;
      // The queue is emptied before each frame and the events are dropped; a window that never
      // takes its events may be treated as hanging by the desktop.
      while (window.Poll(event)) {
      }
      // The size is asked for again on each frame, since the desktop may resize the window while
      // it is open.
      DrawFrame(*renderer, fonts, window.ScreenSize(), frames++);
    }
    EXPECT_GE(frames, 10) << renderer->driverName();
    std::cout << renderer->driverName() << (renderer->vsync() ? " (vsync): " : ": ") << frames
              << " frames in a second\n";
    // Two toggles go to fullscreen and back, so the window has to end as it began.
    window.ToggleFullscreen();
    window.ToggleFullscreen();
    EXPECT_FALSE(window.fullscreen());
  }
  EXPECT_EQ(problems.str(), "");
}

}  // namespace
}  // namespace cutline
