/*
 * Answers SHOW_PHOTO and HIDE_PHOTO by switching the photo overlay's node on and off and filling
 * its images. A photo number passes the checks in OnShowPhoto before SetPhoto looks up its
 * pictures, while two negative numbers hide parts instead. The overlay starts hidden, so the
 * listeners set up in Awake are what bring it back.
 */
#include "hud/photo_ui.h"

#include "content/language.h"
#include "core/game_manager.h"
#include "engine/image.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "hud/picture_name.h"
#include "hud/ui_sound.h"

namespace cutline {

void PhotoUI::Deserialize(LayoutReader& reader) {
  reader.Pictures("photoSpriteList", photoSpriteList);
  reader.Pictures("localizedSpriteList", localizedSpriteList);
  reader.Read("modelImage", modelImage);
  reader.Read("backgroundImage", backgroundImage);
  reader.Read("textImage", textImage);
}

void PhotoUI::Awake() {
  listeners_.On(EVENT_TYPE::SHOW_PHOTO, onEvent::Bind<&PhotoUI::OnShowPhoto>(this));
  listeners_.On(EVENT_TYPE::HIDE_PHOTO, onEvent::Bind<&PhotoUI::OnHidePhoto>(this));
  node().SetActive(false);
}

void PhotoUI::OnDestroy() {
  listeners_.OffAll();
}

void PhotoUI::SetPhotoPartsActive(bool active) {
  if (modelImage) modelImage->node().SetActive(active);
  if (backgroundImage) backgroundImage->node().SetActive(active);
}

void PhotoUI::OnShowPhoto(EVENT_TYPE, Object*, const EventArg& param) {
  if (param.kind() != EventArg::Kind::Int) {
    runtime().LogError("SHOW_PHOTO without a photo number: ignored");
    return;
  }
  const int n = param.AsInt();
  if (n == kHideAll || n == kHidePhoto) {
    SetPhotoPartsActive(false);
    // -2 keeps the overlay up, so its writing stays readable.
    if (n == kHideAll) node().SetActive(false);
    return;
  }
  // SetPhoto indexes the list without a check of its own: with 5 photos, 0 to 4 pass.
  if (n < 0 || n >= static_cast<int>(photoSpriteList.size())) {
    runtime().LogError("photo " + std::to_string(n) + " is not among the " +
                       std::to_string(photoSpriteList.size()) + " photos: not shown");
    return;
  }
  // Asked before the node goes on: the click sounds when the overlay opens, not when one photo
  // replaces another.
  if (!node().activeSelf()) PlayUiSound("zipclick_01");
  node().SetActive(true);
  // An earlier -2 may have left the parts off while the node stayed on.
  SetPhotoPartsActive(true);
  SetPhoto(n);
}

void PhotoUI::OnHidePhoto(EVENT_TYPE, Object*, const EventArg&) {
  node().SetActive(false);
}

const std::string* PhotoUI::FindLocalized(std::string_view name) const {
  for (const std::string& picture : localizedSpriteList) {
    if (PictureName(picture) == name) return &picture;
  }
  return nullptr;
}

void PhotoUI::SetPhoto(int n) {
  // Off first, so the last photo's writing cannot stay over one that has no overlay.
  if (textImage) textImage->node().SetActive(false);
  const std::string& base = photoSpriteList[static_cast<size_t>(n)];
  std::string photo = base;
  if (Language::GetSystemLanguage() != SystemLanguage::Korean) {
    // A view into photoSpriteList, not into `photo`, so it still holds for the position lookup
    // after `photo` is reassigned.
    const std::string_view name = PictureName(base);
    // For "photos/p3" and language code "us" the list must hold pictures named "p3" and "p3_us".
    const std::string* textFree = FindLocalized(name);
    const std::string* overlay =
        FindLocalized(std::string(name) + "_" + std::string(Language::GetLanguageCode()));
    // Without both pictures the Korean photo stands, without overlay.
    if (textFree && overlay) {
      photo = *textFree;
      if (textImage) {
        textImage->node().SetActive(true);
        textImage->SetPicture(*overlay);
        textImage->SetNativeSize();
        textImage->node().SetLocalPosition(
            GameManager::getInstance().GetTableHandler().GetLocalizedImagePosition(name));
      }
    }
  }
  if (modelImage) {
    modelImage->SetPicture(photo);
    modelImage->SetNativeSize();
  }
}

}  // namespace cutline
