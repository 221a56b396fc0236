// Soy's laptop: its lists filled once at start-up, the login, the internet
// and mail apps, the pages that tell the story when read to the end, and
// back level by level.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/animator.h"
#include "engine/input_field.h"
#include "engine/scroll_rect.h"
#include "engine/text.h"
#include "laptop_world.h"
#include "scenes/chat_log.h"
#include "scenes/soy_laptop.h"

namespace cutline::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using E = EVENT_TYPE;
using STATE = SoyLaptop::STATE;

// A list row keeps its heading in a direct child, unlike a detail page, where it lies one level
// deeper.
std::string Row(const std::string& name) {
  return R"({"name": ")" + name +
         R"(", "components": [{"type": "TabletContentFigure", "head": "Head"}],
            "children": [{"name": "Head", "components": [{"type": "Text"}]}]})";
}

// Joins the rows with commas and puts none before the first: Rows("R", 3) gives R0, R1 and R2. A
// count of zero gives an empty string, which is still valid inside a children array.
std::string Rows(const std::string& prefix, int count) {
  std::string rows;
  for (int i = 0; i < count; ++i) rows += (i ? "," : "") + Row(prefix + std::to_string(i));
  return rows;
}

// The heading sits under a Content node because that node, and not the page itself, becomes the
// scroll rect's content when the page opens.
std::string Page(int page) {
  return R"({"name": "P)" + std::to_string(page) +
         R"(", "components": [{"type": "TabletContentFigure", "head": "Content/Head"}],
            "children": [{"name": "Content", "children": [
              {"name": "Head", "components": [{"type": "Text"}]}]}]})";
}

// View 0 gets three rows and the other views two. Row names repeat from view to view, so a row has
// to be looked up by its full path, such as Mail/V1/R0. The views made by the loop must match the
// names V0 to V4 in mailViewList. The "." given for the animator means the root node itself, which
// carries the Animator.
std::string SoyLaptopLayout() {
  std::string views;
  for (int view = 0; view < SoyLaptop::kMailViewCount; ++view) {
    views += std::string(view ? "," : "") + R"({"name": "V)" + std::to_string(view) +
             R"(", "children": [)" + Rows("R", view == 0 ? 3 : 2) + "]}";
  }
  return R"({"name": "SoyLaptop", "components": [
      {"type": "SoyLaptop", "passwordInput": "Lock/Password",
       "Screen": ["Lock", "Main", "Internet", "Mail"], "internetLists": "Internet/List",
       "internetDetail": "Internet/Detail", "mailScrollRect": "Mail/Scroll",
       "internetTalkParent": "Internet/Detail/Talk", "detailBackground": "Mail/Backdrop",
       "chatLogTemplates": ["Mine", "Other"],
       "mailViewList": ["Mail/V0", "Mail/V1", "Mail/V2", "Mail/V3", "Mail/V4"],
       "mailDetail": ["Mail/Scroll/P0", "Mail/Scroll/P1", "Mail/Scroll/P2", "Mail/Scroll/P3"],
       "mailHeadText": "Mail/Head", "lapTopLoginAnimator": "."},
      {"type": "Animator", "parameters": {"triggers": ["Wrong"]}, "states": [{"name": "Idle"}]}],
    "children": [
      {"name": "Lock", "children": [
         {"name": "Password", "components": [{"type": "InputField"}]}]},
      {"name": "Main"},
      {"name": "Internet", "children": [
         {"name": "List", "children": [)" +
         Rows("R", 3) + R"(]},
         {"name": "Detail", "children": [{"name": "Talk"}]}]},
      {"name": "Mail", "children": [
         {"name": "Head", "components": [{"type": "Text"}]},
         )" +
         views +
         R"(,
         {"name": "Backdrop"},
         {"name": "Scroll", "components": [{"type": "ScrollRect"}], "children": [)" +
         Page(0) + "," + Page(1) + "," + Page(2) + "," + Page(3) + "]}]}]}";
}

constexpr const char* kBubble = R"({"name": "%NAME%", "components": [
    {"type": "ChatLog", "chatBoxType": "%TYPE%", "contentBox": "Box", "textBoxBody": "Box/Text"}],
  "children": [{"name": "Box", "components": [{"type": "Image"}],
                "children": [{"name": "Text", "components": [{"type": "Text"}]}]}]})";

