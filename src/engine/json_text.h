#pragma once

#include <string>
#include <string_view>

#include "platform/geometry.h"

namespace cutline {

// Small pieces of JSON output for the headless driver's lines.
std::string JsonQuote(std::string_view text);
// At most `decimals` decimals, without trailing zeros: 12, 0.5, -3.25.
std::string JsonNumber(double value, int decimals = 2);
// "#rrggbbaa".
std::string ColorHex(const Color& color);

}  // namespace cutline
