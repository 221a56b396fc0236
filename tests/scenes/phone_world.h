#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "platform/resource_folder.h"
#include "scenario_world.h"

namespace cutline::testing {

// One record of the interaction contents as a test writes it; each text
// goes to the Korean and English columns alike.
struct ContentSpec {
  int32_t index = 0;
  int32_t value = 0;
  std::string head = {};
  std::string body = {};
  std::string tag = {};
};

// The lists of the interaction contents a test gives, by member name
// ("talkDialogue", "chatLog" ...); lists left out are empty.
using InteractionSpec = std::map<std::string, std::vector<ContentSpec>>;

// `count` records of a list: index i, value `value`, head "<prefix> i".
std::vector<ContentSpec> Numbered(int count, std::string_view prefix, int32_t value = 0);

// The story's folder, where every picture exists (at 120 x 80): the screens
// are tested by the names they pick.
class AnyPictureFolder final : public ResourceFolder {
 public:
  explicit AnyPictureFolder(const ResourceFolder& inner) : inner_(inner) {}

  std::optional<std::string> Read(std::string_view path) const override {
    return inner_.Read(path);
  }
  bool Exists(std::string_view path) const override { return inner_.Exists(path); }
  std::vector<std::string> List(std::string_view folder) const override {
    return inner_.List(folder);
  }
  std::string Describe(std::string_view path) const override { return inner_.Describe(path); }
  std::optional<std::string> ResolvePicture(std::string_view name) const override {
    return "pictures/" + std::string(name) + ".svg";
  }
  std::optional<std::string> ResolveSound(std::string_view name) const override {
    return inner_.ResolveSound(name);
  }
  std::optional<Size> PictureSize(std::string_view) const override { return Size{120, 80}; }

 private:
  const ResourceFolder& inner_;
};

// A game session (see ScenarioWorld) over a story and interaction contents
// of the test's own, with the interaction scenes' components (and those of
// the screens around them) registered and screens made from layout text.
class PhoneWorld : public ScenarioWorld {
 public:
  explicit PhoneWorld(const StoryContent& story = {}, const InteractionSpec& contents = {});

  // A prefab the layouts may name (a bubble template).
  void AddPrefab(const std::string& name, std::string_view layoutJson);
  // A copy of the layout under the root "Canvas" (made on first use).
  Node& Add(std::string_view layoutJson);
  Node& Find(std::string_view path) const;

 private:
  AnyPictureFolder pictures_{folder};
  int prefabs_ = 0;
};

}  // namespace cutline::testing
