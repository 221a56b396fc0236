#include "diagnostics/diagnostics_components.h"

namespace cutline {

void RegisterDiagnosticsComponents(ComponentRegistry&) {}

void RegisterDiagnosticsCommands(ScriptCommandRegistry&) {}

}  // namespace cutline
