#include "scenes/entrance.h"

namespace cutline {

namespace {

// By position in the layout's element list.
constexpr SwitchElementContainer::Place kPlaces[] = {
    {EVENT_TYPE::SHOW_WATER_TAP, "item_open_door"},
    {EVENT_TYPE::SHOW_SHOES, "item_wood"},
    {EVENT_TYPE::SHOW_UMBRELLA, ""},
    {EVENT_TYPE::SHOW_FLOOR, ""},
    {EVENT_TYPE::SHOW_FLOWER_POT, ""},
};

}  // namespace

Entrance::Entrance() : SwitchElementContainer(kPlaces) {}

}  // namespace cutline
