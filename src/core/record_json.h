#pragma once

#include <stdexcept>
#include <string>

#include "core/user_data.h"

namespace cutline {

// A stored record's text that is not a record: what() names the member
// ("itemStateData[1].stateList[0].active: expected a boolean").
class RecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The stored text of a progress record: compact JSON, members in declared
// order. Reading ignores unknown members; a missing member stays 0 or empty.
class RecordJson {
 public:
  static std::string Write(const UserData& record);
  // `text` ideally has SIMDJSON_PADDING bytes of spare capacity (as
  // Utility::Decrypt leaves it); otherwise it is copied once.
  static UserData Read(const std::string& text);
};

}  // namespace cutline
