#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/geometry.h"

namespace cutline {

// The drawable picture of the testament sheet: a fixed grid of pixels the
// game sets and reads, shown through the renderer's painted pictures. Row 0
// is the bottom row. Changes show once applied.
class TestamentTexture {
 public:
  TestamentTexture(int width, int height);

  int width() const { return size_.width; }
  int height() const { return size_.height; }
  Size size() const { return size_; }

  // Pixels outside the picture are ignored (set) or transparent (get).
  void SetPixel(int x, int y, const Color& color);
  Color GetPixel(int x, int y) const;
  void Fill(const Color& color);
  // Makes the changes so far the ones drawn.
  void Apply();

  const std::uint8_t* pixels() const { return pixels_.data(); }
  std::uint64_t id() const { return id_; }
  std::uint64_t revision() const { return revision_; }

 private:
  bool Contains(int x, int y) const {
    return x >= 0 && y >= 0 && x < size_.width && y < size_.height;
  }
  std::size_t Offset(int x, int y) const {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(size_.width) +
            static_cast<std::size_t>(x)) *
           4;
  }

  Size size_;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t id_;
  std::uint64_t revision_ = 0;
};

}  // namespace cutline
