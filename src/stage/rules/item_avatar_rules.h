#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "stage/rules/item_rule.h"

namespace cutline {

// One item number the tables hand over, and where from: a rule of a chapter
// index turns `from` into `to`, or (chapterIndex -1) touching `from` moves
// every avatar of that number on to `to`.
struct ItemHandover {
  int32_t from = 0;
  int32_t to = 0;
  int chapterIndex = -1;

  std::string Describe() const;
};

// The item tables of the touchable spots: per chapter index, how a spot's
// item number, visibility and touch behaviour follow the story each time
// its background is shown, and which items move on to a follow-up item when
// touched. Plain data with a small function per condition, so that the
// content check reads the very same tables the game plays.
class ItemAvatarRules {
 public:
  static constexpr int kFollowUpOfTouch = -1;

  // The table of a chapter index. Chapter index 0 and any index without
  // rules of its own look every number up again.
  static const ItemRuleTable& ForChapter(int chapterIndex);
  // The item a touch of `item` moves its avatars on to, or none.
  static std::optional<int32_t> FollowUp(int32_t item);
  static std::span<const std::pair<int32_t, int32_t>> FollowUps();

  // Runs the rule's branches on the spot, in order.
  static void Apply(const ItemRule& rule, const ItemRuleState& state, ItemRuleTarget& avatar);

  // Every item number the tables hand over, table by table.
  static std::vector<ItemHandover> Handovers();
};

}  // namespace cutline
