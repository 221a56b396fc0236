#pragma once

#include <vector>

#include "core/event_listeners.h"
#include "engine/behaviour.h"
#include "engine/weak_ref.h"

namespace cutline {

class ItemAvatar;

// A villa's mailboxes, close up: nothing to solve, only the letters and
// flyers inside to touch like the things of a background.
class Mailbox : public Behaviour {
 public:
  Mailbox() : Mailbox(EVENT_TYPE::SHOW_MAIL_BOX, EVENT_TYPE::HIDE_MAIL_BOX) {}

  void OnShow(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnHide(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnBackButton();

  void Deserialize(LayoutReader& reader) override;

 protected:
  // A mailbox of its own that answers other show and hide events.
  Mailbox(EVENT_TYPE showEvent, EVENT_TYPE hideEvent)
      : showEvent_(showEvent), hideEvent_(hideEvent) {}

  void Start() override;
  void OnDestroy() override;

 private:
  std::vector<WeakRef<ItemAvatar>> itemList;
  EVENT_TYPE showEvent_;
  EVENT_TYPE hideEvent_;
  EventListeners listeners_;
};

}  // namespace cutline
