#pragma once

#include <memory>

namespace cutline {

// The common polymorphic base of everything that travels on the event bus by
// reference: content records (a cut, an item, a flag command) and components
// (a portrait, a popup window). Receivers ask for the kind they expect with
// dynamic_cast, so the bus depends on no subsystem's types.
class Object {
 public:
  Object() = default;
  Object(const Object&) = default;
  Object& operator=(const Object&) = default;
  virtual ~Object() = default;
};

// A reference to an Object as an event argument. Records made for one
// dispatch are shared (the receiver may keep them); components owned by
// their node travel as non-owning references made with Borrow().
using ObjectRef = std::shared_ptr<Object>;

inline ObjectRef Borrow(Object* object) {
  return ObjectRef(ObjectRef{}, object);
}

}  // namespace cutline
