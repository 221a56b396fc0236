#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/event_listeners.h"
#include "core/event_manager.h"
#include "engine/behaviour.h"
#include "engine/pointer_handlers.h"
#include "engine/weak_ref.h"

namespace cutline {

class Image;

// The touch area of a switch element's picture: passes each tap on to the
// element that added it.
class SwitchElementImage : public Behaviour, public PointerClickHandler {
 public:
  std::function<void()> OnEvent = [] {};

  void OnPointerClick(const PointerEventData&) override { OnEvent(); }
};

// A close-up of one thing in a room (a water tap, a shoe cabinet, a poster)
// whose picture steps through a fixed list when touched: with n pictures the
// pictures 1 to n - 1 appear in turn and the n-th touch reaches the end,
// after which touches do nothing. The entrance and Soy's room open them;
// HIDE_INTERACTION closes every one of them. The subclasses add the rules of
// particular things.
class SwitchElement : public Behaviour {
 public:
  virtual void Set(int32_t state);
  // A touch on the picture.
  virtual void OnEvent();

  int32_t GetState() const { return state; }
  void OnHideInteraction(EVENT_TYPE eventType, Object* sender, const EventArg& param);

  void Deserialize(LayoutReader& reader) override;

 protected:
  // The creation step: binds the picture's touches and listens for
  // HIDE_INTERACTION. Subclasses that override it call it first.
  void Awake() override;
  void OnDestroy() override;

  // One step on, as a touch does; nothing past the last picture.
  void Advance(bool withSound);
  // The picture of the element, or null when the layout's view is gone.
  Image* View() const { return view.get(); }
  // Whether the picture list has one for `index`; the view then shows it.
  bool ShowPicture(int32_t index);
  int32_t PictureCount() const { return static_cast<int32_t>(spriteList.size()); }

  std::string soundClipName;
  int32_t state = 0;
  EventListeners listeners_;

 private:
  WeakRef<Image> view;
  std::vector<std::string> spriteList;
};

}  // namespace cutline
