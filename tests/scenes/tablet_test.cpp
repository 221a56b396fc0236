// The tablet: its keypad, home screen, apps with their inner views and the
// items it hands to the story.
#include "scenes/tablet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/language.h"
#include "engine/animator.h"
#include "engine/image.h"
#include "engine/text.h"
#include "engine/vertical_layout_group.h"
#include "phone_world.h"
#include "scenes/chat_log.h"
#include "scenes/tablet_app.h"
#include "scenes/tablet_content_figure.h"

namespace cutline::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using E = EVENT_TYPE;
using S = Tablet::STATE;

// A list row whose figure finds its texts by the child names "Head" and "Body". `extra` is pasted
// into the component object right after "body", so it has to start with a comma, as the settings
// for the album's "Photo" row do.
std::string Row(const std::string& name, const std::string& extra = "") {
  return R"({"name": ")" + name +
         R"(", "components": [{"type": "TabletContentFigure", "head": "Head",
      "body": "Body")" +
         extra + R"(}], "children": [
      {"name": "Head", "components": [{"type": "Text"}]},
      {"name": "Body", "components": [{"type": "Text"}]},
      {"name": "Picture", "components": [{"type": "Image"}]}]})";
}

// Each icon gets the same ten sprites, named by their position in the list. The picture an icon
// ends up with therefore tells which entry it chose: App3 shows "i/3", but App5 can show "i/9".
std::string App(int i) {
  return R"({"name": "App)" + std::to_string(i) + R"(", "components": [{"type": "Image"},
      {"type": "TabletApp", "icon": ".", "iconSpriteList": ["i/0", "i/1", "i/2", "i/3", "i/4",
       "i/5", "i/6", "i/7", "i/8", "i/9"]}]})";
}

// The component settings name nodes by their path in this same tree, so a node renamed or moved
// here needs its path changed too. "screens" lists the lock and home screens first and then the
// seven app screens in app order. App 2 is therefore "Memo", app 3 "Internet", app 5 "Talk" and
// app 6 "Album", the numbers the tests pass to Open().
std::string TabletLayout() {
  std::string apps;
  // The comma goes before each entry but the first, since JSON allows none after the last.
  for (int i = 0; i < 7; ++i) apps += (i ? "," : "") + App(i);
  std::string roomList;
  for (int i = 0; i < 6; ++i) roomList += (i ? "," : "") + Row("Room" + std::to_string(i));
  // "Wrong" lasts 0.5 seconds and then falls back to "Idle", so a test has to look at the dots'
  // animator soon after a failed check. "Holder" starts without children; the chat rooms the tests
  // count there are made from the "Room" prefab.
  return R"({"name": "Tablet", "components": [
    {"type": "Tablet", "passwordSprites": ["dot/empty", "dot/full"], "passwordImages": "Lock/Dots",
     "chatLogTemplates": ["Mine", "Other", "Date"], "chatRooms": "Talk/Rooms",
     "chatRoomTemplate": "Room", "photoPrev": "Album/Preview", "after": "album/after",
     "after_s": "album/after_s",
     "screens": ["Lock", "Home", "Calendar", "CallLog", "Memo", "Internet", "Todo", "Talk", "Album"],
     "memoBody": "Memo/Text", "memoImage": "Memo/Picture", "searchMain": "Internet/Main",
     "searchDetail": "Internet/Detail", "searchResult": "Internet/Result",
     "photoDetail": "Album/Photo", "photoScreenAnimator": "Album", "newMessageAlert": "Alert"}],
  "children": [
    {"name": "Lock", "children": [{"name": "Dots", "components": [
       {"type": "Animator", "parameters": {"triggers": ["OnWrong"]}, "states": [{"name": "Idle"},
        {"name": "Wrong", "clip": {"length": 0.5}}],
        "transitions": [{"from": "Idle", "to": "Wrong", "trigger": "OnWrong"},
                        {"from": "Wrong", "to": "Idle", "exitTime": true}]}],
     "children": [{"name": "D0", "components": [{"type": "Image"}]},
                  {"name": "D1", "components": [{"type": "Image"}]},
                  {"name": "D2", "components": [{"type": "Image"}]},
                  {"name": "D3", "components": [{"type": "Image"}]}]}]},
    {"name": "Home", "children": [)" +
         apps + R"(]},
    {"name": "Calendar"},
    {"name": "CallLog", "children": [)" +
         Row("Call0") + "," + Row("Call1") + R"(]},
    {"name": "Memo", "children": [)" +
         Row("Memo0") + "," + Row("Memo1") + R"(,
       {"name": "Picture", "active": false, "components": [{"type": "Image"}]},
       {"name": "Text", "components": [{"type": "Text"}]}]},
    {"name": "Internet", "children": [{"name": "Main"}, {"name": "Detail", "active": false},
                                      {"name": "Result", "active": false}]},
    {"name": "Todo", "children": [)" +
         Row("Todo0") + R"(]},
    {"name": "Talk", "children": [{"name": "List", "children": [)" +
         roomList + R"(]},
       {"name": "Rooms", "children": [{"name": "Holder"}]}]},
    {"name": "Album", "components": [{"type": "Animator", "parameters": {"integers": {"view": 0}},
        "states": [{"name": "Grid"}]}],
     "children": [{"name": "Preview", "components": [{"type": "Image", "picture": "album/before_s"}]},)" +
         Row("Photo",
             R"(, "figureType": "IMAGE", "image": "Picture", "spriteList": ["album/0", "album/1", "album/2"])") +
         R"(]},
    {"name": "Alert"}]})";
}

// A chat bubble with two placeholders, which Bubble() fills in. The box and text paths start at
// the bubble itself, so the three kinds can share one layout.
constexpr const char* kBubble = R"({"name": "%NAME%", "components": [
    {"type": "ChatLog", "chatBoxType": "%TYPE%", "contentBox": "Box", "textBoxBody": "Box/Text"}],
  "children": [{"name": "Box", "components": [{"type": "Image"}],
                "children": [{"name": "Text", "components": [{"type": "Text"}]}]}]})";

