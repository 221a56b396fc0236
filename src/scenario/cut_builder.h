#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/event_listeners.h"
#include "core/event_manager.h"
#include "engine/behaviour.h"

namespace cutline {

class CharacterModel;
class Cut;
class Item;
class TextBoxContent;

// The interpreter of the scenario, one per game scene. Whenever the current
// cut changes it takes the cut apart and sends one event per part to the
// screen (portrait, hint, background, focus, photo, choice, line), hands
// every command to the flag checker, switches the music and runs the
// evidence checks that jump ahead. It plays a touched item the same way,
// page by page, with its commands on the last page. It moves the cut index
// on SHOW_NEXT_CUT and JUMP_CUT and starts the next chapter on CHAPTER_END.
//
// Every event it dispatches has the builder as sender. A part of a cut that
// cannot be read (a number that is not one, a cut that does not exist) is
// logged with the chapter and cut and skipped; the rest of the step goes on.
class CutBuilder : public Behaviour {
 public:
  // Backgrounds entered through a door: a passage onto one plays "exit_door".
  static constexpr std::string_view kDoorBackgrounds[] = {"1",  "3",  "6",  "7",  "8",  "9",  "10",
                                                          "11", "12", "13", "14", "19", "20", "24"};
  static constexpr std::string_view kDoorSound = "exit_door";

  // An action a touched item leaves behind to make itself vanish once read.
  // The builder only enrolls it after the item's commands; the action
  // clears this field itself when it runs.
  static inline Action HideCallback;

  // BUILD_CURRENT_CUT and BUILD_CURRENT_ITEM: a Cut or an Item.
  void Build(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnItemInteraction(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnShowNextCut(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnJumpCut(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnShowItemNext(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnChapterEnd(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnSkipItem(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnCheckEvidence(EVENT_TYPE eventType, Object* sender, const EventArg& param);

  void BuildCharacter(std::shared_ptr<CharacterModel> model);
  void BuildBackground(std::string_view index);
  void BuildPhoto(std::string_view index);
  void BuildSelect(std::string_view select);
  void BuildText(std::shared_ptr<TextBoxContent> content);
  // Sends the commands of a cut or an item (`root`); a step without "Stop"
  // or "Jump" gets a closing NONE command, its default tap action.
  void BuildFlag(const std::vector<std::string_view>& flagList,
                 const std::vector<std::string_view>& valueList, const ObjectRef& root);

  // "exit_door" when cut `cutIndex` of the current chapter shows a door
  // background; otherwise (and for a cut that does not exist) empty.
  static std::string GetEnterSFXName(int cutIndex);
  // The jumps ahead once enough evidence is in hand, and the side chapter's
  // cat snacks.
  void CheckEvidence();
  // After a resume: the last portrait shown on the current background.
  void CheckPreviousCutCharacter(const Cut& cut);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void Dispatch(EVENT_TYPE eventType, const EventArg& param = EventArg());
  // Runs one part of a step; a failure is logged with where it happened.
  template <class F>
  void Part(std::string_view what, F&& part);
  std::string Where() const;

  void BuildCut(const Cut& cut, const ObjectRef& root);
  void BuildItem(const std::shared_ptr<Item>& item);
  // Moves the record to a cut of the current chapter and builds it; a cut
  // that does not exist is refused and the record stays.
  void BuildCutAt(int cutIndex);
  static std::shared_ptr<CharacterModel> ModelOf(const Cut& cut);

  std::vector<int32_t> itemTrace;
  bool first = true;
  std::shared_ptr<Item> currentItem;
  int32_t itemPage = 0;
  EventListeners listeners_;
};

}  // namespace cutline
