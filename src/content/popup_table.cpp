#include "content/popup_table.h"

#include "core/event_manager.h"

namespace cutline {

void Popup::AddButton(ButtonType buttonType, PopupAction touchedAction) {
  buttonList.push_back(buttonType);
  touchedActionList.push_back(std::move(touchedAction));
}

void PopupTable::OnConfirm(const ObjectRef& param) {
  // Without a bus (a tool, a test) there is nobody to return the view to.
  if (!EventManager::HasInstance()) return;
  EventManager::getInstance().dispatchEvent(EVENT_TYPE::HIDE_POPUP, nullptr, EventArg(param));
}

}  // namespace cutline
