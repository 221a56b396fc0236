#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/chapter.h"
#include "content/content_load_error.h"
#include "content/evidence.h"
#include "content/item.h"
#include "content/localized_image_data.h"
#include "content/localized_table.h"
#include "content/popup_table.h"
#include "content/tablet_content.h"
#include "platform/geometry.h"

namespace cutline {

class ResourceFolder;

// All content of the game, loaded once when the game session starts and
// handed out read-only for the rest of the run: the keyed texts, the six
// chapter scripts, the items, the popup templates, the evidence, the phone,
// tablet and laptop contents and the image positions. Owned by GameManager.
class TableHandler {
 public:
  static constexpr int kChapterCount = 6;

  // The enciphered text resources, in load order: "localized", "chapter1"
  // ... "chapter6", "item", "evidence", "interaction".
  static std::vector<std::string> TextResourceNames();

  // Loads everything, in this order: "localized", "chapter1" ... "chapter6",
  // "item", the popup templates (their texts come from "localized"),
  // "evidence", "interaction", the sheet "LocalizedImageDataDB"; then the
  // character table reads its sheet "CharacterDB", so that a broken sheet
  // fails here too. Throws ContentLoadError naming the resource and the step
  // (read, Base64, decipher, JSON, mapping); the handler is unchanged then.
  void Init(const ResourceFolder& folder, std::string_view passphrase);

  // Position 0 is chapter 1, position 5 the side chapter.
  const std::vector<Chapter>& GetChapterList() const { return chapterTable; }
  // The chapter at a position, or null outside the list.
  const Chapter* GetChapter(int chapterIndex) const;
  const ItemTable& GetItemTable() const { return itemTable; }
  const PopupTable& GetPopupTable() const { return popupTable; }
  const EvidenceTable& GetEvidenceTable() const { return evidenceTable; }
  const InteractionContentTable& GetInteractionContentTable() const {
    return interactionContentTable;
  }
  const LocalizedImageData& GetImageDB() const { return imageDB; }

  // The text of a key in the device language, or "knf_" + key.
  std::string GetTextByKey(std::string_view key) { return localizedTable.GetText(key); }
  // Where the text overlay of the picture `name` sits in the device
  // language; (0, 0) when the sheet has no row for it.
  Vec2 GetLocalizedImagePosition(std::string_view name) const { return imageDB.GetPosition(name); }

 private:
  void InitPopupTable();

  LocalizedTable localizedTable;
  std::vector<Chapter> chapterTable;
  ItemTable itemTable;
  PopupTable popupTable;
  EvidenceTable evidenceTable;
  InteractionContentTable interactionContentTable;
  LocalizedImageData imageDB;
};

}  // namespace cutline
