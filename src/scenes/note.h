#pragma once

#include <cstdint>

#include "engine/behaviour.h"
#include "engine/weak_ref.h"

namespace cutline {

class Animator;

// The notebook in the drawer: every touch turns two pages. The written page
// and the torn-out page hand their findings to the story; the last spread
// hands over its own every time it is touched.
class Note : public Behaviour {
 public:
  static constexpr int32_t kLastPage = 8;

  // Opens at the first spread.
  void Open();
  // A touch on the notebook.
  void OnTouched();

  int32_t GetPage() const { return page; }

  void Deserialize(LayoutReader& reader) override;

 private:
  void TurnPage();

  WeakRef<Node> pagination;
  WeakRef<Node> content;
  WeakRef<Node> torned;
  WeakRef<Animator> noteAnim;
  int32_t page = 0;
};

}  // namespace cutline
