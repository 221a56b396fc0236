#pragma once

namespace cutline {

class ScriptCommandRegistry;

// The headless driver's commands into the story, for authors and tests:
//   new-game                      a new game as the title starts one
//   warp CHAPTER:CUT [EVIDENCES]  a record at that cut (chapter 1-6),
//                                 optionally holding evidence "3,5"
// Each runs a frame (so that the session has read the saved game), enters
// the game scene and runs one more frame. A refused warp stops the script
// with the reason.
void RegisterScenarioCommands(ScriptCommandRegistry& commands);

}  // namespace cutline
