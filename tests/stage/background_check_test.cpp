// The content tool's check of the cuts' backgrounds against the game
// scene's background list.

#include "stage/rules/background_check.h"

#include <gtest/gtest.h>

#include "content/content_validator.h"
#include "content/validation_report.h"
#include "core/game_manager.h"
#include "stage_world.h"

namespace cutline {
namespace {

// Also expects every finding to be an error. A finding of another severity fails the test but is
// still listed, so the comparison in the caller shows it.
std::vector<std::string> Lines(const ValidationReport& report) {
  std::vector<std::string> lines;
  for (const Finding& finding : report.findings()) {
    EXPECT_EQ(finding.severity, Severity::Error) << finding.Describe();
    lines.push_back(finding.Describe());
  }
  return lines;
}

// Chapter 1 with cuts of these backgrounds, and a chapter 2 that did not load.
std::vector<std::optional<Chapter>> Chapters(std::initializer_list<const char*> backgrounds) {
  // Slot 0 stands for chapter 1. Slot 1 stays an empty optional, so every test that uses this list
  // also shows that a missing chapter is passed over.
  std::vector<std::optional<Chapter>> chapters(2);
  chapters[0].emplace();
  for (const char* background : backgrounds) {
    chapters[0]->cutList.emplace_back().background = background;
  }
  return chapters;
}

// Calls the check directly, without the validator, so the report holds its findings alone.
ValidationReport Check(const testing::StageFolder& folder,
                       const std::vector<std::optional<Chapter>>& chapters) {
  ValidationReport report;
  BackgroundCheck::Run(folder, chapters, report);
  return report;
}

constexpr const char* kThreeBackgrounds = R"({"nodes": [{"name": "Stage", "components": [
    {"type": "BackgroundBuilder", "backgroundTemplateList": ["Street", "Hall", "Room"]}]}]})";

TEST(BackgroundCheck, EveryBackgroundMustBeBelowTheLengthOfTheList) {
  testing::StageFolder folder;
  folder.files["scenes/Game.json"] = kThreeBackgrounds;
  // Cuts without a background, or with one that is no number (the
  // validator's to report), are left alone.
  EXPECT_EQ(Lines(Check(folder, Chapters({"0", "2", "3", "", "-1", "x"}))),
            (std::vector<std::string>{
                "text/chapter1:cutList[2]:background: no background 3: the game scene lists 3",
                "text/chapter1:cutList[4]:background: no background -1: the game scene lists 3",
            }));
}

TEST(BackgroundCheck, FindsTheListInAPrefabTheScenePlaces) {
  testing::StageFolder folder;
  folder.files["scenes/Game.json"] = R"({"nodes": [{"name": "Canvas", "children": [
      {"prefab": "Screen"}]}]})";
  // Screen contains itself through the Loop node, so a search that followed every prefab without
  // remembering its path would not end. It must also go on after that loop, because the Stage
  // prefab with the list comes later.
  folder.files["prefabs/Screen.json"] = R"({"name": "Screen", "children": [
      {"name": "Loop", "children": [{"prefab": "Screen"}]},
      {"prefab": "Stage"}]})";
  folder.files["prefabs/Stage.json"] = R"({"name": "Stage", "components": [
      {"type": "BackgroundBuilder", "backgroundTemplateList": ["Street", "Hall"]}]})";
  // The list found two prefabs deep has two entries: "1" is the last valid background and "2" is
  // refused.
  EXPECT_EQ(Lines(Check(folder, Chapters({"1", "2"}))),
            (std::vector<std::string>{
                "text/chapter1:cutList[1]:background: no background 2: the game scene lists 2"}));
}

TEST(BackgroundCheck, ABuilderWithoutAListHasNoBackgrounds) {
  testing::StageFolder folder;
  // The builder is there but has no list, which counts as a list of length 0, so even background 0
  // is refused. A scene with no builder at all is another matter: then nothing is checked.
  folder.files["scenes/Game.json"] =
      R"({"nodes": [{"components": [{"type": "BackgroundBuilder"}]}]})";
  EXPECT_EQ(Lines(Check(folder, Chapters({"0"}))),
            (std::vector<std::string>{
                "text/chapter1:cutList[0]:background: no background 0: the game scene lists 0"}));
}

TEST(BackgroundCheck, WithoutAGameSceneOrItsBuilderNothingIsChecked) {
  const char* scenes[] = {
      nullptr,  // no scene at all
      "{ not json",
      R"({"nodes": [{"name": "Canvas", "children": [{"prefab": "Missing"}]}]})",
  };
  for (const char* scene : scenes) {
    testing::StageFolder folder;
    // The null entry adds no scene to the folder, which is different from adding an empty one.
    if (scene) folder.files["scenes/Game.json"] = scene;
    // Background 40 would be out of range for any list used in these tests, so an empty report
    // means the check was skipped and not that the cut passed.
    EXPECT_TRUE(Check(folder, Chapters({"40"})).findings().empty()) << (scene ? scene : "none");
  }
}

TEST(BackgroundCheck, TheValidatorRunsItOnceRegistered) {
  testing::StageFolder folder;  // the fixture content: backgrounds 1-7
  folder.files["scenes/Game.json"] = R"({"nodes": [{"prefab": "Stage"}]})";
  folder.files["prefabs/Stage.json"] = R"({"name": "Stage", "components": [
      {"type": "BackgroundBuilder", "backgroundTemplateList": ["B0", "B1", "B2", "B3", "B4", "B5", "B6"]}]})";
  // Has to come before the validators below run, since the finding they are expected to report is
  // this check's own.
  BackgroundCheck::Register();
  // The list has seven entries, so 0 to 6 are valid. Of the fixture's backgrounds 1 to 7 only the
  // 7 in chapter 4 falls outside.
  EXPECT_EQ(Lines(ContentValidator(folder, GameManager::pqy).Run()),
            (std::vector<std::string>{
                "text/chapter4:cutList[0]:background: no background 7: the game scene lists 7",
            }));
  folder.files["prefabs/Stage.json"] = R"({"name": "Stage", "components": [
      {"type": "BackgroundBuilder", "backgroundTemplateList": ["B0", "B1", "B2", "B3", "B4", "B5", "B6", "B7"]}]})";
  // With B7 the list has eight entries and 7 becomes the last valid background. The content is
  // unchanged, so the finding above came from the length of the list alone.
  EXPECT_TRUE(ContentValidator(folder, GameManager::pqy).Run().findings().empty());
}

}  // namespace
}  // namespace cutline
