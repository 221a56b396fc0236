#pragma once

#include "core/event_listeners.h"
#include "core/event_manager.h"
#include "engine/behaviour.h"
#include "engine/weak_ref.h"

namespace cutline {

class Note;

// The drawer close-up: an open drawer over the stage with the things inside
// it (item avatars) and a notebook whose pages the player turns. The
// interaction host opens and closes it; the story opens the notebook.
class Drawer : public Behaviour {
 public:
  // What the host calls on SHOW_DRAWER and HIDE_DRAWER.
  void OnShow();
  void OnHide();

  void OnShowNote(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  // The back button closes the notebook first, then asks the host to close
  // the drawer.
  void OnBackButtonTouched();

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  WeakRef<Note> note;
  EventListeners listeners_;
};

}  // namespace cutline
