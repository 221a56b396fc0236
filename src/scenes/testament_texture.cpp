/*
 * Keeps an RGBA picture as four bytes per pixel and converts to and from float colours. Writes
 * change the bytes at once, while Apply gives the picture a new revision number to mark the
 * change.
 */
#include "scenes/testament_texture.h"

#include <algorithm>
#include <cmath>

namespace cutline {

namespace {

// Every picture of the run gets a name of its own, never used again.
std::uint64_t nextId = 1;

std::uint8_t ToByte(float component) {
  // Clamping first keeps the result within a byte: 0.97 becomes 247, which reads back as about
  // 0.9686.
  return static_cast<std::uint8_t>(std::lround(std::clamp(component, 0.0f, 1.0f) * 255.0f));
}

float ToComponent(std::uint8_t byte) {
  return static_cast<float>(byte) / 255.0f;
}

}  // namespace

// Negative sides become 0. size_ must stay declared before pixels_, whose length is computed from
// it.
TestamentTexture::TestamentTexture(int width, int height)
    : size_{std::max(width, 0), std::max(height, 0)},
      pixels_(static_cast<size_t>(size_.width) * static_cast<size_t>(size_.height) * 4, 0),
      id_(nextId++) {}

void TestamentTexture::SetPixel(int x, int y, const Color& color) {
  if (!Contains(x, y)) return;
  std::uint8_t* pixel = &pixels_[Offset(x, y)];
  pixel[0] = ToByte(color.r);
  pixel[1] = ToByte(color.g);
  pixel[2] = ToByte(color.b);
  pixel[3] = ToByte(color.a);
}

Color TestamentTexture::GetPixel(int x, int y) const {
  if (!Contains(x, y)) return {0, 0, 0, 0};
  const std::uint8_t* pixel = &pixels_[Offset(x, y)];
  return {ToComponent(pixel[0]), ToComponent(pixel[1]), ToComponent(pixel[2]),
          ToComponent(pixel[3])};
}

void TestamentTexture::Fill(const Color& color) {
  for (int y = 0; y < size_.height; ++y) {
    for (int x = 0; x < size_.width; ++x) SetPixel(x, y, color);
  }
}

void TestamentTexture::Apply() {
  // Drawn from the same counter as the ids, so revisions of different pictures never coincide
  // either.
  revision_ = nextId++;
}

}  // namespace cutline
