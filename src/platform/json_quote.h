#pragma once

#include <string>
#include <string_view>

namespace cutline {

// `text` as a JSON string with its quotes. Bytes that are not UTF-8 become
// U+FFFD, so a line stays valid JSON whatever the caller passed.
std::string JsonQuote(std::string_view text);

}  // namespace cutline
