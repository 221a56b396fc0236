#include "core/record_json.h"

#include <simdjson.h>

#include <limits>

#include "core/json_writer.h"
#include "core/utility.h"

namespace cutline {

static_assert(Utility::kDecryptSlack >= simdjson::SIMDJSON_PADDING);

namespace {

class WriteVisit {
 public:
  explicit WriteVisit(JsonWriter& writer) : writer_(writer) {}

  template <class Record>
  void Object(const Record& record) {
    writer_.BeginObject();
    Record::Fields(record, *this);
    writer_.EndObject();
  }

  void operator()(const char* name, int32_t value) { writer_.Key(name).Int(value); }
  void operator()(const char* name, bool value) { writer_.Key(name).Bool(value); }
  void operator()(const char* name, const std::vector<int32_t>& list) {
    writer_.Key(name).BeginArray();
    for (int32_t value : list) writer_.Int(value);
    writer_.EndArray();
  }
  template <class Record>
  void operator()(const char* name, const std::vector<Record>& list) {
    writer_.Key(name).BeginArray();
    for (const Record& record : list) Object(record);
    writer_.EndArray();
  }

 private:
  JsonWriter& writer_;
};

// Reads the members of one JSON object into a record; `path` names the
// object in messages.
class ReadVisit {
 public:
  ReadVisit(simdjson::dom::object object, std::string path)
      : object_(object), path_(std::move(path)) {}

  // Fills `record` from the members the object has.
  template <class Record>
  static Record Object(simdjson::dom::element element, const std::string& path,
                       Record record = {}) {
    simdjson::dom::object object;
    if (element.get_object().get(object)) Fail(path, "expected an object");
    ReadVisit visit(object, path);
    Record::Fields(record, visit);
    return record;
  }

  void operator()(const char* name, int32_t& value) {
    if (auto member = Member(name)) value = Int(*member, Path(name));
  }
  void operator()(const char* name, bool& value) {
    if (auto member = Member(name)) {
      if (member->get_bool().get(value)) Fail(Path(name), "expected a boolean");
    }
  }
  void operator()(const char* name, std::vector<int32_t>& list) {
    if (auto member = Member(name)) {
      size_t index = 0;
      for (auto element : Array(*member, Path(name))) {
        list.push_back(Int(element, Path(name) + "[" + std::to_string(index++) + "]"));
      }
    }
  }
  template <class Record>
  void operator()(const char* name, std::vector<Record>& list) {
    if (auto member = Member(name)) {
      size_t index = 0;
      for (auto element : Array(*member, Path(name))) {
        list.push_back(Object<Record>(element, Path(name) + "[" + std::to_string(index++) + "]"));
      }
    }
  }

  [[noreturn]] static void Fail(const std::string& path, std::string_view what) {
    throw RecordError((path.empty() ? std::string("record") : path) + ": " + std::string(what));
  }

 private:
  std::optional<simdjson::dom::element> Member(const char* name) {
    simdjson::dom::element element;
    if (object_[name].get(element)) return std::nullopt;
    return element;
  }
  std::string Path(const char* name) const { return path_.empty() ? name : path_ + "." + name; }

  static int32_t Int(simdjson::dom::element element, const std::string& path) {
    int64_t value = 0;
    if (element.get_int64().get(value)) Fail(path, "expected an integer");
    if (value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max()) {
      Fail(path, "integer out of 32-bit range");
    }
    return static_cast<int32_t>(value);
  }
  static simdjson::dom::array Array(simdjson::dom::element element, const std::string& path) {
    simdjson::dom::array array;
    if (element.get_array().get(array)) Fail(path, "expected a list");
    return array;
  }

  simdjson::dom::object object_;
  std::string path_;
};

}  // namespace

std::string RecordJson::Write(const UserData& record) {
  JsonWriter writer;
  WriteVisit(writer).Object(record);
  return writer.text();
}

UserData RecordJson::Read(const std::string& text) {
  simdjson::dom::parser parser;
  simdjson::dom::element root;
  if (auto error = parser.parse(text).get(root)) {
    throw RecordError(std::string("record: not valid JSON: ") + simdjson::error_message(error));
  }
  // Members the text lacks stay 0 or empty, not the defaults of a new record.
  return ReadVisit::Object(root, "", UserData(0, 0, 0, 0, {}, {}, {}, 0));
}

}  // namespace cutline
