#pragma once

#include "engine/behaviour.h"
#include "engine/image.h"
#include "engine/weak_ref.h"
#include "platform/geometry.h"

namespace cutline {

// Gives the image of its node the colour of the device language when it
// starts.
class LocalizedColor : public Behaviour {
 public:
  Color kr;
  Color jp;
  Color cn;
  Color us;
  Color tw;

  // The colour of the device language's column.
  const Color& GetLocalizedColor() const;

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Start() override;

 private:
  WeakRef<Image> imageComponent;
};

}  // namespace cutline
