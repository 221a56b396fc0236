#include "laptop_world.h"

#include <utility>

#include "content/item.h"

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
  for (const char* sound : {"interaction_laptop_click", "mouse_click"}) {
    folder.files["sounds/" + std::string(sound) + ".wav"] = "RIFF";
  }
  bus.on(EVENT_TYPE::ON_ITEM_INTERACTION, onEvent::Bind<&LaptopWorld::OnItem>(this));
  SaveRecord(UserData(2, 0, 100, 0, {}));
  Start();
}

LaptopWorld::~LaptopWorld() {
  bus.off(EVENT_TYPE::ON_ITEM_INTERACTION, onEvent::Bind<&LaptopWorld::OnItem>(this));
}

void LaptopWorld::OnItem(EVENT_TYPE, Object*, const EventArg& param) {
  const Item* item = param.As<Item>();
  items_.push_back(item ? item->index : -1);
}

Node& LaptopWorld::Load(std::string_view layoutJson) {
  Node& made = Add(layoutJson);
  Frames(1);
  Clear();
  return made;
}

std::vector<int> LaptopWorld::TakeItems() {
  return std::exchange(items_, {});
}

void LaptopWorld::Clear() {
  log.Clear();
  TakeEffects();
  items_.clear();
}

}  // namespace cutline::testing
