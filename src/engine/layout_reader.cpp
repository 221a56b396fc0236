/*
 * Fills typed component fields from one parsed JSON object and throws a LayoutError naming the
 * place when a value does not fit. Each reader owns a key record in the shared context, and a key
 * is marked there as used just before its value is converted. Plain values are written at once.
 * Node paths and method bindings are queued as references whose resolvers write into the caller's
 * fields later, so those fields must not move in the meantime. Nested objects get readers with
 * records of their own.
 */
#include "engine/layout_reader.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/layout_error.h"
#include "engine/layout_library.h"
#include "engine/layout_loader.h"
#include "engine/runtime.h"
#include "platform/resource_folder.h"

namespace cutline {

namespace {

// The header keeps the object as a void pointer so that it names no simdjson type. The pointer
// must lead to a dom::object that outlives the reader.
const simdjson::dom::object& AsObject(const void* object) {
  return *static_cast<const simdjson::dom::object*>(object);
}

// Takes six or eight hex digits after the '#'. "#ff8000" gives 1, 0.502, 0 and keeps the alpha of
// 1 preset in parts. On failure the output is untouched.
bool ParseHexColor(std::string_view text, Color& out) {
  if (text.empty() || text.front() != '#' || (text.size() != 7 && text.size() != 9)) return false;
  float parts[4] = {1, 1, 1, 1};
  // With 7 characters i runs over 0 to 2, with 9 over 0 to 3, so each pair of digits lies within
  // the text.
  for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    unsigned value = 0;
    const char* begin = text.data() + 1 + i * 2;
    auto [end, error] = std::from_chars(begin, begin + 2, value, 16);
    // from_chars stops at the first character that is no hex digit, so "1g" parses as 1 without an
    // error. Comparing the end pointer is what refuses it.
    if (error != std::errc{} || end != begin + 2) return false;
    parts[i] = static_cast<float>(value) / 255.0f;
  }
  out = {parts[0], parts[1], parts[2], parts[3]};
  return true;
}

// The simdjson getters return an error code, so a negated get means success. A string is judged as
// a hex colour alone and never falls through to the array form. Array parts are taken as they are,
// without clamping, and three of them leave alpha at 1.
bool ElementToColor(simdjson::dom::element value, Color& out) {
  std::string_view text;
  if (!value.get_string().get(text)) return ParseHexColor(text, out);
  simdjson::dom::array array;
  if (value.get_array().get(array) || array.size() < 3 || array.size() > 4) return false;
  float parts[4] = {1, 1, 1, 1};
  size_t i = 0;
  for (simdjson::dom::element part : array) {
    double number = 0;
    if (part.get_double().get(number)) return false;
    parts[i++] = static_cast<float>(number);
  }
  out = {parts[0], parts[1], parts[2], parts[3]};
  return true;
}

// Also accepts whole numbers written with a fraction or exponent: 2.0 becomes 2, while 2.5 and
// 3000000000 are refused.
bool ElementToInt(simdjson::dom::element value, int& out) {
  int64_t whole = 0;
  double number = 0;
  if (!value.get_int64().get(whole)) {
    // The range is checked on the 64-bit value, because the cast to int would change a larger one
    // silently.
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
      return false;
    out = static_cast<int>(whole);
    return true;
  }
  if (!value.get_double().get(number) && std::floor(number) == number &&
      std::fabs(number) <= std::numeric_limits<int>::max()) {
    out = static_cast<int>(number);
    return true;
  }
  return false;
}

// The order of the tests picks the kind. Integers come before floats because get_double accepts
// integers too, and 3 would otherwise arrive as a Float. JSON null matches no branch and is
// refused.
bool ElementToArgument(simdjson::dom::element value, MethodArgument& out) {
  bool flag = false;
  std::string_view text;
  int whole = 0;
  double number = 0;
  simdjson::dom::array array;
  if (!value.get_bool().get(flag)) {
    out = flag;
  } else if (!value.get_string().get(text)) {
    out = std::string(text);
  } else if (value.is_int64() && ElementToInt(value, whole)) {
    // An integer beyond 32 bits fails here and is then taken as a float by the next test. 2.0 is
    // not an int64 element, so it is a float as well.
    out = whole;
  } else if (!value.get_double().get(number)) {
    out = static_cast<float>(number);
  } else if (!value.get_array().get(array) && array.size() == 2) {
    double x = 0;
    double y = 0;
    if (array.at(0).get_double().get(x) || array.at(1).get_double().get(y)) return false;
    out = Vec2{static_cast<float>(x), static_cast<float>(y)};
  } else {
    return false;
  }
  return true;
}

// An Int may stand in for a Float, but not the reverse: a given 3 suits a method taking a Float, a
// given 3.5 does not suit one taking an Int.
bool Accepts(ArgumentKind wanted, ArgumentKind given) {
  return wanted == given || (wanted == ArgumentKind::Float && given == ArgumentKind::Int);
}

}  // namespace

