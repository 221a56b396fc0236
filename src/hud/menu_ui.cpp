/*
 * Shows and hides the menu on bus events and handles its buttons. Opening refreshes the sound
 * switches, wakes the node, selects the starting tab and decides which optional nodes appear. The
 * switches hold no state of their own: the flags live in SoundManager, and UpdateButtons redraws
 * both from there.
 */
#include "hud/menu_ui.h"

#include "core/game_manager.h"
#include "engine/image.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "engine/scene_manager.h"
#include "engine/text.h"
#include "frontend/sound_manager.h"
#include "frontend/splash_scene.h"
#include "hud/ui_sound.h"

namespace cutline {

void MenuUI::Deserialize(LayoutReader& reader) {
  reader.Read("SFXBtn", SFXBtn);
  reader.Read("musicBtn", musicBtn);
  reader.Read("SFXText", SFXText);
  reader.Read("musicText", musicText);
  reader.Picture("btnPositive", btnPositive);
  reader.Picture("btnNegative", btnNegative);
  reader.Read("soy", soy);
  reader.Read("splashButton", splashButton);
  reader.Read("tabDetails", tabDetails);
  reader.Read("tabImages", tabImages);
  // OnSetState indexes both lists up to kTabCount without checking their sizes, so any other
  // length is refused at load.
  if (tabDetails.size() != kTabCount || tabImages.size() != kTabCount) {
    reader.Fail("tabDetails", "the menu needs 3 tab pages and 3 tab headers");
  }
}

void MenuUI::Awake() {
  listeners_.On(EVENT_TYPE::SHOW_MENU_UI, onEvent::Bind<&MenuUI::OnOpen>(this));
  listeners_.On(EVENT_TYPE::HIDE_MENU_UI, onEvent::Bind<&MenuUI::OnClose>(this));
  node().SetActive(false);
}

void MenuUI::OnDestroy() {
  listeners_.OffAll();
}

void MenuUI::OnOpen(EVENT_TYPE, Object*, const EventArg&) {
  PlayUiSound("common_popup");
  UpdateButtons();
  node().SetActive(true);
  // Goes through the tab button's own handler, so every opening resets the page and the header
  // colours, whatever tab was left selected.
  OnSetState(kOpeningTab);
  if (soy) soy->SetActive(GameManager::CheckChapterEnalbed(kSoyChapterIndex));
  if (splashButton) {
    // Only in the game (the title has been left), and only once the main
    // story is cleared.
    const bool cleared = GameManager::getInstance().GetLocalDataHandler().GetUserData().hasEnding(
        SplashScene::kMainEnding);
    // Both conditions are worked out again at each opening, so an ending reached since the last
    // one is taken into account.
    splashButton->SetActive(SplashScene::splash && cleared);
  }
}

void MenuUI::OnClose(EVENT_TYPE, Object*, const EventArg&) {
  node().SetActive(false);
}

void MenuUI::OnSetState(int tabIndex) {
  PlayUiSound("common_btn");
  if (tabIndex < 0 || tabIndex >= kTabCount) {
    runtime().LogError("the menu has no tab " + std::to_string(tabIndex));
    return;
  }
  // Every tab is set, not just the new one, so exactly one index is selected. Choosing 1 shows
  // page 1 and hides 0 and 2; a missing page or header is skipped.
  for (int j = 0; j < kTabCount; ++j) {
    const bool selected = j == tabIndex;
    if (const WeakRef<Node>& page = tabDetails[static_cast<size_t>(j)]) page->SetActive(selected);
    const WeakRef<Image>& header = tabImages[static_cast<size_t>(j)];
    if (!header) continue;
    header->SetColor(selected ? kSelectedTab : kIdleTab);
    if (Text* label = header->node().GetComponentInChildren<Text>(true)) {
      label->SetColor(selected ? kSelectedLabel : kIdleLabel);
    }
  }
}

void MenuUI::ShowSwitch(Image* button, Text* label, bool on) const {
  if (button) button->SetPicture(on ? btnPositive : btnNegative);
  if (label) label->SetText(on ? "ON" : "OFF");
}

void MenuUI::UpdateButtons() {
  const SoundManager* sound = SoundManager::Instance();
  // Without a sound manager both switches read ON, and FlipSwitch leaves them so.
  ShowSwitch(SFXBtn.get(), SFXText.get(), !sound || sound->IsSFXOn);
  ShowSwitch(musicBtn.get(), musicText.get(), !sound || sound->IsMusicOn);
}

void MenuUI::OnSetSFX() {
  FlipSwitch(&SoundManager::IsSFXOn);
}

void MenuUI::OnSetMusic() {
  FlipSwitch(&SoundManager::IsMusicOn);
}

// Takes a pointer to the flag, so both switches share one path. The flag is flipped before the
// redraw and the manager's callback, and both then see the new value.
void MenuUI::FlipSwitch(bool SoundManager::*setting) {
  SoundManager* sound = SoundManager::Instance();
  if (!sound) return;
  sound->*setting = !(sound->*setting);
  UpdateButtons();
  sound->OnSettingsChanged();
}

void MenuUI::OnCloseButton() {
  PlayUiSound("common_btn");
  // Closing goes over the bus and OnClose hides the node, so the button, the Escape key and any
  // other sender of the event share one path.
  EventManager::getInstance().dispatchEvent(EVENT_TYPE::HIDE_MENU_UI, this);
}

void MenuUI::OnSplashButton() {
  PlayUiSound("common_btn");
  // Saved before the scene change is asked for.
  GameManager::getInstance().SaveJson(GameManager::kDataKey);
  runtime().scenes().LoadScene(std::string(SplashScene::kSceneName));
}

}  // namespace cutline
