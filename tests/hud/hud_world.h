#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "scenario_world.h"

namespace cutline::testing {

// A game session (see ScenarioWorld) with the dialogue layer's and the
// title's components registered, screens made from layout text, and extra
// localized texts for what the shared fixture lacks.
class HudWorld : public ScenarioWorld {
 public:
  struct Text {
    std::string key;
    std::string us;
    std::string kr;
  };

  explicit HudWorld(const StoryContent& story = {}, const std::vector<Text>& texts = {});

  // A copy of the layout under the root "Canvas" (made on first use).
  Node& Add(std::string_view layoutJson);
  Node& Find(std::string_view path) const;

  // Runs the session's first frame without a cut builder (screens that do
  // not play a story).
  void StartSession();

 private:
  int prefabs_ = 0;
};

// Languages a test sets and resets.
class LanguageScope {
 public:
  explicit LanguageScope(std::string_view code);
  ~LanguageScope();
};

}  // namespace cutline::testing
