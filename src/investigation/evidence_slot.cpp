/*
 * Turns an evidence number into a picture, and a touch back into that number. SetSlot looks the
 * picture up through GetLocalizedSprite and keeps the number in index, which OnPointerClick sends
 * out as ON_EVIDENCE_TOUCHED. Number and image are changed together, so a touch reports the
 * evidence on view.
 */
#include "investigation/evidence_slot.h"

#include <algorithm>

#include "content/language.h"
#include "core/event_manager.h"
#include "engine/image.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "hud/picture_name.h"

namespace cutline {

void EvidenceSlot::Deserialize(LayoutReader& reader) {
  reader.Read("contentImage", contentImage);
  reader.Picture("transparent", transparent);
  reader.Pictures("spriteList", spriteList);
  reader.Pictures("localizedSpriteList", localizedSpriteList);
}

void EvidenceSlot::Init() {
  index = kEmpty;
  if (contentImage) contentImage->SetPicture(transparent);
}

void EvidenceSlot::SetSlot(int evidence) {
  std::optional<std::string> picture = GetLocalizedSprite(evidence);
  if (!picture) {
    runtime().LogError(node().path() + ": evidence " + std::to_string(evidence) +
                       " is not among the " + std::to_string(spriteList.size()) +
                       " evidence pictures: the slot stays empty");
    // Init also drops the number shown before, so a failed change does not leave the old evidence
    // touchable.
    Init();
    return;
  }
  index = evidence;
  if (contentImage) contentImage->SetPicture(*picture);
}

std::optional<std::string> EvidenceSlot::GetLocalizedSprite(int evidence) const {
  // The test for negative numbers comes first, as the cast would turn -1 into a huge size_t.
  if (evidence < 0 || static_cast<size_t>(evidence) >= spriteList.size()) return std::nullopt;
  const std::string& base = spriteList[static_cast<size_t>(evidence)];
  if (Language::GetSystemLanguage() == SystemLanguage::Korean) return base;
  // For a base whose PictureName is ev_03 and the code cn, the variant looked for is ev_03_cn.
  const std::string variant =
      std::string(PictureName(base)) + "_" + std::string(Language::GetLanguageCode());
  auto found = std::ranges::find_if(localizedSpriteList, [&](const std::string& picture) {
    return PictureName(picture) == variant;
  });
  return found != localizedSpriteList.end() ? *found : base;
}

void EvidenceSlot::OnPointerClick(const PointerEventData&) {
  if (index == kEmpty) return;
  EventManager::getInstance().dispatchEvent(EVENT_TYPE::ON_EVIDENCE_TOUCHED, this, EventArg(index));
}

}  // namespace cutline
