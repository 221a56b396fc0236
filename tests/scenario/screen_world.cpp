/*
 * Puts layouts, pointer input and event sending on top of a session. Layout text becomes a prefab
 * and is instantiated under one shared canvas; Load then runs a frame and clears the records, so a
 * test sees what happens after start-up. Touch goes through Find, which throws with the path when
 * no node is there.
 */
#include "screen_world.h"

#include <utility>

#include "engine/input_router.h"
#include "engine/layout_library.h"

namespace cutline::testing {

ScreenWorld::ScreenWorld(const StoryContent& story, Pictures pictures)
    : ScenarioWorld(story), pictures_(pictures) {
  // The base constructor has already set the plain folder, so the choice can be made only here.
  if (pictures_ == Pictures::Any) runtime->services().resources = &anyPictures_;
}

void ScreenWorld::AddPrefab(const std::string& name, std::string_view layoutJson) {
  runtime->layouts().AddPrefab(name, layoutJson);
}

Node& ScreenWorld::Add(std::string_view layoutJson) {
  Node* canvas = runtime->Find("/Canvas");
  if (!canvas) canvas = &runtime->CreateNode("Canvas");
  // The counter gives the prefabs the names test0, test1 and so on, so layouts do not share a
  // name.
  const Prefab& prefab =
      runtime->layouts().AddPrefab("test" + std::to_string(prefabs_++), layoutJson);
  if (pictures_ == Pictures::Any) return runtime->Instantiate(prefab, canvas);
  // With no resource folder set, instantiating cannot look pictures up; the folder is put back for
  // whatever runs later.
  ResourceFolder* resources = std::exchange(runtime->services().resources, nullptr);
  Node& made = runtime->Instantiate(prefab, canvas);
  runtime->services().resources = resources;
  return made;
}

Node& ScreenWorld::Load(std::string_view layoutJson) {
  Node& made = Add(layoutJson);
  Frames(1);
  Clear();
  return made;
}

Node& ScreenWorld::Find(std::string_view path) const {
  Node* node = runtime->Find(path);
  if (!node) throw std::runtime_error("no node " + std::string(path));
  return *node;
}

void ScreenWorld::Touch(std::string_view path) {
  const Vec2 at = Find(path).worldRect().center();
  runtime->input().Handle(PointerInput{PointerInput::Phase::Press, at});
  runtime->input().Handle(PointerInput{PointerInput::Phase::Release, at});
}

void ScreenWorld::Stroke(Vec2 from, Vec2 to, int steps) {
  InputRouter& input = runtime->input();
  input.Handle(PointerInput{PointerInput::Phase::Press, from});
  for (int step = 1; step <= steps; ++step) {
    // Four steps give moves at 0.25, 0.5, 0.75 and 1, so the last move is already at the release
    // point.
    const float t = static_cast<float>(step) / static_cast<float>(steps);
    input.Handle(PointerInput{PointerInput::Phase::Move, from + (to - from) * t});
  }
  input.Handle(PointerInput{PointerInput::Phase::Release, to});
}

void ScreenWorld::Send(EVENT_TYPE id, const EventArg& param) {
  bus.dispatchEvent(id, nullptr, param);
}

std::vector<int> ScreenWorld::TakeItems() {
  return std::exchange(handed_.items, {});
}

void ScreenWorld::Clear() {
  log.Clear();
  TakeEffects();
  handed_.items.clear();
}

}  // namespace cutline::testing
