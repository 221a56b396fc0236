#pragma once

#include <optional>

#include "core/user_data.h"

namespace cutline {

// Holds the live progress record of the session. There is always one:
// construction installs the default record.
class LocalDataHandler {
 public:
  UserData& GetUserData() { return userData; }
  const UserData& GetUserData() const { return userData; }
  // Installs `data`, or a fresh default record when given none.
  void SetUserData(std::optional<UserData> data);
  // Restores a snapshot: chapter, cut, suspicion, return index, evidences
  // and item states come from `data`; the live lastVisit and endings stay.
  // Given none, nothing changes.
  void ApplyCatured(std::optional<UserData> data);

 private:
  UserData userData;
};

}  // namespace cutline
