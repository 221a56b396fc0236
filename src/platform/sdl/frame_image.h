#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace cutline {

// The pixels of one drawn frame (or of a PNG file), row by row from the top,
// each 0xAARRGGBB. What screenshots are made of, and what tests compare.
struct FrameImage {
  Size size;
  std::vector<std::uint32_t> pixels;

  std::uint32_t At(int x, int y) const {
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(size.width) +
                  static_cast<size_t>(x)];
  }
};

// Writes `image` as a PNG file; the error text, or empty when it was written.
std::string SavePng(const FrameImage& image, const std::filesystem::path& file);
// Reads a PNG file; nothing (and the reason in `error`) when it cannot.
std::optional<FrameImage> LoadPng(const std::filesystem::path& file, std::string& error);

}  // namespace cutline
