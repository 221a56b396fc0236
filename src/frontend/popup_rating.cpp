/*
 * Runs the rating window: Start adds one to the stored show count, and both answers end in
 * OnPopupClose, which hides the window and stores the rated flag. OK first opens the store page,
 * if the platform provides a link service.
 */
#include "frontend/popup_rating.h"

#include "core/player_prefs.h"
#include "engine/runtime.h"
#include "hud/ui_sound.h"
#include "platform/store_link.h"

namespace cutline {

std::string PopupRating::storeLink;

void PopupRating::Start() {
  PlayUiSound("common_popup");
  PreferenceStore& store = PlayerPrefs::Store();
  store.SetInt(std::string(kCountKey), store.GetInt(kCountKey, 0) + 1);
}

void PopupRating::OnEventOk() {
  if (StoreLink* link = runtime().services().storeLink) link->Open(storeLink);
  OnPopupClose();
}

void PopupRating::OnEventNo() {
  OnPopupClose();
}

void PopupRating::OnPopupClose() {
  PlayUiSound("common_btn");
  node().SetActive(false);
  PlayerPrefs::Store().SetInt(std::string(kRatedKey), 1);
}

}  // namespace cutline
