#include "investigation/investigation_components.h"

namespace cutline {

void RegisterEvidenceComponents(ComponentRegistry&) {}

}  // namespace cutline
