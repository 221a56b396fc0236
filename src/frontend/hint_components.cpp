#include "engine/component_registry.h"
#include "frontend/frontend_components.h"
#include "frontend/hint_button.h"
#include "frontend/popup_hint.h"
#include "frontend/popup_hint_detail.h"
#include "frontend/popup_reward.h"

namespace cutline {

// The popups wire their own buttons when they are made: layouts bind none
// of their methods. The hint button's click is bound to the game screen's
// overlay (GameUI.OnHintButtonClicked).
void RegisterHintComponents(ComponentRegistry& registry) {
  registry.Register<PopupHint>("PopupHint");
  registry.Register<PopupHintDetail>("PopupHintDetail");
  registry.Register<PopupReward>("PopupReward");
  registry.Register<HintButton>("HintButton");
}

}  // namespace cutline
