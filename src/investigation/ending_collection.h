#pragma once

#include <string>
#include <vector>

#include "core/event_listeners.h"
#include "engine/behaviour.h"
#include "engine/weak_ref.h"

namespace cutline {

class EndingCollectionElement;
class Text;

// One chapter's page of the endings collection in the game menu: a heading
// with the chapter's number and name, and the tiles of its endings, brought
// up to date each time the menu opens.
class EndingCollection : public Behaviour {
 public:
  void OnUpdate(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  // The page's heading in the device language.
  static std::string ChapterHeading(int chapterIndex);

  const std::vector<EndingCollectionElement*>& tiles() const { return ec; }

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Refresh();

  int chapterIndex = 0;
  WeakRef<Text> chapterHead;
  std::vector<EndingCollectionElement*> ec;
  EventListeners listeners_;
};

}  // namespace cutline
