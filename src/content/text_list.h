#pragma once

#include <string_view>
#include <vector>

namespace cutline {

// A list field of content ("Stop,SFX", "1,12,14") split at ",", or a text
// split into its pages at "&". Nothing is trimmed: a space is part of its
// entry, and the empty text is one empty entry.
inline std::vector<std::string_view> SplitList(std::string_view text, char separator = ',') {
  std::vector<std::string_view> entries;
  size_t start = 0;
  while (true) {
    size_t comma = text.find(separator, start);
    if (comma == std::string_view::npos) break;
    entries.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  entries.push_back(text.substr(start));
  return entries;
}

}  // namespace cutline
