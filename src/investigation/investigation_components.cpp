/*
 * Hands one registry to the evidence, suspicion and ending families, in that order.
 */
#include "investigation/investigation_components.h"

namespace cutline {

void RegisterInvestigationComponents(ComponentRegistry& registry) {
  RegisterEvidenceComponents(registry);
  RegisterSuspicionComponents(registry);
  RegisterEndingComponents(registry);
}

}  // namespace cutline
