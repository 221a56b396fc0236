#pragma once

#include <string>
#include <string_view>

#include "platform/geometry.h"
#include "platform/json_quote.h"

namespace cutline {

// Small pieces of JSON output for the headless driver's lines (JsonQuote
// comes from the platform layer).
// At most `decimals` decimals, without trailing zeros: 12, 0.5, -3.25.
std::string JsonNumber(double value, int decimals = 2);
// "#rrggbbaa".
std::string ColorHex(const Color& color);

}  // namespace cutline
