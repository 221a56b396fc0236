#include "app/game_autoplay.h"

#include <algorithm>
#include <iterator>
#include <ostream>
#include <utility>

#include "core/game_manager.h"
#include "engine/button.h"
#include "engine/headless_driver.h"
#include "engine/input_router.h"
#include "engine/runtime.h"
#include "engine/scene_manager.h"
#include "frontend/load_game_button.h"
#include "frontend/new_game_button.h"
#include "frontend/popup_button.h"
#include "frontend/popup_notice.h"
#include "frontend/popup_rating.h"
#include "frontend/popup_ui.h"
#include "hud/choice.h"
#include "hud/next_button.h"
#include "hud/select_ui.h"
#include "investigation/evidence_slot.h"
#include "investigation/evidence_ui.h"
#include "investigation/game_over_ui.h"
#include "platform/headless/scripted_input.h"
#include "platform/json_quote.h"
#include "scenario/pagination.h"
#include "scenes/phone.h"
#include "stage/background_avatar.h"
#include "stage/background_builder.h"
#include "stage/cursor.h"
#include "stage/input_controller.h"
#include "stage/item_avatar.h"

namespace cutline {

namespace {

constexpr int kDragSteps = 5;
constexpr float kDragReach = 300.0f;
// Drags start low on the screen, where the stage has no spots.
constexpr float kDragHeight = 40.0f;

// The first visible component of type T in the tree, in tree order.
template <class T>
T* FindVisible(const Runtime& runtime) {
  for (const auto& root : runtime.roots()) {
    std::vector<T*> found = root->GetComponentsInChildren<T>();
    if (!found.empty()) return found.front();
  }
  return nullptr;
}

// Whether a press at `at` reaches the node (or the search cursor over it)
// rather than something in front of it: a fade, an advertisement, an alert.
bool Reaches(Runtime& runtime, const Node& target, Vec2 at) {
  const Node* hit = runtime.input().Raycast(at);
  if (hit && hit->GetComponent<Cursor>()) return target.GetComponent<ItemAvatar>() != nullptr;
  return runtime.input().Reaches(target, at);
}

bool OnCanvas(const Runtime& runtime, Vec2 point) {
  const Vec2 canvas = runtime.canvasSize();
  return point.x > 0 && point.x < canvas.x && point.y > 0 && point.y < canvas.y;
}

}  // namespace

void GameAutoplay::Step(Runtime& runtime, ScriptedInput& input, double spacing) {
  if (!pending_.empty()) {
    for (InputEvent& event : pending_.front()) input.Push(std::move(event));
    pending_.pop_front();
    return;
  }
  if (finished()) return;
  if (!listening_) {
    runtime.scenes().sceneLoaded.AddListener(*this,
                                             [this](const std::string&) { sceneLoaded_ = true; });
    listening_ = true;
  }
  // A scene's components start in its first frame; what they show is known after it.
  if (std::exchange(sceneLoaded_, false)) return;
  const double now = runtime.time().time;
  if (now < readyAt_) return;
  if (!Press(runtime)) {
    const double patience = std::exchange(busy_, false) ? kBusySeconds : kStuckSeconds;
    if (idleSince_ < 0) idleSince_ = now;
    if (now - idleSince_ >= patience) {
      Fail(runtime, "nothing to press for " + std::to_string(static_cast<int>(patience)) + " s");
    }
    return;
  }
  idleSince_ = -1.0;
  readyAt_ = std::max(readyAt_, now + spacing);
  --left_;
  ++made_;
  const std::string position = Position(runtime);
  pressesHere_ = position == lastPosition_ ? pressesHere_ + 1 : 0;
  lastPosition_ = position;
  if (pressesHere_ >= kStuckPresses) {
    Fail(runtime, "the story has not moved on in " + std::to_string(kStuckPresses) + " presses");
  }
}

bool GameAutoplay::Press(Runtime& runtime) {
  const double now = runtime.time().time;
  // Whatever shows besides the stage ends a quiet spell.
  const double quietSince = std::exchange(quietSince_, -1.0);
  if (Pagination::locked) return false;
  // A popup in front (a notice, a question, the title's news): its first
  // button, which is the positive one.
  if (const PopupUI* popup = FindVisible<PopupUI>(runtime))
    return TapFirstButton(runtime, popup->node());
  if (const PopupNotice* notice = FindVisible<PopupNotice>(runtime)) {
    return TapFirstButton(runtime, notice->node());
  }
  if (const PopupRating* rating = FindVisible<PopupRating>(runtime)) {
    return TapFirstButton(runtime, rating->node());
  }
  if (const SelectUI* select = FindVisible<SelectUI>(runtime)) {
    const std::vector<Choice*> choices = select->node().GetComponentsInChildren<Choice>();
    return !choices.empty() && choices.front()->interactable() &&
           Tap(runtime, choices.front()->node());
  }
  if (const GameOverUI* end = FindVisible<GameOverUI>(runtime)) {
    // The end of a play-through: its buttons (the ending's confirm, the
    // continue offer) take the press, else the overlay once its lock and
    // the credits are over.
    if (TapFirstButton(runtime, end->node())) return true;
    if (end->touchLock) {
      busy_ = true;
      return false;
    }
    return Tap(runtime, end->node());
  }
  if (const EvidenceUI* evidence = FindVisible<EvidenceUI>(runtime)) {
    return PressEvidence(runtime, *evidence);
  }
  if (const NextButton* next = FindVisible<NextButton>(runtime)) {
    // A line still being written out is waited for, as a reader would.
    return next->touchAble() && !next->skipAble() && Tap(runtime, next->node());
  }
  if (const LoadGameButton* resume = FindVisible<LoadGameButton>(runtime)) {
    return Tap(runtime, resume->node());
  }
  if (const NewGameButton* start = FindVisible<NewGameButton>(runtime)) {
    return Tap(runtime, start->node());
  }
  if (const Phone* phone = FindVisible<Phone>(runtime)) {
    // The phone over the stage: the first of its buttons on show (accept
    // comes before decline), as the story waits for it.
    if (TapFirstButton(runtime, phone->node())) return true;
  }
  // Only the stage shows: it is searched once the story has stayed quiet
  // for a moment, so that a timed cut moves on by itself first.
  quietSince_ = quietSince < 0 ? now : quietSince;
  return now - quietSince_ >= kLookSeconds && Search(runtime);
}

bool GameAutoplay::PressEvidence(Runtime& runtime, const EvidenceUI& evidence) {
  if (evidence.state() != EvidenceUI::STATE::SELECT)
    return TapFirstButton(runtime, evidence.node());
  // A question: the held evidences in turn, since a wrong one only asks again.
  std::vector<const EvidenceSlot*> held;
  for (const EvidenceSlot* slot : evidence.GetSlotList()) {
    if (slot && slot->GetIndex() != EvidenceSlot::kEmpty && slot->node().visible()) {
      held.push_back(slot);
    }
  }
  if (held.empty()) return false;
  const EvidenceSlot& pick = *held[evidencePicks_ % held.size()];
  if (!Tap(runtime, pick.node())) return false;
  ++evidencePicks_;
  return true;
}

bool GameAutoplay::TapFirstButton(Runtime& runtime, const Node& screen) {
  for (const Button* button : screen.GetComponentsInChildren<Button>()) {
    if (button->interactable() && Tap(runtime, button->node())) return true;
  }
  // The popup windows' own buttons.
  for (const PopupButton* button : screen.GetComponentsInChildren<PopupButton>()) {
    if (Tap(runtime, button->node())) return true;
  }
  return false;
}

bool GameAutoplay::Search(Runtime& runtime) {
  const BackgroundBuilder* stage = FindVisible<BackgroundBuilder>(runtime);
  const BackgroundAvatar* background = stage ? stage->currentBackground() : nullptr;
  if (!background) return false;
  std::vector<ItemAvatar*> spots;
  for (const auto& avatar : background->GetInteractionList()) {
    if (avatar && avatar->node().visible()) spots.push_back(avatar.get());
  }
  if (spots.empty()) return false;
  std::erase_if(touched_, [](const WeakRef<ItemAvatar>& spot) { return !spot; });
  auto untouched = [&](ItemAvatar* spot) {
    return std::ranges::none_of(touched_, [&](const auto& seen) { return seen.get() == spot; });
  };
  std::vector<ItemAvatar*> left;
  std::ranges::copy_if(spots, std::back_inserter(left), untouched);
  if (left.empty()) {
    // Every spot was read and the story still waits: a second round.
    std::erase_if(touched_, [&](const auto& seen) {
      return std::ranges::find(spots, seen.get()) != spots.end();
    });
    left = spots;
  }
  for (ItemAvatar* spot : left) {
    if (!OnCanvas(runtime, spot->node().worldRect().center())) continue;
    if (!Tap(runtime, spot->node())) return false;
    touched_.emplace_back(spot);
    return true;
  }
  const InputController* input = FindVisible<InputController>(runtime);
  const Vec2 canvas = runtime.canvasSize();
  const Vec2 from{canvas.x * 0.5f, kDragHeight};
  if (!input || !Reaches(runtime, input->node(), from)) return false;
  const float distance = from.x - left.front()->node().worldRect().center().x;
  Drag(from, std::clamp(distance, -kDragReach, kDragReach));
  readyAt_ = runtime.time().time + kDragSettleSeconds;
  return true;
}

bool GameAutoplay::Tap(Runtime& runtime, const Node& target) {
  using Phase = PointerInput::Phase;
  const Vec2 at = target.worldRect().center();
  if (!Reaches(runtime, target, at)) return false;
  pending_.push_back({PointerInput{Phase::Press, at, 0}, PointerInput{Phase::Release, at, 0}});
  return true;
}

void GameAutoplay::Drag(Vec2 from, float dx) {
  using Phase = PointerInput::Phase;
  pending_.push_back({PointerInput{Phase::Press, from, 0}});
  Vec2 at = from;
  for (int i = 0; i < kDragSteps; ++i) {
    at.x += dx / kDragSteps;
    pending_.push_back({PointerInput{Phase::Move, at, 0}});
  }
  pending_.push_back({PointerInput{Phase::Release, at, 0}});
}

std::string GameAutoplay::Position(Runtime& runtime) const {
  std::string where = "scene " + runtime.scenes().activeScene();
  if (GameManager::HasInstance()) {
    GameManager& game = GameManager::getInstance();
    where += ", chapter " + std::to_string(game.ChapterIndex() + 1) + ", cut " +
             std::to_string(game.GetCurrentCutIndex());
  }
  return where;
}

void GameAutoplay::Fail(Runtime& runtime, const std::string& why) {
  stuck_ = "autoplay stuck after " + std::to_string(made_) + " presses at " + Position(runtime) +
           ": " + why;
  pending_.clear();
}

bool GameAutoplay::RunHeadless(HeadlessDriver& driver, int presses, std::ostream& errors) {
  GameAutoplay autoplay(presses);
  Runtime& runtime = driver.runtime();
  while (!autoplay.finished() && !runtime.quitRequested()) {
    autoplay.Step(runtime, driver.input(), 0.0);
    driver.RunFrames(1);
  }
  if (!autoplay.stuck().empty()) {
    errors << "cutline: " << autoplay.stuck() << '\n';
    return false;
  }
  std::string line = "{\"autoplay\":{\"presses\":" + std::to_string(autoplay.presses()) +
                     ",\"scene\":" + JsonQuote(runtime.scenes().activeScene());
  if (GameManager::HasInstance()) {
    GameManager& game = GameManager::getInstance();
    line += ",\"chapterIndex\":" + std::to_string(game.ChapterIndex()) +
            ",\"cutIndex\":" + std::to_string(game.GetCurrentCutIndex());
  }
  driver.Print(line + "}}");
  return !runtime.quitRequested();
}

}  // namespace cutline
