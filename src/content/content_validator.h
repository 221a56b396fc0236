#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "content/chapter.h"
#include "content/character_table.h"
#include "content/command_table.h"
#include "content/content_loader.h"
#include "content/evidence.h"
#include "content/item.h"
#include "content/localized_image_data.h"
#include "content/localized_table.h"
#include "content/tablet_content.h"
#include "content/validation_report.h"

namespace cutline {

class ResourceFolder;

// The author's check of a resource folder: loads every content resource as
// the game does, then checks what the game relies on without checking it at
// run time (commands and their values, choices, cut and evidence numbers,
// the end of each chapter) and every cross reference (evidence, items,
// speakers, emotions, sounds, the text keys the code asks for). Sound names
// are checked only once the folder holds sounds: content is often checked
// before its sounds are made. A sound is found as the game's sound manager
// finds its clips: sounds/<name> and sounds/music/<track>, .ogg or .wav. Errors are content
// the game would play wrongly; warnings are content the game plays, but
// probably not as meant.
class ContentValidator {
 public:
  ContentValidator(const ResourceFolder& folder, std::string passphrase);

  ValidationReport Run();

 private:
  struct Place {
    std::string resource;
    std::string record;
  };

  template <class Record>
  std::optional<Record> Load(bool sheet, std::string_view name);
  void LoadAll();

  void CheckChapter(int chapterIndex);
  void CheckCut(const Place& place, const Cut& cut, int chapterIndex);
  void CheckSelect(const Place& place, std::string_view select, int chapterIndex);
  // Commands of a cut (chapterIndex >= 0) or of an item (chapterIndex -1).
  void CheckCommands(const Place& place, std::string_view flag, std::string_view value,
                     int chapterIndex);
  void CheckValue(const Place& place, const Command& command, std::string_view value,
                  int chapterIndex);
  void CheckCutTarget(const Place& place, std::string_view member, int cut, int chapterIndex,
                      std::string_view what);
  void CheckInteger(const Place& place, std::string_view member, std::string_view text);
  void CheckItems();
  void CheckEvidence();
  void CheckTexts();
  void CheckCharacterSheet();
  void CheckImageSheet();
  void CheckCodeReferences();
  void CheckSounds();
  // Reports a missing text key once, at the first place that needs it.
  void RequireText(const Place& place, std::string_view member, const std::string& key,
                   std::string_view usedBy);
  // The same for a sound ("item_wood") and a music track ("7"; "-1" is none).
  void RequireSound(const Place& place, std::string_view member, std::string_view name);
  void RequireTrack(const Place& place, std::string_view member, int32_t track);

  void Error(const Place& place, std::string member, std::string message);
  void Warning(const Place& place, std::string member, std::string message);
  int CutCount(int chapterIndex) const;

  const ResourceFolder& folder_;
  ContentLoader loader_;
  ValidationReport report_;
  std::optional<LocalizedTableList> texts_;
  std::vector<std::optional<Chapter>> chapters_;
  std::optional<ItemList> items_;
  std::optional<EvidenceList> evidence_;
  std::optional<TabletContentList> interaction_;
  std::optional<LocalizedImageData> imageSheet_;
  std::optional<CharacterData> characterSheet_;
  std::unordered_set<std::string> textKeys_;
  std::unordered_set<std::string> missingKeys_;    // reported once each
  std::unordered_set<std::string> sounds_;         // the names the game's sound manager finds
  bool soundsUnchecked_ = false;                   // a name was met while the folder has no sounds
  std::unordered_set<std::string> missingSounds_;  // reported once each
};

}  // namespace cutline
