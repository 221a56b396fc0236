/*
 * Builds, searches and resets the progress record. The searches scan the evidence and ending lists
 * from the front, so neither order nor duplicates matter to them, and the reset works in place, so
 * references to the record stay valid.
 */
#include "core/user_data.h"

#include <algorithm>

namespace cutline {

UserData::UserData(int32_t chapterIndex, int32_t cutIndex, int32_t suspicionPoint,
                   int32_t returnIndex, std::vector<int32_t> evidences,
                   std::vector<int32_t> endings, std::vector<ItemStateList> itemStateData,
                   int32_t lastVisit)
    : lastVisit(lastVisit),
      chapterIndex(chapterIndex),
      cutIndex(cutIndex),
      suspicionPoint(suspicionPoint),
      returnIndex(returnIndex),
      evidences(std::move(evidences)),
      endings(std::move(endings)),
      itemStateData(std::move(itemStateData)) {}

bool UserData::hasEvidence(int index) const {
  return std::find(evidences.begin(), evidences.end(), index) != evidences.end();
}

bool UserData::hasEnding(int index) const {
  return std::find(endings.begin(), endings.end(), index) != endings.end();
}

// Every field but the endings returns to its member default, so isNewGame() holds afterwards. A
// new field needs a line here unless it is meant to outlive a restart.
void UserData::Erase() {
  chapterIndex = 0;
  cutIndex = 0;
  suspicionPoint = kDefaultSuspicionPoint;
  returnIndex = 0;
  evidences.clear();
  itemStateData.clear();
  lastVisit = kDefaultLastVisit;
}

}  // namespace cutline
