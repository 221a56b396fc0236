#pragma once

#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/weak_ref.h"

namespace cutline {

class Image;
class Text;

// One person on the game menu's people tab: a portrait, a name and a few
// lines about them, in the device language.
class MenuInfo : public Behaviour {
 public:
  void Deserialize(LayoutReader& reader) override;

 protected:
  void Awake() override;

 private:
  // Shows the text of `key` on `label` and keeps it there as the language
  // follows.
  void Bind(Text* label, const std::string& key);

  int index = 0;
  std::vector<std::string> spriteList;
  WeakRef<Image> profile;
  WeakRef<Text> nameText;
  WeakRef<Text> detailText;
};

}  // namespace cutline
