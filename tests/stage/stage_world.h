#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/event_listeners.h"
#include "core/event_manager.h"
#include "core/user_data.h"
#include "engine/runtime.h"
#include "platform/directory_resource_folder.h"
#include "platform/headless/scripted_input.h"
#include "platform/prefs/memory_preference_store.h"
#include "platform/seeded_random.h"

namespace cutline::testing {

// The shared fixture content, with an item for every number 0-420 ("item
// N", one page) and pictures that exist only by name and size.
class StageFolder final : public ResourceFolder {
 public:
  StageFolder();

  std::map<std::string, Size, std::less<>> pictures;
  // Files beside the fixture's, such as layouts ("prefabs/Room.json").
  std::map<std::string, std::string, std::less<>> files;

  std::optional<std::string> Read(std::string_view path) const override;
  bool Exists(std::string_view path) const override;
  std::vector<std::string> List(std::string_view folder) const override;
  std::string Describe(std::string_view path) const override { return base_.Describe(path); }
  std::optional<std::string> ResolvePicture(std::string_view name) const override;
  std::optional<std::string> ResolveSound(std::string_view) const override { return {}; }
  std::optional<Size> PictureSize(std::string_view name) const override;

 private:
  DirectoryResourceFolder base_;
  std::string items_;
};

// Writes down every dispatch of the ids it is given, as "NAME argument".
class BusLog {
 public:
  struct Entry {
    EVENT_TYPE id;
    std::string line;
    Object* sender;
  };

  void Listen(std::initializer_list<EVENT_TYPE> ids);
  void Stop();
  void OnEvent(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  std::vector<std::string> Take();
  int Count(EVENT_TYPE id) const;
  const std::vector<Entry>& entries() const { return entries_; }

 private:
  std::vector<Entry> entries_;
  EventListeners listeners_;
};

// A game session (bus and game manager over StageFolder) with the stage's
// components registered, for layouts written in the tests. Frames are
// 0.02 s: one fixed step each.
class StageWorld {
 public:
  explicit StageWorld(Size screen = {640, 1136});
  ~StageWorld();

  // A prefab for layouts to name ("prefabs/<name>.json").
  void AddPrefab(std::string name, std::string_view json);
  // Makes a node tree from layout text as a new root and runs one frame,
  // in which its components start.
  Node& Load(std::string_view json);
  void Frames(int count);

  UserData& record() const;
  std::vector<std::string> TakeErrors();

  MemoryPreferenceStore store;
  StageFolder folder;
  ScriptedInput screen;
  SeededRandom random{7};
  std::vector<std::string> errors;
  std::unique_ptr<Runtime> runtime;
  BusLog log;

 private:
  PreferenceStore* previousStore_;
  int loaded_ = 0;
};

}  // namespace cutline::testing

namespace cutline::testing {

// Layout text of a background template: `width` units wide, with the
// given children (spots) as JSON node texts.
std::string BackgroundJson(const std::string& name, int width, int division = 1,
                           const std::vector<std::string>& children = {},
                           const std::string& extra = "");
// A spot node: an image with an ItemAvatar of `fields` ("\"spriteIndex\": 47").
std::string SpotJson(const std::string& name, const std::string& fields, Vec2 position = {},
                     Vec2 size = {80, 80});
// The stage: a BackgroundBuilder over the named templates.
std::string StageJson(const std::vector<std::string>& templates);

}  // namespace cutline::testing
