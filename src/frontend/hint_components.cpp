#include "frontend/frontend_components.h"

namespace cutline {

void RegisterHintComponents(ComponentRegistry&) {}

}  // namespace cutline
