#include "scenes/scenes_components.h"

namespace cutline {

void RegisterContainerComponents(ComponentRegistry&) {}

}  // namespace cutline
