/*
 * Drives the demo's debug panel in a running session by key names and button clicks, then reads
 * the result back from node states, label texts and the live record. The fixture loads the panel's
 * layout from the source tree, so a change to that JSON file can break these tests without any
 * change in code. F9 opens the window when the static DebugPanelUI::consoleEnabled is on, and
 * clicking a row runs the option it is named after.
 */
#include "diagnostics/debug_panel_ui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/game_manager.h"
#include "diagnostics/diagnostics_components.h"
#include "engine/button.h"
#include "engine/input_router.h"
#include "engine/layout_library.h"
#include "engine/text.h"
#include "scenario_world.h"

namespace cutline {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::ScenarioWorld;

// The demo's debug panel in a session at chapter index 0, cut 3.
class DebugPanelTest : public ::testing::Test {
 protected:
  // The order matters: the component types are registered before the prefab that uses them is
  // instantiated, and the record is saved before the session starts so that the session resumes
  // from it. The closing frame lets the panel run before a test looks at it.
  DebugPanelTest() {
    std::ifstream file(std::string(CUTLINE_SOURCE_DIR) + "/data/demo/prefabs/DebugPanel.json");
    std::stringstream text;
    text << file.rdbuf();
    world_.folder.files["prefabs/DebugPanel.json"] = text.str();
    RegisterDiagnosticsComponents(world_.runtime->components());
    world_.SaveRecord(UserData(0, 3, 90, 0));
    world_.Start(false);
    panel_ = &world_.runtime->Instantiate(world_.runtime->layouts().GetPrefab("DebugPanel"));
    world_.Frames(1);
  }
  // The switch is static and outlives the fixture. Without this reset, the test that expects the
  // console to be off would depend on which test ran before it.
  ~DebugPanelTest() override { DebugPanelUI::consoleEnabled = false; }

  // Throws with the path when a node is missing, so a renamed node fails the test by name instead
  // of through a null pointer.
  Node& At(std::string_view path) const {
    Node* node = panel_->Find(path);
    if (!node) throw std::runtime_error("no node " + std::string(path));
    return *node;
  }
  std::string Label(std::string_view path) const {
    return At(std::string(path) + "/Label").GetComponent<Text>()->text();
  }
  void Key(const std::string& name) { world_.runtime->input().onKey.Invoke(name); }
  Node& window() const { return At("Window"); }
  std::string status() const { return At("Window/Box/Status").GetComponent<Text>()->text(); }

  ScenarioWorld world_{{}};
  Node* panel_ = nullptr;
};

TEST_F(DebugPanelTest, ShowsAHeadingPerCategoryAndTheOptionsInDeclarationOrder) {
  std::vector<std::string> rows;
  for (const auto& row : At("Window/Box/List").children()) {
    const bool button = row->GetComponent<Button>() != nullptr;
    const std::string label = Label("Window/Box/List/" + row->name());
    rows.push_back((button ? "button " : "heading ") + label);
    if (button) {
      // The other tests find a button through its option name in the path, so the node name has to
      // equal the label.
      EXPECT_EQ(row->name(), label);
    }
  }
  EXPECT_THAT(rows, ElementsAre("heading Ad", "button ShowLoading", "button RestartTest",
                                "button ShowInterstitial", "button ShowRewarded",
                                "heading NextChapter", "button NextChapter", "heading ClearData",
                                "button ClearData", "heading Chapter2", "button Chapter2",
                                "heading Chapter3", "button Chapter3", "heading Chapter4",
                                "button Chapter4", "heading Chapter5", "button Chapter5"));
}

TEST_F(DebugPanelTest, F9OpensNothingWhileTheConsoleIsOff) {
  // Drops the lines logged during start-up, so that the exact match below sees what F9 wrote.
  world_.errors.clear();
  Key("F9");
  EXPECT_FALSE(window().activeSelf());
  EXPECT_THAT(world_.errors, ElementsAre(HasSubstr("setting debug_console")));
}

TEST_F(DebugPanelTest, F9TogglesTheWindowWhereTheConsoleIsOn) {
  DebugPanelUI::consoleEnabled = true;
  Key("F8");
  EXPECT_FALSE(window().activeSelf());
  Key("F9");
  ASSERT_TRUE(window().visible());
  EXPECT_EQ(status(), "Now: chapter index 0, cut 3, suspicion 90");
  Key("F9");
  EXPECT_FALSE(window().activeSelf());
}

TEST_F(DebugPanelTest, AButtonRunsItsOptionAndTellsWhereTheProgressStands) {
  DebugPanelUI::consoleEnabled = true;
  Key("F9");
  At("Window/Box/List/NextChapter").GetComponent<Button>()->Click();
  EXPECT_EQ(world_.record().chapterIndex, 1);
  // The option moves the chapter index from 0 to 1 and leaves the cut at 3, and the status text
  // changes its lead from "Now" to the name of the option run.
  EXPECT_EQ(status(), "After NextChapter: chapter index 1, cut 3, suspicion 90");

  At("Window/Box/CloseButton").GetComponent<Button>()->Click();
  EXPECT_FALSE(window().activeSelf());
}

}  // namespace
}  // namespace cutline
