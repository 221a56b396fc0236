#pragma once

#include <string_view>
#include <vector>

#include "core/event_arg.h"
#include "core/event_type.h"
#include "engine/node.h"
#include "phone_world.h"

namespace cutline::testing {

// A game session (see PhoneWorld) for the laptops: a third chapter of quiet
// cuts, every item the laptops hand over, their click sounds, and a record
// of the items handed to the story.
class LaptopWorld : public PhoneWorld {
 public:
  explicit LaptopWorld(const InteractionSpec& contents = {});
  ~LaptopWorld();

  // A copy of the layout under "Canvas", with the frame of its start-up;
  // the log, the sounds and the items are cleared then.
  Node& Load(std::string_view layoutJson);
  void Send(EVENT_TYPE eventType) { bus.dispatchEvent(eventType); }
  // The item numbers handed to the story since the last call.
  std::vector<int> TakeItems();
  void Clear();

 private:
  void OnItem(EVENT_TYPE eventType, Object* sender, const EventArg& param);

  std::vector<int> items_;
};

}  // namespace cutline::testing
