/*
 * Turns a hexadecimal colour text into four channels from 0 to 1, and refuses the whole text at
 * the first bad digit.
 */
#include "content/html_color.h"

namespace cutline {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<Color> ParseHtmlColor(std::string_view text) {
  if (text.empty() || text.front() != '#') return std::nullopt;
  std::string_view digits = text.substr(1);
  size_t size = digits.size();
  // The length alone tells the form: 3 or 4 digits are one per channel, 6 or 8 are two.
  if (size != 3 && size != 4 && size != 6 && size != 8) return std::nullopt;
  size_t width = size <= 4 ? 1 : 2;
  // Alpha starts at 1, so a text without alpha digits is opaque.
  float channels[4] = {1, 1, 1, 1};
  for (size_t channel = 0; channel * width < size; ++channel) {
    int value = 0;
    for (size_t i = 0; i < width; ++i) {
      int digit = HexDigit(digits[channel * width + i]);
      if (digit < 0) return std::nullopt;
      value = value * 16 + digit;
    }
    // A single digit stands for itself twice: "#f80" is "#ff8800".
    if (width == 1) value *= 17;
    // "80" is 8 * 16 + 0 = 128, stored as 128 / 255, about 0.502.
    channels[channel] = static_cast<float>(value) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace cutline
