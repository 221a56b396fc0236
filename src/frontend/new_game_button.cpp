/*
 * Starts a new game from the title: a touch over existing player data opens the confirmation if
 * one is bound, and otherwise goes straight on to erasing and starting.
 */
#include "frontend/new_game_button.h"

#include "core/event_manager.h"
#include "core/game_manager.h"
#include "engine/layout_reader.h"
#include "hud/connection_check.h"
#include "hud/ui_sound.h"

namespace cutline {

void NewGameButton::Deserialize(LayoutReader& reader) {
  reader.Read("popup", popup);
}

void NewGameButton::OnPointerClick(const PointerEventData&) {
  OnTouched();
}

void NewGameButton::OnTouched() {
  if (GameManager::getInstance().hasPlayerData() && popup) {
    PlayUiSound("common_popup");
    popup->SetActive(true);
    return;
  }
  PlayUiSound("common_btn");
  EraseAndStart();
}

void NewGameButton::EraseAndStart() {
  // The connection is checked before the erase, so a failed check leaves the old progress
  // untouched. The save comes before the event, so the event's listeners start after the erased
  // record was saved.
  if (!ConnectionCheck::Verified()) return;
  GameManager& game = GameManager::getInstance();
  game.GetLocalDataHandler().GetUserData().Erase();
  game.SaveJson(GameManager::kDataKey);
  EventManager::getInstance().dispatchEvent(EVENT_TYPE::START_NEW_GAME, this);
}

void NewGameButton::ClosePopup() {
  PlayUiSound("common_btn");
  if (popup) popup->SetActive(false);
}

}  // namespace cutline