// Both placeholders are six characters long, which is the length passed to replace. Each stands
// once in the template, so replacing the first match is enough.
std::string Bubble(const std::string& name, const std::string& type) {
  std::string text = kBubble;
  text.replace(text.find("%NAME%"), 6, name);
  text.replace(text.find("%TYPE%"), 6, type);
  return text;
}

// Every third post, from index 0 on, becomes an own message, so bubbles 0, 3, 6 and so on come
// from the "Mine" template. Mail 4 gets a subject too long for a list row, to show where headings
// are shortened. The size check keeps that index in range when a test asks for fewer mails.
InteractionSpec LaptopContents(int mails = 10) {
  std::vector<ContentSpec> talk = Numbered(SoyLaptop::kInternetTalkCount, "post", 1);
  for (size_t i = 0; i < talk.size(); i += 3) talk[i].value = ChatLog::kOwnMessage;
  std::vector<ContentSpec> mail = Numbered(mails, "mail");
  if (mails > 4) mail[4].head = "A rather long subject line";
  return {{"internetList", Numbered(3, "page")}, {"internetTalk", talk}, {"mailList", mail}};
}

struct SoyLaptopScreen {
  explicit SoyLaptopScreen(const InteractionSpec& contents = LaptopContents()) : world(contents) {
    // The bubble templates must be known before the layout is loaded, because the laptop builds
    // its chat bubbles while it starts up.
    world.AddPrefab("Mine", Bubble("Mine", "MY"));
    world.AddPrefab("Other", Bubble("Other", "OPP"));
    root = &world.Load(SoyLaptopLayout());
    laptop = root->GetComponent<SoyLaptop>();
    field = root->Find("Lock/Password")->GetComponent<InputField>();
  }

  bool Shown(std::string_view path) const { return root->Find(path)->activeSelf(); }
  std::string TextAt(std::string_view path) const {
    return root->Find(path)->GetComponent<Text>()->text();
  }
  std::vector<bool> Screens() const {
    return {Shown("Lock"), Shown("Main"), Shown("Internet"), Shown("Mail")};
  }
  std::vector<bool> Pages() const {
    return {Shown("Mail/Scroll/P0"), Shown("Mail/Scroll/P1"), Shown("Mail/Scroll/P2"),
            Shown("Mail/Scroll/P3")};
  }
  // Logs in through the same calls the player's input would make, then drops what was recorded on
  // the way, so a test sees only the effects and items of its own steps. The laptop is left at the
  // main screen, at depth 1.
  void Open() {
    world.Send(E::SHOW_SOY_LAPTOP);
    field->SetText("qemo");
    laptop->OnEnterPassword();
    world.Clear();
  }
  // What the laptop stands at: state, depth, scroll flag.
  std::tuple<STATE, int, bool> Where() const {
    return {laptop->GetState(), laptop->GetDepth(), laptop->GetScrollFlag()};
  }

  LaptopWorld world;
  Node* root = nullptr;
  SoyLaptop* laptop = nullptr;
  InputField* field = nullptr;
};

class SoyLaptopTest : public ::testing::Test {
 protected:
  // Runs after each test body and fails the test if the laptop reported an error. Tests that
  // expect errors therefore build a SoyLaptopScreen of their own instead of using this fixture.
  ~SoyLaptopTest() override { EXPECT_THAT(screen.world.errors, IsEmpty()); }
  SoyLaptopScreen screen;
};

