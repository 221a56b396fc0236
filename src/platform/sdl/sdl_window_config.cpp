/*
 * Splits the text at its first x or X and accepts it only when both halves are plain decimal
 * numbers within the edge limits.
 */
#include "platform/sdl/sdl_window_config.h"

#include <charconv>

namespace cutline {

namespace {

std::optional<int> ParseEdge(std::string_view digits) {
  // from_chars would read a minus sign, so the first character must be a digit.
  if (digits.empty() || digits.front() < '0' || digits.front() > '9') return std::nullopt;
  int value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Catches trailing text: "540x960x2" leaves "960x2" as the height, and parsing stops at its x.
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  if (value < kMinWindowEdge || value > kMaxWindowEdge) return std::nullopt;
  return value;
}

}  // namespace

std::optional<Size> ParseWindowSize(std::string_view text) {
  size_t separator = text.find_first_of("xX");
  if (separator == std::string_view::npos) return std::nullopt;
  auto width = ParseEdge(text.substr(0, separator));
  auto height = ParseEdge(text.substr(separator + 1));
  if (!width || !height) return std::nullopt;
  return Size{*width, *height};
}

}  // namespace cutline