LayoutReader::LayoutReader(LayoutContext& context, const void* object, Node& node,
                           std::string where)
    : context_(&context), object_(object), node_(&node), where_(std::move(where)) {
  // Kept as an index, since records is a vector and later readers may make it reallocate. It is
  // taken before the push, so it is the position of the new record. Copies of a reader share that
  // record.
  record_ = context.records.size();
  context.records.push_back({object, {}, where_});
}

std::string LayoutReader::Where(std::string_view key, size_t index) const {
  std::string out = where_ + "." + std::string(key);
  if (index != kNoIndex) out += "[" + std::to_string(index) + "]";
  return out;
}

void LayoutReader::Fail(std::string_view key, std::string_view message) const {
  throw LayoutError(Where(key, kNoIndex) + ": " + std::string(message));
}

// Does not mark the key as used, so asking alone does not count as reading. A key whose value is
// null is present, and the typed reads then fail on it.
bool LayoutReader::Has(std::string_view key) const {
  return AsObject(object_)[key].error() == simdjson::SUCCESS;
}

// Marks the key and hands back the object, so that At(Member(key), key) cannot fetch a value
// without recording it.
const void* LayoutReader::Member(std::string_view key) {
  context_->records[record_].used.insert(std::string(key));
  return object_;
}

namespace {
// The member `key` of the reader's object; callers check Has() first.
simdjson::dom::element At(const void* object, std::string_view key) {
  // value_unsafe skips the error check, so a missing key must be ruled out beforehand.
  return AsObject(object)[key].value_unsafe();
}
}  // namespace

void LayoutReader::Read(std::string_view key, double& out) {
  if (!Has(key)) return;
  if (At(Member(key), key).get_double().get(out)) Fail(key, "expected a number");
}

// Goes through the double overload. That one throws on a wrong kind, so the field is assigned only
// after a good read.
void LayoutReader::Read(std::string_view key, float& out) {
  if (!Has(key)) return;
  double value = 0;
  Read(key, value);
  out = static_cast<float>(value);
}

void LayoutReader::Read(std::string_view key, int& out) {
  if (!Has(key)) return;
  if (!ElementToInt(At(Member(key), key), out)) Fail(key, "expected a 32-bit integer");
}

void LayoutReader::Read(std::string_view key, bool& out) {
  if (!Has(key)) return;
  if (At(Member(key), key).get_bool().get(out)) Fail(key, "expected true or false");
}

void LayoutReader::Read(std::string_view key, std::string& out) {
  if (!Has(key)) return;
  std::string_view text;
  if (At(Member(key), key).get_string().get(text)) Fail(key, "expected a text");
  // The view points into the parsed document, so the field gets a copy of its own.
  out = std::string(text);
}

