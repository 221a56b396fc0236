#pragma once

#include <string_view>

namespace cutline {

// The easing curves of tweens and the penner formulas behind them.
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  InCirc,
  OutCirc,
  InOutCirc,
};

// The eased progress for t in 0-1: 0 at 0 and exactly 1 at 1 (the back
// curves overshoot in between).
float Evaluate(Ease ease, float t);
// "linear", "inQuad", "outBack" ...; false for another name.
bool ParseEase(std::string_view name, Ease& out);

}  // namespace cutline
