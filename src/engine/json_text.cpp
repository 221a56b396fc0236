/*
 * Formats numbers and colours as short text for JSON output.
 */
#include "engine/json_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace cutline {

// 12.50 becomes "12.5" and 12.00 "12". Zeros are cut only after a point, so 100 with no decimals
// stays "100"; -0.001 rounds to "-0.00" and ends as "0".
std::string JsonNumber(double value, int decimals) {
  if (!std::isfinite(value)) return "null";
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string out = text;
  if (out.find('.') != std::string::npos) {
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
  }
  if (out == "-0") out = "0";
  return out;
}

std::string ColorHex(const Color& color) {
  auto byte = [](float v) {
    return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  char text[16];
  std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", byte(color.r), byte(color.g), byte(color.b),
                byte(color.a));
  return text;
}

}  // namespace cutline
