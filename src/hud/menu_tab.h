#pragma once

#include "engine/behaviour.h"

namespace cutline {

// Marks a page of the game menu's tabs; it does nothing of its own.
class MenuTab : public Behaviour {};

}  // namespace cutline
