#include "investigation/investigation_components.h"

namespace cutline {

void RegisterSuspicionComponents(ComponentRegistry&) {}

}  // namespace cutline
