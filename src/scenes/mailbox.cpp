/*
 * Shows and hides the mailbox on a pair of events chosen by the constructor, so a derived mailbox
 * only has to pass other events.
 */
#include "scenes/mailbox.h"

#include "engine/layout_reader.h"
#include "stage/item_avatar.h"

namespace cutline {

void Mailbox::Deserialize(LayoutReader& reader) {
  reader.Read("itemList", itemList);
}

void Mailbox::Start() {
  listeners_.On(showEvent_, onEvent::Bind<&Mailbox::OnShow>(this));
  listeners_.On(hideEvent_, onEvent::Bind<&Mailbox::OnHide>(this));
  // The general hide event closes the mailbox too, whichever pair it was built with.
  listeners_.On(EVENT_TYPE::HIDE_INTERACTION, onEvent::Bind<&Mailbox::OnHide>(this));
  node().SetActive(false);
}

void Mailbox::OnDestroy() {
  listeners_.OffAll();
}

void Mailbox::OnShow(EVENT_TYPE, Object*, const EventArg&) {
  node().SetActive(true);
}

void Mailbox::OnHide(EVENT_TYPE, Object*, const EventArg&) {
  node().SetActive(false);
}

void Mailbox::OnBackButton() {
  // Hides the node directly, so no hide event is sent to other listeners.
  node().SetActive(false);
}

}  // namespace cutline