std::string Bubble(const char* name, const char* type) {
  // Works on a copy, as the template serves three prefabs. Both placeholders are 6 characters
  // long, which is the count passed to replace(). If one were missing from the template, find()
  // would give npos and replace() would throw.
  std::string text(kBubble);
  text.replace(text.find("%NAME%"), 6, name);
  text.replace(text.find("%TYPE%"), 6, type);
  return text;
}

InteractionSpec Contents() {
  std::vector<ContentSpec> chat = Numbered(36, "chat");
  // Dates open the rooms that start at 0, 7, 14, 22 and 30. The room holding only entry 21 has no
  // date line, so the room borders cannot be read off the dates alone.
  for (int date : {0, 7, 14, 22, 30}) chat[static_cast<size_t>(date)].value = -2;
  for (int mine : {2, 4, 9, 16, 25, 33}) chat[static_cast<size_t>(mine)].value = -1;
  std::vector<ContentSpec> memos = Numbered(2, "memo");
  // Only the first memo gets a body here. The second is the case in which the picture is shown
  // instead.
  memos[0].body = "8 a.m. and 8 p.m.";
  std::vector<ContentSpec> photos = Numbered(3, "photo");
  // Values 0 to 2 match the positions in the photo row's "spriteList".
  for (int i = 0; i < 3; ++i) photos[static_cast<size_t>(i)].value = i;
  return {{"callLog", Numbered(2, "call")},
          {"memoList", memos},
          {"todoList", Numbered(1, "todo", 1)},
          {"chatRoomList", Numbered(6, "room")},
          {"chatLog", chat},
          {"photoList", photos}};
}

StoryContent Story() {
  StoryContent story;
  // The items the tablet can hand over in these tests. 999 is left out on purpose of the lookup:
  // the test of unknown items relies on it not being here.
  for (int index : {69, 70, 72, 73, 74, 75, 76, 77, 83, 84, 85, 104, 105, 106, 107}) {
    story.items.push_back({.index = index});
  }
  return story;
}

