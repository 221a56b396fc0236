/*
 * Turns a progress record into JSON text and back by letting each record type's Fields() name its
 * members to a visitor. WriteVisit sends them to a JsonWriter, while ReadVisit looks each name up
 * in the parsed object; both recurse through Object() for lists of records. Since both directions
 * walk the same Fields(), a member added there is both written and read.
 */
#include "core/record_json.h"

#include <simdjson.h>

#include <limits>

#include "core/json_writer.h"
#include "core/utility.h"

namespace cutline {

// simdjson may read this many bytes past the end of the text, so the slack left by decryption must
// cover them.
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
  // Being no template, this overload wins over the Record one below for integer lists, whose
  // elements have no Fields().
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

// Where a value sits in the record ("itemStateData[1].stateList[0]"): a
// chain on the stack, spelled out only for a message.
struct Where {
  // Points into a caller's stack frame, so a Where must not outlive the call that built its
  // parent.
  const Where* parent = nullptr;
  const char* name = nullptr;  // a member, or null for a list position
  size_t index = 0;

  // Builds the path from the root down. The root gives "record", which the first member name
  // replaces; then a position adds "[1]" and a deeper member adds ".stateList".
  std::string Text() const {
    std::string prefix = parent ? parent->Text() : std::string();
    if (name == nullptr) return parent ? prefix + "[" + std::to_string(index) + "]" : "record";
    return prefix.empty() || prefix == "record" ? name : prefix + "." + name;
  }
};

[[noreturn]] void Fail(const Where& where, std::string_view what) {
  throw RecordError(where.Text() + ": " + std::string(what));
}

int32_t ReadInt(simdjson::dom::element element, const Where& where) {
  int64_t value = 0;
  // get() returns an error code, so a true condition means the element has another type.
  if (element.get_int64().get(value)) Fail(where, "expected an integer");
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
    Fail(where, "integer out of 32-bit range");
  }
  return static_cast<int32_t>(value);
}

simdjson::dom::array ReadArray(simdjson::dom::element element, const Where& where) {
  simdjson::dom::array array;
  if (element.get_array().get(array)) Fail(where, "expected a list");
  return array;
}

// Reads the members of one JSON object into a record.
class ReadVisit {
 public:
  // Fills `record` from the members the object has.
  template <class Record>
  static Record Object(simdjson::dom::element element, const Where& where, Record record = {}) {
    simdjson::dom::object object;
    if (element.get_object().get(object)) Fail(where, "expected an object");
    ReadVisit visit(object, where);
    // Fields() overwrites only members the object has; the others keep what the caller passed in
    // `record`, or its default in a list element.
    Record::Fields(record, visit);
    return record;
  }

  void operator()(const char* name, int32_t& value) {
    Where where{&where_, name};
    // An absent member leaves the value alone, but one that is present with the wrong type, null
    // included, throws.
    if (auto member = Member(name)) value = ReadInt(*member, where);
  }
  void operator()(const char* name, bool& value) {
    Where where{&where_, name};
    if (auto member = Member(name)) {
      if (member->get_bool().get(value)) Fail(where, "expected a boolean");
    }
  }
  void operator()(const char* name, std::vector<int32_t>& list) {
    Where where{&where_, name};
    if (auto member = Member(name)) {
      Where item{&where, nullptr, 0};
      for (auto element : ReadArray(*member, where)) {
        // Appends without clearing, so the list must arrive empty, as it does from Read().
        list.push_back(ReadInt(element, item));
        ++item.index;
      }
    }
  }
  template <class Record>
  void operator()(const char* name, std::vector<Record>& list) {
    Where where{&where_, name};
    if (auto member = Member(name)) {
      Where item{&where, nullptr, 0};
      for (auto element : ReadArray(*member, where)) {
        list.push_back(Object<Record>(element, item));
        // One Where serves the whole loop; its index must advance after the element is read, or a
        // message would name the wrong position.
        ++item.index;
      }
    }
  }

 private:
  ReadVisit(simdjson::dom::object object, const Where& where) : object_(object), where_(where) {}

  std::optional<simdjson::dom::element> Member(const char* name) {
    simdjson::dom::element element;
    // A failed lookup counts as an absent member, not as an error.
    if (object_[name].get(element)) return std::nullopt;
    return element;
  }

  simdjson::dom::object object_;
  const Where& where_;
};

}  // namespace

std::string RecordJson::Write(const UserData& record) {
  JsonWriter writer;
  WriteVisit(writer).Object(record);
  return writer.text();
}

UserData RecordJson::Read(const std::string& text) {
  // The parser owns the memory that the elements refer to, so it must live until the record is
  // filled.
  simdjson::dom::parser parser;
  simdjson::dom::element root;
  if (auto error = parser.parse(text).get(root)) {
    throw RecordError(std::string("record: not valid JSON: ") + simdjson::error_message(error));
  }
  // Members the text lacks stay 0 or empty, not the defaults of a new record.
  return ReadVisit::Object(root, Where{}, UserData(0, 0, 0, 0, {}, {}, {}, 0));
}

}  // namespace cutline
