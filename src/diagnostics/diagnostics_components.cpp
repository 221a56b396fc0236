/*
 * Connects the debug options to layouts and to the headless driver's scripts. Registration ties
 * class and method names to the code a layout can bind, and adds one command whose handler asks
 * SROptions for its table or runs an entry. Either way a successful command prints one line of
 * JSON.
 */
#include "diagnostics/diagnostics_components.h"

#include "core/game_manager.h"
#include "core/record_json.h"
#include "diagnostics/chapter_debug_button.h"
#include "diagnostics/debug_panel_ui.h"
#include "diagnostics/sr_options.h"
#include "engine/component_registry.h"
#include "engine/headless_driver.h"
#include "engine/json_text.h"
#include "engine/script_commands.h"

namespace cutline {

namespace {

std::string OptionNames() {
  std::string names;
  for (const SROptions::Option& option : SROptions::Options()) {
    if (!names.empty()) names += ", ";
    names += option.name;
  }
  return names;
}

// `debug` lists the options; `debug NAME` runs one and prints the live
// progress it leaves.
void RunDebugOption(ScriptContext& context) {
  context.ExpectArgs(0, 1);
  // Listing reads just the static table, so it runs no frame and needs no session.
  if (context.args().empty()) {
    std::string line = "{\"debug\":[";
    bool first = true;
    for (const SROptions::Option& option : SROptions::Options()) {
      if (!first) line += ',';
      first = false;
      line += "{\"name\":" + JsonQuote(option.name) +
              ",\"category\":" + JsonQuote(option.category) + "}";
    }
    context.Print(line + "]}");
    return;
  }
  const std::string& name = context.args()[0];
  // The name is checked before a frame runs, so a misspelled one does not advance the game. The
  // use of the option pointer below relies on Fail not returning.
  if (!SROptions::FindOption(name)) {
    context.Fail("there is no debug option \"" + name + "\" (" + OptionNames() + ")");
  }
  context.driver().RunFrames(1);  // the session reads the saved game first
  const SROptions::Option* option = SROptions::Run(name);
  // Read after the option has run, so it shows the result; a refused option prints the record as
  // it stands. Without a session the key stays, with the value null.
  std::string record = "null";
  if (GameManager::HasInstance()) {
    record = RecordJson::Write(GameManager::getInstance().GetLocalDataHandler().GetUserData());
  }
  context.Print("{\"debug\":" + JsonQuote(option->name) +
                ",\"category\":" + JsonQuote(option->category) + ",\"record\":" + record + "}");
}

}  // namespace

void RegisterDiagnosticsComponents(ComponentRegistry& registry) {
  // The panel's option buttons get their listeners in code, so they need no method here.
  registry.Register<DebugPanelUI>("DebugPanelUI").Method("Close", &DebugPanelUI::Close);
  registry.Register<ChapterDebugButton>("ChapterDebugButton")
      .Method("OnChangeUserData", &ChapterDebugButton::OnChangeUserData);
}

void RegisterDiagnosticsCommands(ScriptCommandRegistry& commands) {
  commands.Add("debug", "debug [NAME]", RunDebugOption);
}

}  // namespace cutline
