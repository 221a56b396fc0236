/*
 * Shows one of three phone screens in answer to story events, and moves the story on from its
 * buttons and its conversation. A handler picks the screen with ShowScreen and fills in names,
 * captions and pictures inside guarded steps. The chapter decides who is calling and what the
 * buttons do; the cut decides how the conversation continues. Two pieces of state outlive a
 * handler: callTimer, the running call counter, and talkPage, the next message, which is kept
 * while the phone is hidden.
 */
#include "scenes/phone.h"

#include <cstdio>
#include <stdexcept>

#include "core/game_manager.h"
#include "engine/animator.h"
#include "engine/guarded_step.h"
#include "engine/image.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "engine/tween_manager.h"
#include "hud/ui_sound.h"
#include "scenario/cut_builder.h"
#include "scenario/pagination.h"
#include "scenes/chat_log.h"

namespace cutline {

namespace {

constexpr int kChapterOfTheCall = 0;
constexpr int kChapterOfSoy = 3;
// Positions in btnSprites, so the order of the layout's picture list matters.
constexpr int kHangUpActive = 1;
constexpr int kHangUpEnded = 2;
// Where the story jumps in the Soy chapter when the call is answered or declined.
constexpr int kReceiveJump = 18;
constexpr int kDeclineJump = 14;

int ChapterIndex() {
  return GameManager::getInstance().ChapterIndex();
}

int CutIndex() {
  return GameManager::getInstance().GetCurrentCutIndex();
}

// By value: an action may drop the last other reference to itself (the
// touched item's hide callback does).
void Run(Action action) {
  // An empty action is skipped, so callers can pass a story hook without testing it.
  if (action) (*action)();
}

}  // namespace

void Phone::Deserialize(LayoutReader& reader) {
  reader.Read("OnCallScreen", OnCallScreen);
  reader.Read("OnCallingScreen", OnCallingScreen);
  reader.Read("OnTalkScreen", OnTalkScreen);
  reader.Read("OnTalkPanel", OnTalkPanel);
  reader.Read("animator", animator);
  reader.Read("callTag", callTag);
  reader.Read("btnGetOff", btnGetOff);
  reader.Pictures("btnSprites", btnSprites);
  reader.Read("nameTextList", nameTextList);
  reader.Read("profileImageList", profileImageList);
  reader.Read("names", names);
  // Shares its index with `names`: one caller number picks both the name and the picture.
  reader.Pictures("sprites", sprites);
  reader.Read("chatLogTemplates", chatLogTemplates);
  reader.Read("talkParent", talkParent);
  reader.Picture("drugImage", drugImage);
  reader.Read("dateText", dateText);
}

void Phone::Awake() {
  // Falls back to the animator on this node; if there is none either, Trigger does nothing.
  if (!animator) animator = GetComponent<Animator>();
  listeners_.On(EVENT_TYPE::SHOW_PHONE_ON_CALL, onEvent::Bind<&Phone::OnCall>(this));
  listeners_.On(EVENT_TYPE::SHOW_PHONE_CALLING, onEvent::Bind<&Phone::OnCalling>(this));
  listeners_.On(EVENT_TYPE::SHOW_PHONE_OFF_CALL, onEvent::Bind<&Phone::OnGetOff>(this));
  listeners_.On(EVENT_TYPE::SHOW_PHONE_MAKE_CALL, onEvent::Bind<&Phone::OnMakeCall>(this));
  listeners_.On(EVENT_TYPE::SHOW_PHONE_FAIL_CALL, onEvent::Bind<&Phone::OnFail>(this));
  listeners_.On(EVENT_TYPE::HIDE_PHONE, onEvent::Bind<&Phone::OnHide>(this));
  listeners_.On(EVENT_TYPE::SHOW_PHONE_ON_TALK, onEvent::Bind<&Phone::OnTalk>(this));
}

void Phone::Start() {
  if (OnTalkPanel) OnTalkPanel->SetActive(false);
  node().SetActive(false);
}

void Phone::OnDestroy() {
  listeners_.OffAll();
}

// ---- the screens ----

void Phone::ShowScreen(const WeakRef<Node>& screen) {
  // Must come before the call counter starts, because the counter's loop runs only while this node
  // is active.
  node().SetActive(true);
  for (const WeakRef<Node>* each : {&OnCallScreen, &OnCallingScreen, &OnTalkScreen}) {
    // One pass switches the chosen screen on and the others off; a screen missing from the layout
    // is passed over.
    if (*each) (*each)->SetActive(*each == screen);
  }
}

void Phone::StopCallTimer() {
  StopAllCoroutines();
  // OnCalling starts a counter only when this handle is empty, so clearing it lets the next call
  // count from 00:00.
  callTimer = {};
}

void Phone::SetCallTag(const char* key) {
  if (callTag) callTag->SetText(GameManager::getInstance().GetTextByKey(key));
}

void Phone::SetHangUpPicture(int index) {
  if (!btnGetOff) return;
  // An index outside the list is logged and the button keeps the picture it had.
  if (index < 0 || static_cast<size_t>(index) >= btnSprites.size()) {
    runtime().LogError(node().path() + ": no hang-up picture " + std::to_string(index));
    return;
  }
  btnGetOff->SetPicture(btnSprites[static_cast<size_t>(index)]);
}

void Phone::Trigger(const char* trigger) {
  if (animator) animator->SetTrigger(trigger);
}

int Phone::ChapterCaller() {
  // Every chapter other than Soy's gets Jinho.
  return ChapterIndex() == kChapterOfSoy ? kCallerSoy : kCallerJinho;
}

void Phone::SetScreenInfo(int index) {
  // A caller without a name is logged but does not end the method: the old name stays and the
  // picture is still worked out below.
  if (index < 0 || static_cast<size_t>(index) >= names.size()) {
    runtime().LogError(node().path() + ": no caller " + std::to_string(index) + " to name");
  } else {
    const std::string name = GameManager::getInstance().GetTextByKey(names[index]);
    for (const WeakRef<Text>& text : nameTextList) {
      if (text) text->SetText(name);
    }
  }
  Text* firstName = nameTextList.empty() ? nullptr : nameTextList.front().get();
  // All the name texts receive the name, but only the first one is moved to make room for the
  // picture.
  auto placeName = [&](Vec2 position) {
    if (firstName) firstName->node().SetLocalPosition(position);
  };
  for (const WeakRef<Image>& image : profileImageList) {
    if (!image) continue;
    // Checked apart from the names: with two names and one picture, caller 1 is named but has no
    // picture.
    if (index < 0 || static_cast<size_t>(index) >= sprites.size()) {
      // A caller without a picture: the name alone, centred.
      placeName(kNameCentred);
      image->node().SetActive(false);
      return;
    }
    // Shown again after a caller without a picture hid it.
    image->node().SetActive(true);
    image->SetPicture(sprites[static_cast<size_t>(index)]);
    placeName(kNameBesidePicture);
  }
}

// ---- the handlers ----

void Phone::OnCall(EVENT_TYPE, Object*, const EventArg&) {
  StopCallTimer();
  ShowScreen(OnCallScreen);
  Trigger("OnCall");
  GuardedStep(*this, "OnCall", [&] {
    const int chapter = ChapterIndex();
    if (chapter == kChapterOfTheCall) {
      EventManager::getInstance().dispatchEvent(EVENT_TYPE::HIDE_HINT, this);
      SetScreenInfo(kCallerJinho);
      // The touched phone leaves the background once it rings.
      Run(CutBuilder::HideCallback);
    } else if (chapter == kChapterOfSoy) {
      SetScreenInfo(kCallerSoy);
    }
  });
}

void Phone::OnCalling(EVENT_TYPE, Object*, const EventArg&) {
  ShowScreen(OnCallingScreen);
  Trigger("OnCalling");
  // A repeated event leaves the running count alone; a second counter would write to the same
  // caption.
  if (!callTimer) callTimer = StartCoroutine(CountUpCallingTime());
  SetHangUpPicture(kHangUpActive);
  GuardedStep(*this, "OnCalling", [&] { SetScreenInfo(ChapterCaller()); });
}

void Phone::OnGetOff(EVENT_TYPE, Object*, const EventArg&) {
  // Comes first, or the counter's next second would overwrite the end-of-call caption set below.
  StopCallTimer();
  ShowScreen(OnCallingScreen);
  GuardedStep(*this, "OnGetOff", [&] {
    SetCallTag("UI_PHONE_CALL_END");
    SetHangUpPicture(kHangUpEnded);
    SetScreenInfo(ChapterCaller());
  });
}

void Phone::OnMakeCall(EVENT_TYPE, Object*, const EventArg&) {
  StopCallTimer();
  // Names Jinho whatever the chapter, unlike OnCalling, which asks ChapterCaller.
  GuardedStep(*this, "OnMakeCall", [&] { SetScreenInfo(kCallerJinho); });
  ShowScreen(OnCallingScreen);
  Trigger("OnCalling");
  GuardedStep(*this, "OnMakeCall", [&] {
    // This caption stays until another handler changes it, for instance when OnCalling starts the
    // counter.
    SetCallTag("UI_PHONE_CONNECTING");
    SetHangUpPicture(kHangUpActive);
  });
}

void Phone::OnFail(EVENT_TYPE, Object*, const EventArg&) {
  StopCallTimer();
  ShowScreen(OnCallingScreen);
  // The caller is not set again, so the name and picture from the screen before remain.
  GuardedStep(*this, "OnFail", [&] {
    SetCallTag("UI_PHONE_CONNECT_END");
    SetHangUpPicture(kHangUpEnded);
  });
}

void Phone::OnHide(EVENT_TYPE, Object*, const EventArg&) {
  // talkPage is left alone, so the conversation can go on where it stopped. A running call counter
  // ends when it next checks the node and finds it inactive.
  node().SetActive(false);
}

void Phone::OnTalk(EVENT_TYPE, Object*, const EventArg&) {
  EventManager::getInstance().dispatchEvent(EVENT_TYPE::HIDE_SOY_ROOM, this);
  ShowScreen(OnTalkScreen);
  GuardedStep(*this, "OnTalk", [&] {
    if (dateText) {
      dateText->SetText(GameManager::getInstance().GetTextByKey("UI_PHONE_MESSAGE_DATE"));
    }
    // At other cuts the screen appears with the messages it already has, and the next one waits
    // for a touch.
    switch (CutIndex()) {
      case kTalkRingsCut:
        PlayUiSound("interaction_phone_vib");
        break;
      case kTalkResumesCut:
        // Shows the next message at once, unless the conversation is at its pause, where this call
        // would hide the phone again.
        OnTalkNext(false);
        break;
      case kTalkEndsCut:
        OnTalkNext(true);
        break;
      default:
        break;
    }
  });
}

Routine Phone::CountUpCallingTime() {
  int seconds = 0;
  while (node().activeSelf()) {
    if (callTag) callTag->SetText(CallTimeText(seconds));
    co_await Wait(1.0);
    ++seconds;
  }
}

std::string Phone::CallTimeText(int seconds) {
  char text[16];
  // 75 seconds gives 01:15. Minutes wrap at 60, so 3600 seconds gives 00:00 again and the text
  // stays five characters long.
  std::snprintf(text, sizeof text, "%02d:%02d", (seconds / 60) % 60, seconds % 60);
  return text;
}

// ---- the conversation ----

// Messages come one per call. At cut 111 the touch that shows message 10
// also moves the story on; the conversation then pauses before message 12
// (every touch only puts the phone away) until the story resumes it with
// `ending`, which shows message 12 with the picture after it; after
// message 16 a touch puts the phone away and moves the story on.
void Phone::OnTalkNext(bool ending) {
  GuardedStep(*this, "OnTalkNext", [&] {
    // Jumps to the picture message from wherever the player stopped, so messages not yet read are
    // passed over.
    if (ending) talkPage = kPicturePage;
    // talkPage still names the message about to be shown, as it is raised only at the end. The
    // story moves first, and the message follows in the same call.
    if (CutIndex() == kTalkRingsCut && talkPage == kStoryMovesPage) Run(Pagination::Next);
    // Returns with talkPage unchanged, so each further touch lands here again until `ending` is
    // passed.
    if (talkPage == kPicturePage && !ending) {
      HidePhone(this);
      return;
    }
    // The page is not raised here either, so it cannot run past the end of the conversation.
    if (talkPage == kLastPage) {
      HidePhone(this);
      Run(Pagination::Next);
      return;
    }
    // If this throws, the lines below are not reached and talkPage stays, so the next call tries
    // the same message again.
    CreateChatLog(talkPage);
    if (talkPage == kPicturePage) {
      AddPicture();
      Scroll(kPictureScroll);
    }
    ++talkPage;
    // Tests the page after it was raised, so the message just shown is talkPage - 1. The picture's
    // own scroll comes on top of this one.
    if (talkPage >= kScrollFromPage) Scroll(kScrollPerMessage);
  });
}

void Phone::CreateChatLog(int jsonIndex) {
  const TabletContent* entry =
      GameManager::getInstance().GetTableHandler().GetInteractionContentTable().GetTalkDialogue(
          jsonIndex);
  if (entry == nullptr) {
    throw std::out_of_range("the conversation has no message " + std::to_string(jsonIndex));
  }
  // AddPicture and Scroll use talkParent without a test of their own; they rely on this check
  // having passed earlier in the same call.
  if (!talkParent) throw std::runtime_error("no column for the messages");
  ChatLog& bubble = ChatLog::Create(runtime(), chatLogTemplates, *entry, *talkParent, false, 0.0f);
  // OutBack grows the bubble slightly past full size before it settles.
  runtime().tweens().Scale(bubble.node(), {1.0f, 1.0f}, kBubbleSeconds).SetEase(Ease::OutBack);
  PlayUiSound("sfx_msg");
}

void Phone::AddPicture() {
  // Created after the message's bubble under the same parent, so it follows that message in the
  // column.
  Node& holder = runtime().CreateNode("Picture", talkParent.get());
  Image& picture = holder.AddComponent<Image>();
  // Touches go through it to whatever shows the next message.
  picture.SetRaycastTarget(false);
  picture.SetPicture(drugImage);
  picture.SetNativeSize();
  holder.SetLocalScale({1.0f, 1.0f});
}

void Phone::Scroll(float units) {
  Vec2 position = talkParent->anchoredPosition();
  // Moves the whole column by an amount relative to where it is now, so successive scrolls add up.
  position.y += units;
  talkParent->SetAnchoredPosition(position);
}

void Phone::HidePhone(Object* sender) {
  // Goes through the event and not the node, so other HIDE_PHONE listeners hear it too; the phone
  // itself is hidden by its own OnHide.
  EventManager::getInstance().dispatchEvent(EVENT_TYPE::HIDE_PHONE, sender);
}

// ---- the buttons ----

void Phone::OnReceiveButtonTouched() {
  const int chapter = ChapterIndex();
  // The first chapter simply goes on to the next cut, Soy's chapter branches by a jump, and in
  // other chapters the button does nothing.
  if (chapter == kChapterOfTheCall) {
    Run(Pagination::Next);
  } else if (chapter == kChapterOfSoy) {
    Run(Pagination::Jump(kReceiveJump));
  }
}

void Phone::OnNotReceiveButtonTouched() {
  // Outside Soy's chapter a call cannot be declined: the touch is ignored and the phone stays up.
  if (ChapterIndex() != kChapterOfSoy) return;
  Run(Pagination::Jump(kDeclineJump));
  HidePhone(nullptr);
}

void Phone::OnCloseButtonTouched() {
  HidePhone(nullptr);
  // The phone closes in every chapter, but only here does closing it also move the story on and
  // play the lock sound.
  if (ChapterIndex() == kChapterOfTheCall) {
    Run(Pagination::Next);
    PlayUiSound("interaction_phone_lock");
  }
}

void Phone::ShowTalkPanel() {
  if (OnTalkPanel) OnTalkPanel->SetActive(true);
}

void Phone::OnCallSound() {
  PlayUiSound("interaction_phone_vib");
}

}  // namespace cutline
