#pragma once

#include <simdjson.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace cutline {

// A JSON value that does not fit the record member it is read into. The
// place is filled in as the error travels out of the nested readers:
// record "cutList[14]", member "index".
class MappingError : public std::runtime_error {
 public:
  explicit MappingError(const std::string& message) : std::runtime_error(message) {}

  // Adds an outer part of the path: a member name or "[position]".
  void Prefix(std::string_view part);
  // "cutList[14]" and "index" for the path "cutList[14].index"; the member is
  // empty when the wrong value is a whole list element.
  std::string Record() const;
  std::string Member() const;

 private:
  std::vector<std::string> parts_;  // outermost first
};

// One member of a record type as its content file names it, with the reader
// that fills it.
template <class Record>
struct Field {
  std::string_view name;
  void (*read)(simdjson::dom::element value, Record& record);
};

// The members of each record type read from content; specialised once per
// type in record_mapping.h.
template <class Record>
struct Mapping;

// Reads simdjson DOM values into record members: members by exact name,
// unknown members ignored, absent members left as they are, a value of the
// wrong JSON type a MappingError.
class RecordReader {
 public:
  static void Read(simdjson::dom::element value, int32_t& out);
  static void Read(simdjson::dom::element value, float& out);
  static void Read(simdjson::dom::element value, bool& out);
  static void Read(simdjson::dom::element value, std::string& out);

  template <class Record>
  static void Read(simdjson::dom::element value, std::vector<Record>& out) {
    simdjson::dom::array array;
    if (value.get_array().get(array) != simdjson::SUCCESS) throw WrongType(value, "an array");
    out.clear();
    out.reserve(array.size());
    size_t position = 0;
    for (simdjson::dom::element element : array) {
      try {
        Read(element, out.emplace_back());
      } catch (MappingError& error) {
        error.Prefix("[" + std::to_string(position) + "]");
        throw;
      }
      ++position;
    }
  }

  template <class Record>
  requires requires { Mapping<Record>::fields; }
  static void Read(simdjson::dom::element value, Record& out) {
    simdjson::dom::object object;
    if (value.get_object().get(object) != simdjson::SUCCESS) throw WrongType(value, "an object");
    const auto& fields = Mapping<Record>::fields;
    constexpr size_t count = std::tuple_size_v<std::decay_t<decltype(fields)>>;
    // Members mostly come in declaration order: start looking after the last one found.
    size_t next = 0;
    for (auto member : object) {
      for (size_t tried = 0; tried < count; ++tried) {
        size_t i = next + tried < count ? next + tried : next + tried - count;
        if (!SameName(fields[i].name, member.key)) continue;
        try {
          fields[i].read(member.value, out);
        } catch (MappingError& error) {
          error.Prefix(fields[i].name);
          throw;
        }
        next = i + 1;
        break;
      }
    }
  }

  static MappingError WrongType(simdjson::dom::element value, std::string_view expected);

 private:
  // Member names are short: a plain loop beats a call to memcmp.
  static bool SameName(std::string_view name, std::string_view key) {
    if (name.size() != key.size()) return false;
    for (size_t i = 0; i < name.size(); ++i) {
      if (name[i] != key[i]) return false;
    }
    return true;
  }
};

template <class>
struct MemberPointer;
template <class Class, class Value>
struct MemberPointer<Value Class::*> {
  using Owner = Class;
};

// The field `name` read into the member `Member`.
template <auto Member>
constexpr Field<typename MemberPointer<decltype(Member)>::Owner> Bind(std::string_view name) {
  using Owner = typename MemberPointer<decltype(Member)>::Owner;
  return {name, [](simdjson::dom::element value, Owner& record) {
            RecordReader::Read(value, record.*Member);
          }};
}

}  // namespace cutline
