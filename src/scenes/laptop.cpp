/*
 * Runs the laptop as layers whose visibility is the state: no field records the current screen,
 * and OnBack finds it by asking which nodes are active. OnShow resets everything to the login
 * screen, a right password swaps that for the desktop, and folders and pictures open over it. The
 * slides run as a coroutine that hands over its item at the end, so closing them must stop the
 * coroutine as well as hide the pictures.
 */
#include "scenes/laptop.h"

#include <string>

#include "engine/animator.h"
#include "engine/input_field.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "hud/ui_sound.h"
#include "scenes/laptop_layer.h"
#include "scenes/laptop_login.h"
#include "scenes/scene_story.h"

namespace cutline {

namespace {

constexpr const char* kClick = "interaction_laptop_click";
constexpr const char* kSlideClick = "mouse_click";

}  // namespace

void Laptop::Deserialize(LayoutReader& reader) {
  reader.Read("passwordInput", passwordInput);
  reader.Read("FolderH", FolderH);
  reader.Read("FolderG", FolderG);
  reader.Read("Himages", Himages);
  reader.Read("Gimage", Gimage);
  reader.Read("ScreenLock", ScreenLock);
  reader.Read("ScreenSEO", ScreenSEO);
  reader.Read("lapTopLoginAnimator", lapTopLoginAnimator);
}

void Laptop::Awake() {
  if (Himages) {
    // Child order is slide order, because PlaySlides goes through this list by index.
    for (const auto& child : Himages->children()) HimagesList.emplace_back(child.get());
  }
  if (HimagesList.size() < static_cast<size_t>(kSlideCount)) {
    runtime().LogError(node().path() + ": the laptop has " + std::to_string(HimagesList.size()) +
                       " slide pictures of " + std::to_string(kSlideCount) +
                       "; the missing ones are skipped");
  }
  BoundPasswordInput(passwordInput.get());
  node().SetActive(false);
}

void Laptop::OnShow() {
  node().SetActive(true);
  SetActive(ScreenLock, true);
  SetActive(ScreenSEO, false);
  // Also stops a sequence still running, which would otherwise go on showing slides over the login
  // screen.
  CloseHImages();
  SetActive(Gimage, false);
  SetActive(FolderH, false);
  SetActive(FolderG, false);
  if (passwordInput) passwordInput->Focus();
}

void Laptop::OnHide() {
  StopAllCoroutines();
  node().SetActive(false);
}

void Laptop::OnEnterPassword() {
  // A missing field counts as a wrong password, and CheckPassword has already given the feedback
  // when it returns false.
  if (!CheckPassword(passwordInput.get(), lapTopLoginAnimator.get(), kPassword)) return;
  SetActive(ScreenLock, false);
  SetActive(ScreenSEO, true);
}

void Laptop::OnBack() {
  if (LayerShown(ScreenLock)) {
    OnHide();
    return;
  }
  if (!LayerShown(ScreenSEO)) return;
  PlayUiSound(kClick);
  // Goes from the top layer down, so one touch closes one layer. The first slide stands for the
  // whole sequence: PlaySlides shows it first and it stays on until HideSlides.
  if (!HimagesList.empty() && LayerShown(HimagesList.front())) {
    CloseHImages();
  } else if (LayerShown(Gimage)) {
    CloseGImage();
  } else if (LayerShown(FolderH)) {
    CloseFolderH();
  } else if (LayerShown(FolderG)) {
    CloseFolderG();
  } else {
    // Nothing is open on the desktop, so back returns to the login screen and the password is
    // needed again.
    OnShow();
  }
}

void Laptop::OpenFolderH() {
  // One folder window at a time.
  if (LayerShown(FolderG)) return;
  PlayUiSound(kClick);
  SetActive(FolderH, true);
}

void Laptop::OpenFolderG() {
  if (LayerShown(FolderH)) return;
  PlayUiSound(kClick);
  SetActive(FolderG, true);
}

void Laptop::OpenHImages() {
  StartCoroutine(PlaySlides());
}

void Laptop::OpenGImage() {
  PlayUiSound(kClick);
  SetActive(Gimage, true);
  HandOverItem(*this, kPictureItem);
}

void Laptop::CloseHImages() {
  // Every sequence started stops: none may hand its item over once closed.
  StopAllCoroutines();
  HideSlides();
}

void Laptop::CloseGImage() {
  SetActive(Gimage, false);
}

void Laptop::CloseFolderH() {
  SetActive(FolderH, false);
}

void Laptop::CloseFolderG() {
  SetActive(FolderG, false);
}

Routine Laptop::PlaySlides() {
  for (int n = 0; n < kSlideCount; ++n) {
    PlayUiSound(kSlideClick);
    // A missing slide still takes its click and its wait, so the sequence lasts 10 x 0.45 = 4.5
    // seconds however many pictures there are.
    if (static_cast<size_t>(n) < HimagesList.size()) SetActive(HimagesList[n], true);
    co_await Wait(kSlideSeconds);
  }
  HandOverItem(*this, kSlidesItem);
}

void Laptop::HideSlides() {
  for (const WeakRef<Node>& slide : HimagesList) SetActive(slide, false);
}

}  // namespace cutline
