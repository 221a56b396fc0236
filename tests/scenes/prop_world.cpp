/*
 * Builds the session that prop tests run in. The story and the item table come from kPropItems,
 * and the constructor adds the sounds and component types before anything is loaded. StartAt
 * writes the save record first and then starts, so the session begins at that cut.
 */
#include "prop_world.h"

#include <utility>

#include "scenes/scenes_components.h"
#include "stage/stage_components.h"

namespace cutline::testing {

namespace {

const std::vector<std::string> kPropSounds = {
    "common_btn_2",        "item_wood",        "item_open_door",   "sfx_ceramic",
    "flower_pot_break",    "item_tape",        "item_snap",        "item_switch",
    "sfx_move_something2", "wooden_something", "interaction_note",
};

constexpr int kPropItems[] = {102, 103, 141, 185, 190, 197, 204, 205, 206, 267, 500, 501};

}  // namespace

StoryContent PropWorld::PropStory() {
  StoryContent story;
  story.Fill(0, 120);
  for (int index : kPropItems) {
    // The text carries the index, so 102 gets "Item 102." and a test can tell the items apart.
    story.items.push_back({.index = index, .text = "Item " + std::to_string(index) + "."});
  }
  return story;
}

PropWorld::PropWorld(const StoryContent& story) : ScreenWorld(story) {
  folder.AddSounds(kPropSounds);
  RegisterStageComponents(runtime->components());
  RegisterPropComponents(runtime->components());
}

void PropWorld::StartAt(int cutIndex, std::vector<int32_t> evidences) {
  SaveRecord(UserData(0, cutIndex, 100, 0, std::move(evidences)));
  Start();
  Clear();
}

}  // namespace cutline::testing
