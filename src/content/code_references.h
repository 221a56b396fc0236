#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "content/chapter.h"

namespace cutline {

class Item;
class ResourceFolder;
class ValidationReport;

// A check of the content that a library above this one owns (the stage's
// item tables): it gets the resource folder and the loaded items and adds
// what it finds to the report.
using ContentCheck = std::function<void(const ResourceFolder& folder,
                                        const std::vector<Item>& items, ValidationReport& report)>;

// The same for the chapter scripts (the stage's backgrounds): chapter i + 1
// at index i, nothing where a chapter did not load.
using ChapterCheck = std::function<void(const ResourceFolder& folder,
                                        const std::vector<std::optional<Chapter>>& chapters,
                                        ValidationReport& report)>;

// A text key the code asks for by name, and who asks.
struct TextKeyUse {
  std::string_view key;
  std::string_view usedBy;
};

// Where the numbers of a key family ("CHAPTER_NAME_" + number) come from,
// when the content itself says which keys must exist.
enum class KeySuffix {
  ChapterIndex,   // 0-5, one per chapter
  CutBackground,  // every `background` a cut names
  CutHint,        // every `hint` a cut names, but "-1"
  SceneData,      // numbers the screens hold; not checked
};

struct TextKeyFamily {
  std::string_view prefix;
  KeySuffix suffix;
  std::string_view usedBy;
};

// An item number the code hands over itself.
struct ItemUse {
  int32_t index;
  std::string_view usedBy;
};

// What the game's code asks of the content by name or number: text keys, key
// families and item numbers. Code that asks for one more adds it here, so
// that the content validator checks that the content has it.
class CodeReferences {
 public:
  static std::span<const TextKeyUse> TextKeys();
  static std::span<const TextKeyFamily> TextKeyFamilies();
  static std::span<const ItemUse> Items();

  // Checks the validator runs after its own once the items have loaded;
  // the content tool adds them before it validates.
  static void AddContentCheck(ContentCheck check);
  static const std::vector<ContentCheck>& ContentChecks();
  // Checks of the chapters the validator runs after its own.
  static void AddChapterCheck(ChapterCheck check);
  static const std::vector<ChapterCheck>& ChapterChecks();
};

}  // namespace cutline
