#include "engine/component_registry.h"
#include "frontend/hint_div_box.h"
#include "hud/exit_button.h"
#include "hud/hud_components.h"
#include "hud/room_ui.h"
#include "hud/top_ui.h"

namespace cutline {

void RegisterTopBarComponents(ComponentRegistry& registry) {
  registry.Register<TopUI>("TopUI");
  // The map background brings its plan up to date through this binding.
  registry.Register<RoomUI>("RoomUI").Method("UpdateRoomUI", &RoomUI::UpdateRoomUI);
  registry.Register<ExitButton>("ExitButton").Method("OnClick", &ExitButton::OnClick);
  registry.Register<HintDivBox>("HintDivBox");
}

}  // namespace cutline
