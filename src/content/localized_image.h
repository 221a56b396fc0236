#pragma once

#include <string>

#include "engine/behaviour.h"
#include "engine/image.h"
#include "engine/weak_ref.h"

namespace cutline {

// Shows the picture of the device language on the image of its node when it
// starts, at the picture's own size when `resize` is set: title logos,
// buttons with words on them.
class LocalizedImage : public Behaviour {
 public:
  std::string kr;
  std::string jp;
  std::string cn;
  std::string us;
  std::string tw;
  bool resize = false;

  // The picture of the device language's column.
  const std::string& GetLocalizedImage() const;

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Start() override;

 private:
  WeakRef<Image> imageComponent;
};

}  // namespace cutline
