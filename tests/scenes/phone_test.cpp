// The phone: its three screens, the call timer, the conversation and its
// buttons, driven through the bus as the story drives them.
#include "scenes/phone.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "engine/animator.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/text.h"
#include "phone_world.h"
#include "scenario/cut_builder.h"
#include "scenes/chat_log.h"

namespace cutline::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using E = EVENT_TYPE;

// %SPRITES% is filled in by PhoneScreen, so a test can leave a caller without a picture. The order
// of the name and picture lists matters: the calling screen stands first, and the test of a
// missing picture depends on that. The ringing clip loops each second with its sound cue at 0.51.
constexpr const char* kPhone = R"({"name": "Phone", "components": [
    {"type": "Phone", "OnCallScreen": "Call", "OnCallingScreen": "Calling", "OnTalkScreen": "Talk",
     "OnTalkPanel": "Talk/Panel", "callTag": "Calling/Tag", "btnGetOff": "Calling/HangUp",
     "btnSprites": ["p/h0", "p/h1", "p/h2"], "nameTextList": ["Calling/Name", "Call/Name"],
     "profileImageList": ["Calling/Face", "Call/Face"], "sprites": %SPRITES%,
     "chatLogTemplates": ["Mine", "Other"], "talkParent": "Talk/Column", "drugImage": "p/drug",
     "dateText": "Talk/Date"},
    {"type": "Animator", "default": "Idle", "parameters": {"triggers": ["OnCall", "OnCalling"]},
     "states": [{"name": "Idle"},
                {"name": "Ringing", "clip": {"length": 1.0, "loop": true,
                   "events": [{"time": 0.51, "calls": [{"method": "OnCallSound"}]}]}},
                {"name": "Talking"}],
     "transitions": [{"from": "any", "to": "Ringing", "trigger": "OnCall"},
                     {"from": "any", "to": "Talking", "trigger": "OnCalling"}]}],
  "children": [
    {"name": "Call", "children": [
       {"name": "Name", "components": [{"type": "Text"}]},
       {"name": "Face", "components": [{"type": "Image"}]},
       {"name": "Accept", "components": [{"type": "Image"},
          {"type": "Button", "onClick": [{"node": "../..", "method": "OnReceiveButtonTouched"}]}]}]},
    {"name": "Calling", "children": [
       {"name": "Name", "components": [{"type": "Text"}]},
       {"name": "Face", "components": [{"type": "Image"}]},
       {"name": "Tag", "components": [{"type": "Text"}]},
       {"name": "HangUp", "components": [{"type": "Image", "picture": "p/h0"}]}]},
    {"name": "Talk", "children": [
       {"name": "Date", "components": [{"type": "Text"}]},
       {"name": "Column", "rect": {"size": [600, 0]}},
       {"name": "Panel"}]}]})";

// One template serves both speakers; %NAME% and %TYPE% are replaced before it is added as the
// prefab "Mine" or "Other", the names listed in the phone's chatLogTemplates.
constexpr const char* kBubble = R"({"name": "%NAME%", "components": [
    {"type": "ChatLog", "chatBoxType": "%TYPE%", "contentBox": "Box", "textBoxBody": "Box/Text"}],
  "children": [{"name": "Box", "components": [{"type": "Image"}],
                "children": [{"name": "Text", "components": [{"type": "Text"}]}]}]})";

// Replaces the first occurrence only, so a placeholder used twice needs two calls. The placeholder
// must be there: find() otherwise gives npos and replace() throws std::out_of_range.
std::string Replace(std::string text, std::string_view what, std::string_view with) {
  text.replace(text.find(what), what.size(), with);
  return text;
}

// Chapter 3 is the long one because the conversation tests play at cuts 111 to 120. Chapters 1 and
// 4 are not filled; the button test only sets the record to them.
StoryContent Chapters() {
  StoryContent story;
  story.Fill(0, 30);
  story.Fill(2, 30);
  story.Fill(3, 130);
  return story;
}

