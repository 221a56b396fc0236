/*
 * Connects names in layouts to C++ components and their methods. The registry holds one
 * ComponentType per name, each with its own method table; a MethodCall pairs a method found there
 * with a target, and Invoke hands it a value that ArgumentAs converts or rejects by throwing.
 */
#include "engine/component_registry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <typeinfo>

namespace cutline {

// Indexed by the variant's active alternative, so the table must keep the order of
// MethodArgument's types.
ArgumentKind KindOf(const MethodArgument& argument) {
  static constexpr ArgumentKind kKinds[] = {ArgumentKind::None,   ArgumentKind::Int,
                                            ArgumentKind::Float,  ArgumentKind::Bool,
                                            ArgumentKind::String, ArgumentKind::Vec2};
  return kKinds[argument.index()];
}

const char* Describe(ArgumentKind kind) {
  switch (kind) {
    case ArgumentKind::None:
      return "no value";
    case ArgumentKind::Int:
      return "an integer";
    case ArgumentKind::Float:
      return "a number";
    case ArgumentKind::Bool:
      return "a flag";
    case ArgumentKind::String:
      return "a text";
    case ArgumentKind::Vec2:
      return "a position";
  }
  return "a value";
}

void MethodCall::Invoke(const MethodArgument& eventValue) const {
  Behaviour* component = target.get();
  // A call whose target is gone or whose method was not found does nothing.
  if (!component || !method) return;
  // A value fixed in the binding wins over the one the event brings.
  const MethodArgument& value =
      std::holds_alternative<std::monostate>(argument) ? eventValue : argument;
  method->invoke(*component, value);
}

namespace {
[[noreturn]] void WrongArgument(const MethodArgument& value, ArgumentKind wanted) {
  throw std::invalid_argument(std::string("the method takes ") + Describe(wanted) + ", not " +
                              Describe(KindOf(value)));
}
}  // namespace

template <>
int ArgumentAs<int>(const MethodArgument& value) {
  if (auto* i = std::get_if<int>(&value)) return *i;
  WrongArgument(value, ArgumentKind::Int);
}
template <>
float ArgumentAs<float>(const MethodArgument& value) {
  if (auto* f = std::get_if<float>(&value)) return *f;
  // The one conversion allowed: a whole number such as 1 in a layout also serves a float
  // parameter.
  if (auto* i = std::get_if<int>(&value)) return static_cast<float>(*i);
  WrongArgument(value, ArgumentKind::Float);
}
template <>
bool ArgumentAs<bool>(const MethodArgument& value) {
  if (auto* b = std::get_if<bool>(&value)) return *b;
  WrongArgument(value, ArgumentKind::Bool);
}
template <>
std::string ArgumentAs<std::string>(const MethodArgument& value) {
  if (auto* s = std::get_if<std::string>(&value)) return *s;
  WrongArgument(value, ArgumentKind::String);
}
template <>
Vec2 ArgumentAs<Vec2>(const MethodArgument& value) {
  if (auto* v = std::get_if<Vec2>(&value)) return *v;
  WrongArgument(value, ArgumentKind::Vec2);
}

const ComponentMethod* ComponentType::FindMethod(std::string_view name) const {
  auto it = methods_.find(name);
  return it == methods_.end() ? nullptr : &it->second;
}

void ComponentType::AddMethod(ComponentMethod method) {
  // Copied first, because the method itself is moved away in the same call. A second method of the
  // same name replaces the first.
  std::string key = method.name;
  methods_.insert_or_assign(std::move(key), std::move(method));
}

ComponentType& ComponentRegistry::Add(std::unique_ptr<ComponentType> type) {
  if (Find(type->name())) {
    throw std::invalid_argument("component type '" + type->name() + "' is registered twice");
  }
  types_.push_back(std::move(type));
  // The list holds pointers, so this reference stays valid as more types are added.
  return *types_.back();
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  for (const auto& type : types_) {
    if (type->name() == name) return type.get();
  }
  return nullptr;
}

std::string ComponentRegistry::NameOf(const Behaviour& component) const {
  for (const auto& type : types_) {
    // Compares the exact type: an unregistered class derived from a registered one gets its C++
    // name, not its base's.
    if (type->type() == std::type_index(typeid(component))) return type->name();
  }
  return DemangledName(typeid(component));
}

const ComponentMethod* ComponentRegistry::FindMethod(const Behaviour& component,
                                                     std::string_view method) const {
  for (const auto& type : types_) {
    // Accepts base types too, so a derived component can use methods registered for its base;
    // among several matches the type registered first wins.
    if (!type->IsInstance(component)) continue;
    if (const ComponentMethod* found = type->FindMethod(method)) return found;
  }
  return nullptr;
}

std::vector<std::string> ComponentRegistry::names() const {
  std::vector<std::string> out;
  for (const auto& type : types_) out.push_back(type->name());
  return out;
}

std::string DemangledName(const std::type_info& type) {
  int status = 0;
  char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string out = status == 0 && readable ? readable : type.name();
  // The demangler allocates with malloc, so the caller must free the text; after a failure the
  // pointer is null, which free accepts.
  std::free(readable);
  return out;
}

}  // namespace cutline
