#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/behaviour.h"
#include "engine/weak_ref.h"

namespace cutline {

class Image;
class Text;

// One app icon of the tablet's home screen; touching it launches the app.
class TabletApp : public Behaviour {
 public:
  static constexpr int kMessengerApp = 5;
  static constexpr float kGridStep = 71.0f;

  // Becomes app `index`: its place in the three-column grid and its icon.
  void Init(int index);
  // Launches the app (ON_APP_LAUNCHED with its number).
  void OnTouched();
  // The messenger's icon is drawn per language: the entry of the icon list
  // for a language code.
  static int MessengerIcon(std::string_view languageCode);

  int Index() const { return index; }

  void Deserialize(LayoutReader& reader) override;

 private:
  std::vector<std::string> iconSpriteList;
  int index = 0;
  WeakRef<Image> icon;
  WeakRef<Text> appName;
};

}  // namespace cutline
