/*
 * Turns cut and item records into events for the screen, the flag checker and the tap actions.
 * Start, next and jump all lead to BuildCutAt, which stores the index in the record and dispatches
 * BUILD_CURRENT_CUT; Build gets that event back and takes the cut apart. A touched item makes the
 * same round trip through BUILD_CURRENT_ITEM, with currentItem and itemPage keeping the reading
 * position between taps. Several tap actions can be enrolled during one build, so Build clears the
 * old ones first.
 */
#include "scenario/cut_builder.h"

#include <algorithm>
#include <stdexcept>

#include "content/chapter.h"
#include "content/character_table.h"
#include "content/checked_at.h"
#include "content/item.h"
#include "content/text_list.h"
#include "core/chapter_flag.h"
#include "core/game_manager.h"
#include "frontend/ad_network_manager.h"
#include "frontend/sound_manager.h"
#include "hud/text_box_content.h"
#include "scenario/character_model.h"
#include "scenario/flag.h"
#include "scenario/pagination.h"
#include "scenario/scenario_number.h"

namespace cutline {

namespace {

using Texts = std::vector<std::string_view>;

// Content records are read-only for the whole run; the bus carries every
// record as a plain object reference.
ObjectRef RecordRef(const Object& record) {
  // The const goes only to fit the reference type; a receiver that wrote through it would change
  // content that later builds read again.
  return Borrow(const_cast<Object*>(&record));
}

UserData& Record() {
  return GameManager::getInstance().GetLocalDataHandler().GetUserData();
}

// The commands of an item with their values: only the "SFX" pairs, or all
// the others, in their order. A missing value is the empty text.
std::pair<Texts, Texts> ItemCommands(const Item& item, bool sounds) {
  // Flags [SFX, Point, Stop] with values [bell, 3] give [SFX] and [bell] for sounds, and [Point,
  // Stop] and [3, empty] otherwise. Values are matched by position before filtering, so a dropped
  // command takes its own value with it. The results are views, so the item must outlive them.
  Texts flags = SplitList(item.flag);
  Texts values = SplitList(item.value);
  std::pair<Texts, Texts> kept;
  for (size_t i = 0; i < flags.size(); ++i) {
    if ((flags[i] == "SFX") != sounds) continue;
    kept.first.push_back(flags[i]);
    kept.second.push_back(i < values.size() ? values[i] : std::string_view());
  }
  return kept;
}

// Pagination::Jump only makes the action; the second pair of parentheses runs it now instead of at
// the next tap.
void Jump(int cutIndex) {
  (*Pagination::Jump(cutIndex))();
}

}  // namespace

void CutBuilder::Awake() {
  first = true;
  listeners_.On(EVENT_TYPE::ON_ITEM_INTERACTION,
                onEvent::Bind<&CutBuilder::OnItemInteraction>(this));
  listeners_.On(EVENT_TYPE::BUILD_CURRENT_CUT, onEvent::Bind<&CutBuilder::Build>(this));
  // Cuts and items share one handler, which tells them apart by the type of the argument.
  listeners_.On(EVENT_TYPE::BUILD_CURRENT_ITEM, onEvent::Bind<&CutBuilder::Build>(this));
  listeners_.On(EVENT_TYPE::SHOW_NEXT_CUT, onEvent::Bind<&CutBuilder::OnShowNextCut>(this));
  listeners_.On(EVENT_TYPE::JUMP_CUT, onEvent::Bind<&CutBuilder::OnJumpCut>(this));
  listeners_.On(EVENT_TYPE::SHOW_ITEM_NEXT, onEvent::Bind<&CutBuilder::OnShowItemNext>(this));
  listeners_.On(EVENT_TYPE::CHAPTER_END, onEvent::Bind<&CutBuilder::OnChapterEnd>(this));
  listeners_.On(EVENT_TYPE::ON_SKIP, onEvent::Bind<&CutBuilder::OnSkipItem>(this));
  listeners_.On(EVENT_TYPE::CHECK_EVIDENCE, onEvent::Bind<&CutBuilder::OnCheckEvidence>(this));
}

void CutBuilder::OnDestroy() {
  // The handlers are bound to this object, so any left on the bus would be called on a destroyed
  // builder.
  listeners_.OffAll();
}

void CutBuilder::Dispatch(EVENT_TYPE eventType, const EventArg& param) {
  EventManager::getInstance().dispatchEvent(eventType, this, param);
}

template <class F>
void CutBuilder::Part(std::string_view what, F&& part) {
  // A failure stops here so that the caller goes on: in BuildCut an unreadable background number
  // still leaves the photo, the choice and the line to be built.
  try {
    part();
  } catch (const std::exception& error) {
    runtime().LogError("cut builder, " + Where() + ", " + std::string(what) + ": " + error.what());
  }
}

std::string CutBuilder::Where() const {
  const UserData& record = Record();
  // Indexes count from 0, so "chapter index 3" is the player's chapter 4. After a refused move
  // this names the cut the record still stands on; the cut asked for is in the error text.
  std::string where = "chapter index " + std::to_string(record.chapterIndex) + " cut " +
                      std::to_string(record.cutIndex);
  if (currentItem) {
    where += " item " + std::to_string(currentItem->index) + " page " + std::to_string(itemPage);
  }
  return where;
}

// ---- start and moves ----

void CutBuilder::Start() {
  Part("start", [&] {
    UserData& record = Record();
    // Chapter 4 resumed before the cat got its medicine: past the scene.
    if (record.chapterIndex == 3 && record.cutIndex <= 109 && record.hasEvidence(19)) {
      record.cutIndex = 111;
    }
    // Only the very beginning builds its cut directly. Any other position goes through the chapter
    // card, and OnGameStart reads the cut index after it, so the correction above has to be made
    // before this.
    if (record.chapterIndex != 0 || record.cutIndex > 0) {
      Pagination::OnStart();
    } else {
      BuildCutAt(record.cutIndex);
    }
  });
}

void CutBuilder::BuildCutAt(int cutIndex) {
  const Chapter& chapter = GameManager::getInstance().GetCurrentChapter();
  const Cut* cut = chapter.GetCut(cutIndex);
  // Checked before the record is written: in a chapter of 100 cuts a move to 100 throws and the
  // record keeps its old index.
  if (cut == nullptr) {
    throw std::out_of_range("cut " + std::to_string(cutIndex) +
                            " does not exist (the chapter has " +
                            std::to_string(chapter.cutList.size()) + " cuts)");
  }
  // Stored before the dispatch because the build reads it back: CheckEvidence compares it with its
  // limits, CheckPreviousCutCharacter walks back from it and Where reports it.
  Record().cutIndex = cutIndex;
  Dispatch(EVENT_TYPE::BUILD_CURRENT_CUT, RecordRef(*cut));
}

void CutBuilder::OnShowNextCut(EVENT_TYPE, Object*, const EventArg&) {
  // After the last cut this asks for one past the end; BuildCutAt refuses it, Part logs it and the
  // record does not move.
  Part("next cut", [&] { BuildCutAt(Record().cutIndex + 1); });
}

void CutBuilder::OnJumpCut(EVENT_TYPE, Object*, const EventArg& param) {
  Part("jump", [&] { BuildCutAt(param.AsInt()); });
}

void CutBuilder::OnChapterEnd(EVENT_TYPE, Object*, const EventArg&) {
  Part("chapter end", [&] {
    GameManager& game = GameManager::getInstance();
    UserData& record = Record();
    // Moving past the last chapter would store a record no game can resume.
    if (game.GetTableHandler().GetChapter(record.chapterIndex + 1) == nullptr) {
      throw std::out_of_range("there is no chapter after chapter index " +
                              std::to_string(record.chapterIndex) + "; the record stays");
    }
    if (AdNetworkManager* ads = AdNetworkManager::Instance()) ads->ShowInterstitialAd("");
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic("-1");
    // CheckEvidence goes by how many pieces are in the list, so pieces carried over would count
    // towards the next chapter's jumps.
    record.evidences.clear();
    record.chapterIndex += 1;
    record.cutIndex = 0;
    // Comes after the record has moved, since the JUMP_CUT to cut 0 that follows the card is
    // looked up in the current chapter.
    Pagination::NextChapter();
  });
}

// ---- building ----

void CutBuilder::Build(EVENT_TYPE, Object*, const EventArg& param) {
  // Must precede the build, which enrolls the new actions; cleared later, they would be lost, and
  // not cleared at all, a tap would still run those of the previous step.
  Dispatch(EVENT_TYPE::CLEAR_TOUCH_EVENT);
  if (std::shared_ptr<Cut> cut = param.Share<Cut>()) {
    BuildCut(*cut, cut);
  } else if (std::shared_ptr<Item> item = param.Share<Item>()) {
    BuildItem(item);
  }
}

// `cut` and `root` are the same record; the shared form travels on as the root of each command,
// where it tells a cut from an item.
void CutBuilder::BuildCut(const Cut& cut, const ObjectRef& root) {
  // Runs once per builder, for the first cut it builds. The older portrait is sent before the
  // cut's own, so the cut's own model is the last to arrive.
  if (first) {
    Part("previous portrait", [&] { CheckPreviousCutCharacter(cut); });
    first = false;
  }
  BuildCharacter(ModelOf(cut));
  // An empty hint leaves the hint as it is, while "-1" takes it down.
  if (!cut.hint.empty()) {
    Dispatch(cut.hint == "-1" ? EVENT_TYPE::HIDE_HINT : EVENT_TYPE::SHOW_HINT, cut.hint);
  }
  if (!cut.background.empty()) Part("background", [&] { BuildBackground(cut.background); });
  if (!cut.focus.empty()) {
    Part("focus",
         [&] { Dispatch(EVENT_TYPE::SET_FOCUS, ScenarioNumber::Integer(cut.focus, "focus")); });
  }
  Part("photo", [&] { BuildPhoto(cut.photo); });
  Part("choice", [&] { BuildSelect(cut.select); });
  const std::string& text = cut.Text();
  // Without a line the stage is cleared right here: Stop is run, not enrolled for a tap.
  if (text.empty()) {
    (*Pagination::Stop)();
  } else {
    BuildText(std::make_shared<TextBoxContent>(cut.character, text));
  }
  // Empty lists make BuildFlag enroll the default tap action, unless the cut has a choice.
  if (cut.flag.empty()) {
    BuildFlag({}, {}, root);
  } else {
    BuildFlag(SplitList(cut.flag), SplitList(cut.value), root);
  }
  if (!cut.track.empty()) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(cut.track);
  }
  // Kept last because it can jump and so build another cut before returning; parts of this cut
  // sent after that would land on top of the new one.
  Part("evidence check", [&] { CheckEvidence(); });
}

