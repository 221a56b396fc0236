#pragma once

namespace cutline {

class ComponentRegistry;

// Registers the interaction scenes' components under their class names, with
// the methods their layouts bind. The app calls it before the first layout
// loads.
void RegisterScenesComponents(ComponentRegistry& registry);

// One registration per family, each in the file beside its classes.
void RegisterPhoneComponents(ComponentRegistry& registry);      // phone, content figures, chat bubbles
void RegisterTabletComponents(ComponentRegistry& registry);     // the tablet
void RegisterLaptopComponents(ComponentRegistry& registry);     // the two laptops
void RegisterLockComponents(ComponentRegistry& registry);       // the door-lock keypads
void RegisterPropComponents(ComponentRegistry& registry);       // drawer, entrance, rooms, close-ups
void RegisterContainerComponents(ComponentRegistry& registry);  // vending machine, boxes, mailboxes

}  // namespace cutline
