// The list rows and message bubbles the phone, tablet and laptops share.
#include "scenes/chat_log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/localized_color.h"
#include "engine/image.h"
#include "engine/text.h"
#include "phone_world.h"
#include "scenes/tablet_content_figure.h"

namespace cutline::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A row whose parts are named by the figure's fields. The picture starts as list/none, which is
// not in the sprite list, so a test can tell an untouched picture from a chosen one. Format fills
// in the figure type.
constexpr const char* kRow = R"({"name": "Row", "components": [
    {"type": "TabletContentFigure", "figureType": "%s", "head": "Head", "body": "Body",
     "tagText": "Tag", "image": "Picture", "spriteList": ["list/a", "list/b", "list/c"]}],
  "children": [{"name": "Head", "components": [{"type": "Text", "color": "#336699"}]},
               {"name": "Body", "components": [{"type": "Text"}]},
               {"name": "Tag", "components": [{"type": "Text"}]},
               {"name": "Picture", "components": [{"type": "Image", "picture": "list/none"}]}]})";

// A bubble whose starting values show what Init changes: the size is 10 x 10, the text "old", the
// picture face/none and Download inactive. The white LocalizedColor on the box would show if it
// painted over the internet colours.
constexpr const char* kBubble = R"({"name": "Bubble", "rect": {"size": [10, 10]}, "components": [
    {"type": "ChatLog", "figureType": "IMAGE", "chatBoxType": "OPP", "contentBox": "Box",
     "textBoxBody": "Box/Text", "body": "Sender", "image": "Face",
     "internetBackgroundColor": "#102030", "internetContentColor": "#a0b0c0",
     "spriteList": ["face/0", "face/1", "face/2", "face/3", "face/4", "face/5", "face/6",
                    "face/7", "face/8", "face/9", "face/10", "face/11"]}],
  "children": [
    {"name": "Box", "components": [{"type": "Image"},
        {"type": "LocalizedColor", "kr": "#ffffff", "us": "#ffffff", "jp": "#ffffff",
         "cn": "#ffffff", "tw": "#ffffff"}],
     "children": [{"name": "Text", "components": [{"type": "Text", "text": "old"}]}]},
    {"name": "Sender", "components": [{"type": "Text"}]},
    {"name": "Face", "components": [{"type": "Image", "picture": "face/none"}]},
    {"name": "Download", "active": false, "components": [{"type": "Image"}]}]})";

// Replaces the first %s. A layout without one makes replace throw std::out_of_range, so kBubble is
// used directly.
std::string Format(const char* layout, const char* figureType) {
  std::string text(layout);
  text.replace(text.find("%s"), 2, figureType);
  return text;
}

// Fills the US columns alone, since those are the ones the tests expect on screen.
TabletContent Record(int32_t index, int32_t value, std::string head, std::string body = "",
                     std::string tag = "") {
  TabletContent c;
  c.index = index;
  c.value = value;
  c.headus = std::move(head);
  c.bodyus = std::move(body);
  c.tagus = std::move(tag);
  return c;
}

// A started session without a cut builder and one layout in it. Add is used and not Load, so no
// frame has run for the layout when a test calls Init; a test that needs its start-up runs the
// frame itself.
struct Screen {
  explicit Screen(const std::string& layout) {
    world.Start(false);
    root = &world.Add(layout);
  }
  // The path is relative to the layout's root. Neither lookup is checked, so the node and its
  // component must exist in the layout.
  const Text& TextAt(std::string_view path) const {
    return *root->Find(path)->GetComponent<Text>();
  }
  const Image& ImageAt(std::string_view path) const {
    return *root->Find(path)->GetComponent<Image>();
  }

  PhoneWorld world;
  Node* root = nullptr;
};

// Each case gets a new screen, so no colour or picture carries over. The value acts according to
// the figure type: IMAGE takes it as a zero-based index, so 2 picks list/c; COLOR marks the head
// for 1 and gives 0 and 2 the ordinary head colour; NONE leaves both as the layout set them.
TEST(TabletContentFigure, ShowsTheRecordsTextsAndWhatItsValueControls) {
  struct Case {
    const char* figureType;
    int32_t value;
    std::string picture;
    Color headColor;
  };
  // The layout's #336699 as fractions: 0x33 is 51, and 51/255 is 0.2; likewise 102/255 is 0.4 and
  // 153/255 is 0.6.
  const Color unchanged{0.2f, 0.4f, 0.6f, 1.0f};
  const Case cases[] = {
      {"NONE", 1, "list/none", unchanged},
      {"IMAGE", 2, "list/c", unchanged},
      {"COLOR", 1, "list/none", TabletContentFigure::kMarkedHeadColor},
      {"COLOR", 0, "list/none", TabletContentFigure::kHeadColor},
      {"COLOR", 2, "list/none", TabletContentFigure::kHeadColor},
  };
  for (const Case& test : cases) {
    Screen screen(Format(kRow, test.figureType));
    auto& figure = *screen.root->GetComponent<TabletContentFigure>();
    figure.Init(Record(7, test.value, "Mr. Bae", "8 a.m.", "Jul 21"), false);
    SCOPED_TRACE(std::string(test.figureType) + " " + std::to_string(test.value));
    EXPECT_EQ(screen.TextAt("Head").text(), "Mr. Bae");
    EXPECT_EQ(screen.TextAt("Body").text(), "8 a.m.");
    EXPECT_EQ(screen.TextAt("Tag").text(), "Jul 21");
    EXPECT_EQ(screen.ImageAt("Picture").picture(), test.picture);
    EXPECT_EQ(screen.TextAt("Head").color(), test.headColor);
    EXPECT_EQ(figure.value, test.value);
    EXPECT_EQ(figure.index, 7);
    EXPECT_EQ(figure.GetContent().headus, "Mr. Bae");
  }
}

