/*
 * Builds a popup window from its record: Init destroys the old buttons, then CreateButton makes
 * one from the template for each entry of the record's button list. SetButtonAction addresses the
 * buttons by their position in buttonList_, so it has to come after Init, which empties that list.
 */
#include "frontend/popup_ui.h"

#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "frontend/popup_button.h"

namespace cutline {

void PopupUI::Deserialize(LayoutReader& reader) {
  reader.Read("bodyText", bodyText);
  reader.Read("buttons", buttons);
  reader.Read("buttonTemplate", buttonTemplate);
}

void PopupUI::Init(const Popup& data) {
  for (const WeakRef<PopupButton>& button : buttonList_) {
    if (button) runtime().Destroy(button->node());
  }
  buttonList_.clear();
  data_ = data;
  SetText(data_.text);
  for (size_t i = 0; i < data_.buttonList.size(); ++i) {
    // Buttons and actions pair up by position, and the action list may be the shorter one. With
    // two buttons and one action, the second button gets an empty action, which PopupButton::Init
    // does not store.
    const PopupAction action =
        i < data_.touchedActionList.size() ? data_.touchedActionList[i] : PopupAction{};
    CreateButton(data_.buttonList[i], action);
  }
  RectTransform& rect = node().rectTransform();
  // Anchors at opposite corners, with no offset and no size difference, stretch the window over
  // its whole parent.
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.anchoredPosition = {0, 0};
  rect.sizeDelta = {0, 0};
}

void PopupUI::SetText(std::string text) {
  if (bodyText) bodyText->SetText(std::move(text));
}

void PopupUI::SetButtonAction(PopupAction action, int index) {
  if (index < 0 || index >= static_cast<int>(buttonList_.size()) || !buttonList_[index]) {
    runtime().LogError("popup has no button " + std::to_string(index) + ": action not added");
    return;
  }
  buttonList_[static_cast<size_t>(index)]->AddAction(std::move(action));
}

PopupButton* PopupUI::CreateButton(ButtonType buttonType, PopupAction touchedAction) {
  if (!buttonTemplate || !buttons) {
    runtime().LogError("popup window without a button template or row: no button made");
    return nullptr;
  }
  Node& made = runtime().Instantiate(*buttonTemplate, buttons.get());
  made.SetLocalScale({1, 1});
  auto* button = made.GetComponent<PopupButton>();
  if (!button) {
    runtime().LogError("popup button template " + buttonTemplate->name() +
                       " has no PopupButton: no button made");
    // The copy already hangs in the button row, so it has to be destroyed before giving up.
    runtime().Destroy(made);
    return nullptr;
  }
  button->Init(buttonType, std::move(touchedAction), *this);
  buttonList_.emplace_back(button);
  return button;
}

}  // namespace cutline
