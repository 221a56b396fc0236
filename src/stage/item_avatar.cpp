/*
 * Runs one touchable spot of a background. spriteIndex names its item and item holds the matching
 * table record, so a change of the number must be followed by Init. A touch passes through
 * OnInteraction, which hands the item over and then announces any follow-up number, while
 * UpdateItemAvatar applies the chapter's rule for the current number. Being hidden by the story
 * (hided) and being covered by a text (hidedByText) are tracked apart, so that the end of a text
 * brings back only what the text hid.
 */
#include "stage/item_avatar.h"

#include "content/item.h"
#include "core/game_manager.h"
#include "engine/guarded_step.h"
#include "engine/hit_area.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "hud/text_box_content.h"
#include "scenario/cut_builder.h"
#include "scenario/pagination.h"
#include "stage/rules/item_avatar_rules.h"

namespace cutline {

namespace {

// The item that vanishes the moment it is touched, not after its last page.
constexpr int32_t kVanishesAtOnce = 203;

UserData& Record() {
  return GameManager::getInstance().GetLocalDataHandler().GetUserData();
}

}  // namespace

void ItemAvatar::Deserialize(LayoutReader& reader) {
  reader.Read("touchLock", touchLock);
  reader.Read("spriteIndex", spriteIndex);
  reader.Read("hideOnTouched", hideOnTouched);
  reader.Read("hideOnText", hideOnText);
}

void ItemAvatar::Awake() {
  if (hideOnText) {
    listeners_.On(EVENT_TYPE::SHOW_TEXT_BOX, onEvent::Bind<&ItemAvatar::OnShowText>(this));
    listeners_.On(EVENT_TYPE::HIDE_TEXT_BOX, onEvent::Bind<&ItemAvatar::OnHideText>(this));
  }
  // An area that is already on the node is kept rather than doubled.
  if (touchLock && GetComponent<HitArea>() == nullptr) AddComponent<HitArea>();
  GuardedStep(*this, "item lookup", [&] { Init(); });
}

void ItemAvatar::OnDestroy() {
  listeners_.OffAll();
}

void ItemAvatar::Dispatch(EVENT_TYPE eventType, const EventArg& param) {
  EventManager::getInstance().dispatchEvent(eventType, this, param);
}

// ---- records and states ----

void ItemAvatar::Init() {
  item = GameManager::getInstance().GetTableHandler().GetItemTable().Find(spriteIndex);
}

void ItemAvatar::Init(int index) {
  spriteIndex = index;
  Init();
}

bool ItemAvatar::isShown() const {
  return node().activeSelf();
}

bool ItemAvatar::isActived() const {
  // A spot covered by a text still counts as active, so a passing text does not read as the item
  // being gone.
  return isShown() || hidedByText;
}

void ItemAvatar::SetShown(bool shown) {
  node().SetActive(shown);
}

void ItemAvatar::ApplyData(const ItemState& state) {
  SetShown(state.active);
  hided = state.hided;
  spriteIndex = state.spriteIndex;
  // The restored number may differ from the one Awake looked up.
  Init();
}

void ItemAvatar::ChangeItemAvatar(int index) {
  Init(index);
  // A new number brings a hidden spot back into view; one that is not hidden changes its record
  // without an update event.
  if (hided) Uncover();
}

void ItemAvatar::Uncover() {
  SetShown(true);
  hided = false;
  Dispatch(EVENT_TYPE::UPDATE_ITEM_STATE);
}

void ItemAvatar::Hide() {
  SetShown(false);
  hided = true;
}

void ItemAvatar::Retire() {
  // Without this, a spot retired while a text covers it would be shown again by OnHideText, as
  // hidedByText is still set.
  listeners_.Off(EVENT_TYPE::HIDE_TEXT_BOX, onEvent::Bind<&ItemAvatar::OnHideText>(this));
  Hide();
}

// ---- texts ----

void ItemAvatar::OnShowText(EVENT_TYPE, Object*, const EventArg& param) {
  const TextBoxContent* content = param.As<TextBoxContent>();
  // A spot already out of view is not marked, so the end of the text will not reveal it.
  if (content == nullptr || content->character.empty() || !isShown()) return;
  SetShown(false);
  hidedByText = true;
}

void ItemAvatar::OnHideText(EVENT_TYPE, Object*, const EventArg&) {
  if (!hidedByText) return;
  SetShown(true);
  hidedByText = false;
}

// ---- the touch ----

void ItemAvatar::OnPointerClick(const PointerEventData&) {
  OnInteraction();
}

void ItemAvatar::LeaveHideCallback() {
  WeakRef<ItemAvatar> self(this);
  // The callback is a single slot shared by all spots, so a later one replaces it. It holds only a
  // weak reference, as the avatar can be destroyed before the callback runs.
  CutBuilder::HideCallback = MakeAction([self] {
    CutBuilder::HideCallback = nullptr;  // first: the avatar may be gone
    ItemAvatar* avatar = self.get();
    if (avatar == nullptr) return;
    // Unlike Hide, this leaves hided as it was, so a later ChangeItemAvatar does not uncover the
    // spot on account of this touch.
    avatar->SetShown(false);
    avatar->Dispatch(EVENT_TYPE::UPDATE_ITEM_STATE);
  });
}

void ItemAvatar::OnInteraction() {
  if (Pagination::locked || !takesTouches_) return;
  // Copied because listeners run during the dispatch below and can change spriteIndex; the
  // follow-up belongs to the number that was touched.
  const int32_t touched = spriteIndex;
  if (item == nullptr) {
    runtime().LogError(node().path() + ": item " + std::to_string(touched) +
                       " is not in the item table; the touch hands nothing over");
    return;
  }
  // The callback is left before the interaction is sent, so it is already in place when the
  // listeners run.
  if (hideOnTouched) {
    if (touched == kVanishesAtOnce) SetShown(false);
    LeaveHideCallback();
  }
  // Content records are read-only for the run; the bus carries them borrowed.
  Dispatch(EVENT_TYPE::ON_ITEM_INTERACTION, Borrow(const_cast<Item*>(item)));
  if (std::optional<int32_t> next = ItemAvatarRules::FollowUp(touched)) {
    // The pair is the old number, then the new one. The state update comes second, so that it
    // reports the spots after the change.
    Dispatch(EVENT_TYPE::CHANGE_ITEM_INDEX, std::vector<int32_t>{touched, *next});
    Dispatch(EVENT_TYPE::UPDATE_ITEM_STATE);
  }
}

// ---- the state decision ----

void ItemAvatar::UpdateItemAvatar() {
  if (hided) SetShown(false);
  const UserData& record = Record();
  const ItemRuleTable& table = ItemAvatarRules::ForChapter(record.chapterIndex);
  const ItemRule* rule = table.Find(spriteIndex);
  // A number without a rule normally ends here, with no event sent. A table with
  // finishesEveryNumber still goes on to the lookup and the update below.
  if (rule == nullptr && !table.finishesEveryNumber) return;
  if (rule != nullptr) {
    const ItemRuleState state{record.cutIndex, record.returnIndex, record.evidences,
                              GameManager::ChapterPoint::GetChapterFlag(2), *this};
    ItemAvatarRules::Apply(*rule, state, *this);
  }
  // Looks the record up again in case the rule changed the number, before the update is announced.
  Init();
  Dispatch(EVENT_TYPE::UPDATE_ITEM_STATE);
}

}  // namespace cutline
