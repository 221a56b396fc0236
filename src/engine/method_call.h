#pragma once

#include <functional>
#include <string>
#include <variant>

#include "engine/weak_ref.h"
#include "platform/geometry.h"

namespace cutline {

class Behaviour;

// The value a layout-bound call passes: none, or one number, flag, text or
// position (a scroll view passes its normalised position).
using MethodArgument = std::variant<std::monostate, int, float, bool, std::string, Vec2>;

enum class ArgumentKind { None, Int, Float, Bool, String, Vec2 };

ArgumentKind KindOf(const MethodArgument& argument);
const char* Describe(ArgumentKind kind);

// A public operation of a component that layouts may bind by name (a button's
// click, an animation event, a scroll view's value change).
struct ComponentMethod {
  std::string name;
  ArgumentKind argument = ArgumentKind::None;
  std::function<void(Behaviour&, const MethodArgument&)> invoke;
};

// One binding read from a layout: a method of a component, with the value
// the layout gives, or (when it gives none) the value of the event.
struct MethodCall {
  WeakRef<Behaviour> target;
  const ComponentMethod* method = nullptr;
  MethodArgument argument;

  // Does nothing once the target is gone.
  void Invoke(const MethodArgument& eventValue = {}) const;
};

}  // namespace cutline