// A head is cut when its length is at least the limit, which is why an empty head with limit 0
// becomes "...". In the cat example the units are one for a, two for the cat and one each for b
// and c: limit 2 falls inside the pair and backs up to "a", while limit 3 takes the pair whole.
TEST(TabletContentFigure, AHeadOfTheLimitOrLongerIsCutInUtf16Units) {
  const std::tuple<std::string, int, std::string> cases[] = {
      {"Deadlines", 4, "Dead..."},
      {"Dead", 4, "Dead..."},  // exactly the limit is cut too
      {"Dea", 4, "Dea"},
      {"", 0, "..."},
      {"두부 약 시간", 4, "두부 약..."},
      // A character outside the basic plane counts two units and is never split.
      {"a\U0001F431bc", 2, "a..."},
      {"a\U0001F431bc", 3, "a\U0001F431..."},
  };
  for (const auto& [head, max, shown] : cases) {
    EXPECT_EQ(ShortenHead(head, max), shown) << head << " " << max;
  }
  Screen screen(Format(kRow, "NONE"));
  // An int as second argument is the head limit. The false passed in the other tests is not read
  // as a limit of 0, since their heads stay whole.
  screen.root->GetComponent<TabletContentFigure>()->Init(Record(0, 0, "Deadlines", "x"), 4);
  EXPECT_EQ(screen.TextAt("Head").text(), "Dead...");
  EXPECT_EQ(screen.TextAt("Body").text(), "x");
}

TEST(TabletContentFigure, PicturesOutsideTheListAreRefusedWithAMessage) {
  Screen screen(Format(kRow, "IMAGE"));
  auto& figure = *screen.root->GetComponent<TabletContentFigure>();
  figure.SetSprite("list/after", 0);
  // The list has three pictures, so valid positions are 0 to 2 and this call changes nothing but
  // the error list.
  figure.SetSprite("list/x", 3);
  figure.Init(Record(4, 0, "a"), false);
  EXPECT_EQ(screen.ImageAt("Picture").picture(), "list/after");
  // The refused picture does not stop the rest of Init: the old picture stays, yet the value
  // becomes 5.
  figure.Init(Record(4, 5, "b"), false);
  EXPECT_EQ(screen.ImageAt("Picture").picture(), "list/after");
  EXPECT_EQ(figure.value, 5);
  // One message comes from SetSprite and one from Init; the two calls with valid positions add
  // none.
  ASSERT_EQ(screen.world.errors.size(), 2u);
  EXPECT_THAT(screen.world.errors[0], ::testing::HasSubstr("no picture 3"));
  EXPECT_THAT(screen.world.errors[1], ::testing::HasSubstr("picture 5 of 3"));
}

// An ampersand in the head separates lines. headList keeps the pieces and the box shows them
// joined by newlines, while the record's body goes to the sender's name.
TEST(ChatLog, SplitsTheMessageIntoLinesAndSizesTheBubble) {
  Screen screen(kBubble);
  auto& bubble = *screen.root->GetComponent<ChatLog>();
  bubble.Init(Record(3, 1, "It's okay.&I'll ask&Mr. Bae", "Soy"), false);
  EXPECT_THAT(bubble.headList, ElementsAre("It's okay.", "I'll ask", "Mr. Bae"));
  EXPECT_EQ(screen.TextAt("Box/Text").text(), "It's okay.\nI'll ask\nMr. Bae");
  EXPECT_EQ(screen.TextAt("Sender").text(), "Soy");
  EXPECT_EQ(screen.ImageAt("Face").picture(), "face/1");
  // The height is 32 per line plus 58, so three lines give 154; the width is 600.
  EXPECT_EQ(screen.root->size(), (Vec2{600, 32 * 3 + 58}));
  EXPECT_FALSE(screen.root->Find("Download")->activeSelf());
  EXPECT_TRUE(screen.root->Find("Box")->GetComponent<LocalizedColor>()->enabled());
}

// The old text is cleared, but sender, picture and size keep the layout's values. Index 35 is
// chosen because it would otherwise show the attachment mark, and value 2 because it would
// otherwise change the face.
TEST(ChatLog, AnEmptyMessageShowsAnEmptyBoxAndNothingElse) {
  Screen screen(kBubble);
  screen.root->GetComponent<ChatLog>()->Init(Record(35, 2, "", "Soy"), false);
  EXPECT_EQ(screen.TextAt("Box/Text").text(), "");
  EXPECT_EQ(screen.TextAt("Sender").text(), "");
  EXPECT_EQ(screen.ImageAt("Face").picture(), "face/none");
  EXPECT_FALSE(screen.root->Find("Download")->activeSelf());
  EXPECT_EQ(screen.root->size(), (Vec2{10, 10}));
  EXPECT_THAT(screen.root->GetComponent<ChatLog>()->headList, IsEmpty());
}

