#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/behaviour.h"
#include "engine/method_call.h"

namespace cutline {

// One component type that layouts may name.
class ComponentType {
 public:
  ComponentType(std::string name, std::type_index type,
                std::function<std::unique_ptr<Behaviour>()> create,
                std::function<bool(const Behaviour&)> isInstance)
      : name_(std::move(name)),
        type_(type),
        create_(std::move(create)),
        isInstance_(std::move(isInstance)) {}

  const std::string& name() const { return name_; }
  std::type_index type() const { return type_; }
  std::unique_ptr<Behaviour> Create() const { return create_(); }
  bool IsInstance(const Behaviour& component) const { return isInstance_(component); }
  const ComponentMethod* FindMethod(std::string_view name) const;
  void AddMethod(ComponentMethod method);

 private:
  std::string name_;
  std::type_index type_;
  std::function<std::unique_ptr<Behaviour>()> create_;
  std::function<bool(const Behaviour&)> isInstance_;
  std::map<std::string, ComponentMethod, std::less<>> methods_;
};

template <class T>
struct ArgumentOf;
template <>
struct ArgumentOf<int> {
  static constexpr ArgumentKind kind = ArgumentKind::Int;
};
template <>
struct ArgumentOf<float> {
  static constexpr ArgumentKind kind = ArgumentKind::Float;
};
template <>
struct ArgumentOf<bool> {
  static constexpr ArgumentKind kind = ArgumentKind::Bool;
};
template <>
struct ArgumentOf<std::string> {
  static constexpr ArgumentKind kind = ArgumentKind::String;
};
template <>
struct ArgumentOf<Vec2> {
  static constexpr ArgumentKind kind = ArgumentKind::Vec2;
};

// Converts a call's value to the parameter type; throws std::invalid_argument.
template <class A>
A ArgumentAs(const MethodArgument& argument);

// Chained after ComponentRegistry::Register to name the methods of T that
// layouts may bind:  registry.Register<Phone>("Phone").Method("OnTalkNext", &Phone::OnTalkNext);
template <class T>
class ComponentTypeBuilder {
 public:
  explicit ComponentTypeBuilder(ComponentType& type) : type_(type) {}

  // A method without a parameter (a result is dropped).
  template <class R>
  ComponentTypeBuilder& Method(std::string name, R (T::*method)()) {
    type_.AddMethod(
        {std::move(name), ArgumentKind::None,
         [method](Behaviour& b, const MethodArgument&) { (static_cast<T&>(b).*method)(); }});
    return *this;
  }
  // A method of one int, float, bool, text or Vec2 parameter.
  template <class R, class P>
  ComponentTypeBuilder& Method(std::string name, R (T::*method)(P)) {
    using A = std::remove_cvref_t<P>;
    using Stored = std::conditional_t<std::is_same_v<A, std::string_view>, std::string, A>;
    type_.AddMethod({std::move(name), ArgumentOf<Stored>::kind,
                     [method](Behaviour& b, const MethodArgument& value) {
                       Stored argument = ArgumentAs<Stored>(value);
                       (static_cast<T&>(b).*method)(argument);
                     }});
    return *this;
  }

 private:
  ComponentType& type_;
};

// The component types layouts may name, by name. Each library registers its
// own in one function (RegisterHudComponents(ComponentRegistry&) ...) that
// the app calls before the first layout loads; the runtime's widgets are
// registered when it is made.
class ComponentRegistry {
 public:
  // Throws std::invalid_argument when the name is taken.
  template <class T>
  ComponentTypeBuilder<T> Register(std::string name) {
    static_assert(std::is_base_of_v<Behaviour, T>, "components derive from Behaviour");
    auto& type = Add(std::make_unique<ComponentType>(
        std::move(name), std::type_index(typeid(T)),
        [] { return std::unique_ptr<Behaviour>(std::make_unique<T>()); },
        [](const Behaviour& b) { return dynamic_cast<const T*>(&b) != nullptr; }));
    return ComponentTypeBuilder<T>(type);
  }

  const ComponentType* Find(std::string_view name) const;
  // The registered name of the component's most derived registered type, or
  // its C++ name.
  std::string NameOf(const Behaviour& component) const;
  // A method of any registered type the component is.
  const ComponentMethod* FindMethod(const Behaviour& component, std::string_view method) const;
  std::vector<std::string> names() const;

 private:
  ComponentType& Add(std::unique_ptr<ComponentType> type);
  std::vector<std::unique_ptr<ComponentType>> types_;
};

// A readable C++ type name ("cutline::Text"), for messages.
std::string DemangledName(const std::type_info& type);

}  // namespace cutline
