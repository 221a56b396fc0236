#pragma once

#include <cstdint>

namespace cutline {

// The rooms of the house map; the saved `lastVisit` holds one of them.
enum Room : int32_t {
  KITCHEN = 0,
  ROOM_SEO = 1,
  BATHROOM = 2,
  ROOM_KIM = 3,
  LIVINGROOM = 4,
  ROOM_LEE = 5,
  VERANDA = 6,
  OUT = 7,
};

}  // namespace cutline