// A phone in a game session at a chapter and cut of the test's story.
struct PhoneScreen {
  // The bubble prefabs and the phone are added before Start(), and the record is moved after it.
  // Log and sounds are cleared last, so a test sees nothing of the set-up. By default there are 17
  // messages, numbered 0 to 16, which is the whole conversation.
  explicit PhoneScreen(int chapterIndex, int cutIndex = 0,
                       std::string_view sprites = R"(["p/c0", "p/c1"])", int messages = 17)
      : world(Chapters(), {{"talkDialogue", Numbered(messages, "message")}}) {
    world.AddPrefab("Mine", Replace(Replace(kBubble, "%NAME%", "Mine"), "%TYPE%", "MY"));
    world.AddPrefab("Other", Replace(Replace(kBubble, "%NAME%", "Other"), "%TYPE%", "OPP"));
    root = &world.Add(Replace(kPhone, "%SPRITES%", sprites));
    world.Start();
    phone = root->GetComponent<Phone>();
    MoveTo(chapterIndex, cutIndex);
    world.log.Clear();
    world.TakeEffects();
  }
  // Writes the record and sends no event, so the phone does not react until the next event or
  // button of the test.
  void MoveTo(int chapterIndex, int cutIndex) {
    world.record().chapterIndex = chapterIndex;
    world.record().cutIndex = cutIndex;
  }
  void Send(E id) { world.bus.dispatchEvent(id); }
  bool Active(std::string_view path) const { return root->Find(path)->activeSelf(); }
  std::string TextAt(std::string_view path) const {
    return root->Find(path)->GetComponent<Text>()->text();
  }
  std::string PictureAt(std::string_view path) const {
    return root->Find(path)->GetComponent<Image>()->picture();
  }
  // Which of the three screens show.
  std::vector<bool> Screens() const { return {Active("Call"), Active("Calling"), Active("Talk")}; }
  // Filters the log down to the events that move the story or put the phone away, in the order
  // sent, so a test can check the order as well as the events.
  std::vector<std::string> Moves() const {
    return world.log.Lines({E::SHOW_NEXT_CUT, E::JUMP_CUT, E::HIDE_PHONE});
  }
  Node& Column() const { return *root->Find("Talk/Column"); }
  // The column's vertical offset, which grows as the conversation scrolls up.
  float Scrolled() const { return Column().anchoredPosition().y; }

  // The world holds the session; the two pointers below refer to parts of it and own nothing.
  PhoneWorld world;
  Node* root = nullptr;
  Phone* phone = nullptr;
};

TEST(Phone, StartsHiddenAndListensUntilItIsDestroyed) {
  PhoneScreen screen(0);
  EXPECT_FALSE(screen.root->activeSelf());
  EXPECT_FALSE(screen.Active("Talk/Panel"));
  const E handled[] = {E::SHOW_PHONE_ON_CALL,   E::SHOW_PHONE_CALLING,   E::SHOW_PHONE_OFF_CALL,
                       E::SHOW_PHONE_MAKE_CALL, E::SHOW_PHONE_FAIL_CALL, E::HIDE_PHONE,
                       E::SHOW_PHONE_ON_TALK};
  // The event log listens to every id as well.
  for (E id : handled) EXPECT_EQ(screen.world.bus.ListenerCount(id), 2u) << EventTypeName(id);
  // Only the log may be left afterwards: a listener that stayed would be called on a phone that is
  // gone. The count is taken one frame later, and root and phone must not be used from here on.
  screen.world.runtime->Destroy(*screen.root);
  screen.world.Frames(1);
  for (E id : handled) EXPECT_EQ(screen.world.bus.ListenerCount(id), 1u) << EventTypeName(id);
}

