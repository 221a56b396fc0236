#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "any_picture_folder.h"
#include "core/event_arg.h"
#include "core/event_type.h"
#include "engine/node.h"
#include "handed_items.h"
#include "scenario_world.h"

namespace cutline::testing {

// A game session (see ScenarioWorld) for the tests of screens: layouts
// made from text under the root "Canvas", lookups that name the path they
// miss, the pointer's taps and strokes, and the items handed to the story.
class ScreenWorld : public ScenarioWorld {
 public:
  // How the pictures a layout names are found. By default they are not
  // looked up while a layout is made (screens are tested by the names they
  // pick); Any makes every picture exist, at 120 x 80.
  enum class Pictures { Unread, Any };

  explicit ScreenWorld(const StoryContent& story = {}, Pictures pictures = Pictures::Unread);

  // A prefab the layouts may name (a bubble template).
  void AddPrefab(const std::string& name, std::string_view layoutJson);
  // A copy of the layout under the root "Canvas" (made on first use).
  Node& Add(std::string_view layoutJson);
  // Add, then the frame of the layout's start-up; the log, the sounds and
  // the items are cleared after it.
  Node& Load(std::string_view layoutJson);

  Node& Find(std::string_view path) const;
  template <class T>
  T& Get(std::string_view path) const {
    T* component = Find(path).GetComponent<T>();
    if (!component) throw std::runtime_error("no such component at " + std::string(path));
    return *component;
  }

  // A tap on the node at `path`, as the pointer gives it.
  void Touch(std::string_view path);
  // A stroke of the pointer from `from` through `to` (canvas positions).
  void Stroke(Vec2 from, Vec2 to, int steps = 4);
  void Send(EVENT_TYPE id, const EventArg& param = {});

  // The item numbers handed to the story since the last call.
  std::vector<int> TakeItems();
  // Forgets the log, the sounds played and the items handed over.
  void Clear();

 private:
  AnyPictureFolder anyPictures_{folder};
  Pictures pictures_;
  int prefabs_ = 0;
  HandedItems handed_;
};

}  // namespace cutline::testing
