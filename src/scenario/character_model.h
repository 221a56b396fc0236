#pragma once

#include <cstdint>
#include <string_view>

#include "content/emotion_names.h"
#include "core/model.h"

namespace cutline {

// Which portrait the stage shows for a cut: the speaker's character number
// (-1 for a speaker the character table does not know) and the expression
// number (-1 for a name that is no expression). The cut builder sends it
// with SHOW_CHARACTER_MODEL; the portrait area reads it.
class CharacterModel : public Model {
 public:
  // The expression numbers.
  enum class Emotion : int32_t {
    Idle = 0,
    Doubt = 1,
    Panic = 2,
    Extra = 3,
    Extra2 = 4,
    Mad = 5,
    Surprise = 6,
    Extra3 = 7,
    Extra4 = 8,
    Extra5 = 9,
  };

  CharacterModel(int32_t spriteIndex, int32_t emotionIndex)
      : Model(spriteIndex), emotionIndex(emotionIndex) {}

  int32_t GetEmotionIndex() const { return emotionIndex; }

  // The expression number of a name (exact, case-sensitive); -1 for any
  // other text, the empty text included.
  static int32_t FindEmotionIndex(std::string_view emotion) {
    return EmotionNames::FindEmotionIndex(emotion);
  }

  int32_t emotionIndex = -1;
};

}  // namespace cutline