TEST(Phone, TheFirstChaptersCallRingsIsAcceptedRunsAndEnds) {
  PhoneScreen screen(0, 7);
  int hidden = 0;
  // The callback belongs to CutBuilder and not to this session, so it unsets itself when run. The
  // counter shows that receiving the call ran it once.
  CutBuilder::HideCallback = MakeAction([&hidden] {
    CutBuilder::HideCallback = nullptr;
    ++hidden;
  });
  screen.Send(E::SHOW_PHONE_ON_CALL);
  EXPECT_TRUE(screen.root->activeSelf());
  EXPECT_THAT(screen.Screens(), ElementsAre(true, false, false));
  EXPECT_EQ(hidden, 1);  // the touched phone leaves the background
  // An ASSERT, because the next line takes the last log entry to be this event and checks that the
  // phone sent it.
  ASSERT_THAT(screen.world.log.Lines({E::HIDE_HINT}), ElementsAre("HIDE_HINT"));
  EXPECT_EQ(screen.world.log.entries().back().sender, screen.phone);
  EXPECT_EQ(screen.TextAt("Call/Name"), "Haram");
  EXPECT_EQ(screen.PictureAt("Call/Face"), "p/c0");
  EXPECT_EQ(screen.root->Find("Calling/Name")->localPosition(), Phone::kNameBesidePicture);

  // Ringing: the animation's cue plays the vibration.
  screen.world.Advance(0.6);
  EXPECT_EQ(screen.root->GetComponent<Animator>()->currentState(), "Ringing");
  EXPECT_THAT(screen.world.TakeEffects(), ElementsAre("interaction_phone_vib"));

  // Accepting only moves the story on, from cut 7 to 8. The calling screen comes with the event
  // sent next, not with the button.
  screen.root->Find("Call/Accept")->GetComponent<Button>()->Click();
  EXPECT_THAT(screen.Moves(), ElementsAre("SHOW_NEXT_CUT"));
  EXPECT_EQ(screen.world.record().cutIndex, 8);

  screen.Send(E::SHOW_PHONE_CALLING);
  EXPECT_THAT(screen.Screens(), ElementsAre(false, true, false));
  EXPECT_EQ(screen.TextAt("Calling/Tag"), "00:00");
  EXPECT_EQ(screen.PictureAt("Calling/HangUp"), "p/h1");
  screen.world.Advance(3.0);
  EXPECT_EQ(screen.TextAt("Calling/Tag"), "00:03");
  // Each line of the call shows the call again; the timer keeps counting.
  screen.Send(E::SHOW_PHONE_CALLING);
  screen.world.Advance(1.0);
  EXPECT_EQ(screen.TextAt("Calling/Tag"), "00:04");

  screen.Send(E::SHOW_PHONE_OFF_CALL);
  EXPECT_FALSE(screen.phone->HoldsCallTimer());
  EXPECT_EQ(screen.TextAt("Calling/Tag"), "Call ended");
  EXPECT_EQ(screen.PictureAt("Calling/HangUp"), "p/h2");
  // Time goes on after the timer is dropped; a timer still running would write over the closing
  // text.
  screen.world.Advance(2.0);
  EXPECT_EQ(screen.TextAt("Calling/Tag"), "Call ended");

  screen.world.log.Clear();
  screen.world.TakeEffects();
  // The phone is put away before the story moves on, so what the next cut shows is not hidden by a
  // late HIDE_PHONE.
  screen.phone->OnCloseButtonTouched();
  EXPECT_FALSE(screen.root->activeSelf());
  EXPECT_THAT(screen.Moves(), ElementsAre("HIDE_PHONE", "SHOW_NEXT_CUT"));
  EXPECT_EQ(screen.world.log.Lines({E::HIDE_PHONE}).size(), 1u);
  EXPECT_THAT(screen.world.TakeEffects(), ElementsAre("interaction_phone_lock"));
}

