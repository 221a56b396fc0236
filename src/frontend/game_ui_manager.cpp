/*
 * Switches two panels on and off and runs the overlay's text animation as a coroutine. The panel's
 * active flag is the link between them: hiding the panel is what ends the animation.
 */
#include "frontend/game_ui_manager.h"

#include "engine/button.h"
#include "engine/layout_reader.h"
#include "engine/text.h"
#include "frontend/irv_manager.h"

namespace cutline {

void GameUIManager::Deserialize(LayoutReader& reader) {
  reader.Read("loadingPanel", loadingPanel);
  reader.Read("loadingText", loadingText);
  reader.Read("networkAlert", networkAlert);
  reader.Read("confirmAlert", confirmAlert);
}

void GameUIManager::Start() {
  if (networkAlert) networkAlert->SetActive(false);
  if (loadingPanel) loadingPanel->SetActive(false);
  if (confirmAlert) confirmAlert->onClick.AddListener(*this, [this] { HideAlertNetwork(); });
}

void GameUIManager::ShowLoading() {
  // An earlier run still going would hide the newly shown overlay when its own cycles ran out.
  StopCoroutine(loadingAnimation_);
  // Must come before the coroutine starts, which quits if it finds the panel inactive.
  if (loadingPanel) loadingPanel->SetActive(true);
  loadingAnimation_ = StartCoroutine(AnimateLoading());
}

void GameUIManager::HideLoading() {
  if (loadingPanel) loadingPanel->SetActive(false);
}

Routine GameUIManager::AnimateLoading() {
  static constexpr const char* kFrames[] = {"Loading...", "Loading.", "Loading.."};
  for (int cycle = 0; cycle < kLoadingCycles; ++cycle) {
    // Checked once per cycle, so after a hide the text may go on changing unseen for up to three
    // steps.
    if (!loadingPanel || !loadingPanel->activeSelf()) break;
    for (const char* frame : kFrames) {
      if (loadingText) loadingText->SetText(frame);
      co_await Wait(kLoadingStepSeconds);
    }
  }
  HideLoading();
}

void GameUIManager::ShowAlertNetwork() {
  if (networkAlert) networkAlert->SetActive(true);
}

void GameUIManager::HideAlertNetwork() {
  IRVManager* irv = IRVManager::Instance();
  if (irv && irv->CurrentNetStatus() == ReachabilityStatus::NetVerified) {
    if (networkAlert) networkAlert->SetActive(false);
    return;
  }
  // Without a manager the alert simply stays up.
  if (irv) irv->CheckAgain();
}

}  // namespace cutline
