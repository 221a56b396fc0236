#include "investigation/ending_collection.h"

#include "content/language.h"
#include "core/game_manager.h"
#include "engine/layout_reader.h"
#include "engine/text.h"
#include "frontend/select_chapter_popup.h"
#include "investigation/ending_collection_element.h"

namespace cutline {

void EndingCollection::Deserialize(LayoutReader& reader) {
  reader.Read("chapterIndex", chapterIndex);
  reader.Read("chapterHead", chapterHead);
}

void EndingCollection::Awake() {
  ec = node().GetComponentsInChildren<EndingCollectionElement>(true);
  listeners_.On(EVENT_TYPE::SHOW_MENU_UI, onEvent::Bind<&EndingCollection::OnUpdate>(this));
  // A page first shown after the menu opened still shows what is collected.
  Refresh();
}

void EndingCollection::Start() {
  if (chapterHead) chapterHead->SetText(ChapterHeading(chapterIndex));
}

void EndingCollection::OnDestroy() {
  listeners_.OffAll();
}

std::string EndingCollection::ChapterHeading(int chapterIndex) {
  const std::string_view code = Language::GetLanguageCode();
  // The Chinese chapter word carries the number inside it ("第N章"): the
  // heading reads as the chapter select's button does.
  if (code == "cn" || code == "tw") return SelectChapterPopup::ChapterLabel(chapterIndex);
  GameManager& game = GameManager::getInstance();
  return game.GetTextByKey("CHAPTER") + std::to_string(chapterIndex + 1) + " " +
         game.GetTextByKey("CHAPTER_NAME_" + std::to_string(chapterIndex));
}

void EndingCollection::OnUpdate(EVENT_TYPE, Object*, const EventArg&) {
  Refresh();
}

void EndingCollection::Refresh() {
  for (EndingCollectionElement* tile : ec) tile->Init();
}

}  // namespace cutline
