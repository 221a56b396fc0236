/*
 * Makes the room props known to the registry by class name, together with the touch methods their
 * layouts bind. The strings are the link between layout and class, so a class or method can be
 * renamed in C++ only if its string here stays. Props that take their back button from a base
 * class go through BackButton, while the drawer names its own methods directly.
 */
#include "engine/component_registry.h"
#include "scenes/closet.h"
#include "scenes/drawer.h"
#include "scenes/entrance.h"
#include "scenes/entrance_floor.h"
#include "scenes/entrance_flower_pot.h"
#include "scenes/note.h"
#include "scenes/paper_bag.h"
#include "scenes/scenes_components.h"
#include "scenes/soy_room.h"
#include "scenes/soy_room_cat.h"
#include "scenes/soy_room_closet.h"
#include "scenes/soy_room_cupboard.h"
#include "scenes/soy_room_diary.h"
#include "scenes/soy_room_poster.h"
#include "scenes/switch_element.h"
#include "scenes/testament.h"
#include "scenes/testament_board.h"

namespace cutline {

namespace {

// The back button of a prop whose base class holds it.
template <class T>
constexpr void (T::*BackButton())() {
  // Taking the address of an inherited method yields a pointer to a member of the base, not of T.
  // The cast turns it into a pointer to a member of T, the return type declared here.
  return static_cast<void (T::*)()>(&T::OnBackButtonTouched);
}

}  // namespace

void RegisterPropComponents(ComponentRegistry& registry) {
  registry.Register<Drawer>("Drawer")
      .Method("OnBackButtonTouched", &Drawer::OnBackButtonTouched)
      .Method("OnShow", &Drawer::OnShow)
      .Method("OnHide", &Drawer::OnHide);
  registry.Register<Note>("Note").Method("OnTouched", &Note::OnTouched);

  registry.Register<Entrance>("Entrance").Method("OnBackButtonTouched", BackButton<Entrance>());
  registry.Register<SoyRoom>("SoyRoom").Method("OnBackButtonTouched", BackButton<SoyRoom>());
  // Registered without methods, so a layout can place these but has nothing of theirs to bind by
  // name.
  registry.Register<SwitchElement>("SwitchElement");
  registry.Register<SwitchElementImage>("SwitchElementImage");
  registry.Register<EntranceFloor>("EntranceFloor");
  registry.Register<EntranceFlowerPot>("EntranceFlowerPot");
  registry.Register<SoyRoomCloset>("SoyRoomCloset");
  registry.Register<SoyRoomCupboard>("SoyRoomCupboard");
  registry.Register<SoyRoomDiary>("SoyRoomDiary")
      .Method("Up", &SoyRoomDiary::Up)
      .Method("Down", &SoyRoomDiary::Down);
  registry.Register<SoyRoomPoster>("SoyRoomPoster");
  registry.Register<SoyRoomCat>("SoyRoomCat").Method("OnTouched", &SoyRoomCat::OnTouched);

  registry.Register<Closet>("Closet").Method("OnBackButtonTouched", BackButton<Closet>());
  registry.Register<PaperBag>("PaperBag").Method("OnBackButtonTouched", BackButton<PaperBag>());
  registry.Register<Testament>("Testament").Method("OnBackButtonTouched", BackButton<Testament>());
  registry.Register<TestamentBoard>("TestamentBoard");
}

}  // namespace cutline
