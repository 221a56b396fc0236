/*
 * Prepares the session into which the lock and container tests load their screens. Sounds, the
 * fixed random source and the component types are in place before the session starts. DoorLockHost
 * is separate and shows or hides a given lock on its two events.
 */
#include "lock_world.h"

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

LockWorld::LockWorld() : ScreenWorld(LockStory()) {
  folder.AddSounds({"door_lock_touch", "door_lock_open", "common_btn_2"});
  runtime->services().random = &random;
  RegisterLockComponents(runtime->components());
  RegisterContainerComponents(runtime->components());
  Start(false);
  // Drops whatever starting played, so a test's first TakeEffects() holds only its own sounds.
  TakeEffects();
}

DoorLockHost::DoorLockHost(Node& lock) : lock_(lock) {
  listeners_.On(EVENT_TYPE::SHOW_DOOR_LOCK, onEvent::Bind<&DoorLockHost::OnShow>(this));
  listeners_.On(EVENT_TYPE::HIDE_DOOR_LOCK, onEvent::Bind<&DoorLockHost::OnHide>(this));
}

}  // namespace cutline::testing
