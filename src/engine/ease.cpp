/*
 * Turns linear progress into eased progress by closed formulas, and finds a curve by its text
 * name. Neither function keeps state. A new curve needs both a case in Evaluate and a row in the
 * name table.
 */
#include "engine/ease.h"

#include <algorithm>
#include <cmath>

namespace cutline {

namespace {
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
}  // namespace

float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // Returns 1 directly so that rounding in a formula cannot leave the end value slightly off.
  if (t >= 1.0f) return 1.0f;
  // Runs from -1 to 0, which lets the Out curves reuse the In shapes mirrored around the end
  // point.
  float u = t - 1.0f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return -t * (t - 2.0f);
    case Ease::InOutQuad:
      return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return u * u * u + 1.0f;
    case Ease::InOutCubic:
      return t < 0.5f ? 4.0f * t * t * t
                      : (t - 1.0f) * (2.0f * t - 2.0f) * (2.0f * t - 2.0f) + 1.0f;
    // Dips below 0 before rising: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
    case Ease::InBack:
      return t * t * ((kBack + 1.0f) * t - kBack);
    case Ease::OutBack:
      return u * u * ((kBack + 1.0f) * u + kBack) + 1.0f;
    case Ease::InOutBack: {
      // Each half is a full curve at half height: s covers 0 to 1 first, then -1 to 0 after the
      // subtraction.
      float s = t * 2.0f;
      if (s < 1.0f) return 0.5f * (s * s * ((kBackInOut + 1.0f) * s - kBackInOut));
      s -= 2.0f;
      return 0.5f * (s * s * ((kBackInOut + 1.0f) * s + kBackInOut) + 2.0f);
    }
    case Ease::InCirc:
      return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
      return std::sqrt(1.0f - u * u);
    case Ease::InOutCirc: {
      float s = t * 2.0f;
      if (s < 1.0f) return -0.5f * (std::sqrt(1.0f - s * s) - 1.0f);
      s -= 2.0f;
      return 0.5f * (std::sqrt(1.0f - s * s) + 1.0f);
    }
  }
  return t;
}

bool ParseEase(std::string_view name, Ease& out) {
  static constexpr std::pair<std::string_view, Ease> kNames[] = {
      {"linear", Ease::Linear},         {"inQuad", Ease::InQuad},   {"outQuad", Ease::OutQuad},
      {"inOutQuad", Ease::InOutQuad},   {"inCubic", Ease::InCubic}, {"outCubic", Ease::OutCubic},
      {"inOutCubic", Ease::InOutCubic}, {"inBack", Ease::InBack},   {"outBack", Ease::OutBack},
      {"inOutBack", Ease::InOutBack},   {"inCirc", Ease::InCirc},   {"outCirc", Ease::OutCirc},
      {"inOutCirc", Ease::InOutCirc}};
  // The match is exact and case-sensitive; out stays untouched when no row fits.
  for (const auto& [label, ease] : kNames) {
    if (label == name) {
      out = ease;
      return true;
    }
  }
  return false;
}

}  // namespace cutline
