#pragma once

#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/weak_ref.h"

namespace cutline {

class Image;

// A small picture chosen by character number when it starts (a marker of
// who a place or a message belongs to).
class Indicator : public Behaviour {
 public:
  void Deserialize(LayoutReader& reader) override;

 protected:
  void Start() override;

 private:
  WeakRef<Image> indicatorImage;
  std::vector<std::string> spriteList;
  int characterIndex = 0;
};

}  // namespace cutline
