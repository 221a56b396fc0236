/*
 * Ties the layout names of the container close-ups to their classes, and method names to the
 * members they run. The strings are what layouts refer to: a C++ method can be renamed freely, but
 * changing its string breaks the layouts that use it.
 */
#include "engine/component_registry.h"
#include "scenes/courier_box.h"
#include "scenes/mailbox_add.h"
#include "scenes/scenes_components.h"
#include "scenes/vending_machine.h"

namespace cutline {

void RegisterContainerComponents(ComponentRegistry& registry) {
  registry.Register<VendingMachine>("VendingMachine")
      .Method("OnKick", &VendingMachine::OnKick)
      .Method("OnBackButton", &VendingMachine::OnBackButton);
  registry.Register<CourierBox>("CourierBox")
      .Method("OnOpenLeftBox", &CourierBox::OnOpenLeftBox)
      .Method("OnOpenRightBox", &CourierBox::OnOpenRightBox)
      .Method("OnBackButton", &CourierBox::OnBackButton);
  registry.Register<Mailbox>("Mailbox").Method("OnBackButton", &Mailbox::OnBackButton);
  registry.Register<MailboxAdd>("MailboxAdd");
}

}  // namespace cutline
