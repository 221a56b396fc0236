#pragma once

#include <array>
#include <string_view>

namespace cutline {

// The expression names a cut's `emotion` may hold, at their expression
// numbers (Idle = 0 ... Extra5 = 9). The portraits and the content validator
// share the one list.
class EmotionNames {
 public:
  static constexpr std::array<std::string_view, 10> kNames = {
      "Idle", "Doubt", "Panic", "Extra", "Extra2", "Mad", "Surprise", "Extra3", "Extra4", "Extra5"};

  // The expression number of a name (exact, case-sensitive); -1 for any
  // other text, the empty text included.
  static constexpr int FindEmotionIndex(std::string_view emotion) {
    for (size_t i = 0; i < kNames.size(); ++i) {
      if (kNames[i] == emotion) return static_cast<int>(i);
    }
    return -1;
  }
};

}  // namespace cutline
