#pragma once

#include "engine/behaviour.h"
#include "engine/pointer_handlers.h"
#include "engine/weak_ref.h"

namespace cutline {

// The title's chapter select button, shown once the main story's ending
// has been collected.
class SelectChapterButton : public Behaviour, public PointerClickHandler {
 public:
  void OnSelectChapter();
  void OnPointerClick(const PointerEventData& event) override;

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Start() override;

 private:
  WeakRef<Node> selectPopup;
};

}  // namespace cutline
