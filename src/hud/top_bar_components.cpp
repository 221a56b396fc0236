#include "hud/hud_components.h"

namespace cutline {

void RegisterTopBarComponents(ComponentRegistry&) {}

}  // namespace cutline