TEST_F(SoyLaptopTest, FillsItsListsOnceAndHidesItselfAtStartUp) {
  EXPECT_FALSE(screen.root->activeSelf());
  EXPECT_THAT(screen.Screens(), ElementsAre(true, false, false, false));
  EXPECT_EQ(screen.TextAt("Internet/List/R2/Head"), "page 2");
  const Node& talk = *screen.root->Find("Internet/Detail/Talk");
  ASSERT_EQ(talk.children().size(), static_cast<size_t>(SoyLaptop::kInternetTalkCount));
  EXPECT_EQ(talk.children()[0]->name(), "Mine");
  EXPECT_EQ(talk.children()[1]->name(), "Other");
  // Bubbles are built in the order of the records, so child 12 carries record 12.
  EXPECT_EQ(talk.children()[12]->GetComponent<ChatLog>()->GetContent().Head(), "post 12");
  // The rows don't simply count on from view to view. View 0 starts at mail 0, view 1 at mail 4,
  // view 3 at mail 6 and view 4 at mail 7, while view 2 is given no mail and keeps its empty
  // heading. Mail 7 is thus in both view 3 and view 4.
  EXPECT_EQ(screen.TextAt("Mail/V0/R2/Head"), "mail 2");
  // A row keeps the first 17 characters and adds three dots, 20 in all. The detail page for the
  // same mail shows the subject in full.
  EXPECT_EQ(screen.TextAt("Mail/V1/R0/Head"), "A rather long sub...");
  EXPECT_EQ(screen.TextAt("Mail/V1/R1/Head"), "mail 5");
  EXPECT_EQ(screen.TextAt("Mail/V2/R0/Head"), "");
  EXPECT_EQ(screen.TextAt("Mail/V3/R0/Head"), "mail 6");
  EXPECT_EQ(screen.TextAt("Mail/V4/R1/Head"), "mail 8");
  // The detail pages start at mail 4, so page 0 shows mail 4 and page 3 shows mail 7.
  EXPECT_EQ(screen.TextAt("Mail/Scroll/P0/Content/Head"), "A rather long subject line");
  EXPECT_EQ(screen.TextAt("Mail/Scroll/P3/Content/Head"), "mail 7");
  EXPECT_EQ(screen.TextAt("Mail/Head"), "Mail 0");
  EXPECT_THAT(screen.Pages(), ElementsAre(false, false, false, false));
  EXPECT_FALSE(screen.Shown("Mail/Backdrop"));

  // Showing it later builds nothing again.
  screen.world.Send(E::SHOW_SOY_LAPTOP);
  EXPECT_TRUE(screen.root->activeSelf());
  EXPECT_EQ(talk.children().size(), static_cast<size_t>(SoyLaptop::kInternetTalkCount));
  screen.world.Send(E::HIDE_INTERACTION);
  // Unlike the container scenes, this laptop stays open on the story's general hide event and
  // closes only on its own.
  EXPECT_TRUE(screen.root->activeSelf());
  screen.world.Send(E::HIDE_SOY_LAPTOP);
  EXPECT_FALSE(screen.root->activeSelf());

  EXPECT_EQ(screen.world.bus.ListenerCount(E::SHOW_SOY_LAPTOP), 2u);  // with the event log
  screen.world.runtime->Destroy(*screen.root);
  // The listeners are counted a frame after the destruction, when only the event log's own may be
  // left. The root pointer must not be used from here on.
  screen.world.Frames(1);
  EXPECT_EQ(screen.world.bus.ListenerCount(E::SHOW_SOY_LAPTOP), 1u);
  EXPECT_EQ(screen.world.bus.ListenerCount(E::HIDE_SOY_LAPTOP), 1u);
}

