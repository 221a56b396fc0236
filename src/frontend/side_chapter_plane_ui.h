#pragma once

#include "engine/behaviour.h"
#include "engine/weak_ref.h"

namespace cutline {

class ItemAvatar;

// A piece of the side chapter's map: the annex villa on it can be touched
// only once the story has opened it.
class SideChapterPlaneUI : public Behaviour {
 public:
  void Deserialize(LayoutReader& reader) override;

 protected:
  void OnEnable() override;

 private:
  WeakRef<ItemAvatar> addVilla;
};

}  // namespace cutline
