/*
 * Dresses a popup's button by its type and runs its list of actions on a touch. Init replaces that
 * list and AddAction appends to it, so the actions run in the order they were added, with the one
 * from Init first.
 */
#include "frontend/popup_button.h"

#include "core/game_manager.h"
#include "engine/image.h"
#include "engine/layout_reader.h"
#include "engine/text.h"
#include "frontend/popup_ui.h"
#include "hud/ui_sound.h"

namespace cutline {

void PopupButton::Deserialize(LayoutReader& reader) {
  reader.Read("buttonText", buttonText);
  reader.Pictures("spriteList", spriteList);
}

void PopupButton::Awake() {
  buttonImage = GetComponent<Image>();
}

void PopupButton::Init(ButtonType type, PopupAction touchedAction, PopupUI& window) {
  type_ = type;
  parent = &window;
  onTouchedAction.clear();
  if (touchedAction) onTouchedAction.push_back(std::move(touchedAction));
  // The type's number indexes both lists: type 1 takes spriteList[1] and the label key COMMON_YES.
  // A type past the end of a list leaves that picture or label as it was.
  const auto index = static_cast<size_t>(type);
  if (buttonImage && index < spriteList.size()) buttonImage->SetPicture(spriteList[index]);
  if (buttonText && index < textList.size()) {
    buttonText->SetText(GameManager::getInstance().GetTextByKey(textList[index]));
  }
}

void PopupButton::AddAction(PopupAction action) {
  if (action) onTouchedAction.push_back(std::move(action));
}

void PopupButton::OnPointerClick(const PointerEventData&) {
  OnClick();
}

void PopupButton::OnClick() {
  PlayUiSound("common_btn");
  // Closing puts the window back into its pool; the actions of this touch
  // still all run.
  const std::vector<PopupAction> actions = onTouchedAction;
  const ObjectRef window = Borrow(parent.get());
  for (const PopupAction& action : actions) action(window);
}

}  // namespace cutline
