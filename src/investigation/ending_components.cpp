#include "investigation/investigation_components.h"

namespace cutline {

void RegisterEndingComponents(ComponentRegistry&) {}

}  // namespace cutline