void CutBuilder::BuildItem(const std::shared_ptr<Item>& item) {
  // Only page 0 asks whether the item was opened before. Later pages append the index again, which
  // makes no difference because the list is only searched.
  if (itemPage == 0 && std::ranges::find(itemTrace, item->index) != itemTrace.end()) {
    Dispatch(EVENT_TYPE::SHOW_SKIP);  // read before: the rest may be skipped
  } else {
    itemTrace.push_back(item->index);
  }
  const std::string& text = item->Text();
  const Texts pages = text.empty() ? Texts() : SplitList(text, '&');
  // A page outside the list, as with an item that has no text, shows no text box.
  if (const std::string_view* page = CheckedAt(pages, itemPage)) {
    BuildText(std::make_shared<TextBoxContent>(std::string(), std::string(*page)));
  }
  if (!item->flag.empty() && itemPage == 0) {
    // The item's sounds play with its first page.
    auto [flags, values] = ItemCommands(*item, true);
    BuildFlag(flags, values, item);
  }
  // With the text "A&B&C", pages 0 and 1 come through here and page 2 goes to the branch below. An
  // item without text goes there at once, so its commands are sent on the first build.
  if (!pages.empty() && static_cast<size_t>(itemPage) + 1 < pages.size()) {
    BuildFlag({}, {}, item);  // the tap turns the page
  } else {
    Dispatch(EVENT_TYPE::HIDE_SKIP);
    // STOP goes out ahead of the item's own commands, so the action that clears the stage is
    // enrolled before theirs.
    Dispatch(EVENT_TYPE::CREATE_FLAG, std::make_shared<Flag>(FlagName::STOP, std::string(), item));
    if (!item->flag.empty()) {
      auto [flags, values] = ItemCommands(*item, false);
      BuildFlag(flags, values, item);
    }
  }
  if (!item->photo.empty()) {
    Part("photo", [&] {
      const Texts photos = SplitList(item->photo);
      // A single photo is sent with each page. Several are matched to pages by position, and a
      // page beyond the last photo sends none.
      if (photos.size() == 1) {
        BuildPhoto(item->photo);
      } else if (const std::string_view* photo = CheckedAt(photos, itemPage)) {
        BuildPhoto(*photo);
      }
    });
  }
}

