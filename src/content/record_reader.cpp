/*
 * Checks JSON values against the C++ types they fill and describes where a mismatch sits. Each
 * Read overload either stores the value or throws the MappingError that WrongType builds. As that
 * error leaves the nested list and record readers, each calls Prefix with its own part of the
 * path; Record and Member then split the finished path for reporting.
 */
#include "content/record_reader.h"

#include <limits>

namespace cutline {

// Parts arrive innermost first, so each goes to the front: "index", then "[14]", then "cutList"
// ends up as cutList, [14], index.
void MappingError::Prefix(std::string_view part) {
  parts_.insert(parts_.begin(), std::string(part));
}

namespace {

bool IsPosition(const std::string& part) {
  return !part.empty() && part.front() == '[';
}

// The dot is left out before a position and at the start, giving "cutList[14].index".
std::string Join(const std::vector<std::string>& parts, size_t count) {
  std::string path;
  for (size_t i = 0; i < count; ++i) {
    if (!path.empty() && !IsPosition(parts[i])) path += '.';
    path += parts[i];
  }
  return path;
}

}  // namespace

// A path that ends in a position names a whole element, so nothing is cut off and Member is empty.
std::string MappingError::Record() const {
  bool endsInMember = !parts_.empty() && !IsPosition(parts_.back());
  return Join(parts_, endsInMember ? parts_.size() - 1 : parts_.size());
}

std::string MappingError::Member() const {
  return !parts_.empty() && !IsPosition(parts_.back()) ? parts_.back() : std::string();
}

// Numbers are quoted because the type alone may look right: 3000000000 is an integer, yet too
// large for int32_t.
MappingError RecordReader::WrongType(simdjson::dom::element value, std::string_view expected) {
  std::string found;
  switch (value.type()) {
    case simdjson::dom::element_type::ARRAY:
      found = "an array";
      break;
    case simdjson::dom::element_type::OBJECT:
      found = "an object";
      break;
    case simdjson::dom::element_type::INT64:
    case simdjson::dom::element_type::UINT64:
    case simdjson::dom::element_type::DOUBLE:
      found = "the number " + simdjson::to_string(value);
      break;
    case simdjson::dom::element_type::STRING:
      found = "a string";
      break;
    case simdjson::dom::element_type::BOOL:
      found = "a boolean";
      break;
    case simdjson::dom::element_type::NULL_VALUE:
      found = "null";
      break;
  }
  return MappingError("expected " + std::string(expected) + ", found " + found);
}

void RecordReader::Read(simdjson::dom::element value, int32_t& out) {
  int64_t number = 0;
  // The range is checked before the cast, which would otherwise silently change the value; `out`
  // keeps its old value on failure.
  if (value.get_int64().get(number) != simdjson::SUCCESS ||
      number < std::numeric_limits<int32_t>::min() ||
      number > std::numeric_limits<int32_t>::max()) {
    throw WrongType(value, "a 32-bit integer");
  }
  out = static_cast<int32_t>(number);
}

void RecordReader::Read(simdjson::dom::element value, float& out) {
  double number = 0;
  // get_double also takes integers.
  if (value.get_double().get(number) != simdjson::SUCCESS) throw WrongType(value, "a number");
  out = static_cast<float>(number);
}

void RecordReader::Read(simdjson::dom::element value, bool& out) {
  if (value.get_bool().get(out) != simdjson::SUCCESS) throw WrongType(value, "a boolean");
}

void RecordReader::Read(simdjson::dom::element value, std::string& out) {
  std::string_view text;
  if (value.get_string().get(text) != simdjson::SUCCESS) throw WrongType(value, "a string");
  // Copies the text, since the view points into memory owned by the parser.
  out.assign(text);
}

}  // namespace cutline
