#include "scenes/scenes_components.h"

namespace cutline {

void RegisterTabletComponents(ComponentRegistry&) {}

}  // namespace cutline
