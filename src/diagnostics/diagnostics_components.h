#pragma once

namespace cutline {

class ComponentRegistry;
class ScriptCommandRegistry;

// Registers the debug options' components under their class names, with the
// methods their layouts bind. The app calls it before the first layout loads.
void RegisterDiagnosticsComponents(ComponentRegistry& registry);

// The debug options as commands of the headless driver's scripts.
void RegisterDiagnosticsCommands(ScriptCommandRegistry& commands);

}  // namespace cutline
