#pragma once

#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/weak_ref.h"

namespace cutline {

class Image;
class Text;

// One ending's tile on a page of the endings collection: its picture and
// name once collected, a see-through blank before.
class EndingCollectionElement : public Behaviour {
 public:
  void Init();

  int ending() const { return index; }

  void Deserialize(LayoutReader& reader) override;

 private:
  int index = 0;
  WeakRef<Image> image;
  WeakRef<Text> body;
  std::vector<std::string> endingImages;
  std::string transparent;
};

}  // namespace cutline
