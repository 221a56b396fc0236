#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/object.h"

namespace cutline {

// The button kinds of a popup window.
enum class ButtonType { CONFIRM = 0, YES = 1, NO = 2 };

// A popup button's action; its argument is the popup view whose button was
// touched.
using PopupAction = std::function<void(const ObjectRef& param)>;

// One popup template: the message and its buttons, left to right, each with
// its action at the same position.
struct Popup {
  std::string text;
  std::vector<ButtonType> buttonList;
  std::vector<PopupAction> touchedActionList;

  void AddButton(ButtonType buttonType, PopupAction touchedAction);
};

// The popup templates the game's popups are made from, by position.
class PopupTable {
 public:
  static constexpr int kTemplateCount = 10;

  std::vector<Popup> popupList;

  const std::vector<Popup>& GetPopupList() const { return popupList; }

  // The default button action: hands the view back with HIDE_POPUP.
  static void OnConfirm(const ObjectRef& param);
};

}  // namespace cutline
