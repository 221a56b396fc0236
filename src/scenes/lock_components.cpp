#include "scenes/scenes_components.h"

namespace cutline {

void RegisterLockComponents(ComponentRegistry&) {}

}  // namespace cutline