TEST(Phone, TheCallTimeShowsMinutesAndSecondsOnly) {
  // Hours are dropped: 754 seconds are 12 minutes and 34 seconds, but 3600 wraps round to 00:00
  // and 3661 reads 01:01.
  const std::pair<int, const char*> cases[] = {{0, "00:00"},    {9, "00:09"},   {59, "00:59"},
                                               {60, "01:00"},   {754, "12:34"}, {3599, "59:59"},
                                               {3600, "00:00"}, {3661, "01:01"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(Phone::CallTimeText(seconds), text);
}

TEST(Phone, AfterHidingDuringACallTheLastTimeStaysUntilACallHandlerDropsTheTimer) {
  PhoneScreen screen(0, 8);
  screen.Send(E::SHOW_PHONE_CALLING);
  screen.world.Advance(2.0);
  screen.Send(E::HIDE_PHONE);
  screen.world.Advance(3.0);
  // The phone still holds the timer of the hidden call, so showing the call neither starts a new
  // one nor moves the old one on. Two seconds later the text is still 00:02.
  screen.Send(E::SHOW_PHONE_CALLING);
  screen.world.Advance(2.0);
  EXPECT_EQ(screen.TextAt("Calling/Tag"), "00:02");
  EXPECT_TRUE(screen.phone->HoldsCallTimer());

  // A new call starts its timer from nothing.
  screen.Send(E::SHOW_PHONE_ON_CALL);
  screen.Send(E::SHOW_PHONE_CALLING);
  EXPECT_EQ(screen.TextAt("Calling/Tag"), "00:00");
  screen.world.Advance(1.0);
  EXPECT_EQ(screen.TextAt("Calling/Tag"), "00:01");
}

TEST(Phone, ConnectingAndFailedCallsShowTheirStateWithoutATimer) {
  PhoneScreen screen(3, 5);
  screen.Send(E::SHOW_PHONE_CALLING);  // Soy's call
  EXPECT_EQ(screen.TextAt("Calling/Name"), "Doyun");
  // The name changes although the record still stands at chapter 3, so an outgoing call does not
  // take its caller from the chapter.
  screen.Send(E::SHOW_PHONE_MAKE_CALL);  // always Jinho
  EXPECT_THAT(screen.Screens(), ElementsAre(false, true, false));
  EXPECT_EQ(screen.TextAt("Calling/Tag"), "Connecting...");
  EXPECT_EQ(screen.TextAt("Calling/Name"), "Haram");
  EXPECT_EQ(screen.PictureAt("Calling/HangUp"), "p/h1");
  // Waiting shows that no timer runs while connecting: one would have replaced the text with a
  // time.
  screen.world.Advance(2.0);
  EXPECT_EQ(screen.TextAt("Calling/Tag"), "Connecting...");
  screen.Send(E::SHOW_PHONE_FAIL_CALL);
  EXPECT_EQ(screen.TextAt("Calling/Tag"), "Disconnected");
  EXPECT_EQ(screen.PictureAt("Calling/HangUp"), "p/h2");
  EXPECT_FALSE(screen.phone->HoldsCallTimer());
}

TEST(Phone, ACallerWithoutAPictureIsNamedAloneInTheMiddle) {
  // One picture for two callers leaves caller 1 without one. That is a valid layout: the name
  // moves to the middle, and no error is reported.
  PhoneScreen screen(0, 0, R"(["p/c0"])");
  screen.phone->SetScreenInfo(1);
  EXPECT_EQ(screen.TextAt("Calling/Name"), "Doyun");
  EXPECT_EQ(screen.TextAt("Call/Name"), "Doyun");
  EXPECT_FALSE(screen.Active("Calling/Face"));
  EXPECT_TRUE(screen.Active("Call/Face"));  // the search stops at the first picture
  EXPECT_EQ(screen.root->Find("Calling/Name")->localPosition(), Phone::kNameCentred);
  EXPECT_THAT(screen.world.errors, IsEmpty());

  // Going back to a caller with a picture must undo both changes, showing the picture again and
  // moving the name back beside it.
  screen.phone->SetScreenInfo(0);
  EXPECT_TRUE(screen.Active("Calling/Face"));
  EXPECT_EQ(screen.PictureAt("Calling/Face"), "p/c0");
  EXPECT_EQ(screen.root->Find("Calling/Name")->localPosition(), Phone::kNameBesidePicture);
}

TEST(Phone, ACallOutsideTheTwoCallingChaptersKeepsThePreviousCaller) {
  PhoneScreen screen(3);
  screen.Send(E::SHOW_PHONE_ON_CALL);
  EXPECT_EQ(screen.TextAt("Call/Name"), "Doyun");
  // Chapter 2 chooses no caller, so the name and picture set by the call in chapter 3 stay on the
  // screen.
  screen.MoveTo(2, 0);
  screen.Send(E::SHOW_PHONE_ON_CALL);
  EXPECT_EQ(screen.TextAt("Call/Name"), "Doyun");
  EXPECT_EQ(screen.PictureAt("Call/Face"), "p/c1");
  // The log covers both calls. Neither sends HIDE_HINT, unlike the call in chapter 0.
  EXPECT_THAT(screen.world.log.Lines({E::HIDE_HINT}), IsEmpty());
}

TEST(Phone, TheButtonsFollowTheChapter) {
  struct Case {
    int chapter;
    void (Phone::*button)();
    std::vector<std::string> story;
    std::vector<std::string> sounds;
  };
  // Chapter 0 goes on to the next cut when the call is accepted or closed. Chapter 3 branches:
  // accepting jumps to cut 18, refusing jumps to 14 and then hides the phone. Closing hides the
  // phone in every chapter listed, but only chapter 0 adds the lock sound and the next cut. The
  // order inside a row is checked too.
  const Case cases[] = {
      {0, &Phone::OnReceiveButtonTouched, {"SHOW_NEXT_CUT"}, {}},
      {3, &Phone::OnReceiveButtonTouched, {"JUMP_CUT 18"}, {}},
      {2, &Phone::OnReceiveButtonTouched, {}, {}},
      {0, &Phone::OnNotReceiveButtonTouched, {}, {}},
      {3, &Phone::OnNotReceiveButtonTouched, {"JUMP_CUT 14", "HIDE_PHONE"}, {}},
      {4, &Phone::OnNotReceiveButtonTouched, {}, {}},
      {0,
       &Phone::OnCloseButtonTouched,
       {"HIDE_PHONE", "SHOW_NEXT_CUT"},
       {"interaction_phone_lock"}},
      {3, &Phone::OnCloseButtonTouched, {"HIDE_PHONE"}, {}},
      {1, &Phone::OnCloseButtonTouched, {"HIDE_PHONE"}, {}},
  };
  for (const Case& test : cases) {
    // A new session for each row, since a button may hide the phone or move the record, which
    // would change the next row's result.
    PhoneScreen screen(test.chapter, 5);
    screen.Send(E::SHOW_PHONE_ON_CALL);
    // Showing the call leaves entries of its own, such as HIDE_HINT in chapter 0; from here the
    // log holds only what the button does.
    screen.world.log.Clear();
    screen.world.TakeEffects();
    (screen.phone->*test.button)();
    SCOPED_TRACE("chapter " + std::to_string(test.chapter));
    EXPECT_EQ(screen.Moves(), test.story);
    EXPECT_EQ(screen.world.TakeEffects(), test.sounds);
    // The buttons send HIDE_PHONE without a sender, whereas HIDE_HINT names the phone as its
    // sender.
    for (const auto& entry : screen.world.log.entries()) {
      if (entry.id == E::HIDE_PHONE) {
        EXPECT_EQ(entry.sender, nullptr);
      }
    }
  }
}

TEST(Phone, TheConversationOfCut111PausesBeforeThePictureAndEndsAfterMessage16) {
  // At this cut opening the conversation vibrates and shows no message yet; the messages come one
  // a touch.
  PhoneScreen screen(3, Phone::kTalkRingsCut);
  screen.Send(E::SHOW_PHONE_ON_TALK);
  EXPECT_THAT(screen.world.log.Lines({E::HIDE_SOY_ROOM}), ElementsAre("HIDE_SOY_ROOM"));
  EXPECT_THAT(screen.Screens(), ElementsAre(false, false, true));
  EXPECT_EQ(screen.TextAt("Talk/Date"), "March 2");
  EXPECT_THAT(screen.world.TakeEffects(), ElementsAre("interaction_phone_vib"));
  EXPECT_EQ(screen.Column().childCount(), 0u);

  // Messages 0-9; from the sixth on the column scrolls by a bubble.
  const float expected[] = {0, 0, 0, 0, 0, 110, 220, 330, 440, 550};
  for (int i = 0; i < 10; ++i) {
    screen.phone->OnTalkNext(false);
    EXPECT_EQ(screen.Scrolled(), expected[i]) << "message " << i;
  }
  EXPECT_THAT(screen.Moves(), IsEmpty());
  // The touch that shows message 10 also moves the story on.
  screen.phone->OnTalkNext(false);
  EXPECT_THAT(screen.Moves(), ElementsAre("SHOW_NEXT_CUT"));
  EXPECT_EQ(screen.world.record().cutIndex, 112);
  screen.phone->OnTalkNext(false);
  // TalkPage() counts the messages shown, and so is also the number of the next one. Twelve
  // messages, 0 to 11, have scrolled seven times: 7 * 110 = 770.
  EXPECT_EQ(screen.phone->TalkPage(), 12);
  EXPECT_EQ(screen.Scrolled(), 770);
  EXPECT_EQ(screen.Column().childCount(), 12u);

  // Paused before message 12: every touch only puts the phone away.
  screen.world.log.Clear();
  // Each touch hides the phone, so it is shown again for every pass. Neither showing nor touching
  // may add a message here, or the talk would run past its pause.
  for (int i = 0; i < 2; ++i) {
    screen.Send(E::SHOW_PHONE_ON_TALK);
    screen.phone->OnTalkNext(false);
    EXPECT_FALSE(screen.root->activeSelf());
  }
  EXPECT_THAT(screen.Moves(), ElementsAre("HIDE_PHONE", "HIDE_PHONE"));
  EXPECT_EQ(screen.world.log.Lines({E::HIDE_PHONE}).size(), 2u);
  EXPECT_EQ(screen.phone->TalkPage(), 12);
  EXPECT_EQ(screen.Column().childCount(), 12u);

  // Cut 120 resumes with message 12 and the picture after it.
  screen.MoveTo(3, Phone::kTalkEndsCut);
  screen.Send(E::SHOW_PHONE_ON_TALK);
  // Showing the phone adds two children at once, message 12 and the picture: 12 + 2 = 14. The
  // picture scrolls by 250 and the message by 110, from 770 to 1130.
  EXPECT_EQ(screen.Column().childCount(), 14u);
  EXPECT_EQ(screen.Column().child(13)->GetComponent<Image>()->picture(), "p/drug");
  EXPECT_EQ(screen.Column().child(13)->size(), (Vec2{120, 80}));
  EXPECT_EQ(screen.Scrolled(), 770 + 250 + 110);
  // Four touches show messages 13 to 16. With message 12 that makes five bubbles since the pause:
  // 770 + 250 + 550 = 1570.
  for (int i = 13; i < 17; ++i) screen.phone->OnTalkNext(false);
  EXPECT_EQ(screen.phone->TalkPage(), 17);
  EXPECT_EQ(screen.Scrolled(), 770 + 250 + 5 * 110);
  // The picture takes place 13 in the column, so every later message stands one place after its
  // own number.
  EXPECT_EQ(screen.Column().child(17)->GetComponent<ChatLog>()->index, 16);

  // After the last message each touch puts the phone away and moves on.
  screen.world.log.Clear();
  // The second touch comes without showing the phone again and still sends both events, so the end
  // of the talk repeats with each call.
  screen.phone->OnTalkNext(false);
  screen.phone->OnTalkNext(false);
  EXPECT_THAT(screen.Moves(),
              ElementsAre("HIDE_PHONE", "SHOW_NEXT_CUT", "HIDE_PHONE", "SHOW_NEXT_CUT"));
  // 17 messages and one picture; the touches after the end add nothing.
  EXPECT_EQ(screen.Column().childCount(), 18u);
}

TEST(Phone, EachBubblePopsInWithItsSound) {
  PhoneScreen screen(3, Phone::kTalkResumesCut);
  // Unlike cut 111, this cut needs no touch for its first bubble, and the message sound plays
  // without the vibration.
  screen.Send(E::SHOW_PHONE_ON_TALK);  // cut 117 shows the next message at once
  ASSERT_EQ(screen.Column().childCount(), 1u);
  Node& bubble = *screen.Column().child(0);
  EXPECT_EQ(bubble.GetComponent<ChatLog>()->chatBoxType, ChatLog::CHAT_BOX_TYPE::OPP);
  // The bubble is in the column at once but has no size. It is past half its size after 0.1
  // seconds and must stand at exactly 1 after 0.25, with no remainder from the animation.
  EXPECT_EQ(bubble.localScale(), (Vec2{0, 0}));
  EXPECT_THAT(screen.world.TakeEffects(), ElementsAre("sfx_msg"));
  screen.world.Advance(0.1);
  EXPECT_GT(bubble.localScale().x, 0.5f);
  screen.world.Advance(0.15);
  EXPECT_EQ(bubble.localScale(), (Vec2{1, 1}));
}

TEST(Phone, TheTalkPanelOpensOnRequestAndStaysOverTheScreens) {
  PhoneScreen screen(3, 5);
  screen.Send(E::SHOW_PHONE_ON_TALK);
  screen.phone->OnTalkTouched();
  EXPECT_TRUE(screen.Active("Talk/Panel"));
  // Showing the talk again sets the screens anew but must leave the panel as the player opened it.
  screen.Send(E::SHOW_PHONE_ON_TALK);
  EXPECT_TRUE(screen.Active("Talk/Panel"));
}

TEST(Phone, AMessageMissingFromTheContentIsReportedAndNotCounted) {
  // Only messages 0 and 1 exist. The third touch asks for message 2, which adds no bubble and one
  // error, and the count stays at 2, so the missing message is not passed over.
  PhoneScreen screen(3, 5, R"(["p/c0", "p/c1"])", 2);
  for (int i = 0; i < 3; ++i) screen.phone->OnTalkNext(false);
  EXPECT_EQ(screen.phone->TalkPage(), 2);
  EXPECT_EQ(screen.Column().childCount(), 2u);
  ASSERT_EQ(screen.world.errors.size(), 1u);
  EXPECT_THAT(screen.world.errors[0], ::testing::HasSubstr("no message 2"));
}

}  // namespace
}  // namespace cutline::testing
