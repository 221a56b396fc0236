/*
 * Binds the two script words to the warp code. Both lambdas check the argument count first, so a
 * wrong count is caught before a frame runs, and both turn a WarpError into a script failure
 * carrying its text. Exceptions of other types are not caught here.
 */
#include "scenario/scenario_commands.h"

#include "engine/headless_driver.h"
#include "engine/script_commands.h"
#include "scenario/author_warp.h"

namespace cutline {

void RegisterScenarioCommands(ScriptCommandRegistry& commands) {
  commands.Add("new-game", "new-game", [](ScriptContext& context) {
    context.ExpectArgs(0, 0);
    context.driver().RunFrames(1);  // the session reads the saved game first
    try {
      AuthorWarp::NewGame(context.runtime());
    } catch (const WarpError& error) {
      context.Fail(error.what());
    }
    context.driver().RunFrames(1);
  });
  commands.Add("warp", "warp CHAPTER:CUT [EVIDENCES]", [](ScriptContext& context) {
    context.ExpectArgs(1, 2);
    context.driver().RunFrames(1);
    // Both arguments are parsed inside the try, so a WarpError from parsing is reported like one
    // from the warp itself. With one argument the evidence list is empty.
    try {
      const std::vector<std::string>& args = context.args();
      AuthorWarp::Warp(
          context.runtime(), AuthorWarp::ParseTarget(args[0]),
          args.size() > 1 ? AuthorWarp::ParseEvidences(args[1]) : std::vector<int32_t>());
    } catch (const WarpError& error) {
      context.Fail(error.what());
    }
    context.driver().RunFrames(1);
  });
}

}  // namespace cutline