void CutBuilder::BuildCharacter(std::shared_ptr<CharacterModel> model) {
  Dispatch(EVENT_TYPE::SHOW_CHARACTER_MODEL, std::move(model));
}

void CutBuilder::BuildBackground(std::string_view index) {
  Dispatch(EVENT_TYPE::SHOW_BACKGROUND, ScenarioNumber::Integer(index, "background"));
}

void CutBuilder::BuildPhoto(std::string_view index) {
  // No photo named means the one on screen stays; only text that is not a number is an error.
  if (index.empty()) return;
  Dispatch(EVENT_TYPE::SHOW_PHOTO, ScenarioNumber::Integer(index, "photo"));
}

void CutBuilder::BuildSelect(std::string_view select) {
  if (select.empty()) return;
  // The list is read completely before the action is made, so one bad entry enrolls no choice at
  // all. The action shares the list and keeps it alive until the tap.
  auto list = std::make_shared<std::vector<int32_t>>();
  for (std::string_view entry : SplitList(select)) {
    list->push_back(ScenarioNumber::Integer(entry, "select entry"));
  }
  Dispatch(EVENT_TYPE::ENROLL_TOUCH_EVENT, Pagination::Select(std::move(list)));
}

void CutBuilder::BuildText(std::shared_ptr<TextBoxContent> content) {
  Dispatch(EVENT_TYPE::SHOW_TEXT_BOX, std::move(content));
}

