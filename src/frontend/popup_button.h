#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/popup_table.h"
#include "engine/behaviour.h"
#include "engine/pointer_handlers.h"
#include "engine/weak_ref.h"

namespace cutline {

class Image;
class PopupUI;
class Text;

// One button of a popup window: its picture and label follow its type
// (confirm, yes, no); touching it runs its actions, each given the window.
class PopupButton : public Behaviour, public PointerClickHandler {
 public:
  // The label keys of the three types, in type order.
  static constexpr std::array<std::string_view, 3> textList = {"COMMON_CONFIRM", "COMMON_YES",
                                                               "COMMON_NO"};

  void Init(ButtonType type, PopupAction touchedAction, PopupUI& parent);
  void AddAction(PopupAction action);
  void OnClick();
  void OnPointerClick(const PointerEventData& event) override;

  ButtonType type() const { return type_; }
  size_t actionCount() const { return onTouchedAction.size(); }

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Awake() override;

 private:
  std::vector<PopupAction> onTouchedAction;
  WeakRef<PopupUI> parent;
  WeakRef<Image> buttonImage;
  WeakRef<Text> buttonText;
  std::vector<std::string> spriteList;
  ButtonType type_ = ButtonType::CONFIRM;
};

}  // namespace cutline
