#include "scenes/scenes_components.h"

namespace cutline {

void RegisterPhoneComponents(ComponentRegistry&) {}

}  // namespace cutline
