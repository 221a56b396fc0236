/*
 * Builds the started session the laptop tests run in, with the laptops' items in its story and the
 * sounds and saved record in place before Start() runs.
 */
#include "laptop_world.h"

namespace cutline::testing {

namespace {

StoryContent LaptopStory() {
  StoryContent story;
  story.Fill(2, 20);
  for (int index : {137, 138, 208, 209, 210, 211, 212}) {
    story.items.push_back({.index = index, .text = "Item " + std::to_string(index) + "."});
  }
  return story;
}

}  // namespace

LaptopWorld::LaptopWorld(const InteractionSpec& contents) : PhoneWorld(LaptopStory(), contents) {
  folder.AddSounds({"interaction_laptop_click", "mouse_click"});
  SaveRecord(UserData(2, 0, 100, 0, {}));
  Start();
}

}  // namespace cutline::testing