// A started world with the tablet on show. `root` and `tablet` point into the tree that `world`
// holds, so they are good only as long as this object lives. The bubble and room prefabs are added
// before the tree, which refers to them by name, and before Start().
struct TabletScreen {
  explicit TabletScreen(int chapterIndex = 1) : world(Story(), Contents()) {
    world.AddPrefab("Mine", Bubble("Mine", "MY"));
    world.AddPrefab("Other", Bubble("Other", "OPP"));
    world.AddPrefab("Date", Bubble("Date", "DATE"));
    world.AddPrefab("Room", R"({"name": "Room", "components": [
        {"type": "VerticalLayoutGroup", "spacing": 10}]})");
    root = &world.Add(TabletLayout());
    world.Start();
    tablet = root->GetComponent<Tablet>();
    // Written before Show(), so that the root is activated with the wanted chapter already in the
    // record.
    world.record().chapterIndex = chapterIndex;
    Show();
    // Events and sounds from the setup are dropped here. Tests can then count exactly what they
    // cause, such as four effects for four keys.
    world.log.Clear();
    world.TakeEffects();
  }
  // As the interaction host does.
  void Show() { root->SetActive(true); }
  // Each character is turned into its number by subtracting '0', so `digits` may hold only '0' to
  // '9'.
  void Type(std::string_view digits) {
    for (char digit : digits) tablet->OnPasswordInput(digit - '0');
  }
  // The last digit only starts the check. It is still pending after 0.25 seconds and done after
  // 0.35, so the time has to pass before the home screen is up.
  void Unlock() {
    Type(Tablet::kUnlockCode);
    world.Advance(0.35);
  }
  // Sends the event that a touched icon sends, without needing the home screen. A test can thus go
  // from one app straight to another.
  void Open(int app) { world.bus.dispatchEvent(E::ON_APP_LAUNCHED, nullptr, app); }
  // Tells the node's own flag, not whether it can be seen: a row may be active inside a hidden
  // screen. The path has to exist, as the result of Find() is used unchecked.
  bool Active(std::string_view path) const { return root->Find(path)->activeSelf(); }
  std::string PictureAt(std::string_view path) const {
    return root->Find(path)->GetComponent<Image>()->picture();
  }
  std::vector<std::string> Dots() const {
    std::vector<std::string> dots;
    for (const auto& dot : root->Find("Lock/Dots")->children()) {
      dots.push_back(dot->GetComponent<Image>()->picture());
    }
    return dots;
  }
  // Only the item events, in the order they were sent since the log was last cleared.
  std::vector<std::string> Items() const { return world.log.Lines({E::ON_ITEM_INTERACTION}); }
  Node& Holder() const { return *root->Find("Talk/Rooms/Holder"); }

  PhoneWorld world;
  Node* root = nullptr;
  Tablet* tablet = nullptr;
};

TEST(Tablet, StartsHiddenOnItsKeypadWithItsListsAndRoomsBuilt) {
  TabletScreen screen;
  screen.root->SetActive(false);
  screen.world.Frames(1);
  EXPECT_EQ(screen.tablet->State(), S::LOCK);
  EXPECT_FALSE(screen.Active("Talk/Rooms"));
  EXPECT_EQ(screen.root->Find("CallLog/Call1/Head")->GetComponent<Text>()->text(), "call 1");
  EXPECT_EQ(screen.root->Find("Memo/Memo0/Body")->GetComponent<Text>()->text(),
            "8 a.m. and 8 p.m.");
  EXPECT_EQ(screen.root->Find("Talk/List/Room5/Head")->GetComponent<Text>()->text(), "room 5");

  // Rooms hold entries 0-6, 7-13, 14-20, 21, 22-29 and 30-35; a date line
  // (-2) takes the third template, an own message (-1) the first.
  ASSERT_EQ(screen.Holder().childCount(), 6u);
  // The sizes add up to the 36 entries of the chat log, so no entry is lost or shown twice: 7 + 7
  // + 7 + 1 + 8 + 6.
  std::vector<size_t> sizes;
  for (const auto& room : screen.Holder().children()) sizes.push_back(room->childCount());
  EXPECT_THAT(sizes, ElementsAre(7, 7, 7, 1, 8, 6));
  const Node& room0 = *screen.Holder().child(0);
  EXPECT_EQ(room0.child(0)->name(), "Date");
  EXPECT_EQ(room0.child(1)->name(), "Other");
  EXPECT_EQ(room0.child(2)->name(), "Mine");
  EXPECT_EQ(room0.child(2)->localScale(), (Vec2{1, 1}));
  // A bubble keeps its position in the whole chat log, not in its room: the first bubble of the
  // fourth room has index 21, not 0.
  EXPECT_EQ(screen.Holder().child(3)->child(0)->GetComponent<ChatLog>()->index, 21);
  EXPECT_THAT(screen.world.TakeEffects(), IsEmpty());  // rooms are built silently
  EXPECT_THAT(screen.world.errors, IsEmpty());
}