TEST_F(SoyLaptopTest, ThePasswordIgnoresLetterCaseAndAWrongOneStaysInTheField) {
  screen.world.Send(E::SHOW_SOY_LAPTOP);
  Animator& animator = *screen.root->GetComponent<Animator>();
  // The wrong entries cover an empty field, a word one letter short, one letter too long and one
  // with a space at the end, so nothing is trimmed or matched in part. The last is the password of
  // the other laptop.
  for (const char* wrong : {"", "qem", "qemoo", "qemo ", "5390"}) {
    screen.field->SetText(wrong);
    screen.laptop->OnEnterPassword();
    EXPECT_TRUE(animator.IsTriggerSet("Wrong")) << wrong;
    EXPECT_EQ(screen.field->text(), wrong);
    EXPECT_EQ(screen.laptop->GetState(), STATE::LOCK) << wrong;
  }
  screen.field->SetText("QeMO");
  screen.laptop->OnEnterPassword();
  // The earlier wrong tries left the trigger set, so the right password has to clear it as well as
  // change the screen.
  EXPECT_FALSE(animator.IsTriggerSet("Wrong"));
  EXPECT_EQ(screen.field->text(), "");
  EXPECT_EQ(screen.Where(), std::make_tuple(STATE::MAIN, 1, false));
  EXPECT_THAT(screen.Screens(), ElementsAre(false, true, false, false));

  // The field takes at most 16 characters, however much is typed.
  screen.field->Type(std::string(500, 'q'));
  EXPECT_LE(screen.field->text().size(), 16u);
}

TEST_F(SoyLaptopTest, BackAtTheMainScreenLocksAndBackFromAnAppLeavesItOpenAtTheMainScreen) {
  screen.Open();
  // Back depends on the depth as well as the state. Login leaves the main screen at depth 1, so
  // back goes to the lock screen at depth 0, and the next back hides the laptop.
  screen.laptop->OnBack();
  EXPECT_EQ(screen.Where(), std::make_tuple(STATE::LOCK, 0, false));
  EXPECT_TRUE(screen.root->activeSelf());
  EXPECT_THAT(screen.world.TakeEffects(), ElementsAre("interaction_laptop_click"));
  screen.laptop->OnBack();
  EXPECT_FALSE(screen.root->activeSelf());

  screen.Open();
  screen.laptop->OnAppTouched(static_cast<int>(STATE::MAIL));
  EXPECT_THAT(screen.Screens(), ElementsAre(false, false, false, true));
  screen.laptop->OnBack();
  // Coming back from an app leaves the main screen at depth 0, not at the 1 that login gives. The
  // next back therefore hides the laptop without locking it, and showing it again lands on the
  // main screen with no password asked.
  EXPECT_EQ(screen.Where(), std::make_tuple(STATE::MAIN, 0, false));
  screen.laptop->OnBack();
  EXPECT_FALSE(screen.root->activeSelf());
  screen.world.Send(E::SHOW_SOY_LAPTOP);
  EXPECT_THAT(screen.Screens(), ElementsAre(false, true, false, false));
  EXPECT_THAT(screen.world.TakeItems(), IsEmpty());
}

