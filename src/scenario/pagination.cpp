/*
 * Makes the actions that taps run and the timed passages between cuts and chapters. Actions that
 * need no value are shared constants, the others capture theirs. A plain move only sends
 * SHOW_NEXT_CUT or JUMP_CUT, and the cut builder then moves the record; a move with a transition
 * starts a coroutine that fades out, waits and sends JUMP_CUT itself.
 */
#include "scenario/pagination.h"

#include "content/item.h"
#include "core/event_manager.h"
#include "core/game_manager.h"
#include "frontend/sound_manager.h"
#include "scenario/cut_builder.h"
#include "scenario/flag.h"
#include "scenario/scenario_number.h"

namespace cutline {

namespace {

// Captures only the event type and fetches the bus when run, because the constants below are
// initialized before the program's main code starts.
Action Dispatching(EVENT_TYPE eventType) {
  return MakeAction([eventType] { EventManager::getInstance().dispatchEvent(eventType); });
}

}  // namespace

const Action Pagination::Skip = Dispatching(EVENT_TYPE::SKIP_TEXT_BOX);
const Action Pagination::Refresh = Dispatching(EVENT_TYPE::REFRESH);
const Action Pagination::Next = MakeAction([] {
  // Decided when the tap runs, from the cut showing then.
  int next = GameManager::getInstance().GetCurrentCutIndex() + 1;
  if (GameManager::getInstance().isTransitionJump(next)) {
    StartOnSession(TransitCut(next));
  } else {
    Dispatch(EVENT_TYPE::SHOW_NEXT_CUT);
  }
});
const Action Pagination::ItemNext = Dispatching(EVENT_TYPE::SHOW_ITEM_NEXT);
const Action Pagination::Stop = MakeAction([] {
  Dispatch(EVENT_TYPE::HIDE_CHARACTER_MODEL);
  Dispatch(EVENT_TYPE::HIDE_TEXT_BOX);
  Dispatch(EVENT_TYPE::HIDE_PHOTO);
  Dispatch(EVENT_TYPE::HIDE_SKIP);
});
const Action Pagination::Idle = MakeAction([] {});
// As empty as Idle, but returned when the jump has already been made.
const Action Pagination::Jumped = MakeAction([] {});

void Pagination::Dispatch(EVENT_TYPE eventType, const EventArg& param) {
  EventManager::getInstance().dispatchEvent(eventType, nullptr, param);
}

// The coroutine belongs to the GameManager, not to the builder or command that asked for it.
void Pagination::StartOnSession(Routine routine) {
  GameManager::getInstance().StartCoroutine(std::move(routine));
}

Action Pagination::Select(IntList selectList) {
  return MakeAction([selectList] { Dispatch(EVENT_TYPE::SHOW_SELECT, selectList); });
}

Action Pagination::Jump(std::string_view value) {
  // Parsed when the action is made, so a bad target throws to the caller now and not at the tap.
  return Jump(ScenarioNumber::Integer(value, "jump target"));
}

Action Pagination::Jump(int value) {
  // Decided when the action is made, since the target is fixed; Next has to wait for the tap to
  // know its own.
  if (GameManager::getInstance().isTransitionJump(value)) {
    return MakeAction([value] { StartOnSession(TransitCut(value)); });
  }
  return MakeAction([value] { Dispatch(EVENT_TYPE::JUMP_CUT, value); });
}

Action Pagination::Get(std::string value) {
  // The action holds its own copy of the value, as the command may be gone by the time of the tap.
  return MakeAction([value] { Dispatch(EVENT_TYPE::GET_EVIDENCE, value); });
}

Action Pagination::Submit(std::string value) {
  return MakeAction([value] { Dispatch(EVENT_TYPE::SHOW_NOTICE_SLIDE, value); });
}

Action Pagination::FindButtonAction(const Flag& flag) {
  const Item* item = flag.RootItem();
  switch (flag.name) {
    case FlagName::NONE:
      // The same command turns the page of an item but moves a cut forward.
      return item ? ItemNext : Next;
    case FlagName::STOP:
      return Stop;
    case FlagName::JUMP:
      if (item && item->Text().empty()) {
        // Nothing to read first: the item moves the story at once.
        (*Jump(flag.value))();
        return Jumped;
      }
      return Jump(flag.value);
    case FlagName::GET:
      return Get(flag.value);
    case FlagName::SUBMIT:
      return Submit(flag.value);
    default:
      return Idle;
  }
}

Routine Pagination::TransitCut(int cutIndex) {
  locked = true;
  if (SoundManager* sound = SoundManager::Instance()) {
    sound->PlaySFX(CutBuilder::GetEnterSFXName(cutIndex));
  }
  Dispatch(EVENT_TYPE::FADE_OUT);
  co_await Wait(kCutFadeSeconds);
  // Released before the jump, because building the cut can start another transition; clearing the
  // lock afterwards would undo the one that transition had set.
  locked = false;
  // Sent between the fades so that the new cut is built before the picture returns.
  Dispatch(EVENT_TYPE::JUMP_CUT, cutIndex);
  Dispatch(EVENT_TYPE::FADE_IN);
}

Routine Pagination::TransitChapter() {
  locked = true;
  Dispatch(EVENT_TYPE::FADE_OUT);
  Dispatch(EVENT_TYPE::SHOW_CHAPTER_FLOW);
  co_await Wait(kChapterCardSeconds);
  locked = false;
  // The chapter end has already moved the record, so cut 0 here is that of the new chapter.
  Dispatch(EVENT_TYPE::JUMP_CUT, 0);
  Dispatch(EVENT_TYPE::FADE_IN);
}

Routine Pagination::OnGameStart() {
  Dispatch(EVENT_TYPE::FADE_OUT, true);
  Dispatch(EVENT_TYPE::SHOW_CHAPTER_FLOW);
  co_await Wait(kChapterCardSeconds);
  // The cut is read now: the record may have moved during the card.
  Dispatch(EVENT_TYPE::JUMP_CUT, GameManager::getInstance().GetCurrentCutIndex());
  Dispatch(EVENT_TYPE::FADE_IN);
}

void Pagination::NextChapter() {
  StartOnSession(TransitChapter());
}

void Pagination::OnStart() {
  StartOnSession(OnGameStart());
}

}  // namespace cutline
