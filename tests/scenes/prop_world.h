#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "scenario_world.h"

namespace cutline::testing {

// A game session (see ScenarioWorld) with the room props and the stage's
// item avatars registered, the props' sounds in the folder, and props made
// from layout text under "Canvas". The item table holds every item the
// props hand over, each with one line of text.
class PropWorld : public ScenarioWorld {
 public:
  explicit PropWorld(const StoryContent& story = PropStory());
  ~PropWorld();

  // The test story: a quiet first chapter of 120 cuts and the props' items.
  static StoryContent PropStory();

  // A copy of the layout under the root "Canvas", with one frame after it
  // (its start-up); the log, the sounds and the items are cleared then.
  Node& Load(std::string_view layoutJson);
  Node& Find(std::string_view path) const;
  template <class T>
  T& Get(std::string_view path) const {
    T* component = Find(path).GetComponent<T>();
    if (!component) throw std::runtime_error("no such component at " + std::string(path));
    return *component;
  }

  // Starts the session at `cutIndex` of the first chapter with `evidences`
  // in hand. Props are loaded after it, as the game scene comes after the
  // session.
  void StartAt(int cutIndex, std::vector<int32_t> evidences = {});
  // A tap on the node at `path`, as the pointer gives it.
  void Touch(std::string_view path);
  // A stroke of the pointer from `from` through `to` (canvas positions).
  void Stroke(Vec2 from, Vec2 to, int steps = 4);
  void Send(EVENT_TYPE eventType, const EventArg& param = EventArg());
  void Clear();
  // The item numbers handed to the story since the last call.
  std::vector<int> TakeItems();

 private:
  void OnItem(EVENT_TYPE eventType, Object* sender, const EventArg& param);

  int prefabs_ = 0;
  std::vector<int> items_;
};

}  // namespace cutline::testing
