#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/event_listeners.h"
#include "core/object_pool.h"
#include "engine/behaviour.h"
#include "engine/weak_ref.h"

namespace cutline {

class GameOverUI;
class MenuUI;
class PopupHint;
class PopupUI;
class Prefab;

// The root of the game screen's overlay layer: the pool of popup windows
// (the refusals of the exit button and its move confirmation), the game
// menu's and the hint offer's buttons, and the ending pictures for the
// game-over overlay. On the desktop Escape opens the menu and closes it,
// wherever the menu button could be pressed.
class GameUI : public Behaviour {
 public:
  static constexpr int kPoolSize = 10;
  // The yes/no record of the popup table, used to confirm a move.
  static constexpr int kMovePopup = 0;

  void OnShowPopup(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnShowMovePopup(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnHidePopup(EVENT_TYPE eventType, Object* sender, const EventArg& param);

  // Opens record `index` of the popup table in a window of the pool; null,
  // and said so, for a record the table lacks.
  PopupUI* CreatePopup(int index);
  // The backgrounds whose name takes the first of the two endings of the
  // move question.
  static bool BackgroundKeyFilter(int index);
  // The move question for cut `cutIndex` of the current chapter.
  static std::string MovePopupText(int cutIndex);

  // Buttons.
  void OnMenuButtonEvent();
  void OnHintButtonClicked();

  int idlePopups() const { return popupPool ? popupPool->getSize() : 0; }

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Node* MakePopup(Node& holder);
  void OnKey(const std::string& key);
  // A popup window lies over the screen (and its top bar).
  bool PopupOpen() const;

  const Prefab* popupTemplate = nullptr;
  WeakRef<Node> popups;
  std::unique_ptr<ObjectPool<Node>> popupPool;
  WeakRef<PopupHint> _popupHint;
  std::vector<std::string> endingImageList;
  WeakRef<GameOverUI> gameOverUI;
  // The game menu, for the Escape key.
  WeakRef<MenuUI> menu;
  EventListeners listeners_;
};

}  // namespace cutline
