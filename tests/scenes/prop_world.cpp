#include "prop_world.h"

#include <stdexcept>
#include <utility>

#include "content/item.h"
#include "engine/input_router.h"
#include "engine/layout_library.h"
#include "scenes/scenes_components.h"
#include "stage/stage_components.h"

namespace cutline::testing {

namespace {

const char* const kPropSounds[] = {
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
    story.items.push_back({.index = index, .text = "Item " + std::to_string(index) + "."});
  }
  return story;
}

PropWorld::PropWorld(const StoryContent& story) : ScenarioWorld(story) {
  for (const char* sound : kPropSounds) {
    folder.files["sounds/" + std::string(sound) + ".wav"] = "RIFF";
  }
  RegisterStageComponents(runtime->components());
  RegisterPropComponents(runtime->components());
  bus.on(EVENT_TYPE::ON_ITEM_INTERACTION, onEvent::Bind<&PropWorld::OnItem>(this));
}

PropWorld::~PropWorld() {
  bus.off(EVENT_TYPE::ON_ITEM_INTERACTION, onEvent::Bind<&PropWorld::OnItem>(this));
}

void PropWorld::OnItem(EVENT_TYPE, Object*, const EventArg& param) {
  const Item* item = param.As<Item>();
  items_.push_back(item ? item->index : -1);
}

Node& PropWorld::Load(std::string_view layoutJson) {
  Node* canvas = runtime->Find("/Canvas");
  if (!canvas) canvas = &runtime->CreateNode("Canvas");
  const Prefab& prefab =
      runtime->layouts().AddPrefab("prop" + std::to_string(prefabs_++), layoutJson);
  // The pictures and sounds a test layout names need not exist: the props
  // are tested by the names they pick.
  ResourceFolder* resources = std::exchange(runtime->services().resources, nullptr);
  Node& made = runtime->Instantiate(prefab, canvas);
  runtime->services().resources = resources;
  Frames(1);
  Clear();
  return made;
}

Node& PropWorld::Find(std::string_view path) const {
  Node* node = runtime->Find(path);
  if (!node) throw std::runtime_error("no node " + std::string(path));
  return *node;
}

void PropWorld::StartAt(int cutIndex, std::vector<int32_t> evidences) {
  SaveRecord(UserData(0, cutIndex, 100, 0, std::move(evidences)));
  Start();
  Clear();
}

void PropWorld::Clear() {
  log.Clear();
  TakeEffects();
  items_.clear();
}

void PropWorld::Send(EVENT_TYPE eventType, const EventArg& param) {
  bus.dispatchEvent(eventType, nullptr, param);
}

void PropWorld::Touch(std::string_view path) {
  const Vec2 at = Find(path).worldRect().center();
  runtime->input().Handle(PointerInput{PointerInput::Phase::Press, at});
  runtime->input().Handle(PointerInput{PointerInput::Phase::Release, at});
}

void PropWorld::Stroke(Vec2 from, Vec2 to, int steps) {
  InputRouter& input = runtime->input();
  input.Handle(PointerInput{PointerInput::Phase::Press, from});
  for (int step = 1; step <= steps; ++step) {
    const float t = static_cast<float>(step) / static_cast<float>(steps);
    input.Handle(PointerInput{PointerInput::Phase::Move, from + (to - from) * t});
  }
  input.Handle(PointerInput{PointerInput::Phase::Release, to});
}

std::vector<int> PropWorld::TakeItems() {
  return std::exchange(items_, {});
}

}  // namespace cutline::testing