TEST_F(SoyLaptopTest, InternetRowsAndTheReadToTheEndPage) {
  screen.Open();
  screen.laptop->OnAppTouched(static_cast<int>(STATE::INTERNET));
  EXPECT_TRUE(screen.Shown("Internet/List"));
  EXPECT_FALSE(screen.Shown("Internet/Detail"));
  const auto before = screen.Where();
  // A row clicked with false hands over its item and changes neither the state nor the depth. Only
  // true opens the detail page.
  screen.laptop->OnInternetListClicked(false);
  EXPECT_THAT(screen.world.TakeItems(), ElementsAre(SoyLaptop::kClosedRowItem));
  EXPECT_EQ(screen.Where(), before);
  EXPECT_TRUE(screen.Shown("Internet/List"));

  screen.laptop->OnInternetListClicked(true);
  EXPECT_FALSE(screen.Shown("Internet/List"));
  EXPECT_TRUE(screen.Shown("Internet/Detail"));
  EXPECT_EQ(screen.Where(), std::make_tuple(STATE::INTERNET, 2, false));
  // Only a position strictly between 0.05 and 0.2 counts as near the bottom.
  for (float y : {1.0f, 0.5f, 0.2f, 0.05f, 0.0f}) screen.laptop->OnScroll({0.0f, y});
  EXPECT_THAT(screen.world.TakeItems(), IsEmpty());
  screen.laptop->OnScroll({0.0f, 0.1f});
  // This position is inside the band too, but the page has already given its item, so the two
  // scrolls yield one item in all.
  screen.laptop->OnScroll({0.0f, 0.06f});
  EXPECT_THAT(screen.world.TakeItems(), ElementsAre(SoyLaptop::kInternetPageItem));

  screen.laptop->OnBack();
  EXPECT_TRUE(screen.Shown("Internet/List"));
  EXPECT_FALSE(screen.Shown("Internet/Detail"));
  EXPECT_EQ(screen.laptop->GetDepth(), 1);
  // Each opening of the page gives its item once more.
  screen.laptop->OnInternetListClicked(true);
  screen.laptop->OnScroll({0.0f, 0.1f});
  EXPECT_THAT(screen.world.TakeItems(), ElementsAre(SoyLaptop::kInternetPageItem));
}

TEST_F(SoyLaptopTest, MailViewsAndPagesHandOverTheirItemsOncePerOpening) {
  screen.Open();
  screen.laptop->OnAppTouched(static_cast<int>(STATE::MAIL));
  screen.laptop->SetMailView(3);
  EXPECT_EQ(screen.TextAt("Mail/Head"), "Mail 3");
  EXPECT_FALSE(screen.Shown("Mail/V0"));
  EXPECT_TRUE(screen.Shown("Mail/V3"));
  // Choosing a view moves from depth 1 to depth 2, so back first returns to view 0 and only a
  // further back would leave the app.
  EXPECT_EQ(screen.laptop->GetDepth(), 2);
  screen.laptop->OnBack();
  EXPECT_TRUE(screen.Shown("Mail/V0"));
  EXPECT_EQ(screen.TextAt("Mail/Head"), "Mail 0");
  EXPECT_EQ(screen.laptop->GetDepth(), 1);

  // Page 1 gives its item on opening and not on scrolling. It raises the scroll flag at once, so
  // the scroll to 0.1 further down finds the item already given.
  screen.laptop->ShowMailDetail(1);
  EXPECT_THAT(screen.world.TakeItems(), ElementsAre(SoyLaptop::kOpenedMailItem));
  EXPECT_THAT(screen.Pages(), ElementsAre(false, true, false, false));
  EXPECT_TRUE(screen.Shown("Mail/Backdrop"));
  // Opening a page sets the depth to 3 instead of adding to it. The depth was 1 before, and after
  // three more pages are opened one back still gives 2.
  EXPECT_EQ(screen.Where(), std::make_tuple(STATE::MAIL, 3, true));
  EXPECT_EQ(screen.root->Find("Mail/Scroll")->GetComponent<ScrollRect>()->content(),
            screen.root->Find("Mail/Scroll/P1/Content"));
  screen.laptop->OnScroll({0.0f, 0.1f});
  EXPECT_THAT(screen.world.TakeItems(), IsEmpty());

  const std::pair<int, std::vector<int>> pages[] = {
      {0, {SoyLaptop::kFirstScrollPageItem}}, {2, {}}, {3, {SoyLaptop::kSecondScrollPageItem}}};
  // Each page is opened straight from the one before, with no back between, and that has to lower
  // the scroll flag again. Both scrolls lie within the band, so the second shows that an item
  // isn't given twice. Page 2 has none to give.
  for (const auto& [page, items] : pages) {
    screen.laptop->ShowMailDetail(page);
    screen.laptop->OnScroll({0.0f, 0.1f});
    screen.laptop->OnScroll({0.0f, 0.15f});
    EXPECT_EQ(screen.world.TakeItems(), items) << "page " << page;
  }
  screen.laptop->OnBack();
  EXPECT_THAT(screen.Pages(), ElementsAre(false, false, false, false));
  EXPECT_FALSE(screen.Shown("Mail/Backdrop"));
  EXPECT_EQ(screen.laptop->GetDepth(), 2);
  // No page open: scrolling the mail app finds nothing, and the flag waits.
  screen.laptop->ShowMailDetail(0);
  // Page -1 is accepted and means no page, so it closes the open one and reports no error. The
  // flag stays false because no item was handed over.
  screen.laptop->ShowMailDetail(-1);
  screen.laptop->OnScroll({0.0f, 0.1f});
  EXPECT_THAT(screen.world.TakeItems(), IsEmpty());
  EXPECT_FALSE(screen.laptop->GetScrollFlag());
  screen.laptop->ShowMailDetail(0);
  screen.laptop->OnScroll({0.0f, 0.1f});
  EXPECT_THAT(screen.world.TakeItems(), ElementsAre(SoyLaptop::kFirstScrollPageItem));
}

