#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "core/number_text.h"
#include "engine/object.h"
#include "platform/geometry.h"

namespace cutline {

// Reusable behaviour handed around without arguments: the next tap's actions,
// a popup button, a fade's end. Shared, with identity: the next button tells
// actions apart by pointer.
using Action = std::shared_ptr<const std::function<void()>>;

template <class F>
Action MakeAction(F&& function) {
  return std::make_shared<const std::function<void()>>(std::forward<F>(function));
}

// A list of integers travelling by reference: receivers see (and may change)
// the sender's list.
using IntList = std::shared_ptr<std::vector<int32_t>>;

// Position data of one touch, in layout units.
struct PointerEvent {
  Vec2 position;
  Vec2 delta;          // movement since the previous report of this pointer
  Vec2 pressPosition;  // where the pointer went down
  int pointerId = 0;
};

// Thrown when a handler asks an argument for a kind it does not hold.
class EventArgError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The one argument of an event: none, or a value of one of the kinds the
// event catalogue uses. Records and components travel as an ObjectRef and
// are asked for with As<T>(), so the bus knows none of their types.
class EventArg {
 public:
  enum class Kind { None, Int, Bool, String, List, Action, Pointer, Object };

  EventArg() = default;
  EventArg(int32_t value) : value_(value) {}
  EventArg(bool value) : value_(value) {}
  EventArg(std::string value) : value_(std::move(value)) {}
  EventArg(std::string_view value) : value_(std::string(value)) {}
  EventArg(const char* value) : value_(std::string(value)) {}
  EventArg(IntList list) : value_(std::move(list)) {}
  EventArg(std::vector<int32_t> list)
      : value_(std::make_shared<std::vector<int32_t>>(std::move(list))) {}
  EventArg(Action action) : value_(std::move(action)) {}
  EventArg(PointerEvent pointer) : value_(pointer) {}
  template <class T>
  requires std::derived_from<T, Object> EventArg(std::shared_ptr<T> object)
      : value_(ObjectRef(std::move(object))) {}

  Kind kind() const { return static_cast<Kind>(value_.index()); }
  bool IsNone() const { return kind() == Kind::None; }

  // Each accessor throws EventArgError when the argument is of another kind.
  int32_t AsInt() const { return Get<int32_t>("an integer"); }
  bool AsBool() const { return Get<bool>("a boolean"); }
  const std::string& AsString() const { return Get<std::string>("a string"); }
  const IntList& AsList() const { return Get<IntList>("a list of integers"); }
  const Action& AsAction() const { return Get<Action>("an action"); }
  const PointerEvent& AsPointer() const { return Get<PointerEvent>("a pointer event"); }

  // The referenced object as T, or null when the argument holds no T.
  template <class T>
  T* As() const {
    const auto* object = std::get_if<ObjectRef>(&value_);
    return object ? dynamic_cast<T*>(object->get()) : nullptr;
  }
  // The same as a shared reference, for a handler that keeps a record beyond
  // the dispatch. A borrowed component's reference does not keep it alive.
  template <class T>
  std::shared_ptr<T> Share() const {
    const auto* object = std::get_if<ObjectRef>(&value_);
    return object ? std::dynamic_pointer_cast<T>(*object) : nullptr;
  }

  // A number that an event carries boxed or as its decimal text (the story
  // writes numbers as text); none for anything else.
  std::optional<int32_t> AsNumber() const {
    if (const int32_t* number = std::get_if<int32_t>(&value_)) return *number;
    if (const std::string* text = std::get_if<std::string>(&value_)) return ParseInt32(*text);
    return std::nullopt;
  }
  // What it holds, for log lines: a string in quotes, else its kind.
  std::string Describe() const {
    if (const std::string* text = std::get_if<std::string>(&value_)) return "\"" + *text + "\"";
    return std::string(KindName(kind()));
  }

  static constexpr std::string_view KindName(Kind kind) {
    constexpr std::string_view kNames[] = {
        "none",      "an integer",      "a boolean", "a string", "a list of integers",
        "an action", "a pointer event", "an object"};
    return kNames[static_cast<size_t>(kind)];
  }

 private:
  template <class T>
  const T& Get(std::string_view wanted) const {
    if (const T* value = std::get_if<T>(&value_)) return *value;
    throw EventArgError("event argument is " + std::string(KindName(kind())) + ", not " +
                        std::string(wanted));
  }

  // Order matches Kind.
  std::variant<std::monostate, int32_t, bool, std::string, IntList, Action, PointerEvent, ObjectRef>
      value_;
};

}  // namespace cutline
