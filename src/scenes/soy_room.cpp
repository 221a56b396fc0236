/*
 * Pairs the room's elements with the events that open them: the element at position 0 goes with
 * SHOW_DIARY, the one at 6 with SHOW_SOPA. HIDE_SOY_ROOM is added on top of the container's own
 * setup.
 */
#include "scenes/soy_room.h"

namespace cutline {

namespace {

// By position in the layout's element list.
constexpr SwitchElementContainer::Place kPlaces[] = {
    {EVENT_TYPE::SHOW_DIARY, ""},   {EVENT_TYPE::SHOW_SINK, ""},   {EVENT_TYPE::SHOW_POSTER, ""},
    {EVENT_TYPE::SHOW_BLANKET, ""}, {EVENT_TYPE::SHOW_CLOSET, ""}, {EVENT_TYPE::SHOW_CUPBOARD, ""},
    {EVENT_TYPE::SHOW_SOPA, ""},
};

}  // namespace

SoyRoom::SoyRoom() : SwitchElementContainer(kPlaces) {}

void SoyRoom::Awake() {
  SwitchElementContainer::Awake();
  listeners_.On(EVENT_TYPE::HIDE_SOY_ROOM, onEvent::Bind<&SoyRoom::OnHide>(this));
}

void SoyRoom::OnHide(EVENT_TYPE, Object*, const EventArg&) {
  HideAll();
}

}  // namespace cutline
