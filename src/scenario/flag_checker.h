#pragma once

#include "core/event_manager.h"
#include "core/mono_singleton.h"
#include "engine/routine.h"

namespace cutline {

class Flag;

// Carries out the commands of cuts and items ("Jump", "Point", "Start",
// "Interaction", ...), which the cut builder sends one by one as
// CREATE_FLAG. A command acts at once (events, sound, the record, the
// chapter snapshot) and enrolls with the next button what the player's next
// tap does, or both. One per run, kept across scenes; it also runs the
// "Delay" timers, which therefore always complete.
class FlagChecker : public MonoSingleton<FlagChecker> {
 public:
  void OnCreateFlag(EVENT_TYPE eventType, Object* sender, const EventArg& param);

  // The "Delay" timer: `seconds` of game time, then the next cut, also when
  // an item carried the command.
  Routine WaitForDelayNext(double seconds);

 protected:
  void SingletonAwake() override;
  void OnDestroy() override;

 private:
  void Execute(const Flag& flag);
  // Steps of "Start"; true when it took the chapter snapshot now.
  bool StartChapter(const Flag& flag);
  void Dispatch(EVENT_TYPE eventType, const EventArg& param = EventArg());
};

}  // namespace cutline
