#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/routine.h"
#include "engine/weak_ref.h"

namespace cutline {

class Animator;
class InputField;

// The first laptop on the desk: a login screen with a password field, and
// once unlocked a desktop with two folders. One folder holds a picture that
// tells the story something at once; the other plays ten slide pictures in
// a row and tells the story once they are through. It always opens at its
// login screen; the interaction host shows and hides it.
class Laptop : public Behaviour {
 public:
  static constexpr const char* kPassword = "5390";
  static constexpr int kSlideCount = 10;
  static constexpr double kSlideSeconds = 0.45;
  static constexpr int kPictureItem = 138;
  static constexpr int kSlidesItem = 137;

  // The host, at SHOW_LAPTOP and HIDE_LAPTOP.
  void OnShow();
  void OnHide();

  // The layout's buttons.
  void OnEnterPassword();
  void OnBack();
  void OpenFolderH();
  void OpenFolderG();
  void OpenHImages();
  void OpenGImage();
  void CloseHImages();
  void CloseGImage();
  void CloseFolderH();
  void CloseFolderG();

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Awake() override;

 private:
  Routine PlaySlides();
  void HideSlides();

  WeakRef<InputField> passwordInput;
  WeakRef<Node> FolderH;
  WeakRef<Node> FolderG;
  WeakRef<Node> Himages;
  std::vector<WeakRef<Node>> HimagesList;
  WeakRef<Node> Gimage;
  WeakRef<Node> ScreenLock;
  WeakRef<Node> ScreenSEO;
  WeakRef<Animator> lapTopLoginAnimator;
};

}  // namespace cutline
