#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace cutline {

// A decimal integer as content writes it: white space around it and one
// leading sign are allowed ("12", " 7", "-1", "+3"); anything else, or a
// value outside 32 bits, is nothing.
std::optional<int32_t> ParseInt32(std::string_view text);

}  // namespace cutline
