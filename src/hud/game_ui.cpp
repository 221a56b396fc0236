/*
 * Runs the overlay's popups and its Escape key. Awake fills a pool with windows; the show events
 * take one through CreatePopup, which initialises it from the popup table, and the hide event puts
 * it back. The move popup also gets its own question text and a jump on its first button. The menu
 * is opened by an event on the bus, not by a direct call. Deserialize has to run before Awake,
 * which uses the template and the ending pictures it reads.
 */
#include "hud/game_ui.h"

#include <algorithm>
#include <array>
#include <optional>

#include "content/popup_table.h"
#include "core/game_manager.h"
#include "core/number_text.h"
#include "engine/input_router.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "frontend/popup_hint.h"
#include "frontend/popup_ui.h"
#include "hud/menu_ui.h"
#include "hud/ui_sound.h"
#include "investigation/game_over_ui.h"
#include "scenario/pagination.h"

namespace cutline {

void GameUI::Deserialize(LayoutReader& reader) {
  reader.Read("popupTemplate", popupTemplate);
  reader.Read("popups", popups);
  reader.Read("_popupHint", _popupHint);
  reader.Pictures("endingImageList", endingImageList);
  reader.Read("gameOverUI", gameOverUI);
  reader.Read("menu", menu);
}

void GameUI::Awake() {
  // The pool keeps this callback to make windows with, so it captures this; the pool is a member
  // and is destroyed with the object.
  popupPool = std::make_unique<ObjectPool<Node>>(
      node(), [this](Node& holder) { return MakePopup(holder); });
  if (popupTemplate == nullptr) {
    runtime().LogError(node().path() + ": GameUI has no popupTemplate; no popups");
  }
  for (int i = 0; i < kPoolSize && popupTemplate != nullptr; ++i) {
    // Dereferencing is sound here because MakePopup returns null only without a template, which
    // the loop condition rules out.
    popupPool->put(*MakePopup(popupPool->holder()));
  }
  if (gameOverUI) gameOverUI->SetEndingImageList(endingImageList);
  listeners_.On(EVENT_TYPE::SHOW_POPUP, onEvent::Bind<&GameUI::OnShowPopup>(this));
  listeners_.On(EVENT_TYPE::SHOW_MOVE_POPUP, onEvent::Bind<&GameUI::OnShowMovePopup>(this));
  listeners_.On(EVENT_TYPE::HIDE_POPUP, onEvent::Bind<&GameUI::OnHidePopup>(this));
  runtime().input().onKey.AddListener(*this, [this](const std::string& key) { OnKey(key); });
}

void GameUI::OnDestroy() {
  listeners_.OffAll();
}

Node* GameUI::MakePopup(Node& holder) {
  if (popupTemplate == nullptr) return nullptr;
  Node& made = runtime().Instantiate(*popupTemplate, &holder);
  made.SetAnchoredPosition({0, 0});
  // A template without PopupUI is reported but its node is still returned, so the pool may hold
  // nodes that cannot serve as popup windows.
  if (!made.GetComponent<PopupUI>()) {
    runtime().LogError("popup template " + popupTemplate->name() + " has no PopupUI");
  }
  return &made;
}

PopupUI* GameUI::CreatePopup(int index) {
  const std::vector<Popup>& table =
      GameManager::getInstance().GetTableHandler().GetPopupTable().GetPopupList();
  // Checked before the sound and the pool, so a bad index neither plays anything nor takes a
  // window. With 5 records, 0 to 4 pass and 5 is refused.
  if (index < 0 || index >= static_cast<int>(table.size())) {
    runtime().LogError("no popup " + std::to_string(index) + " in the popup table (" +
                       std::to_string(table.size()) + " records)");
    return nullptr;
  }
  PlayUiSound("common_popup");
  auto* window = popupPool ? popupPool->get<PopupUI>() : nullptr;
  if (window == nullptr) {
    runtime().LogError("no popup window to open popup " + std::to_string(index) + " in");
    return nullptr;
  }
  // The window moves out of the pool's holder into the popup layer, or under this node if the
  // layout names no layer. PopupOpen searches the same place, so the two must agree.
  window->node().SetParent(popups ? popups.get() : &node(), false);
  window->node().SetLocalScale({1, 1});
  window->Init(table[static_cast<size_t>(index)]);
  return window;
}

void GameUI::OnShowPopup(EVENT_TYPE, Object*, const EventArg& param) {
  const std::optional<int32_t> index = param.AsNumber();
  if (!index) {
    runtime().LogError("SHOW_POPUP with " + param.Describe() + ", not a popup number: ignored");
    return;
  }
  CreatePopup(*index);
}

bool GameUI::BackgroundKeyFilter(int index) {
  constexpr std::array<int, 6> kFirstEnding = {3, 7, 9, 14, 17, 21};
  return std::find(kFirstEnding.begin(), kFirstEnding.end(), index) != kFirstEnding.end();
}

std::string GameUI::MovePopupText(int cutIndex) {
  GameManager& game = GameManager::getInstance();
  const std::string& background = game.GetTargetCutBgIndex(cutIndex);
  // A background that is not a number leaves this empty and takes the second ending. "7" is in the
  // filter's list and takes UI_EXIT_POPUP_APPEND_01; "8" is not and takes UI_EXIT_POPUP_APPEND_02.
  const std::optional<int32_t> number = ParseInt32(background);
  const bool first = number && BackgroundKeyFilter(*number);
  return game.GetTextByKey("UI_EXIT_POPUP_PREPEND") + " " +
         game.GetTextByKey("BACKGROUND_" + background) +
         game.GetTextByKey(first ? "UI_EXIT_POPUP_APPEND_01" : "UI_EXIT_POPUP_APPEND_02");
}

void GameUI::OnShowMovePopup(EVENT_TYPE, Object*, const EventArg& param) {
  const std::optional<int32_t> cut = param.AsNumber();
  if (!cut) {
    runtime().LogError("SHOW_MOVE_POPUP with " + param.Describe() + ", not a cut: ignored");
    return;
  }
  std::string text;
  // The text is built before a window is taken, so a failed lookup is logged without leaving a
  // half-filled popup on screen.
  try {
    text = MovePopupText(*cut);
  } catch (const std::exception& error) {
    runtime().LogError(std::string("move popup not opened: ") + error.what());
    return;
  }
  PopupUI* window = CreatePopup(kMovePopup);
  if (window == nullptr) return;
  const Action jump = Pagination::Jump(*cut);
  // Yes jumps after its own closing action; no only closes.
  window->SetButtonAction([jump](const ObjectRef&) { (*jump)(); }, 0);
  // Has to follow CreatePopup, whose Init sets the window up from the table record.
  window->SetText(std::move(text));
}

void GameUI::OnHidePopup(EVENT_TYPE, Object*, const EventArg& param) {
  auto* window = param.As<PopupUI>();
  if (window == nullptr) {
    runtime().LogError("HIDE_POPUP without a popup window: ignored");
    return;
  }
  // The event carries the window itself, and its node goes back to the pool for the next
  // CreatePopup.
  if (popupPool) popupPool->put(window->node());
}

void GameUI::OnMenuButtonEvent() {
  EventManager::getInstance().dispatchEvent(EVENT_TYPE::SHOW_MENU_UI, this);
}

void GameUI::OnHintButtonClicked() {
  if (_popupHint) {
    _popupHint->Open();
  } else {
    runtime().LogError(node().path() + ": GameUI has no hint popup to open");
  }
}

void GameUI::OnKey(const std::string& key) {
  if (key != "Escape" || !node().visible()) return;
  // The key does what the menu buttons can: nothing while the hint offer or
  // the game-over overlay lies in front of the menu.
  const bool covered =
      (_popupHint && _popupHint->node().visible()) || (gameOverUI && gameOverUI->node().visible());
  if (covered) return;
  // An open menu is closed first, even if a popup is open as well. With the menu shut, an open
  // popup makes the key do nothing.
  if (menu && menu->node().activeSelf()) {
    menu->OnCloseButton();
  } else if (!PopupOpen()) {
    OnMenuButtonEvent();
  }
}

bool GameUI::PopupOpen() const {
  const Node& layer = popups ? *popups : node();
  for (size_t i = 0; i < layer.childCount(); ++i) {
    // Looks at direct children only, which is where CreatePopup puts its windows. A window that is
    // present but inactive does not count as open.
    if (layer.child(i)->GetComponent<PopupUI>() && layer.child(i)->activeSelf()) return true;
  }
  return false;
}

}  // namespace cutline
