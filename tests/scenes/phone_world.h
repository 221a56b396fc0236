#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "screen_world.h"

namespace cutline::testing {

// One record of the interaction contents as a test writes it; each text
// goes to the Korean and English columns alike.
struct ContentSpec {
  int32_t index = 0;
  int32_t value = 0;
  std::string head = {};
  std::string body = {};
  std::string tag = {};
};

// The lists of the interaction contents a test gives, by member name
// ("talkDialogue", "chatLog" ...); lists left out are empty.
using InteractionSpec = std::map<std::string, std::vector<ContentSpec>>;

// `count` records of a list: index i, value `value`, head "<prefix> i".
std::vector<ContentSpec> Numbered(int count, std::string_view prefix, int32_t value = 0);

// A game session for screens (see ScreenWorld, where every picture exists)
// over a story and interaction contents of the test's own, with the
// interaction scenes' components (and those of the screens around them)
// registered.
class PhoneWorld : public ScreenWorld {
 public:
  explicit PhoneWorld(const StoryContent& story = {}, const InteractionSpec& contents = {});
};

}  // namespace cutline::testing