void CutBuilder::BuildFlag(const Texts& flagList, const Texts& valueList, const ObjectRef& root) {
  auto send = [&](FlagName name, std::string_view value) {
    Dispatch(EVENT_TYPE::CREATE_FLAG, std::make_shared<Flag>(name, std::string(value), root));
  };
  if (flagList.empty()) {
    const Cut* cut = dynamic_cast<const Cut*>(root.get());
    // An item casts to null here and gets NONE. A cut with a choice does not, since moving to the
    // next cut on the same tap would pass the choice by.
    if (cut == nullptr || cut->select.empty()) send(FlagName::NONE, {});
    return;  // with a choice, the choice is the tap action
  }
  bool stopsOrJumps = false;
  for (size_t i = 0; i < flagList.size(); ++i) {
    const FlagName name = Flag::FindFlagName(flagList[i]);
    // Stop and Jump settle what the tap does. [Point, Get] is followed by a closing NONE, so the
    // tap also moves on; [Point, Jump] is not, because the jump is the move.
    stopsOrJumps = stopsOrJumps || name == FlagName::STOP || name == FlagName::JUMP;
    send(name, i < valueList.size() ? valueList[i] : std::string_view());
  }
  if (dynamic_cast<const Item*>(root.get()) != nullptr && HideCallback) {
    Dispatch(EVENT_TYPE::ENROLL_TOUCH_EVENT, HideCallback);
  }
  if (!stopsOrJumps) send(FlagName::NONE, {});
}

// ---- items ----

void CutBuilder::OnItemInteraction(EVENT_TYPE, Object*, const EventArg& param) {
  std::shared_ptr<Item> item = param.Share<Item>();
  if (!item) {
    // Building nothing would drop the tap actions and leave the player stuck.
    runtime().LogError("cut builder, " + Where() + ": ON_ITEM_INTERACTION without an item ignored");
    return;
  }
  // Set before the dispatch, since BuildItem reads itemPage: a page left from another item would
  // open this one in the middle.
  currentItem = item;
  itemPage = 0;
  Dispatch(EVENT_TYPE::BUILD_CURRENT_ITEM, item);
  if (!item->sfx.empty()) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(item->sfx);
  }
}

void CutBuilder::OnShowItemNext(EVENT_TYPE, Object*, const EventArg&) {
  if (!currentItem) return;
  const std::string& text = currentItem->Text();
  // For "A&B" the first tap finds 1 < 2 and builds page 1; the second finds 2 < 2 false and lets
  // the item go.
  if (!text.empty() && static_cast<size_t>(itemPage) + 1 < SplitList(text, '&').size()) {
    ++itemPage;
    Dispatch(EVENT_TYPE::BUILD_CURRENT_ITEM, currentItem);
  } else {
    currentItem.reset();
    itemPage = 0;
  }
}

