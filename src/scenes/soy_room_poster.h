#pragma once

#include "scenes/switch_element.h"

namespace cutline {

// The poster on the wall of Soy's room: five touches peel its tape away
// piece by piece; after that every touch tells the story what it hid.
class SoyRoomPoster : public SwitchElement {
 public:
  static constexpr int32_t kLastPeel = 4;
  static constexpr int32_t kBehindPosterItem = 197;

  void OnEvent() override;

  int32_t GetCount() const { return count; }

  void Deserialize(LayoutReader& reader) override;

 private:
  std::vector<WeakRef<Node>> uncoverList;
  int32_t count = 0;
};

}  // namespace cutline
