/*
 * Checks the seeded random source, then runs whole command scripts through the headless driver on
 * a small scene. DriverFixture writes that scene to a temporary folder; its Run writes a script
 * beside it, starts a new driver on the folder and returns the script's exit status. The driver
 * prints results as JSON lines to one stream and failures to another, and the tests read those
 * streams afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/component_registry.h"
#include "engine/headless_driver.h"
#include "platform/audio_backend.h"
#include "platform/seeded_random.h"

namespace cutline {
namespace {

TEST(SeededRandom, RepeatsForASeedAndStaysInRange) {
  SeededRandom a(42);
  SeededRandom b(42);
  SeededRandom c(43);
  bool differs = false;
  for (int i = 0; i < 200; ++i) {
    // Both generators draw an int and then a float on each pass, so equal seeds must stay in step
    // through mixed calls. The int range leaves out its upper end, while the float check admits
    // it.
    int x = a.Range(-3, 4);
    EXPECT_EQ(x, b.Range(-3, 4));
    EXPECT_GE(x, -3);
    EXPECT_LT(x, 4);
    float f = a.Range(-0.1f, 0.1f);
    EXPECT_EQ(f, b.Range(-0.1f, 0.1f));
    EXPECT_GE(f, -0.1f);
    EXPECT_LE(f, 0.1f);
    // The temporary starts afresh each time, so c is compared with the same first draw of seed 42
    // on each pass. One mismatch in 200 is enough.
    differs = differs || c.Range(0, 1000) != SeededRandom(42).Range(0, 1000);
  }
  EXPECT_TRUE(differs);
  EXPECT_EQ(a.Range(5, 5), 5) << "an empty range gives its start";
}

// Plays an effect when it starts, as the sound manager will.
class Beeper : public Behaviour {
 protected:
  void Start() override { runtime().services().audio->PlayEffect("beep", 0.5f); }
};

struct DriverFixture : ::testing::Test {
  // The test's name is part of the path, which keeps the tests of this fixture out of each other's
  // folders.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("cutline_headless_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::ostringstream out;
  std::ostringstream errors;

  DriverFixture() {
    std::filesystem::create_directories(folder / "scenes");
    std::ofstream(folder / "scenes" / "First.json")
        << R"({"nodes": [{"name": "Canvas", "rect": {"stretch": true},
        "components": [{"type": "Beeper"}], "children": [
        {"name": "Label", "components": [{"type": "Text", "text": "idle"}]},
        {"name": "Go", "rect": {"size": [200, 100]}, "components": [{"type": "Image"},
          {"type": "Button", "onClick": [{"node": "../Label", "method": "SetText", "argument": "gone"}]}]}]}]})";
  }
  ~DriverFixture() override { std::filesystem::remove_all(folder); }

  // The extra command is added before Start. Beeper is registered in Start's callback, where the
  // runtime is handed over, because First.json names that type.
  int Run(const std::string& script) {
    std::ofstream(folder / "script.txt") << script;
    HeadlessOptions options;
    options.resources = folder;
    HeadlessDriver driver(options, out, errors);
    driver.commands().Add("record", "record", [](ScriptContext& c) { c.Print("{\"record\":{}}"); });
    driver.Start(
        [](Runtime& runtime, HeadlessDriver&) { runtime.components().Register<Beeper>("Beeper"); });
    return driver.RunScript(folder / "script.txt");
  }
};

TEST_F(DriverFixture, TapsDumpsSoundsAndAddedCommandsPrintJsonLines) {
  // The tap runs Go's onClick, which calls SetText on its sibling Label, so the dump shows "gone"
  // in place of "idle". The first sounds command reports the beep from Beeper's Start and empties
  // the list, so the second finds none.
  EXPECT_EQ(
      Run("# comment\n\ntap /Canvas/Go\ndump /Canvas/Label\nsounds\nsounds\nrecord\nquit\ndump\n"),
      0)
      << errors.str();
  std::istringstream lines(out.str());
  std::string label, sounds, none, record, extra;
  std::getline(lines, label);
  std::getline(lines, sounds);
  std::getline(lines, none);
  std::getline(lines, record);
  EXPECT_NE(label.find("\"text\":\"gone\""), std::string::npos) << label;
  EXPECT_EQ(sounds, R"({"sounds":[{"time":0.0167,"effect":"beep","volume":0.5}]})");
  EXPECT_EQ(none, R"({"sounds":[]})");
  EXPECT_EQ(record, R"({"record":{}})");
  EXPECT_FALSE(std::getline(lines, extra)) << "nothing runs after quit";
}

TEST_F(DriverFixture, ABadLineStopsTheScriptNamingItsNumber) {
  // Where a valid line comes first, the expected number is 2, which shows that the failing line is
  // the one named.
  struct Case {
    const char* script;
    const char* message;
  } cases[] = {
      {"frames 1\njump 3\n", "script.txt:2: unknown command 'jump'"},
      {"tap /Canvas/Nowhere\n", "script.txt:1: tap: no node at /Canvas/Nowhere"},
      {"frames 1\nframes many\n", "script.txt:2: frames: 'many' is not an integer"},
      {"drag 1 2 3\n", "script.txt:1: drag: expected drag X Y DX DY"},
      {"screenshot a.png\n", "script.txt:1: screenshot: this build draws no screenshots"},
  };
  for (const auto& c : cases) {
    // The stream gathers text over all runs of the loop, so without this an earlier message could
    // satisfy a later case.
    errors.str("");
    EXPECT_EQ(Run(c.script), 1) << c.script;
    EXPECT_NE(errors.str().find(c.message), std::string::npos) << errors.str();
  }
}

}  // namespace
}  // namespace cutline
