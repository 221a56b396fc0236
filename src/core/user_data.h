#pragma once

#include <cstdint>
#include <vector>

#include "core/item_state.h"

namespace cutline {

// The player's progress: where the story stands, the suspicion meter, the
// evidence of this chapter, the endings of all play-throughs and the item
// states of every background. Also the shape of every stored snapshot.
class UserData {
 public:
  static constexpr int32_t kDefaultSuspicionPoint = 100;
  static constexpr int32_t kDefaultLastVisit = 4;  // the living room

  // The default record: (0, 0, 100, 0, empty, empty, empty, 4).
  UserData() = default;
  UserData(int32_t chapterIndex, int32_t cutIndex, int32_t suspicionPoint, int32_t returnIndex,
           std::vector<int32_t> evidences = {}, std::vector<int32_t> endings = {},
           std::vector<ItemStateList> itemStateData = {}, int32_t lastVisit = kDefaultLastVisit);

  bool hasEvidence(int index) const;
  bool hasEnding(int index) const;
  bool isNewGame() const { return chapterIndex == 0 && cutIndex <= 0; }
  // Back to the start of the story; the collected endings stay.
  void Erase();

  // The stored form's members, in order.
  template <class Self, class Visit>
  static void Fields(Self& self, Visit& visit) {
    visit("lastVisit", self.lastVisit);
    visit("chapterIndex", self.chapterIndex);
    visit("cutIndex", self.cutIndex);
    visit("suspicionPoint", self.suspicionPoint);
    visit("returnIndex", self.returnIndex);
    visit("evidences", self.evidences);
    visit("endings", self.endings);
    visit("itemStateData", self.itemStateData);
  }

  friend bool operator==(const UserData&, const UserData&) = default;

  int32_t lastVisit = kDefaultLastVisit;
  int32_t chapterIndex = 0;
  int32_t cutIndex = 0;
  int32_t suspicionPoint = kDefaultSuspicionPoint;
  int32_t returnIndex = 0;
  std::vector<int32_t> evidences;
  std::vector<int32_t> endings;
  std::vector<ItemStateList> itemStateData;
};

}  // namespace cutline
