// The closet, the paper bag and the testament sheet the player draws on.
#include "scenes/prop_close_up.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/graphic.h"
#include "platform/renderer.h"
#include "platform/seeded_random.h"
#include "prop_world.h"
#include "scenes/testament.h"
#include "scenes/testament_board.h"
#include "scenes/testament_texture.h"

namespace cutline::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using E = EVENT_TYPE;

// The board's rectangle has the same 612 by 865 size as the sheet's texture, so one canvas unit is
// one sheet pixel and the tests can give distances from the board's centre in pixels. Testament
// finds its board through the child name in "board".
constexpr const char* kCloseUps = R"({"name": "Props", "rect": {"stretch": true}, "children": [
  {"name": "Closet", "rect": {"stretch": true},
   "components": [{"type": "Image"}, {"type": "Closet"}]},
  {"name": "PaperBag", "rect": {"stretch": true},
   "components": [{"type": "Image"}, {"type": "PaperBag"}]},
  {"name": "Testament", "rect": {"stretch": true},
   "components": [{"type": "Image"}, {"type": "Testament", "board": "Board"}],
   "children": [{"name": "Board", "rect": {"size": [612, 865]},
                 "components": [{"type": "TestamentBoard"}]}]}]})";

class CloseUpTest : public ::testing::Test {
 protected:
  // The seeded source replaces the runtime's own before the layout is loaded, so no component of
  // the layout starts with another one. The fixed seed makes the pencil dots the same on each run.
  CloseUpTest() : random(7) {
    world.runtime->services().random = &random;
    world.StartAt(10);
    world.Load(kCloseUps);
    testament = &world.Get<Testament>("/Canvas/Props/Testament");
  }
  // An error reported anywhere in a test fails it here, even when the test body never looks at the
  // errors.
  ~CloseUpTest() override { EXPECT_THAT(world.errors, IsEmpty()); }

  bool Active(std::string_view name) const {
    return world.Find("/Canvas/Props/" + std::string(name)).activeSelf();
  }
  // A canvas position `dx`, `dy` board pixels away from the board's centre.
  Vec2 OnBoard(float dx, float dy) const {
    return world.Find("/Canvas/Props/Testament/Board").worldRect().center() + Vec2{dx, dy};
  }
  // Strokes up and down the board's middle until it is dark enough.
  void RubTheMiddle(int strokes) {
    for (int stroke = 0; stroke < strokes; ++stroke) {
      // The strokes are spread from the left edge of a 220 pixel wide band. With 3 strokes x is
      // -110, then about -36.7 and 36.7; with 30 they lie about 7.3 pixels apart. The right end,
      // 110, is never reached.
      const float x = -110.0f + 220.0f * static_cast<float>(stroke) / static_cast<float>(strokes);
      world.Stroke(OnBoard(x, -165), OnBoard(x, 165), 40);
    }
  }

  // Declared before the world so that it is destroyed after it: the runtime's services hold a
  // pointer to this object.
  SeededRandom random;
  PropWorld world;
  Testament* testament = nullptr;
};

TEST_F(CloseUpTest, EachOpensOnItsOwnEventAndOnlyTheClosetAndSheetCloseOnHideInteraction) {
  for (const char* name : {"Closet", "PaperBag", "Testament"}) EXPECT_FALSE(Active(name));
  // The events go out one after another without closing anything between, so the later
  // HIDE_INTERACTION meets all three close-ups open.
  world.Send(E::SHOW_CLOSET_JIA);
  EXPECT_TRUE(Active("Closet"));
  EXPECT_FALSE(Active("PaperBag"));
  world.Send(E::SHOW_PAPER_BAG);
  world.Send(E::SHOW_TESTAMENT);
  world.Send(E::HIDE_INTERACTION);
  EXPECT_FALSE(Active("Closet"));
  EXPECT_FALSE(Active("Testament"));
  EXPECT_TRUE(Active("PaperBag"));
  // The bag ignored HIDE_INTERACTION, so its own back button is what closes it here.
  world.Get<PropCloseUp>("/Canvas/Props/PaperBag").OnBackButtonTouched();
  EXPECT_FALSE(Active("PaperBag"));
}

TEST_F(CloseUpTest, TheSheetStartsBlankAndTheFingersPositionMapsOntoItsPixels) {
  const TestamentTexture& sheet = testament->GetTexture();
  EXPECT_EQ(sheet.size(), (Size{612, 865}));
  EXPECT_EQ(sheet.GetPixel(0, 0), sheet.GetPixel(611, 864));
  EXPECT_NEAR(sheet.GetPixel(300, 400).r, 0.97f, 0.003f);
  EXPECT_EQ(testament->CountCentreBlackPixels(), 0);
  // The board's centre lies at 306, 432.5 in sheet pixels and fractions are dropped, which gives
  // 432. In the last case 306 + 100.6 = 406.6 becomes 406 and 432.5 - 20.4 = 412.1 becomes 412.
  EXPECT_EQ(testament->BoardPixel(OnBoard(0, 0)), (Vec2{306, 432}));
  EXPECT_EQ(testament->BoardPixel(OnBoard(-306, -432)), (Vec2{0, 0}));
  EXPECT_EQ(testament->BoardPixel(OnBoard(100.6f, -20.4f)), (Vec2{406, 412}));
}

