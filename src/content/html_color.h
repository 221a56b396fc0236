#pragma once

#include <optional>
#include <string_view>

#include "platform/geometry.h"

namespace cutline {

// An HTML colour text as the sheets and rich-text tags write it: "#RGB",
// "#RGBA", "#RRGGBB" or "#RRGGBBAA" (hexadecimal, either case); nothing for
// any other text.
std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace cutline
