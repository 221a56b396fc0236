#pragma once

#include "engine/behaviour.h"
#include "engine/weak_ref.h"

namespace cutline {

class EvidenceSlot;
class Text;

// The detail view of the evidence window: the name, the description and the
// picture of one evidence, shown when it is gained, read or picked.
class EvidenceDetail : public Behaviour {
 public:
  // Shows evidence `index`; a number without a record leaves both labels
  // empty.
  void Set(int index);

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Awake() override;

 private:
  WeakRef<Text> head;
  WeakRef<Text> body;
  WeakRef<EvidenceSlot> slot;
};

}  // namespace cutline
