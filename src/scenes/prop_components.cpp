#include "scenes/scenes_components.h"

namespace cutline {

void RegisterPropComponents(ComponentRegistry&) {}

}  // namespace cutline
