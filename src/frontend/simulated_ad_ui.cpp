/*
 * Mirrors the ad service in each frame: shows the panel while an ad is current and writes its kind
 * and remaining seconds.
 */
#include "frontend/simulated_ad_ui.h"

#include <cmath>

#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "platform/ad_mediation.h"

namespace cutline {

void SimulatedAdUI::Deserialize(LayoutReader& reader) {
  reader.Read("adPanel", adPanel);
  reader.Read("kindText", kindText);
  reader.Read("secondsText", secondsText);
  reader.Read("interstitialLabel", interstitialLabel);
  reader.Read("rewardedLabel", rewardedLabel);
}

void SimulatedAdUI::Awake() {
  // The cast gives null when there is no ad service or it is not an AdScreen; Update then keeps
  // the panel hidden.
  screen_ = dynamic_cast<AdScreen*>(runtime().services().ads);
  if (adPanel) adPanel->SetActive(false);
}

void SimulatedAdUI::Update() {
  const ShownAd* ad = screen_ ? screen_->CurrentAd() : nullptr;
  if (adPanel) adPanel->SetActive(ad != nullptr);
  if (!ad) return;
  if (kindText) kindText->SetText(ad->kind == AdKind::Rewarded ? rewardedLabel : interstitialLabel);
  // Rounded up, so 4.2 seconds left show as 5, and 0 appears only when no time remains.
  if (secondsText)
    secondsText->SetText(std::to_string(static_cast<int>(std::ceil(ad->secondsLeft))));
}

void SimulatedAdUI::OnClose() {
  if (screen_) screen_->Close();
  if (adPanel) adPanel->SetActive(false);
}

}  // namespace cutline
