#pragma once

#include <string>
#include <vector>

#include "content/popup_table.h"
#include "engine/behaviour.h"
#include "engine/weak_ref.h"

namespace cutline {

class PopupButton;
class Prefab;
class Text;

// The game screen's popup window: a message and a row of buttons, built
// from a record of the popup table. The game screen keeps a pool of them
// and reuses each: every Init rebuilds the buttons.
class PopupUI : public Behaviour {
 public:
  void Init(const Popup& data);
  void SetText(std::string text);
  // Adds an action to button `index`, after the ones it has; it lasts until
  // the next Init.
  void SetButtonAction(PopupAction action, int index);
  PopupButton* CreateButton(ButtonType buttonType, PopupAction touchedAction);

  const Popup& data() const { return data_; }
  const std::vector<WeakRef<PopupButton>>& buttonList() const { return buttonList_; }

  void Deserialize(LayoutReader& reader) override;

 private:
  WeakRef<Text> bodyText;
  WeakRef<Node> buttons;
  const Prefab* buttonTemplate = nullptr;
  Popup data_;
  std::vector<WeakRef<PopupButton>> buttonList_;
};

}  // namespace cutline