TEST_F(CloseUpTest, AStrokeDarkensTheSheetAroundTheFingerAndStaysWhileClosed) {
  world.Send(E::SHOW_TESTAMENT);
  world.Stroke(OnBoard(-50, 0), OnBoard(50, 0), 10);
  // The upper bound is 10 steps of at most 120 dots, 1200 pixels. Dots may fall on each other, so
  // the real count is lower and only a range can be tested.
  const int dark = testament->CountCentreBlackPixels();
  EXPECT_GT(dark, 300);
  EXPECT_LT(dark, 120 * 10 + 1);
  // Nothing lands beyond the pencil's reach of the stroke.
  const TestamentTexture& sheet = testament->GetTexture();
  EXPECT_NE(sheet.GetPixel(306, 432 + 45), (Color{0, 0, 0, 1}));
  EXPECT_THAT(world.TakeItems(), IsEmpty());
  // Closing and reopening must not blank the sheet: the count has to be exactly the one before,
  // not merely above zero.
  world.Send(E::HIDE_INTERACTION);
  world.Send(E::SHOW_TESTAMENT);
  EXPECT_EQ(testament->CountCentreBlackPixels(), dark);
}

TEST_F(CloseUpTest, StrokesOutsideTheMiddleNeverCountHoweverDarkTheEdgesGet) {
  world.Send(E::SHOW_TESTAMENT);
  // These heights are sheet rows of about 32, 82, 782 and 832, near the top and bottom edges.
  // Strokes of 300 steps across nearly the full width make them dark, so a zero count shows that
  // position matters and not the amount of drawing.
  for (float y : {-400.0f, -350.0f, 350.0f, 400.0f}) {
    world.Stroke(OnBoard(-300, y), OnBoard(300, y), 300);
  }
  // A stroke beyond the board's edge is drawn on the edge.
  world.Stroke(OnBoard(-290, -380), OnBoard(-290, -600), 30);
  EXPECT_EQ(testament->GetTexture().GetPixel(250, 0), (Color{0, 0, 0, 1}));
  EXPECT_EQ(testament->CountCentreBlackPixels(), 0);
  EXPECT_THAT(world.TakeItems(), IsEmpty());
}

TEST_F(CloseUpTest, ADarkEnoughMiddleTellsTheStoryOnEveryRelease) {
  world.Send(E::SHOW_TESTAMENT);
  RubTheMiddle(3);  // at most 3 x 40 x 120 dots
  // Three strokes give at most 14400 dots. The count is checked against the threshold first, so
  // the missing item below is known to come from too few dark pixels.
  EXPECT_LE(testament->CountCentreBlackPixels(), Testament::kReadableDarkPixels);
  EXPECT_THAT(world.TakeItems(), IsEmpty());
  RubTheMiddle(30);
  EXPECT_GT(testament->CountCentreBlackPixels(), Testament::kReadableDarkPixels);
  const std::vector<int> items = world.TakeItems();
  ASSERT_THAT(items, ::testing::Not(IsEmpty()));
  // The threshold can be passed before the last of the 30 strokes, and each release from then on
  // gives the item again. How many there are depends on where the dots fall, so only their value
  // is checked.
  EXPECT_THAT(items, ::testing::Each(Testament::kReadImprintItem));
  // The sheet is already dark enough, so even a tiny extra stroke gives the item exactly once on
  // its release.
  world.Stroke(OnBoard(0, 0), OnBoard(10, 0), 2);
  EXPECT_THAT(world.TakeItems(), ElementsAre(Testament::kReadImprintItem));
}

// Keeps the painted pictures it is asked to draw.
class PaintedRecorder final : public Renderer {
 public:
  // The empty overrides only satisfy the interface; DrawPainted alone stores what it is given, in
  // the order of the draws.
  void BeginFrame(float, float) override {}
  void DrawPicture(const PictureDraw&) override {}
  void DrawRect(const Rect&, const Color&) override {}
  void DrawText(const TextDraw&) override {}
  void DrawPainted(const PaintedDraw& draw) override { painted.push_back(draw); }
  void PushClip(const Rect&) override {}
  void PopClip() override {}
  void EndFrame() override {}

  std::vector<PaintedDraw> painted;
};

TEST_F(CloseUpTest, TheBoardShowsTheSheetOverItsRectangleAndANewRevisionAfterEachStroke) {
  world.Send(E::SHOW_TESTAMENT);
  auto& board = world.Get<TestamentBoard>("/Canvas/Props/Testament/Board");
  const Rect where = board.node().worldRect();
  PaintedRecorder renderer;
  // The last value is the opacity, which comes back as the tint's alpha. It is 0.5 here and 1.0 in
  // the second draw to show that it is passed on.
  board.Draw({renderer, {}, where, 0.5f});
  world.Stroke(OnBoard(0, 0), OnBoard(30, 0), 3);
  board.Draw({renderer, {}, where, 1.0f});
  ASSERT_EQ(renderer.painted.size(), 2u);
  const PaintedDraw& before = renderer.painted[0];
  const PaintedDraw& after = renderer.painted[1];
  EXPECT_EQ(before.size, (Size{612, 865}));
  EXPECT_EQ(before.destination, where);
  EXPECT_EQ(before.tint.a, 0.5f);
  // This comparison runs after the stroke has changed the sheet, so the first draw has to refer to
  // the sheet's live pixels and not to a snapshot of them.
  EXPECT_EQ(before.pixels, testament->GetTexture().pixels());
  // The id stays the same while the revision changes, so a renderer can tell new contents of a
  // known picture from a new picture.
  EXPECT_EQ(after.id, before.id);
  EXPECT_NE(after.revision, before.revision);
}

}  // namespace
}  // namespace cutline::testing
