#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/event_type.h"

namespace cutline {

// The commands of the `flag` lists of cuts and items. Any text that is not
// exactly one of the command texts, the empty text included, is NONE.
enum class FlagName : int32_t {
  NONE = 0,
  STOP = 1,
  JUMP = 2,
  RETURN = 3,
  DELAY = 4,
  PANEL = 5,
  INTERACTION = 6,
  EFFECT = 7,
  POINT = 8,
  GET = 9,
  GAMEOVER = 10,
  GAMECLEAR = 11,
  SUBMIT = 12,
  START = 13,
  END = 14,
  SFX = 15,
  BGM = 16,
  CHAPTER_FLAG = 17,
};

// What a command's value means, so that the validator can check it.
enum class CommandValue {
  Ignored,
  CutIndex,        // a cut of the chapter
  Integer,         // a decimal integer
  EvidenceNumber,  // an evidence of the catalogue
  Seconds,         // a decimal number with a point
  ChapterIndex,    // the chapter it starts
  FlagNumber,      // a story flag
  SoundName,       // an effect name
  Track,           // a music track, "-1" for none
  Interaction,     // a value of CommandTable::InteractionValues()
  Effect,          // a value of CommandTable::EffectValues()
};

struct Command {
  std::string_view text;
  FlagName name;
  CommandValue value;
};

// A command value that selects an event ("OnCall" under "Interaction").
// `argument` is the event's integer argument, or -1 when it has none.
struct EventValue {
  std::string_view value;
  EVENT_TYPE event;
  int32_t argument = -1;
};

// The command language of the scripts as tables: the command texts, and the
// values of "Interaction" and "Effect" with the events they dispatch. The
// flag checker interprets them and the content validator checks content
// against them, so the two cannot drift apart.
class CommandTable {
 public:
  static std::span<const Command> Commands();
  // The command of a text (exact, case-sensitive), or null.
  static const Command* Find(std::string_view text);
  // NONE for any text that is not a command.
  static FlagName FindFlagName(std::string_view text);

  static std::span<const EventValue> InteractionValues();
  static std::span<const EventValue> EffectValues();
  // The entry of a value, or null ("Clear" differs between the two tables).
  static const EventValue* FindInteraction(std::string_view value);
  static const EventValue* FindEffect(std::string_view value);
  // The "Interaction" value that sets up the phone (SET_PHONE_INFO with the
  // value as argument): the Korean given name of the phone's contact in the
  // character table. The empty text never is.
  static bool IsPhoneInfo(std::string_view value);
};

}  // namespace cutline
