/*
 * Labels the chapter buttons and starts a chapter from its snapshot. OnStartChapter restores the
 * snapshot, then raises START_LOAD_GAME and closes the window; a snapshot that cannot be restored
 * is logged and the load still goes ahead. Chapter indices count from 0 throughout and are shown
 * counting from 1.
 */
#include "frontend/select_chapter_popup.h"

#include "content/language.h"
#include "core/event_manager.h"
#include "core/game_manager.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "hud/ui_sound.h"

namespace cutline {

namespace {

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
  // The search resumes behind the inserted text, so a replacement that itself contains the
  // searched text cannot loop forever. The searched text must not be empty.
  for (size_t at = text.find(what); at != std::string::npos;
       at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
}

}  // namespace

void SelectChapterPopup::Deserialize(LayoutReader& reader) {
  reader.Read("chapterSelectButtonTexts", chapterSelectButtonTexts);
}

std::string SelectChapterPopup::ChapterLabel(int chapterIndex) {
  GameManager& game = GameManager::getInstance();
  // The shown number is one above the index, but the name key uses the index itself: chapter 0
  // shows 1 and takes CHAPTER_NAME_0.
  const std::string number = std::to_string(chapterIndex + 1);
  const std::string chapter = game.GetTextByKey("CHAPTER");
  const std::string name = game.GetTextByKey("CHAPTER_NAME_" + std::to_string(chapterIndex));
  const std::string_view code = Language::GetLanguageCode();
  if (code == "cn" || code == "tw") {
    // The Chinese chapter word carries the number inside it ("第N章").
    std::string label = chapter + " " + name;
    ReplaceAll(label, "N", number);
    return label;
  }
  return chapter + " " + number + " " + name;
}

void SelectChapterPopup::Start() {
  PlayUiSound("common_popup");
  // The loop ends at the shorter of kChapterCount and the layout's list, so with three texts bound
  // only the chapters 0 to 2 are labelled.
  for (int i = 0; i < kChapterCount && i < static_cast<int>(chapterSelectButtonTexts.size()); ++i) {
    if (const WeakRef<Text>& label = chapterSelectButtonTexts[static_cast<size_t>(i)]) {
      label->SetText(ChapterLabel(i));
    }
  }
}

void SelectChapterPopup::OnStartChapter(int chapterIndex) {
  GameManager& game = GameManager::getInstance();
  try {
    // Without that snapshot the saved position stands.
    game.RestoreSnapshot(GameManager::CaptureKey(chapterIndex));
  } catch (const std::exception& error) {
    runtime().LogError(std::string("chapter select keeps the saved position: ") + error.what());
  }
  EventManager::getInstance().dispatchEvent(EVENT_TYPE::START_LOAD_GAME, this);
  OnClose();
}

void SelectChapterPopup::OnClose() {
  PlayUiSound("common_btn");
  node().SetActive(false);
}

}  // namespace cutline