TEST(SoyLaptop, RefusesViewsPagesAndScreensItDoesNotHave) {
  SoyLaptopScreen screen;
  screen.Open();
  screen.laptop->OnAppTouched(static_cast<int>(STATE::MAIL));
  const auto before = screen.Where();
  // These are the first values outside each range. There are five views from 0, four pages from 0
  // with -1 meaning none, and four screens from 0. Each call reports one error and changes
  // nothing, which makes five errors in all.
  screen.laptop->SetMailView(SoyLaptop::kMailViewCount);
  screen.laptop->SetMailView(-1);
  screen.laptop->ShowMailDetail(4);
  screen.laptop->ShowMailDetail(-2);
  screen.laptop->OnAppTouched(4);
  EXPECT_EQ(screen.Where(), before);
  EXPECT_THAT(screen.Screens(), ElementsAre(false, false, false, true));
  EXPECT_TRUE(screen.Shown("Mail/V0"));
  EXPECT_EQ(screen.world.errors.size(), 5u);
}

TEST(SoyLaptop, ShortContentsLeaveTheRowsWithoutRecordsAsTheyAre) {
  // Five mails leave records 0 to 4, and the chat is cut to entries 0 to 3. View 1 can therefore
  // fill its first row with mail 4 but not its second, and of the detail pages only page 0 gets a
  // record.
  InteractionSpec contents = LaptopContents(5);
  contents["internetTalk"].resize(4);
  SoyLaptopScreen screen(contents);
  EXPECT_EQ(screen.root->Find("Internet/Detail/Talk")->children().size(), 4u);
  EXPECT_EQ(screen.TextAt("Mail/V1/R0/Head"), "A rather long sub...");
  EXPECT_EQ(screen.TextAt("Mail/V1/R1/Head"), "");
  EXPECT_EQ(screen.TextAt("Mail/Scroll/P1/Content/Head"), "");
  // One line tells every list that ran out.
  ASSERT_EQ(screen.world.errors.size(), 1u);
  // Each list names only the first record it lacks. View 4 would also need mail 8, but stops at
  // mail 7.
  EXPECT_NE(screen.world.errors[0].find(
                "internet talk entry 4, mail record 5 (mail view 1), mail record 6 (mail view 3), "
                "mail record 7 (mail view 4), mail record 5 (detail page 1)"),
            std::string::npos)
      << screen.world.errors[0];
  screen.Open();
  screen.laptop->OnAppTouched(static_cast<int>(STATE::MAIL));
  // The page's item doesn't depend on its record: page 1 has an empty heading here and still opens
  // and hands over its item.
  screen.laptop->ShowMailDetail(1);
  EXPECT_THAT(screen.world.TakeItems(), ElementsAre(SoyLaptop::kOpenedMailItem));
}

}  // namespace
}  // namespace cutline::testing