TEST(Tablet, TheAppIconsFillAGridOfThreeColumns) {
  TabletScreen screen;
  // With column = app % 3 and row = app / 3, the pivot is (1 - column / 2, row / 2) and the
  // position (71 - 71 * column, 71 * row - 71). App 5 is in column 2 and row 1, which gives (0,
  // 0.5) and (-71, 0).
  const std::tuple<int, Vec2, Vec2, std::string> cases[] = {
      {0, {1, 0}, {71, -71}, "i/0"},   {1, {0.5f, 0}, {0, -71}, "i/1"},
      {2, {0, 0}, {-71, -71}, "i/2"},  {3, {1, 0.5f}, {71, 0}, "i/3"},
      {5, {0, 0.5f}, {-71, 0}, "i/9"},  // the messenger in English
      {6, {1, 1}, {71, 71}, "i/6"},
  };
  for (const auto& [app, pivot, position, picture] : cases) {
    const Node& icon = *screen.root->Find("Home/App" + std::to_string(app));
    EXPECT_EQ(icon.rectTransform().pivot, pivot) << app;
    EXPECT_EQ(icon.anchoredPosition(), position) << app;
    EXPECT_EQ(icon.GetComponent<Image>()->picture(), picture) << app;
    EXPECT_EQ(icon.GetComponent<TabletApp>()->Index(), app);
  }
  // The messenger's icon depends on the language, while the other icons checked above use their
  // own index. "jp" and "tw" share one picture.
  const std::pair<const char*, int> languages[] = {
      {"kr", 5}, {"jp", 7}, {"tw", 7}, {"cn", 8}, {"us", 9}};
  for (const auto& [code, icon] : languages) EXPECT_EQ(TabletApp::MessengerIcon(code), icon);

  screen.root->Find("Home/App4")->GetComponent<TabletApp>()->OnTouched();
  EXPECT_THAT(screen.world.log.Lines({E::ON_APP_LAUNCHED}), ElementsAre("ON_APP_LAUNCHED 4"));
}

TEST(Tablet, FourWrongDigitsShakeTheDotsAndEmptyThem) {
  TabletScreen screen;
  screen.Type("123");
  EXPECT_THAT(screen.Dots(), ElementsAre("dot/full", "dot/full", "dot/full", "dot/empty"));
  screen.Type("4");
  EXPECT_TRUE(screen.tablet->InputLocked());
  // The check is still running, so the fourth dot stays full and the input stays locked. The next
  // 0.1 seconds bring the total to 0.35, when the dots are emptied and the shake has begun.
  screen.world.Advance(0.25);
  EXPECT_THAT(screen.Dots(), ElementsAre("dot/full", "dot/full", "dot/full", "dot/full"));
  screen.world.Advance(0.1);
  EXPECT_EQ(screen.root->Find("Lock/Dots")->GetComponent<Animator>()->currentState(), "Wrong");
  EXPECT_THAT(screen.Dots(), ElementsAre("dot/empty", "dot/empty", "dot/empty", "dot/empty"));
  EXPECT_EQ(screen.tablet->State(), S::LOCK);
  EXPECT_FALSE(screen.tablet->InputLocked());
  EXPECT_EQ(screen.world.TakeEffects().size(), 4u);  // a click per key
}

TEST(Tablet, TheRightCodeOpensTheHomeScreenAndKeysDuringTheCheckAreDropped) {
  TabletScreen screen;
  // The right code and one key more. The fifth digit is still added to the stored password, but
  // there are only four dots to fill and the check passes all the same. Afterwards the password is
  // empty, so the extra digit does not begin the next entry.
  screen.Type("29645");
  EXPECT_EQ(screen.tablet->Password().size(), 5u);
  EXPECT_THAT(screen.Dots(), ElementsAre("dot/full", "dot/full", "dot/full", "dot/full"));
  screen.world.Advance(0.35);
  EXPECT_EQ(screen.tablet->State(), S::HOME);
  EXPECT_TRUE(screen.Active("Home"));
  EXPECT_FALSE(screen.Active("Lock"));
  EXPECT_THAT(screen.tablet->Password(), IsEmpty());
}

TEST(Tablet, TypedDigitsSurviveHidingAndACheckFinishesWhileHidden) {
  TabletScreen screen;
  // Half the code is typed before the tablet is hidden and half after, so it is accepted only if
  // hiding keeps the digits. The second hiding falls into the check, which still has to finish and
  // release the input lock.
  screen.Type("29");
  screen.root->SetActive(false);
  screen.Show();
  screen.Type("64");
  screen.root->SetActive(false);
  screen.world.Advance(0.35);
  EXPECT_FALSE(screen.tablet->InputLocked());
  EXPECT_THAT(screen.tablet->Password(), IsEmpty());
  EXPECT_EQ(screen.tablet->State(), S::HOME);
}

