/*
 * Replaces the live record whole, or lays a snapshot's progress over it field by field.
 */
#include "core/local_data_handler.h"

#include <utility>

namespace cutline {

void LocalDataHandler::SetUserData(std::optional<UserData> data) {
  userData = data ? std::move(*data) : UserData();
}

void LocalDataHandler::ApplyCatured(std::optional<UserData> data) {
  if (!data) return;
  userData.chapterIndex = data->chapterIndex;
  userData.cutIndex = data->cutIndex;
  userData.suspicionPoint = data->suspicionPoint;
  userData.returnIndex = data->returnIndex;
  // `data` was passed by value, so its lists can be moved out.
  userData.evidences = std::move(data->evidences);
  userData.itemStateData = std::move(data->itemStateData);
}

}  // namespace cutline
