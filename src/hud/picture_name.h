#pragma once

#include <string_view>

namespace cutline {

// A picture's own name, without the folders of its resource name
// ("photos/p3" -> "p3"): what the language overlays and the image-position
// sheet are keyed by.
inline std::string_view PictureName(std::string_view picture) {
  const size_t slash = picture.rfind('/');
  return slash == std::string_view::npos ? picture : picture.substr(slash + 1);
}

}  // namespace cutline
