#pragma once

#include <optional>
#include <vector>

#include "content/chapter.h"

namespace cutline {

class ResourceFolder;
class ValidationReport;

// The content check of the cuts' backgrounds, for `cutline-content
// validate`: a cut's `background` is a number of the game scene's
// background list (the BackgroundBuilder of scenes/Game.json, or of a prefab
// that scene places), so it must be below the list's length. Content checked
// without a game scene is not checked.
class BackgroundCheck {
 public:
  // Adds Run to the content validator's checks.
  static void Register();
  static void Run(const ResourceFolder& folder, const std::vector<std::optional<Chapter>>& chapters,
                  ValidationReport& report);
};

}  // namespace cutline
