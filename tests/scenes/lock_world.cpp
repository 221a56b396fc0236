#include "lock_world.h"

#include <utility>

#include "content/item.h"
#include "core/event_manager.h"
#include "engine/layout_library.h"
#include "engine/runtime.h"
#include "scenes/scenes_components.h"

namespace cutline::testing {

namespace {

StoryContent LockStory() {
  StoryContent story;
  story.Fill(0, 4);
  for (int index : {283, 284, 327, 328, 386, 387, 411, 412, 413, 416, 417}) {
    story.items.push_back({.index = index, .text = "item " + std::to_string(index)});
  }
  return story;
}

}  // namespace

LockWorld::LockWorld() : ScenarioWorld(LockStory()) {
  for (const char* sound : {"door_lock_touch", "door_lock_open", "common_btn_2"}) {
    folder.files["sounds/" + std::string(sound) + ".wav"] = "RIFF";
  }
  runtime->services().random = &random;
  RegisterLockComponents(runtime->components());
  RegisterContainerComponents(runtime->components());
  Start(false);
  TakeEffects();
}

Node& LockWorld::Add(std::string_view layoutJson) {
  Node* canvas = runtime->Find("/Canvas");
  if (!canvas) canvas = &runtime->CreateNode("Canvas");
  const Prefab& prefab =
      runtime->layouts().AddPrefab("test" + std::to_string(prefabs_++), layoutJson);
  ResourceFolder* resources = std::exchange(runtime->services().resources, nullptr);
  Node& made = runtime->Instantiate(prefab, canvas);
  runtime->services().resources = resources;
  Frames(1);
  log.Clear();
  return made;
}

std::vector<int> LockWorld::TakeItems() {
  std::vector<int> items;
  for (const EventLog::Entry& entry : log.entries()) {
    if (entry.id != EVENT_TYPE::ON_ITEM_INTERACTION) continue;
    items.push_back(std::stoi(entry.line.substr(entry.line.rfind(' ') + 1)));
  }
  log.Clear();
  return items;
}

DoorLockHost::DoorLockHost(Node& lock) : lock_(lock) {
  EventManager::getInstance().on(EVENT_TYPE::SHOW_DOOR_LOCK,
                                 onEvent::Bind<&DoorLockHost::OnShow>(this));
  EventManager::getInstance().on(EVENT_TYPE::HIDE_DOOR_LOCK,
                                 onEvent::Bind<&DoorLockHost::OnHide>(this));
}

DoorLockHost::~DoorLockHost() {
  EventManager::getInstance().off(EVENT_TYPE::SHOW_DOOR_LOCK,
                                  onEvent::Bind<&DoorLockHost::OnShow>(this));
  EventManager::getInstance().off(EVENT_TYPE::HIDE_DOOR_LOCK,
                                  onEvent::Bind<&DoorLockHost::OnHide>(this));
}

}  // namespace cutline::testing
