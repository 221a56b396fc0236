#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cutline {

// A small compact JSON writer for the saved record: objects, arrays,
// integers and booleans, no white space, members in the order written.
// Member names are the code's own identifiers and are written as given.
class JsonWriter {
 public:
  JsonWriter& BeginObject() { return Open('{'); }
  JsonWriter& EndObject() { return Close('}'); }
  JsonWriter& BeginArray() { return Open('['); }
  JsonWriter& EndArray() { return Close(']'); }
  JsonWriter& Key(std::string_view name);
  JsonWriter& Int(int64_t value);
  JsonWriter& Bool(bool value);

  // The text written so far.
  const std::string& text() const { return text_; }

 private:
  JsonWriter& Open(char bracket);
  JsonWriter& Close(char bracket);
  // Writes the comma before a value that is not the first of its container.
  void BeforeValue();

  std::string text_;
  std::vector<bool> hasValue_;  // per open container
  bool afterKey_ = false;
};

}  // namespace cutline
