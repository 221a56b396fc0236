#pragma once

#include <cstdint>
#include <string>

#include "engine/object.h"
#include "engine/routine.h"
#include "engine/weak_ref.h"

namespace cutline {

class LayoutReader;
class Node;
class Prefab;
class Runtime;

// The base of every game component: something attached to a Node that the
// frame loop calls back. Derive from it, override the callbacks you need and
// add the component with node.AddComponent<T>() (or name it in a layout).
//
// Guarantees, in the order a component lives them:
// - Awake: once, when the component exists on a visible node (at once for
//   AddComponent on a visible node; when the node first becomes visible
//   otherwise). For a layout, every field of the whole tree is read and every
//   reference resolved before the first Awake; then Awake runs for all of its
//   components, parents before children and in component order, and after
//   that OnEnable in the same order.
// - OnEnable / OnDisable: each time the component becomes active and enabled
//   (its node visible, SetEnabled(true)) or stops being so. They always
//   alternate, starting with OnEnable.
// - Start: once, before the component's first FixedUpdate or Update, at the
//   start of the next fixed-step or update phase after its first OnEnable.
//   So every Awake of a layout runs before any Start of it.
// - FixedUpdate: on each fixed step of 0.02 s of game time; Update: once per
//   frame. Both walk the node tree: parents before children, siblings in
//   order, components in the order they were added. Only active, enabled,
//   started components that were not destroyed are called.
// - OnDestroy: at the end of the frame in which Destroy() was called (after
//   OnDisable when it was enabled), only for components that had their Awake.
//   A destroyed component gets no Start, Update or input from the moment
//   Destroy() is called; its routines end.
// - OnApplicationPause(true/false) when the app loses or regains the
//   foreground, OnApplicationQuit before the app closes: for every component
//   that had its Awake.
// An exception thrown from a callback is logged with the component and node
// and ends only that call. Constructors must not touch the node: it is
// attached after construction; do that work in Awake.
class Behaviour : public Object, public RoutineHost, public Trackable {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour&) = delete;
  Behaviour& operator=(const Behaviour&) = delete;
  ~Behaviour() override = default;

  Node& node() const { return *node_; }
  Runtime& runtime() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on a visible node, and not destroyed.
  bool isActiveAndEnabled() const { return enableCalled_; }
  bool destroyed() const { return destroyed_; }

  // The runtime's own widget families, found once when the component is
  // added, so that the per-frame walks need no casts.
  enum Kind : uint8_t { kGraphic = 1, kCanvasGroup = 2, kScrollRect = 4, kLayoutGroup = 8 };
  bool Is(Kind kind) const { return (kinds_ & kind) != 0; }

  // Reads this component's fields from a layout. The default reads none.
  virtual void Deserialize(LayoutReader& reader);

  // Short cuts to the node and the runtime.
  template <class T>
  T* GetComponent() const;
  template <class T, class... Args>
  T& AddComponent(Args&&... args);

 protected:
  virtual void Awake() {}
  virtual void Start() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Node;
  friend class Runtime;
  friend class LayoutLoader;

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;
  uint8_t kinds_ = 0;
};

}  // namespace cutline

#include "engine/node.h"  // the templates above need the whole Node
