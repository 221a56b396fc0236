/*
 * Shows and hides the close-up on events and opens its two boxes on touch. Both touch handlers go
 * through Open, which swaps closed flaps for open ones and hands over the box's item. What has
 * been opened is recorded only in the nodes' active flags, and nothing here resets them, so an
 * opened box is still open when the close-up is shown again.
 */
#include "scenes/courier_box.h"

#include "engine/layout_reader.h"
#include "scenes/scene_story.h"
#include "stage/item_avatar.h"

namespace cutline {

void CourierBox::Deserialize(LayoutReader& reader) {
  reader.Read("touchAreaLeft", touchAreaLeft);
  reader.Read("touchAreaRight", touchAreaRight);
  reader.Read("boxLeftClosed", boxLeftClosed);
  reader.Read("boxRightClosed", boxRightClosed);
  reader.Read("boxUpClosed", boxUpClosed);
  reader.Read("boxDownClosed", boxDownClosed);
  reader.Read("boxLeftOpend", boxLeftOpend);
  reader.Read("boxRightOpend", boxRightOpend);
  reader.Read("boxUpOpend", boxUpOpend);
  reader.Read("boxDownOpend", boxDownOpend);
  reader.Read("itemList", itemList);
}

// The listeners are bound for the object's life and not for each showing, because the node hides
// itself here and SHOW_COURIER_BOX has to reach it while hidden. OnHide also answers
// HIDE_INTERACTION, the general request to close.
void CourierBox::Start() {
  listeners_.On(EVENT_TYPE::SHOW_COURIER_BOX, onEvent::Bind<&CourierBox::OnShow>(this));
  listeners_.On(EVENT_TYPE::HIDE_COURIER_BOX, onEvent::Bind<&CourierBox::OnHide>(this));
  listeners_.On(EVENT_TYPE::HIDE_INTERACTION, onEvent::Bind<&CourierBox::OnHide>(this));
  node().SetActive(false);
}

void CourierBox::OnDestroy() {
  listeners_.OffAll();
}

void CourierBox::OnShow(EVENT_TYPE, Object*, const EventArg&) {
  node().SetActive(true);
}

void CourierBox::OnHide(EVENT_TYPE, Object*, const EventArg&) {
  node().SetActive(false);
}

void CourierBox::OnBackButton() {
  node().SetActive(false);
}

// The "Left" and "Right" flap nodes both belong to the left box; the right box uses the "Up" and
// "Down" ones.
void CourierBox::OnOpenLeftBox() {
  Open(touchAreaLeft, {&boxLeftClosed, &boxRightClosed}, {&boxLeftOpend, &boxRightOpend},
       kLeftBoxItem);
}

void CourierBox::OnOpenRightBox() {
  Open(touchAreaRight, {&boxUpClosed, &boxDownClosed}, {&boxUpOpend, &boxDownOpend}, kRightBoxItem);
}

// Hiding the touch area is what makes each box open once, since no other flag guards against
// handing over the item again.
void CourierBox::Open(WeakRef<Node>& touchArea, std::initializer_list<WeakRef<Node>*> closed,
                      std::initializer_list<WeakRef<Node>*> opened, int item) {
  SetActive(touchArea, false);
  for (WeakRef<Node>* flap : closed) SetActive(*flap, false);
  for (WeakRef<Node>* flap : opened) SetActive(*flap, true);
  HandOverItem(*this, item);
}

}  // namespace cutline
