#pragma once

namespace cutline {

class ScriptCommandRegistry;

// The headless driver's commands that look into the game session:
//   record   the live progress record as JSON
//   prefs    every preference key with its value; enciphered records
//            ("data", "capture<n>", "last_select_point") shown deciphered
void RegisterSessionCommands(ScriptCommandRegistry& commands);

}  // namespace cutline
