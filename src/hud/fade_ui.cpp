/*
 * Drives an image and a two-text card from three bus events. The fade-out and fade-in events both
 * go through FadeTo, which wakes the node and tweens the image's alpha to 1 or 0. The chapter-flow
 * event reads the current chapter and cut from GameManager, fills the date and place texts, and
 * starts a coroutine that hides them again after a wait.
 */
#include "hud/fade_ui.h"

#include "content/language.h"
#include "core/game_manager.h"
#include "engine/image.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "engine/tween_manager.h"

namespace cutline {

namespace {

constexpr int kSideChapter = 5;
constexpr int kFirstDay = 21;
// The first chapter's night passes midnight at this cut.
constexpr int kFirstChapterMidnightCut = 112;

// Days count up from 21, one per chapter. Chapter 0 gives 21 up to cut 111 and 22 from cut 112 on,
// the same day as chapter 1; chapter 4 gives 25.
int Day(int chapterIndex, int cutIndex) {
  if (chapterIndex == 0 && cutIndex >= kFirstChapterMidnightCut) return kFirstDay + 1;
  return kFirstDay + chapterIndex;
}

}  // namespace

void FadeUI::Deserialize(LayoutReader& reader) {
  reader.Read("image", image);
  reader.Read("date", date);
  reader.Read("location", location);
}

void FadeUI::Awake() {
  SetCardActive(false);
  listeners_.On(EVENT_TYPE::FADE_OUT, onEvent::Bind<&FadeUI::OnFadeOut>(this));
  listeners_.On(EVENT_TYPE::FADE_IN, onEvent::Bind<&FadeUI::OnFadeIn>(this));
  listeners_.On(EVENT_TYPE::SHOW_CHAPTER_FLOW, onEvent::Bind<&FadeUI::OnShowChapterFlow>(this));
  // Comes last, once the listeners are in place; FadeTo wakes the node again when a fade event
  // arrives.
  node().SetActive(false);
}

void FadeUI::OnDestroy() {
  listeners_.OffAll();
}

void FadeUI::SetCardActive(bool active) {
  if (date) date->node().SetActive(active);
  if (location) location->node().SetActive(active);
}

void FadeUI::FadeTo(float alpha) {
  node().SetActive(true);
  // A fade asked during another runs alongside it.
  if (image) runtime().tweens().Fade(*image, alpha, kFadeSeconds);
}

void FadeUI::OnFadeOut(EVENT_TYPE, Object*, const EventArg&) {
  FadeTo(1.0f);
}

void FadeUI::OnFadeIn(EVENT_TYPE, Object*, const EventArg&) {
  FadeTo(0.0f);
}

std::string FadeUI::DateText(int chapterIndex, int cutIndex) {
  const bool english = Language::GetLanguageCode() == "us";
  // The side chapter has a fixed date and bypasses Day, which would give 26 for chapter 5.
  if (chapterIndex == kSideChapter) {
    if (english) return "28th, June";
    auto& game = GameManager::getInstance();
    return "6" + game.GetTextByKey("DATE_MONTH") + " 28" + game.GetTextByKey("DATE_DAY");
  }
  const std::string day = std::to_string(Day(chapterIndex, cutIndex));
  if (english) return day + "th, July";
  auto& game = GameManager::getInstance();
  return "7" + game.GetTextByKey("DATE_MONTH") + " " + day + game.GetTextByKey("DATE_DAY");
}

std::string FadeUI::LocationText(int chapterIndex, int cutIndex) {
  auto& game = GameManager::getInstance();
  // Cut 0 of the side chapter has its own text. Any other cut builds the key from its background
  // index, so background "7" reads BACKGROUND_7.
  if (chapterIndex == kSideChapter && cutIndex == 0) return game.GetTextByKey("UI_FADE_SIDE_START");
  return game.GetTextByKey("BACKGROUND_" + game.GetTargetCutBgIndex(cutIndex));
}

void FadeUI::OnShowChapterFlow(EVENT_TYPE, Object*, const EventArg&) {
  auto& game = GameManager::getInstance();
  const int chapterIndex = game.ChapterIndex();
  const int cutIndex = game.GetCurrentCutIndex();
  SetCardActive(true);
  if (date) date->SetText(DateText(chapterIndex, cutIndex));
  if (location) location->SetText(LocationText(chapterIndex, cutIndex));
  StartCoroutine(HideCardLater());
}

Routine FadeUI::HideCardLater() {
  co_await Wait(kCardSeconds);
  SetCardActive(false);
}

}  // namespace cutline