TEST(Tablet, BackClosesTheInnerViewFirstThenGoesHomeThenHidesAndRelocks) {
  TabletScreen screen;
  // Goes back once and counts the requests to hide the tablet made by that step alone, as the log
  // is cleared first. 0 means the tablet dealt with the step itself, by closing a view or going
  // home.
  auto back = [&] {
    screen.world.log.Clear();
    screen.tablet->OnBack();
    return screen.world.log.Lines({E::HIDE_TABLET}).size();
  };
  EXPECT_EQ(back(), 1u);  // the keypad asks the host to hide it
  EXPECT_EQ(screen.world.log.entries().back().sender, screen.tablet);
  screen.Unlock();

  screen.Open(2);  // memos
  EXPECT_EQ(screen.tablet->State(), S::MEMO);
  // An open memo takes the place of the whole list, so both rows are hidden, not just the touched
  // one.
  screen.tablet->OnMemoRowTouched(0);
  EXPECT_FALSE(screen.Active("Memo/Memo0"));
  EXPECT_FALSE(screen.Active("Memo/Memo1"));
  EXPECT_FALSE(screen.Active("Memo/Picture"));
  EXPECT_EQ(screen.root->Find("Memo/Text")->GetComponent<Text>()->text(), "8 a.m. and 8 p.m.");
  EXPECT_EQ(back(), 0u);
  EXPECT_TRUE(screen.Active("Memo/Memo0"));
  EXPECT_EQ(screen.root->Find("Memo/Text")->GetComponent<Text>()->text(), "");
  // A memo without a body shows its picture.
  screen.tablet->OnMemoRowTouched(1);
  EXPECT_TRUE(screen.Active("Memo/Picture"));
  back();
  EXPECT_FALSE(screen.Active("Memo/Picture"));
  // The memo was closed by the step before, so this one leaves the app.
  back();
  EXPECT_EQ(screen.tablet->State(), S::HOME);

  screen.Open(3);  // the search: detail, then result
  screen.tablet->OnSearchTouched();
  screen.tablet->OnSearchDetailTouched();
  EXPECT_TRUE(screen.Active("Internet/Result"));
  // One step leads from the result straight to the main view; the detail in between is not shown
  // again.
  back();
  EXPECT_TRUE(screen.Active("Internet/Main"));
  EXPECT_FALSE(screen.Active("Internet/Result"));
  EXPECT_EQ(screen.tablet->State(), S::INTERNET);

  // Opened while the search is still on screen, without going home first.
  screen.Open(5);  // the messenger with a room open
  screen.tablet->OnChatRoomTouched(3);
  back();
  EXPECT_FALSE(screen.Active("Talk/Rooms"));
  EXPECT_EQ(screen.tablet->State(), S::TALK);

  screen.Open(6);  // the album with a photo open
  screen.tablet->OnPhotoToched(1);
  Animator& album = *screen.root->Find("Album")->GetComponent<Animator>();
  EXPECT_EQ(album.GetInteger("view"), 1);
  back();
  EXPECT_EQ(album.GetInteger("view"), 0);
  // From the open album it takes two more steps: the first goes home, and the second asks the host
  // to hide the tablet and puts the keypad back, so the code is needed again.
  back();
  EXPECT_EQ(screen.tablet->State(), S::HOME);
  EXPECT_EQ(back(), 1u);
  EXPECT_EQ(screen.tablet->State(), S::LOCK);
  EXPECT_TRUE(screen.Active("Lock"));
}

TEST(Tablet, ASearchDetailLeftOpenIsStillOpenOnTheNextVisit) {
  TabletScreen screen;
  screen.Unlock();
  screen.Open(3);
  screen.tablet->OnSearchTouched();
  EXPECT_THAT(screen.Items(), ElementsAre("ON_ITEM_INTERACTION item 69"));
  // Unlike an open result, an open detail does not hold up the way back: this single step already
  // reaches the home screen, and the detail keeps its active flag for the next visit.
  screen.tablet->OnBack();
  EXPECT_EQ(screen.tablet->State(), S::HOME);
  screen.Open(3);
  EXPECT_TRUE(screen.Active("Internet/Detail"));
  screen.world.log.Clear();
  // The result replaces both the main view and the detail, and it hands over an item of its own,
  // 70 after the 69 of the detail.
  screen.tablet->OnSearchDetailTouched();
  EXPECT_THAT(screen.Items(), ElementsAre("ON_ITEM_INTERACTION item 70"));
  EXPECT_FALSE(screen.Active("Internet/Main"));
  EXPECT_FALSE(screen.Active("Internet/Detail"));
}

