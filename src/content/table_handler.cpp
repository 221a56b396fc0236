/*
 * Loads the game's content into one handler and builds the popup templates from it. Init fills a
 * temporary handler step by step and moves it over this one only after the last load has
 * succeeded, so a thrown error leaves the old content in place.
 */
#include "content/table_handler.h"

#include "content/character_table.h"
#include "content/checked_at.h"
#include "content/content_loader.h"

namespace cutline {

void TableHandler::Init(const ResourceFolder& folder, std::string_view passphrase) {
  // Everything is loaded aside first, so a failed load leaves this handler as it was.
  ContentLoader loader(folder, std::string(passphrase));
  TableHandler loaded;
  loaded.localizedTable.SetContents(loader.Load<LocalizedTableList>("localized"));
  for (int n = 1; n <= kChapterCount; ++n) {
    loaded.chapterTable.push_back(loader.Load<Chapter>("chapter" + std::to_string(n)));
  }
  loaded.itemTable.SetItemList(loader.Load<ItemList>("item"));
  // Needs the localized texts set above, because the notices are looked up by key.
  loaded.InitPopupTable();
  loaded.evidenceTable.SetEvidenceList(loader.Load<EvidenceList>("evidence"));
  loaded.interactionContentTable.SetTabletContentList(
      loader.Load<TabletContentList>("interaction"));
  loaded.imageDB = loader.LoadSheet<LocalizedImageData>("LocalizedImageDataDB");
  // Fills the character table outside `loaded`, so it comes after the handler's own loads: if one
  // of them throws, this call is never reached.
  CharacterTable::Load(folder);
  *this = std::move(loaded);
}

std::vector<std::string> TableHandler::TextResourceNames() {
  std::vector<std::string> names{"localized"};
  for (int n = 1; n <= kChapterCount; ++n) names.push_back("chapter" + std::to_string(n));
  names.insert(names.end(), {"item", "evidence", "interaction"});
  return names;
}

const Chapter* TableHandler::GetChapter(int chapterIndex) const {
  return CheckedAt(chapterTable, chapterIndex);
}

void TableHandler::InitPopupTable() {
  popupTable.popupList.assign(PopupTable::kTemplateCount, Popup{});
  auto& popups = popupTable.popupList;
  popups[0].AddButton(ButtonType::YES, &PopupTable::OnConfirm);
  popups[0].AddButton(ButtonType::NO, &PopupTable::OnConfirm);
  // Templates 1 to 4 are notices with a single button, so kTemplateCount must be at least 5.
  for (int notice = 1; notice <= 4; ++notice) {
    Popup& popup = popups[static_cast<size_t>(notice)];
    popup.text = GetTextByKey("UI_NOTICE_CASE_" + std::to_string(notice));
    popup.AddButton(ButtonType::CONFIRM, &PopupTable::OnConfirm);
  }
}

}  // namespace cutline
