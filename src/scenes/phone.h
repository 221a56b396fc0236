#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/event_arg.h"
#include "core/event_listeners.h"
#include "core/event_type.h"
#include "engine/behaviour.h"
#include "engine/routine.h"
#include "engine/weak_ref.h"

namespace cutline {

class Animator;
class Image;
class Prefab;
class Text;

// The smartphone the story holds up over the stage: an incoming call with
// accept and decline, a call in progress with its running timer (or a
// connecting or ended call), and a messenger conversation whose messages
// appear one per touch. Its buttons move the story on themselves.
class Phone : public Behaviour {
 public:
  static constexpr int kCallerJinho = 0;
  static constexpr int kCallerSoy = 1;
  // Cuts of chapter index 3 where the conversation opens, and what it does there.
  static constexpr int kTalkRingsCut = 111;
  static constexpr int kTalkResumesCut = 117;
  static constexpr int kTalkEndsCut = 120;
  // The message whose touch also moves the story on at cut 111, the one
  // followed by the picture, and the state after the last message.
  static constexpr int kStoryMovesPage = 10;
  static constexpr int kPicturePage = 12;
  static constexpr int kLastPage = 17;
  static constexpr int kScrollFromPage = 6;
  static constexpr float kScrollPerMessage = 110.0f;
  static constexpr float kPictureScroll = 250.0f;
  static constexpr double kBubbleSeconds = 0.2;
  static constexpr Vec2 kNameBesidePicture{-90.0f, 109.0f};
  static constexpr Vec2 kNameCentred{0.0f, 109.0f};

  // Bus handlers.
  void OnCall(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnCalling(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnGetOff(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnMakeCall(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnFail(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnHide(EVENT_TYPE eventType, Object* sender, const EventArg& param);
  void OnTalk(EVENT_TYPE eventType, Object* sender, const EventArg& param);

  // The layout's buttons and the ringing animation's sound cue.
  void OnReceiveButtonTouched();
  void OnNotReceiveButtonTouched();
  void OnCloseButtonTouched();
  void OnTalkTouched() { ShowTalkPanel(); }
  void ShowTalkPanel();
  // Shows the next message of the conversation (see the rules in the .cpp).
  void OnTalkNext(bool ending);
  void OnCallSound();

  // Shows caller `index` (0 Jinho, 1 Soy) in every name and picture.
  void SetScreenInfo(int index);
  // "mm:ss" of a call that has lasted `seconds`; hours are not shown.
  static std::string CallTimeText(int seconds);

  int TalkPage() const { return talkPage; }
  bool HoldsCallTimer() const { return static_cast<bool>(callTimer); }

  void Deserialize(LayoutReader& reader) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // Makes the phone visible with `screen` as the one of its three screens shown.
  void ShowScreen(const WeakRef<Node>& screen);
  void StopCallTimer();
  void SetCallTag(const char* key);
  void SetHangUpPicture(int index);
  void Trigger(const char* trigger);
  void CreateChatLog(int jsonIndex);
  void AddPicture();
  void Scroll(float units);
  void HidePhone(Object* sender);
  // The caller of the chapter's calls: Soy in chapter index 3, else Jinho.
  static int ChapterCaller();

  Routine CountUpCallingTime();

  WeakRef<Node> OnCallScreen;
  WeakRef<Node> OnCallingScreen;
  WeakRef<Node> OnTalkScreen;
  WeakRef<Node> OnTalkPanel;
  WeakRef<Animator> animator;
  WeakRef<Text> callTag;
  WeakRef<Image> btnGetOff;
  std::vector<std::string> btnSprites;
  std::vector<WeakRef<Text>> nameTextList;
  std::vector<WeakRef<Image>> profileImageList;
  std::vector<std::string> names{"UI_PHONE_NAME_JINHO", "UI_PHONE_NAME_SOY"};
  std::vector<std::string> sprites;
  std::vector<const Prefab*> chatLogTemplates;
  WeakRef<Node> talkParent;
  std::string drugImage;
  WeakRef<Text> dateText;
  // The next message of the conversation; the conversation lasts as long
  // as the game scene.
  int talkPage = 0;
  RoutineHandle callTimer;
  EventListeners listeners_;
};

}  // namespace cutline
