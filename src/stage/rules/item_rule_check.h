#pragma once

#include <vector>

namespace cutline {

class Item;
class ResourceFolder;
class ValidationReport;

// The content check of the item tables, for `cutline-content validate`:
// starting from the item number of every spot (ItemAvatar) in the layouts,
// every number the tables and the follow-ups can hand that spot must be an
// item of the content, or the spot hands nothing over when touched. Only
// numbers the layouts can reach are checked, so content that places no spot
// on a number needs no item for its successors.
class ItemRuleCheck {
 public:
  // Adds Run to the content validator's checks.
  static void Register();
  static void Run(const ResourceFolder& folder, const std::vector<Item>& items,
                  ValidationReport& report);
};

}  // namespace cutline