// The remaining pages are not built, so commands held back for the last page are not sent either.
// BuildItem shows the skip button only for an item opened before.
void CutBuilder::OnSkipItem(EVENT_TYPE, Object*, const EventArg&) {
  (*Pagination::Stop)();
  currentItem.reset();
  itemPage = 0;
}

// ---- checks ----

void CutBuilder::OnCheckEvidence(EVENT_TYPE, Object*, const EventArg&) {
  Part("evidence check", [&] { CheckEvidence(); });
}

// Each limit lies one below its target (115 to 116, 135 to 136, 161 to 162). Building the target
// runs this check again, and the stored index is then past the limit, so the jump does not repeat.
void CutBuilder::CheckEvidence() {
  const UserData& record = Record();
  if (record.evidences.size() == 8) {
    if (record.chapterIndex == 2 && record.cutIndex <= 115) {
      Dispatch(EVENT_TYPE::HIDE_LAPTOP);
      Jump(116);
    } else if (record.chapterIndex == 3 && record.cutIndex <= 135) {
      Dispatch(EVENT_TYPE::HIDE_SOY_LAPTOP);
      Dispatch(EVENT_TYPE::HIDE_SOY_ROOM);
      Jump(136);
    }
  }
  if (record.chapterIndex == 4 && record.evidences.size() >= 7 && record.cutIndex <= 161) {
    Dispatch(EVENT_TYPE::HIDE_INTERACTION);
    Jump(162);
  }
  if (record.chapterIndex == 5 && record.hasEvidence(33) &&
      !ChapterFlag::IsFlagOn(FLAGS::FIND_CAT_SNACKS)) {
    const int snacksItem = 395;
    const Item* snacks =
        GameManager::getInstance().GetTableHandler().GetItemTable().Find(snacksItem);
    // Looked up before the flag is set, so a missing item leaves the flag off.
    if (snacks == nullptr) {
      throw std::out_of_range("item " + std::to_string(snacksItem) +
                              " (the cat snacks) does not exist");
    }
    // Set before the item is opened: a check raised while it is being built would otherwise open
    // it again.
    ChapterFlag::SetFlagTrue(FLAGS::FIND_CAT_SNACKS);
    Dispatch(EVENT_TYPE::ON_ITEM_INTERACTION, RecordRef(*snacks));
  }
}

void CutBuilder::CheckPreviousCutCharacter(const Cut& cut) {
  const Chapter& chapter = GameManager::getInstance().GetCurrentChapter();
  // Walks back from the stored index and gives up at the first cut whose background text differs.
  // Resuming at cut 12, with cut 11 showing sprite 0 and cut 10 sprite 4 with expression 1, sends
  // the portrait of cut 10 if all three name the same background.
  for (int i = Record().cutIndex - 1; i >= 0; --i) {
    const Cut* previous = chapter.GetCut(i);
    if (previous == nullptr || previous->background != cut.background) return;
    std::shared_ptr<CharacterModel> model = ModelOf(*previous);
    if (model->spriteIndex != 0 && model->spriteIndex != -1 && model->emotionIndex != -1) {
      BuildCharacter(std::move(model));
      return;
    }
  }
}

std::shared_ptr<CharacterModel> CutBuilder::ModelOf(const Cut& cut) {
  return std::make_shared<CharacterModel>(CharacterTable::GetCharacterIndex(cut.character),
                                          CharacterModel::FindEmotionIndex(cut.emotion));
}

std::string CutBuilder::GetEnterSFXName(int cutIndex) {
  if (!GameManager::HasInstance()) return {};
  GameManager& game = GameManager::getInstance();
  const Chapter* chapter = game.GetTableHandler().GetChapter(game.ChapterIndex());
  const Cut* cut = chapter ? chapter->GetCut(cutIndex) : nullptr;
  if (cut == nullptr) return {};
  // Backgrounds are compared as text, so "1" matches the list and "01" would not.
  return std::ranges::find(kDoorBackgrounds, cut->background) != std::end(kDoorBackgrounds)
             ? std::string(kDoorSound)
             : std::string();
}

}  // namespace cutline
