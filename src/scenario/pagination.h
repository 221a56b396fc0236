#pragma once

#include <string>
#include <string_view>

#include "core/event_arg.h"
#include "core/event_type.h"
#include "engine/routine.h"

namespace cutline {

class Flag;

// The ready-made actions that move the story on: the next cut, the next
// page of an item, a jump, hiding the current step, handing out or asking
// for evidence, opening a choice. Commands enroll them as what the player's
// next tap does; buttons and interaction scenes run them directly. Also the
// timed passages between cuts with different backgrounds, into the next
// chapter and into a resumed game; they run on the game session, so they
// outlive the scene object that started them.
//
// Every event Pagination dispatches has no sender.
class Pagination {
 public:
  static constexpr double kCutFadeSeconds = 0.4;
  static constexpr double kChapterCardSeconds = 3.5;

  // Set while a cut or chapter passage fades: the next button, the exit
  // button and touchable items ignore the player meanwhile.
  static inline bool locked = false;

  // The shared actions. They keep their identity for the whole run: the
  // next button tells `Next` and `ItemNext` apart from the others by it.
  static const Action Skip;      // SKIP_TEXT_BOX
  static const Action Refresh;   // REFRESH
  static const Action Next;      // the next cut; fades when its background differs
  static const Action ItemNext;  // SHOW_ITEM_NEXT
  static const Action Stop;      // hides portrait, text box, photo and skip button
  // The tap action of commands that only act at once, and the one left
  // behind by a jump that already happened. Running either does nothing.
  static const Action Idle;
  static const Action Jumped;

  // Dispatches SHOW_SELECT with this very list (the choice removes the
  // layout entry from it when it opens).
  static Action Select(IntList selectList);
  // A jump to a cut. Whether it fades is decided now, from the cut showing
  // when the action is made, not when it runs.
  static Action Jump(std::string_view value);
  static Action Jump(int value);
  // GET_EVIDENCE / SHOW_NOTICE_SLIDE with the evidence number as text.
  static Action Get(std::string value);
  static Action Submit(std::string value);
  // The tap action of a command. A "Jump" carried by an item without text
  // in the device language jumps at once and leaves `Jumped`.
  static Action FindButtonAction(const Flag& flag);

  // The passages. Game time counts: they pause with the game loop.
  static Routine TransitCut(int cutIndex);
  static Routine TransitChapter();
  static Routine OnGameStart();
  // Start TransitChapter / OnGameStart on the game session.
  static void NextChapter();
  static void OnStart();

 private:
  static void Dispatch(EVENT_TYPE eventType, const EventArg& param = EventArg());
  static void StartOnSession(Routine routine);
};

}  // namespace cutline
