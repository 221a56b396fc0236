/*
 * Keeps the drawer hidden until the interaction host calls OnShow, and runs the notebook as a
 * second layer inside it. The notebook opens through the drawer's own SHOW_NOTE listener. Closing
 * the drawer is only requested here: the back button dispatches HIDE_DRAWER, and the host answers
 * with OnHide.
 */
#include "scenes/drawer.h"

#include "engine/guarded_step.h"
#include "engine/layout_reader.h"
#include "hud/ui_sound.h"
#include "scenes/note.h"
#include "stage/item_avatar.h"

namespace cutline {

void Drawer::Deserialize(LayoutReader& reader) {
  reader.Read("note", note);
  if (!reader.Has("note")) reader.Fail("note", "the drawer needs its note");
}

void Drawer::Awake() {
  for (ItemAvatar* avatar : node().GetComponentsInChildren<ItemAvatar>(true)) {
    GuardedStep(*this, "item lookup", [avatar] { avatar->Init(); });
  }
  listeners_.On(EVENT_TYPE::SHOW_NOTE, onEvent::Bind<&Drawer::OnShowNote>(this));
}

void Drawer::Start() {
  node().SetActive(false);
}

void Drawer::OnDestroy() {
  listeners_.OffAll();
}

void Drawer::OnShow() {
  PlayUiSound("item_wood");
  node().SetActive(true);
  // Each opening starts with the notebook put away, even if the drawer was hidden while it lay
  // open.
  if (note) note->node().SetActive(false);
}

void Drawer::OnHide() {
  node().SetActive(false);
}

void Drawer::OnShowNote(EVENT_TYPE, Object*, const EventArg&) {
  if (!note) return;
  // Open resets the pages but does not activate the node, so both calls are needed.
  note->node().SetActive(true);
  note->Open();
}

void Drawer::OnBackButtonTouched() {
  if (note && note->node().activeSelf()) {
    note->node().SetActive(false);
    return;
  }
  PlayUiSound("wooden_something");
  EventManager::getInstance().dispatchEvent(EVENT_TYPE::HIDE_DRAWER, this);
}

}  // namespace cutline
