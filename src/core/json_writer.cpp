/*
 * Builds JSON by appending to one string, with hasValue_ as a stack that tells, for each open
 * container, whether a comma is due.
 */
#include "core/json_writer.h"

#include <charconv>

namespace cutline {

void JsonWriter::BeforeValue() {
  // A value after a key belongs to the member whose comma Key() already settled.
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!hasValue_.empty()) {
    if (hasValue_.back()) text_ += ',';
    hasValue_.back() = true;
  }
}

JsonWriter& JsonWriter::Open(char bracket) {
  BeforeValue();
  text_ += bracket;
  hasValue_.push_back(false);
  return *this;
}

JsonWriter& JsonWriter::Close(char bracket) {
  text_ += bracket;
  hasValue_.pop_back();
  return *this;
}

JsonWriter& JsonWriter::Key(std::string_view name) {
  BeforeValue();
  text_ += '"';
  text_ += name;
  text_ += "\":";
  afterKey_ = true;
  return *this;
}

JsonWriter& JsonWriter::Int(int64_t value) {
  BeforeValue();
  // An int64_t needs at most 20 characters with its sign, so the conversion cannot run out of
  // room.
  char digits[24];
  auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
  text_.append(digits, end);
  return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
  BeforeValue();
  text_ += value ? "true" : "false";
  return *this;
}

}  // namespace cutline
