/*
 * Carries out the command that arrives with CREATE_FLAG. Execute acts on it through events, sound
 * or the record; where its switch ends in a break, it also enrolls the tap action that Pagination
 * picks for the command. OnCreateFlag catches failures one command at a time, and a delay runs on
 * as a coroutine after the handler has returned.
 */
#include "scenario/flag_checker.h"

#include <string>

#include "content/command_table.h"
#include "core/chapter_flag.h"
#include "core/game_manager.h"
#include "core/player_prefs.h"
#include "core/user_data.h"
#include "frontend/sound_manager.h"
#include "scenario/flag.h"
#include "scenario/pagination.h"
#include "scenario/scenario_number.h"

namespace cutline {

namespace {

// How messages name a command: "\"Point\"".
std::string CommandText(FlagName name) {
  // Looks the command up backwards, from name to written text. Text that matches no command also
  // arrives as NONE, because FindFlagName maps it there.
  for (const Command& command : CommandTable::Commands()) {
    if (command.name == name) return "\"" + std::string(command.text) + "\"";
  }
  return "NONE";
}

constexpr std::string_view kValue = "value";

}  // namespace

void FlagChecker::SingletonAwake() {
  EventManager::getInstance().on(EVENT_TYPE::CREATE_FLAG,
                                 onEvent::Bind<&FlagChecker::OnCreateFlag>(this));
}

void FlagChecker::OnDestroy() {
  // The one checker lives as long as the bus; a test world may end first.
  if (Instance() == this && EventManager::HasInstance()) {
    // The binding is made afresh from the same method and object, which is how the bus finds the
    // handler to remove.
    EventManager::getInstance().off(EVENT_TYPE::CREATE_FLAG,
                                    onEvent::Bind<&FlagChecker::OnCreateFlag>(this));
  }
}

void FlagChecker::Dispatch(EVENT_TYPE eventType, const EventArg& param) {
  EventManager::getInstance().dispatchEvent(eventType, this, param);
}

void FlagChecker::OnCreateFlag(EVENT_TYPE, Object*, const EventArg& param) {
  const Flag* flag = param.As<Flag>();
  if (flag == nullptr) {
    runtime().LogError("CREATE_FLAG without a command (" +
                       std::string(EventArg::KindName(param.kind())) + ") ignored");
    return;
  }
  // A command that fails ends only itself: the cut goes on with the next one.
  try {
    Execute(*flag);
  } catch (const std::exception& error) {
    runtime().LogError("flag checker, " + CommandText(flag->name) + ": " + error.what());
  }
}

void FlagChecker::Execute(const Flag& flag) {
  // Read only in the cases that call it, so commands with a text value, such as an interaction or
  // a sound, are not refused for lacking a number.
  auto integer = [&] { return ScenarioNumber::Integer(flag.value, kValue); };
  // A break leads to the enrolling at the end and a return skips it. Commands that return leave
  // the tap to the others of the same step or to the closing NONE from the cut builder.
  switch (flag.name) {
    case FlagName::RETURN:
      Dispatch(EVENT_TYPE::SET_RETURN, integer());
      break;
    case FlagName::DELAY:
      StartCoroutine(WaitForDelayNext(ScenarioNumber::Seconds(flag.value, kValue)));
      break;
    case FlagName::PANEL:
      Dispatch(EVENT_TYPE::SHOW_PANEL, integer());
      return;
    case FlagName::INTERACTION:
      // The event table is asked first, then the phone infos; a value in neither sends nothing.
      if (const EventValue* entry = CommandTable::FindInteraction(flag.value)) {
        Dispatch(entry->event);
      } else if (CommandTable::IsPhoneInfo(flag.value)) {
        Dispatch(EVENT_TYPE::SET_PHONE_INFO, flag.value);
      }
      return;
    case FlagName::EFFECT:
      if (const EventValue* entry = CommandTable::FindEffect(flag.value)) {
        // A negative argument marks an effect whose event goes out bare; 0 is a real argument and
        // is sent.
        if (entry->argument < 0) {
          Dispatch(entry->event);
        } else {
          Dispatch(entry->event, entry->argument);  // the effect's name
        }
      }
      break;
    case FlagName::POINT:
      Dispatch(EVENT_TYPE::SET_POINT, integer());
      break;
    case FlagName::GAMEOVER:
      Dispatch(EVENT_TYPE::GAME_OVER, integer());
      break;
    case FlagName::GAMECLEAR:
      Dispatch(EVENT_TYPE::GAME_CLEAR);
      break;
    case FlagName::START:
      // If the chapter's snapshot already exists, the command ends here and enrolls nothing.
      if (!StartChapter(flag)) return;
      break;
    case FlagName::END:
      Dispatch(EVENT_TYPE::CHAPTER_END);
      return;
    case FlagName::SFX:
      if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(flag.value);
      return;
    case FlagName::BGM:
      if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(flag.value);
      return;
    case FlagName::CHAPTER_FLAG:
      ChapterFlag::SetFlagTrue(flag.value);
      break;
    case FlagName::NONE:
    case FlagName::STOP:
    case FlagName::JUMP:
    case FlagName::GET:
    case FlagName::SUBMIT:
      break;  // only the tap action
  }
  // Commands without a tap action of their own enroll the empty Idle. For an item without text, a
  // Jump already runs inside FindButtonAction, before anything is enrolled.
  Dispatch(EVENT_TYPE::ENROLL_TOUCH_EVENT, Pagination::FindButtonAction(flag));
}

bool FlagChecker::StartChapter(const Flag& flag) {
  // Read first, so a bad number throws before any event is sent or the suspicion is reset.
  const int chapterIndex = ScenarioNumber::Integer(flag.value, kValue);
  GameManager& game = GameManager::getInstance();
  Dispatch(EVENT_TYPE::SHOW_EVIDENCE_BUTTON);
  Dispatch(EVENT_TYPE::CLEAR_CHARACTER_MODEL);
  game.GetLocalDataHandler().GetUserData().suspicionPoint = UserData::kDefaultSuspicionPoint;
  Dispatch(EVENT_TYPE::UPDATE_SUSPICION);
  game.SetLastVisit(UserData::kDefaultLastVisit);
  const std::string key = GameManager::CaptureKey(chapterIndex);
  // The snapshot is taken once: replaying a chapter keeps its first start.
  if (!PlayerPrefs::Store().GetString(key).empty()) return false;
  // Saved after the reset above, so the snapshot starts with the default suspicion points and not
  // those of the play before it.
  game.SaveJson(key);
  return true;
}

// Next works out its target when the wait is over, from the record's cut index at that moment.
Routine FlagChecker::WaitForDelayNext(double seconds) {
  co_await Wait(seconds);
  (*Pagination::Next)();
}

}  // namespace cutline