// The neighbours 34 and 36 guard both sides. The head must not be empty here, or the mark would
// stay hidden on 35 as well.
TEST(ChatLog, TheAttachmentMarkShowsOnMessage35Only) {
  for (int32_t index : {34, 35, 36}) {
    Screen screen(kBubble);
    screen.root->GetComponent<ChatLog>()->Init(Record(index, 0, "file"), false);
    EXPECT_EQ(screen.root->Find("Download")->activeSelf(), index == 35) << index;
  }
}

// The second argument of Init marks an internet conversation. The picture is then not the one at
// the value's own index: value 2 shows face/11 and not face/2.
TEST(ChatLog, AnInternetConversationKeepsItsOwnColoursAndPictures) {
  Screen screen(kBubble);
  auto& bubble = *screen.root->GetComponent<ChatLog>();
  bubble.Init(Record(0, 2, "hello"), true);
  EXPECT_EQ(screen.ImageAt("Face").picture(), "face/11");
  EXPECT_EQ(screen.ImageAt("Box").color(), (Color{0x10 / 255.0f, 0x20 / 255.0f, 0x30 / 255.0f, 1}));
  EXPECT_EQ(screen.TextAt("Box/Text").color(),
            (Color{0xa0 / 255.0f, 0xb0 / 255.0f, 0xc0 / 255.0f, 1}));
  // The language's colour no longer repaints the box when it starts.
  EXPECT_FALSE(screen.root->Find("Box")->GetComponent<LocalizedColor>()->enabled());
  // Runs the start-up that the layout has not had yet; an enabled LocalizedColor could turn the
  // box white here.
  screen.world.Frames(1);
  EXPECT_EQ(screen.ImageAt("Box").color(), (Color{0x10 / 255.0f, 0x20 / 255.0f, 0x30 / 255.0f, 1}));
}

// A value of -1 is the player's own bubble whether or not there is a date template. A value of -2
// is a date line only when there is one and otherwise falls to OPP, as 0 and 5 do.
TEST(ChatLog, TheRecordsValueChoosesTheTemplate) {
  using T = ChatLog::CHAT_BOX_TYPE;
  const std::tuple<int32_t, bool, T> cases[] = {
      {-1, false, T::MY},  {-1, true, T::MY}, {-2, true, T::DATE},
      {-2, false, T::OPP}, {0, true, T::OPP}, {5, false, T::OPP},
  };
  for (const auto& [value, hasDateLine, kind] : cases) {
    EXPECT_EQ(ChatLog::TemplateFor(value, hasDateLine), kind) << value << " " << hasDateLine;
  }
}

TEST(ChatLog, CreateMakesTheBubbleAtTheOriginOfItsColumn) {
  Screen screen(R"({"name": "Column", "rect": {"size": [600, 400]}})");
  screen.world.AddPrefab("Mine", R"({"name": "Mine", "rect": {"position": [40, 40]},
      "components": [{"type": "ChatLog", "chatBoxType": "MY"}]})");
  screen.world.AddPrefab("Plain", R"({"name": "Plain"})");
  const Prefab& mine = screen.world.runtime->layouts().GetPrefab("Mine");
  const Prefab& plain = screen.world.runtime->layouts().GetPrefab("Plain");
  Runtime& runtime = *screen.world.runtime;

  // The template sits at (40, 40), so a position of (0, 0) shows that Create resets it. The scale
  // is read before a frame runs and is still zero.
  ChatLog& made =
      ChatLog::Create(runtime, {&mine, &mine}, Record(1, -1, "hi"), *screen.root, false, 0.0f);
  EXPECT_EQ(made.node().parent(), screen.root);
  EXPECT_EQ(made.node().localPosition(), (Vec2{0, 0}));
  EXPECT_EQ(made.node().localScale(), (Vec2{0, 0}));
  EXPECT_EQ(made.index, 1);
  EXPECT_EQ(made.value, -1);

  // A date line where the conversation has no date template takes the
  // other person's template; a missing or foreign template is an error.
  EXPECT_THROW(ChatLog::Create(runtime, {&mine}, Record(2, -2, "Jul 20"), *screen.root, false, 1),
               std::out_of_range);
  // Value 0 takes the second template, and Plain has no ChatLog component. In the call before, the
  // list ends after the first template, hence the different exception.
  EXPECT_THROW(ChatLog::Create(runtime, {&mine, &plain}, Record(3, 0, "x"), *screen.root, false, 1),
               std::runtime_error);
  screen.world.Frames(1);
  // The first bubble is the one child left, so neither failed call leaves a node in the column.
  EXPECT_EQ(screen.root->childCount(), 1u);
}

}  // namespace
}  // namespace cutline::testing
