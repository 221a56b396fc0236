/*
 * Shows the continue button only if player data exists when it starts, and turns a touch into
 * START_LOAD_GAME; without a verified connection the touch ends before the sound and the event.
 */
#include "frontend/load_game_button.h"

#include "core/event_manager.h"
#include "core/game_manager.h"
#include "hud/connection_check.h"
#include "hud/ui_sound.h"

namespace cutline {

void LoadGameButton::Start() {
  node().SetActive(GameManager::getInstance().hasPlayerData());
}

void LoadGameButton::OnPointerClick(const PointerEventData&) {
  OnTouched();
}

void LoadGameButton::OnTouched() {
  if (!ConnectionCheck::Verified()) return;
  PlayUiSound("common_btn");
  EventManager::getInstance().dispatchEvent(EVENT_TYPE::START_LOAD_GAME, this);
}

}  // namespace cutline
