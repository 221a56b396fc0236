#include "platform/sdl/canvas_mapping.h"

#include <gtest/gtest.h>

namespace cutline {
namespace {

void ExpectNear(const PixelRect& actual, const PixelRect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

TEST(CanvasMapping, FillsAScreenOfTheSameShape) {
  CanvasMapping mapping(640, CanvasHeightFor({540, 960}), {540, 960});
  EXPECT_FLOAT_EQ(mapping.scale(), 540.0f / 640.0f);
  ExpectNear(mapping.canvasPixels(), PixelRect{0, 0, 540, 960});
  // y up on the canvas, down in pixels.
  ExpectNear(mapping.ToPixels(Rect{0, 0, 640, 100}), PixelRect{0, 960 - 84.375f, 540, 84.375f});
}

TEST(CanvasMapping, LetterboxesAndPillarboxesOtherShapes) {
  // A square canvas on a tall screen: bars above and below.
  CanvasMapping tall(640, 640, {540, 960});
  ExpectNear(tall.canvasPixels(), PixelRect{0, 210, 540, 540});
  // A tall canvas on a wide screen: bars left and right.
  CanvasMapping wide(640, 1280, {1000, 1000});
  ExpectNear(wide.canvasPixels(), PixelRect{250, 0, 500, 1000});
}

TEST(CanvasMapping, PixelsMapBackToTheCanvasPointTheyShow) {
  CanvasMapping mapping(640, 1280, {1000, 1000});
  for (Vec2 point : {Vec2{0, 0}, Vec2{640, 1280}, Vec2{123.5f, 987.25f}}) {
    Vec2 back = mapping.ToCanvas(mapping.ToPixels(point));
    EXPECT_NEAR(back.x, point.x, 1e-3f);
    EXPECT_NEAR(back.y, point.y, 1e-3f);
  }
  // A click on the left bar lands left of the canvas.
  EXPECT_LT(mapping.ToCanvas(Vec2{100, 500}).x, 0.0f);
}

TEST(CanvasMapping, EmptyOutputsDrawNothingAndMapNowhere) {
  CanvasMapping minimised(640, 1138, {0, 0});
  EXPECT_EQ(minimised.scale(), 0.0f);
  EXPECT_EQ(minimised.ToCanvas(Vec2{10, 10}), (Vec2{0, 0}));
  EXPECT_EQ(CanvasMapping(0, 0, {540, 960}).scale(), 0.0f);
}

TEST(CanvasScreenArea, KeepsPortraitShapesAndBoundsTheOthers) {
  struct Case {
    Size window;
    Size area;
  };
  for (const Case& c : {
           Case{{540, 960}, {540, 960}},     // 9:16 is used whole
           Case{{600, 800}, {600, 800}},     // 3:4, the widest kept
           Case{{1920, 1080}, {810, 1080}},  // landscape: a 3:4 column
           Case{{900, 900}, {675, 900}},     // square: a 3:4 column
           Case{{400, 1400}, {400, 933}},    // taller than 9:21: a 9:21 band
           Case{{0, 0}, {1, 1}},             // minimised
       }) {
    EXPECT_EQ(CanvasScreenArea(c.window), c.area) << c.window.width << "x" << c.window.height;
  }
  EXPECT_FLOAT_EQ(CanvasHeightFor({540, 960}), 640.0f * 960.0f / 540.0f);
}

}  // namespace
}  // namespace cutline
