#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "core/event_arg.h"
#include "core/event_type.h"
#include "engine/behaviour.h"
#include "engine/object.h"

namespace cutline {

// A listener: an owner object and one of its handler methods. Two listeners
// bound to the same owner and method compare equal, so a component removes
// its listener by binding it again:
//   bus.on(EVENT_TYPE::SHOW_TEXT_BOX, onEvent::Bind<&TextBoxUI::OnShowTextBox>(this));
//   bus.off(EVENT_TYPE::SHOW_TEXT_BOX, onEvent::Bind<&TextBoxUI::OnShowTextBox>(this));
class onEvent {
 public:
  template <auto Handler, class Owner>
  static onEvent Bind(Owner* owner) {
    using Class = typename MemberOf<decltype(Handler)>::type;
    // Seen as the handler's own class, so a derived pointer binds equal.
    Class* self = owner;
    return onEvent(static_cast<void*>(self), &Invoke<Handler, Class>);
  }

  void operator()(EVENT_TYPE eventType, Object* sender, const EventArg& param) const {
    thunk_(owner_, eventType, sender, param);
  }
  const void* owner() const { return owner_; }

  friend bool operator==(const onEvent&, const onEvent&) = default;

 private:
  using Thunk = void (*)(void*, EVENT_TYPE, Object*, const EventArg&);

  template <class>
  struct MemberOf;
  template <class C>
  struct MemberOf<void (C::*)(EVENT_TYPE, Object*, const EventArg&)> {
    using type = C;
  };

  // One function per (class, method): its address is the method's identity.
  template <auto Handler, class Class>
  static void Invoke(void* owner, EVENT_TYPE eventType, Object* sender, const EventArg& param) {
    (static_cast<Class*>(owner)->*Handler)(eventType, sender, param);
  }

  onEvent(void* owner, Thunk thunk) : owner_(owner), thunk_(thunk) {}

  void* owner_;
  Thunk thunk_;
};

// The publish/subscribe hub every component talks through. Delivery is
// synchronous and re-entrant: a handler may dispatch, register and remove
// listeners while a dispatch runs. The first bus made becomes the instance
// and is kept across scene loads; a later bus component removes itself (and
// only itself) when it wakes. The bus never notices an owner going away, so
// every component removes what it registered.
class EventManager : public Behaviour {
 public:
  EventManager();
  ~EventManager() override;
  EventManager(const EventManager&) = delete;
  EventManager& operator=(const EventManager&) = delete;

  // The bus; throws std::logic_error when none exists yet (it never makes one).
  static EventManager& getInstance();
  static bool HasInstance() { return instance != nullptr; }
  // False for a later copy, which the runtime destroys at once.
  bool IsInstance() const { return instance == this; }

  // Appends to the id's list; a listener registered twice runs twice.
  void on(EVENT_TYPE eventType, onEvent listener);
  // Removes the first equal entry; the list stays even when it empties.
  void off(EVENT_TYPE eventType, onEvent listener);
  // Removes the id's whole list.
  void off(EVENT_TYPE eventType);
  void dispatchEvent(EVENT_TYPE eventType, Object* sender = nullptr,
                     const EventArg& param = EventArg());
  // Drops the ids whose list is empty; kept lists stay the same objects.
  void removeRedundancies();

  // Diagnostics and tests: the id has a list at all / its number of entries.
  bool HasList(EVENT_TYPE eventType) const { return listeners.contains(eventType); }
  size_t ListenerCount(EVENT_TYPE eventType) const;

 protected:
  void Awake() override;

 private:
  // A dispatch holds its list by reference count, so removing the whole list
  // from inside a handler leaves the running dispatch a valid list.
  using List = std::shared_ptr<std::vector<onEvent>>;

  static EventManager* instance;
  std::unordered_map<EVENT_TYPE, List> listeners;
};

}  // namespace cutline
