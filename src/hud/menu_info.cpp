/*
 * Fills a profile entry from a single index, which picks the portrait from the sprite list and
 * forms the keys of both texts. With index 2 the labels show CHAR_NAME_2 and CHAR_INFO_2.
 */
#include "hud/menu_info.h"

#include "content/localized_text.h"
#include "core/sprite_list.h"
#include "engine/image.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "engine/text.h"

namespace cutline {

void MenuInfo::Deserialize(LayoutReader& reader) {
  reader.Read("index", index);
  reader.Pictures("spriteList", spriteList);
  reader.Read("profile", profile);
  reader.Read("nameText", nameText);
  reader.Read("detailText", detailText);
}

void MenuInfo::Awake() {
  if (profile) {
    // An index without a picture is only logged; the name and detail texts are still bound below.
    if (const std::optional<std::string> picture = SpriteList(spriteList).Get(index)) {
      profile->SetPicture(*picture);
    } else {
      runtime().LogError(node().path() + ": no profile picture " + std::to_string(index) + " of " +
                         std::to_string(spriteList.size()));
    }
  }
  Bind(nameText.get(), "CHAR_NAME_" + std::to_string(index));
  Bind(detailText.get(), "CHAR_INFO_" + std::to_string(index));
}

void MenuInfo::Bind(Text* label, const std::string& key) {
  if (label == nullptr) return;
  auto* binding = label->node().GetComponent<LocalizedText>();
  // A LocalizedText already on the label is reused, so the label does not end up with two bindings
  // setting its text.
  if (binding == nullptr) binding = &label->node().AddComponent<LocalizedText>();
  binding->SetKey(key);
}

}  // namespace cutline
