#include "scenes/scenes_components.h"

namespace cutline {

void RegisterLaptopComponents(ComponentRegistry&) {}

}  // namespace cutline
