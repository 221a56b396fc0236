#pragma once

#include <vector>

#include "core/event_listeners.h"
#include "engine/behaviour.h"
#include "engine/weak_ref.h"

namespace cutline {

class ItemAvatar;

// Two courier boxes left at the villa's door, close up: the left box opens
// its two side flaps, the right box its upper and lower flaps, each once;
// what lies inside is touched like the things of a background.
class CourierBox : public Behaviour {
 public:
  static constexpr int kLeftBoxItem = 327;
  static constexpr int kRightBoxItem = 328;

  void OnShow(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnHide(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnOpenLeftBox();
  void OnOpenRightBox();
  void OnBackButton();

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // Hides the touch area and the closed flaps, shows the open ones and
  // hands over what the box reveals.
  void Open(WeakRef<Node>& touchArea, std::initializer_list<WeakRef<Node>*> closed,
            std::initializer_list<WeakRef<Node>*> opened, int item);

  WeakRef<Node> touchAreaLeft;
  WeakRef<Node> touchAreaRight;
  WeakRef<Node> boxLeftClosed;
  WeakRef<Node> boxRightClosed;
  WeakRef<Node> boxUpClosed;
  WeakRef<Node> boxDownClosed;
  WeakRef<Node> boxLeftOpend;
  WeakRef<Node> boxRightOpend;
  WeakRef<Node> boxUpOpend;
  WeakRef<Node> boxDownOpend;
  std::vector<WeakRef<ItemAvatar>> itemList;
  EventListeners listeners_;
};

}  // namespace cutline