void LayoutReader::Read(std::string_view key, Color& out) {
  if (!Has(key)) return;
  if (!ElementToColor(At(Member(key), key), out)) {
    Fail(key, "expected a colour: \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
  }
}

void LayoutReader::Read(std::string_view key, Vec2& out) {
  if (!Has(key)) return;
  simdjson::dom::array array;
  double x = 0;
  double y = 0;
  // The size test comes before at(0) and at(1), so the short-circuit keeps them from being
  // evaluated on a list of another length.
  if (At(Member(key), key).get_array().get(array) || array.size() != 2 ||
      array.at(0).get_double().get(x) || array.at(1).get_double().get(y)) {
    Fail(key, "expected [x, y]");
  }
  out = {static_cast<float>(x), static_cast<float>(y)};
}

namespace {
// Collects into a local vector and moves it over at the end, so one bad item fails the whole read
// and leaves the field as it was. An empty list is valid and replaces any defaults with nothing.
template <class T, class Convert>
void ReadList(LayoutReader& reader, simdjson::dom::element value, std::string_view key,
              std::vector<T>& out, const char* wanted, Convert convert) {
  simdjson::dom::array array;
  if (value.get_array().get(array)) reader.Fail(key, std::string("expected a list of ") + wanted);
  std::vector<T> items;
  for (simdjson::dom::element item : array) {
    T converted{};
    if (!convert(item, converted)) reader.Fail(key, std::string("expected a list of ") + wanted);
    items.push_back(std::move(converted));
  }
  out = std::move(items);
}
}  // namespace

void LayoutReader::Read(std::string_view key, std::vector<float>& out) {
  if (!Has(key)) return;
  ReadList(*this, At(Member(key), key), key, out, "numbers", [](auto item, float& value) {
    double number = 0;
    if (item.get_double().get(number)) return false;
    value = static_cast<float>(number);
    return true;
  });
}

void LayoutReader::Read(std::string_view key, std::vector<int>& out) {
  if (!Has(key)) return;
  ReadList(*this, At(Member(key), key), key, out, "32-bit integers", ElementToInt);
}

void LayoutReader::Read(std::string_view key, std::vector<std::string>& out) {
  if (!Has(key)) return;
  ReadList(*this, At(Member(key), key), key, out, "texts", [](auto item, std::string& value) {
    std::string_view text;
    if (item.get_string().get(text)) return false;
    value = std::string(text);
    return true;
  });
}

void LayoutReader::Read(std::string_view key, std::vector<Color>& out) {
  if (!Has(key)) return;
  ReadList(*this, At(Member(key), key), key, out, "colours", ElementToColor);
}

// Callers must check Has first: for a missing key the name stays empty and would be reported as
// not allowed. The comparison is exact, including case. Fail does not return, so no return follows
// it.
std::string LayoutReader::ReadEnumName(std::string_view key,
                                       const std::vector<std::string_view>& names) {
  std::string name;
  Read(key, name);
  for (std::string_view allowed : names) {
    if (allowed == name) return name;
  }
  std::string list;
  for (std::string_view allowed : names) list += (list.empty() ? "" : ", ") + std::string(allowed);
  Fail(key, "'" + name + "' is not one of " + list);
}

void LayoutReader::Picture(std::string_view key, std::string& out) {
  if (!Has(key)) return;
  std::string name;
  Read(key, name);
  ResourceFolder* resources = context_->runtime.services().resources;
  // An empty name is accepted without a lookup, and so is every name when the runtime has no
  // resource folder.
  if (!name.empty() && resources && !resources->ResolvePicture(name)) {
    Fail(key, "no picture '" + name + "' in the resource folder");
  }
  out = std::move(name);
}

// Applies the same check to each name, and the field is replaced only when the whole list has
// passed.
void LayoutReader::Pictures(std::string_view key, std::vector<std::string>& out) {
  if (!Has(key)) return;
  std::vector<std::string> names;
  Read(key, names);
  ResourceFolder* resources = context_->runtime.services().resources;
  for (const auto& name : names) {
    if (!name.empty() && resources && !resources->ResolvePicture(name)) {
      Fail(key, "no picture '" + name + "' in the resource folder");
    }
  }
  out = std::move(names);
}

void LayoutReader::Sound(std::string_view key, std::string& out) {
  if (!Has(key)) return;
  std::string name;
  Read(key, name);
  ResourceFolder* resources = context_->runtime.services().resources;
  if (!name.empty() && resources && !resources->ResolveSound(name)) {
    Fail(key, "no sound '" + name + "' in the resource folder");
  }
  out = std::move(name);
}

// Stores the address of the library's prefab, not a copy, so the pointer is good only as long as
// the library keeps that prefab.
void LayoutReader::Read(std::string_view key, const Prefab*& out) {
  if (!Has(key)) return;
  std::string name;
  Read(key, name);
  try {
    out = &context_->runtime.layouts().GetPrefab(name);
  } catch (const LayoutError& error) {
    // Puts this field's place in front of the prefab's own message, so an error inside a prefab
    // also shows which layout field asked for it.
    Fail(key, error.what());
  }
}

void LayoutReader::Read(std::string_view key, std::vector<const Prefab*>& out) {
  if (!Has(key)) return;
  std::vector<std::string> names;
  Read(key, names);
  std::vector<const Prefab*> prefabs;
  for (const auto& name : names) {
    try {
      prefabs.push_back(&context_->runtime.layouts().GetPrefab(name));
    } catch (const LayoutError& error) {
      Fail(key, error.what());
    }
  }
  out = std::move(prefabs);
}

// A single text counts as a list of one, so a list field may be written as "Body" or ["Body"]. The
// caller must have checked Has.
std::vector<std::string> LayoutReader::Paths(std::string_view key) {
  simdjson::dom::element value = At(Member(key), key);
  std::string_view single;
  if (!value.get_string().get(single)) return {std::string(single)};
  std::vector<std::string> paths;
  ReadList(*this, value, key, paths, "node paths", [](auto item, std::string& path) {
    std::string_view text;
    if (item.get_string().get(text)) return false;
    path = std::string(text);
    return true;
  });
  return paths;
}

// Only queues the work, since the target node may not be built yet. The path starts from this
// reader's node, and the resolver returns false when the node it is given lacks what was asked
// for.
void LayoutReader::Refer(std::string_view key, size_t index, std::string path, NodeResolver resolve,
                         std::string_view wanted) {
  context_->references.push_back(
      {node_, std::move(path), std::move(resolve), Where(key, index), std::string(wanted)});
}

void LayoutReader::Read(std::string_view key, std::vector<MethodCall>& out,
                        ArgumentKind eventValue) {
  if (!Has(key)) return;
  simdjson::dom::array array;
  if (At(Member(key), key).get_array().get(array)) {
    Fail(key, "expected a list of {\"node\", \"method\", \"argument\"}");
  }
  // Sized in full before any slot address is taken. Growing the vector binding by binding could
  // move the elements and leave earlier resolvers with dangling pointers.
  out.assign(array.size(), MethodCall{});
  size_t i = 0;
  for (simdjson::dom::element item : array) {
    simdjson::dom::object call;
    std::string_view method;
    std::string_view path = ".";
    if (item.get_object().get(call) || call["method"].get_string().get(method)) {
      Fail(key, "each binding is an object with a \"method\"");
    }
    // A binding has no reader and so no key record, which is why its unknown keys are looked for
    // here.
    for (auto field : call) {
      if (field.key != "node" && field.key != "method" && field.key != "argument") {
        Fail(key, "unknown key '" + std::string(field.key) + "' in a binding");
      }
    }
    // A missing "node" leaves the path at ".", this reader's own node. One that is present but not
    // a text is an error.
    if (call["node"].error() == simdjson::SUCCESS && call["node"].get_string().get(path)) {
      Fail(key, "a binding's node is a path");
    }
    MethodArgument argument;
    if (auto given = call["argument"]; given.error() == simdjson::SUCCESS) {
      if (!ElementToArgument(given.value_unsafe(), argument)) {
        Fail(key, "a binding's argument is a number, flag, text or [x, y]");
      }
    }
    MethodCall* slot = &out[i];
    slot->argument = argument;
    std::string name(method);
    // An explicit null was refused above, so kind None means that the layout gave no argument and
    // the event's value will be passed.
    bool fromEvent = KindOf(argument) == ArgumentKind::None;
    ArgumentKind supplied = fromEvent ? eventValue : KindOf(argument);
    Runtime* runtime = &context_->runtime;
    std::string wanted = "component with a method '" + name + "' taking " + Describe(supplied);
    Refer(
        key, i, std::string(path),
        [slot, name, supplied, fromEvent, runtime](Node& node) {
          // Takes the first component whose method fits in both name and kind. One with the right
          // name but an unsuitable parameter is passed over, and a later component may still
          // match. With a Float event and no argument, a method taking a Float or nothing fits,
          // while one taking an Int does not. With an explicit argument, a method taking nothing
          // is refused.
          for (const auto& component : node.components()) {
            const ComponentMethod* found = runtime->components().FindMethod(*component, name);
            // A method without a parameter may ignore the event's value.
            bool fits = found && (Accepts(found->argument, supplied) ||
                                  (fromEvent && found->argument == ArgumentKind::None));
            if (fits) {
              slot->target = component.get();
              slot->method = found;
              return true;
            }
          }
          return false;
        },
        wanted);
    ++i;
  }
}

// Unlike the Read methods, this treats a missing key as an error, because it has to return a
// reader. Call Has first for an optional object.
LayoutReader LayoutReader::Object(std::string_view key) {
  simdjson::dom::object object;
  if (!Has(key) || At(Member(key), key).get_object().get(object)) Fail(key, "expected an object");
  // The local object ends with this call, so the reader points to the copy in the deque, where
  // push_back leaves earlier elements in place.
  context_->objects.push_back(object);
  return LayoutReader(*context_, &context_->objects.back(), *node_, Where(key, kNoIndex));
}

// A missing key gives an empty list. Each item's place carries its index, such as "[2]" for the
// third, so errors inside it can be told apart.
std::vector<LayoutReader> LayoutReader::Objects(std::string_view key) {
  std::vector<LayoutReader> readers;
  if (!Has(key)) return readers;
  simdjson::dom::array array;
  if (At(Member(key), key).get_array().get(array)) Fail(key, "expected a list of objects");
  size_t i = 0;
  for (simdjson::dom::element item : array) {
    simdjson::dom::object object;
    if (item.get_object().get(object)) Fail(key, "expected a list of objects");
    context_->objects.push_back(object);
    readers.emplace_back(*context_, &context_->objects.back(), *node_, Where(key, i++));
  }
  return readers;
}

// Lists the keys without marking them. The caller must still read each one, or it counts as
// unread.
std::vector<std::string> LayoutReader::Keys() {
  std::vector<std::string> keys;
  for (auto field : AsObject(object_)) keys.emplace_back(field.key);
  return keys;
}

}  // namespace cutline
