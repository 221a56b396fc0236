#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/resource_folder.h"

namespace cutline::testing {

// One cut as a test writes it; the line goes to the Korean and English
// columns alike.
struct CutSpec {
  std::string background = {};
  std::string character = {};
  std::string emotion = {};
  std::string focus = {};
  std::string photo = {};
  std::string text = {};
  std::string hint = {};
  std::string flag = {};
  std::string value = {};
  std::string select = {};
  std::string track = {};
};

// One item as a test writes it; the text goes to the Korean and English columns.
struct ItemSpec {
  int32_t index = 0;
  std::string text = {};
  std::string photo = {};
  std::string flag = {};
  std::string value = {};
  std::string sfx = {};
};

// A keyed text as a test writes it; the Japanese column takes the English
// text, and the Chinese ones do too unless given.
struct LocalizedText {
  std::string key;
  std::string us;
  std::string kr;
  std::string cn = {};
  std::string tw = {};
};

// The text as a JSON string, quoted and escaped.
std::string JsonString(std::string_view text);

// The story a test plays: six chapters (a chapter without cuts gets one
// quiet cut) and the item list. Everything else (texts, evidence, sheets)
// comes from the shared fixture content.
struct StoryContent {
  std::vector<CutSpec> chapters[6];
  std::vector<ItemSpec> items;

  // `count` quiet cuts on background `background` appended to a chapter.
  void Fill(int chapterIndex, int count, const std::string& background = "5");
};

// A resource folder in memory: the story enciphered as the game reads it,
// plus the sounds the sound manager is to know (sounds/<name>.wav).
class StoryFolder final : public ResourceFolder {
 public:
  StoryFolder(const StoryContent& story, const std::vector<std::string>& sounds);

  // Sounds the sound manager is to know beside the story's.
  void AddSounds(const std::vector<std::string>& names);
  // Keyed texts in front of the fixture's, where they win over its own.
  void AddTexts(const std::vector<LocalizedText>& texts);

  std::map<std::string, std::string, std::less<>> files;

  std::optional<std::string> Read(std::string_view path) const override;
  bool Exists(std::string_view path) const override { return files.contains(path); }
  std::vector<std::string> List(std::string_view folder) const override;
  std::string Describe(std::string_view path) const override {
    return "memory:" + std::string(path);
  }
  std::optional<std::string> ResolvePicture(std::string_view) const override { return {}; }
  std::optional<std::string> ResolveSound(std::string_view name) const override;
  std::optional<Size> PictureSize(std::string_view) const override { return {}; }
};

}  // namespace cutline::testing
