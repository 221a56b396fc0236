/*
 * Opens a choice from the number list SHOW_SELECT carries: the first entry picks the layout, the
 * rest are handed one by one to that layout's buttons. Awake collects the buttons of both layouts
 * once, and each showing reuses those lists. An event without a filled list is logged before
 * anything is saved or shown.
 */
#include "hud/select_ui.h"

#include <stdexcept>
#include <string>

#include "core/game_manager.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "hud/choice.h"

namespace cutline {

namespace {

constexpr int kLayoutB = 1;

// An unset layout gives no buttons, so a choice sent to it is logged and left out.
std::vector<Choice*> ChoicesBelow(const WeakRef<Node>& layout) {
  return layout ? layout->GetComponentsInChildren<Choice>(true) : std::vector<Choice*>{};
}

}  // namespace

void SelectUI::Deserialize(LayoutReader& reader) {
  reader.Read("choicesA", choicesA);
  reader.Read("choicesB", choicesB);
}

void SelectUI::Awake() {
  choiceListA_ = ChoicesBelow(choicesA);
  choiceListB_ = ChoicesBelow(choicesB);
  listeners_.On(EVENT_TYPE::SHOW_SELECT, onEvent::Bind<&SelectUI::OnShowSelect>(this));
  listeners_.On(EVENT_TYPE::HIDE_SELECT, onEvent::Bind<&SelectUI::OnHideSelect>(this));
  node().SetActive(false);
}

void SelectUI::OnDestroy() {
  listeners_.OffAll();
}

void SelectUI::OnShowSelect(EVENT_TYPE, Object*, const EventArg& param) {
  if (param.kind() != EventArg::Kind::List || !param.AsList() || param.AsList()->empty()) {
    runtime().LogError("SHOW_SELECT without a layout and choices: ignored");
    return;
  }
  std::vector<int32_t>& list = *param.AsList();
  // The continue offer after a wrong decision comes back to this point.
  GameManager::getInstance().SaveJson("last_select_point");
  node().SetActive(true);
  // Any number but 1 means layout A. {1, 40, 52} opens B, and its buttons 0 and 1 get 40 and 52.
  const int typeB = list[0] == kLayoutB ? 1 : 0;
  if (choicesA) choicesA->SetActive(typeB == 0);
  if (choicesB) choicesB->SetActive(typeB == 1);
  list.erase(list.begin());
  const std::vector<Choice*>& buttons = typeB ? choiceListB_ : choiceListA_;
  // A shorter choice must not keep buttons from the one before.
  for (Choice* button : buttons) button->node().SetActive(false);
  if (list.size() > buttons.size()) {
    runtime().LogError("a choice of " + std::to_string(list.size()) + " entries for a layout of " +
                       std::to_string(buttons.size()) + " buttons: the rest is left out");
  }
  for (size_t i = 0; i < list.size() && i < buttons.size(); ++i) {
    // Caught per button, so one entry that is out of range does not cost the others theirs.
    try {
      buttons[i]->SetChoice(list[i], static_cast<int>(i), typeB);
    } catch (const std::out_of_range& error) {
      runtime().LogError(std::string("a choice is left out: ") + error.what());
    }
  }
}

void SelectUI::OnHideSelect(EVENT_TYPE, Object*, const EventArg&) {
  node().SetActive(false);
}

}  // namespace cutline
