#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/pointer_handlers.h"
#include "engine/weak_ref.h"

namespace cutline {

class Image;

// One picture slot of the evidence window's grid, and the picture of its
// detail view. A filled slot answers a touch with the evidence it shows; an
// empty one shows the transparent picture and ignores touches.
class EvidenceSlot : public Behaviour, public PointerClickHandler {
 public:
  static constexpr int32_t kEmpty = -1;

  // Empties the slot.
  void Init();
  // Shows evidence `index`; a number without a picture leaves the slot empty.
  void SetSlot(int index);
  // The picture of evidence `index` in the device language: the variant
  // named after the base picture plus "_" and the language code when the
  // slot lists one, otherwise (and always in Korean) the base picture.
  std::optional<std::string> GetLocalizedSprite(int index) const;
  int GetIndex() const { return index; }

  void OnPointerClick(const PointerEventData& event) override;
  void Deserialize(LayoutReader& reader) override;

 private:
  int32_t index = kEmpty;
  WeakRef<Image> contentImage;
  std::string transparent;
  std::vector<std::string> spriteList;
  std::vector<std::string> localizedSpriteList;
};

}  // namespace cutline
