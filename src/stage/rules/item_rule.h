#pragma once

#include <cstdint>
#include <vector>

#include "core/chapter_flag.h"

namespace cutline {

// A touchable spot as the item tables see it: what they read of it and
// what they change on it (the item avatar of the stage).
class ItemRuleTarget {
 public:
  virtual bool isHided() const = 0;
  virtual bool isShown() const = 0;
  virtual void SetItemNumber(int index) = 0;
  // Out of view or back in view; `hided` stays as it is.
  virtual void SetShown(bool shown) = 0;
  // Out of view and taken.
  virtual void Hide() = 0;
  // Back in view and no longer taken.
  virtual void Uncover() = 0;
  // Out of view for good, even after a text.
  virtual void Retire() = 0;
  virtual void SetHideOnTouched(bool value) = 0;
  virtual void SetTakesTouches(bool value) = 0;

 protected:
  ~ItemRuleTarget() = default;
};

// What a rule of the item tables may read: the story's progress and the
// spot as it is at that moment (an earlier step of the same rule may
// already have changed it).
struct ItemRuleState {
  int32_t cut = 0;  // the current cut
  int32_t ret = 0;  // the return point
  const std::vector<int32_t>& evidences;
  bool point = false;  // evidence 8 and 9 both held
  const ItemRuleTarget& avatar;

  bool ev(int32_t evidence) const;
  int evCount() const { return static_cast<int>(evidences.size()); }
  static bool flag(FLAGS flag) { return ChapterFlag::IsFlagOn(flag); }
  bool hided() const;
  bool shown() const;
};

// What one step of a rule does to the avatar.
enum class ItemEffect : uint8_t {
  To,                  // the item number becomes `number`
  HideOnly,            // out of view, without being taken
  Hide,                // Hide(): out of view and taken
  Uncover,             // Uncover(): back in view, no longer taken
  UncoverIfTaken,      // Uncover() when it was taken
  Retire,              // out of view for good, even after a text
  Show,                // back in view; `hided` stays as it is
  SetHideOnTouched,    // goes away once its item has been read
  ClearHideOnTouched,  // stays after its item has been read
  TakesTouches,
  RefusesTouches,
};

struct ItemStep {
  ItemEffect effect;
  int32_t number = 0;  // for To
};

using ItemCondition = bool (*)(const ItemRuleState&);

// "if `when`: `then`; otherwise `otherwise`", tried in order. A branch
// without a condition always runs its steps.
struct ItemBranch {
  ItemCondition when = nullptr;
  std::vector<ItemStep> then;
  std::vector<ItemBranch> otherwise;
};

// The rule of one chapter for a group of item numbers: its branches run in
// the order written.
struct ItemRule {
  std::vector<int32_t> items;
  std::vector<ItemBranch> branches;
};

// The rules of one chapter index. In a table that `finishesEveryNumber`, a
// number without a rule still has its record looked up again.
struct ItemRuleTable {
  bool finishesEveryNumber = false;
  std::vector<ItemRule> rules;

  // The rule of an item number, or null.
  const ItemRule* Find(int32_t item) const;
};

}  // namespace cutline
