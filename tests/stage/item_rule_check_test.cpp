// The content tool's check of the item tables against the layouts' spots.

#include "stage/rules/item_rule_check.h"

#include <gtest/gtest.h>

#include "content/content_validator.h"
#include "content/item.h"
#include "content/validation_report.h"
#include "core/game_manager.h"
#include "stage_world.h"

namespace cutline {
namespace {

// Only the number is set. The other fields keep their defaults, because these tests turn on which
// numbers exist.
std::vector<Item> Items(std::initializer_list<int32_t> numbers) {
  std::vector<Item> items;
  for (int32_t number : numbers) items.emplace_back().index = number;
  return items;
}

// Also expects each finding to be a warning. The expectation is not fatal, so the full list is
// still returned for comparison.
std::vector<std::string> Messages(const ValidationReport& report) {
  std::vector<std::string> lines;
  for (const Finding& finding : report.findings()) {
    EXPECT_EQ(finding.severity, Severity::Warning);
    lines.push_back(finding.Describe());
  }
  return lines;
}

TEST(ItemRuleCheck, EveryNumberASpotCanReachMustBeAnItem) {
  testing::StageFolder folder;
  // Nested the way layouts nest them: under children and in a prefab instance.
  folder.files["prefabs/Hall.json"] = R"({"name": "Hall", "children": [
      {"name": "Note", "components": [{"type": "Image"}, {"type": "ItemAvatar", "spriteIndex": 47}]}]})";
  folder.files["scenes/Game.json"] = R"({"nodes": [{"prefab": "Hall", "children": [
      {"name": "Odd", "components": [{"type": "ItemAvatar", "spriteIndex": 12}]}]}]})";
  // A layout that cannot be parsed must not stop the check or add a finding of its own, as the
  // expected list shows.
  folder.files["prefabs/Broken.json"] = "{ not json";
  ValidationReport report;
  // 47 → 48 → 49 → 50 by touch; chapter index 2 turns each into 117, which
  // touches move on to 118 and 119.
  ItemRuleCheck::Run(folder, Items({47, 48, 50, 117, 118}), report);
  // The messages also fix the order, by rising item number, and name the spot from which the chain
  // began.
  EXPECT_EQ(Messages(report),
            (std::vector<std::string>{
                "text/item:itemList: no item 12 for a spot of scenes/Game.json (item 12)",
                "text/item:itemList: no item 49: touching item 48 moves it on to item 49, which "
                "a spot of prefabs/Hall.json (item 47) can reach",
                "text/item:itemList: no item 119: touching item 118 moves it on to item 119, "
                "which a spot of prefabs/Hall.json (item 47) can reach",
            }));
}

TEST(ItemRuleCheck, ContentWithoutSpotsNeedsNoItemsForTheTables) {
  testing::StageFolder folder;
  ValidationReport report;
  // With no spot to start from, the follow-up tables alone ask for no items, even when the item
  // list is empty.
  ItemRuleCheck::Run(folder, Items({}), report);
  EXPECT_TRUE(report.findings().empty());
}

TEST(ItemRuleCheck, TheValidatorRunsItOnceRegistered) {
  testing::StageFolder folder;  // the fixture content, items 0-420
  // 420 is the last item of the fixture and 500 lies past it, so one spot passes and the other
  // must be reported.
  folder.files["prefabs/Yard.json"] = R"({"name": "Yard", "components": [
      {"type": "ItemAvatar", "spriteIndex": 420}, {"type": "ItemAvatar", "spriteIndex": 500}]})";
  // The check has to be registered before the validator runs. Here the items come from the
  // folder's own content, not from a list handed in.
  ItemRuleCheck::Register();
  ValidationReport report = ContentValidator(folder, GameManager::pqy).Run();
  std::vector<std::string> lines;
  for (const Finding& finding : report.findings()) lines.push_back(finding.Describe());
  // Exactly one line is expected, so the check ran once and the rest of the fixture content gives
  // no findings.
  EXPECT_EQ(lines,
            (std::vector<std::string>{
                "text/item:itemList: no item 500 for a spot of prefabs/Yard.json (item 500)"}));
}

}  // namespace
}  // namespace cutline