TEST(Tablet, ChatRoomsAndPhotosHandOverTheItemsOfTheChapter) {
  struct Case {
    int chapter;
    int room;
    int photo;
    std::vector<std::string> items;
  };
  // Normally a room gives item 72 + room and a photo 83 + photo, so room 1 gives 73 and photo 2
  // gives 85. At chapter index 2, rooms 1 and 2 give 104 and 105 instead, and photos 0 and 2 give
  // 106 and 107. Room 0 and photo 1 keep their usual items there, and at index 3 photo 0 is back
  // to 83.
  const Case cases[] = {
      {1, 1, 2, {"ON_ITEM_INTERACTION item 73", "ON_ITEM_INTERACTION item 85"}},
      {2, 1, 2, {"ON_ITEM_INTERACTION item 104", "ON_ITEM_INTERACTION item 107"}},
      {2, 2, 0, {"ON_ITEM_INTERACTION item 105", "ON_ITEM_INTERACTION item 106"}},
      {2, 0, 1, {"ON_ITEM_INTERACTION item 72", "ON_ITEM_INTERACTION item 84"}},
      {3, 5, 0, {"ON_ITEM_INTERACTION item 77", "ON_ITEM_INTERACTION item 83"}},
  };
  for (const Case& test : cases) {
    // A new tablet for each case, so no open room or logged item carries over. The handlers are
    // called directly, with the keypad still up.
    TabletScreen screen(test.chapter);
    screen.tablet->OnChatRoomTouched(test.room);
    screen.tablet->OnPhotoToched(test.photo);
    SCOPED_TRACE("chapter " + std::to_string(test.chapter));
    EXPECT_EQ(screen.Items(), test.items);
    // Opening a room leaves exactly that one active among the six.
    for (size_t i = 0; i < 6; ++i) {
      EXPECT_EQ(screen.Holder().child(i)->activeSelf(), static_cast<int>(i) == test.room);
    }
    EXPECT_TRUE(screen.Active("Talk/Rooms"));
    EXPECT_EQ(screen.root->Find("Album/Photo/Head")->GetComponent<Text>()->text(),
              "photo " + std::to_string(test.photo));
  }
}

TEST(Tablet, FromChapterIndex2TheAlbumShowsItsLaterPicturesAndTheMessengerHasNoNews) {
  // The two values on either side of the change: at 1 the alert is on and the early pictures show,
  // at 2 neither holds.
  for (int chapter : {1, 2}) {
    TabletScreen screen(chapter);
    screen.Unlock();
    screen.Open(5);
    EXPECT_EQ(screen.Active("Alert"), chapter < 2) << chapter;
    screen.Open(6);
    screen.tablet->OnPhotoToched(0);
    const bool later = chapter >= 2;
    EXPECT_EQ(screen.PictureAt("Album/Preview"), later ? "album/after_s" : "album/before_s");
    EXPECT_EQ(screen.PictureAt("Album/Photo/Picture"), later ? "album/after" : "album/0");
  }
}

TEST(Tablet, AnUnknownAppOrRoomOrItemIsReportedAndChangesNothing) {
  TabletScreen screen;
  screen.Unlock();
  // App 7 and room 6 are each one past the last valid index, and item 999 is not in Story(). Each
  // call adds one error, in the order of the calls, and the tablet stays on its home screen.
  screen.Open(7);
  screen.tablet->OnChatRoomTouched(6);
  screen.tablet->OnItemInteraction(999);
  EXPECT_EQ(screen.tablet->State(), S::HOME);
  EXPECT_FALSE(screen.Active("Talk/Rooms"));
  EXPECT_THAT(screen.Items(), IsEmpty());
  ASSERT_EQ(screen.world.errors.size(), 3u);
  EXPECT_THAT(screen.world.errors[0], ::testing::HasSubstr("no app 7"));
  EXPECT_THAT(screen.world.errors[1], ::testing::HasSubstr("no chat room 6"));
  EXPECT_THAT(screen.world.errors[2], ::testing::HasSubstr("item 999"));
}

}  // namespace
}  // namespace cutline::testing
