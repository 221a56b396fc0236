// The first laptop: its login screen, the two folders, the picture and the
// slide sequence, and back through its layers.
#include "scenes/laptop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/animator.h"
#include "engine/input_field.h"
#include "engine/input_router.h"
#include "laptop_world.h"
#include "scenes/laptop_login.h"

namespace cutline::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds one slide node for each picture the laptop expects, named S0 upwards and joined with
// commas. The "." given for the animator means the root node, which carries the Animator. The
// folders, the picture and the slides are siblings under Desk, so an open picture doesn't depend
// on an open folder.
std::string LaptopLayout() {
  std::string slides;
  for (int n = 0; n < Laptop::kSlideCount; ++n) {
    slides += std::string(n ? "," : "") + R"({"name": "S)" + std::to_string(n) + R"("})";
  }
  return R"({"name": "Laptop", "components": [
      {"type": "Laptop", "passwordInput": "Lock/Password", "FolderH": "Desk/FolderH",
       "FolderG": "Desk/FolderG", "Himages": "Desk/Slides", "Gimage": "Desk/Picture",
       "ScreenLock": "Lock", "ScreenSEO": "Desk", "lapTopLoginAnimator": "."},
      {"type": "Animator", "parameters": {"triggers": ["Wrong"]}, "states": [{"name": "Idle"}]}],
    "children": [
      {"name": "Lock", "children": [
         {"name": "Password", "components": [{"type": "InputField", "textComponent": "Label"}],
          "children": [{"name": "Label", "components": [{"type": "Text"}]}]}]},
      {"name": "Desk", "children": [
         {"name": "FolderH"}, {"name": "FolderG"}, {"name": "Picture"},
         {"name": "Slides", "children": [)" +
         slides + "]}]}]}";
}

class LaptopTest : public ::testing::Test {
 protected:
  LaptopTest() {
    root = &world.Load(LaptopLayout());
    laptop = root->GetComponent<Laptop>();
    field = root->Find("Lock/Password")->GetComponent<InputField>();
  }
  // Every test on this fixture also fails if the laptop reported an error along the way.
  ~LaptopTest() override { EXPECT_THAT(world.errors, IsEmpty()); }

  bool Shown(std::string_view path) const { return root->Find(path)->activeSelf(); }
  // Lock, desktop, folder H, folder G, picture.
  std::vector<bool> Layers() const {
    return {Shown("Lock"), Shown("Desk"), Shown("Desk/FolderH"), Shown("Desk/FolderG"),
            Shown("Desk/Picture")};
  }
  int SlidesShown() const {
    int shown = 0;
    // Adding a bool counts one for each visible slide.
    for (const auto& slide : root->Find("Desk/Slides")->children()) shown += slide->activeSelf();
    return shown;
  }
  // The laptop has to be shown before the password is set, because showing it goes back to the
  // login screen. What was recorded on the way is dropped, so a test starts with an empty record.
  void Unlock() {
    laptop->OnShow();
    field->SetText("5390");
    laptop->OnEnterPassword();
    world.Clear();
  }
  bool Wrong() const { return root->GetComponent<Animator>()->IsTriggerSet("Wrong"); }

  LaptopWorld world;
  Node* root = nullptr;
  Laptop* laptop = nullptr;
  InputField* field = nullptr;
};

TEST_F(LaptopTest, StartsHiddenAndOpensAtItsLoginScreen) {
  EXPECT_FALSE(root->activeSelf());
  laptop->OnShow();
  EXPECT_TRUE(root->activeSelf());
  EXPECT_THAT(Layers(), ElementsAre(true, false, false, false, false));
  EXPECT_EQ(SlidesShown(), 0);
  // The password field takes the focus on opening, so the player can type without touching it
  // first.
  EXPECT_TRUE(field->focused());
  // The story's HIDE_INTERACTION is not the laptop's business.
  world.Send(EVENT_TYPE::HIDE_INTERACTION);
  EXPECT_TRUE(root->activeSelf());
  laptop->OnHide();
  EXPECT_FALSE(root->activeSelf());
}

TEST_F(LaptopTest, OnlyTheRightPasswordUnlocksAndAWrongOneStaysInTheField) {
  laptop->OnShow();
  // The wrong entries are empty, one digit short, one digit too long, wrong in the last digit and
  // led by a space, so the match has to be exact.
  for (const char* wrong : {"", "539", "53900", "5391", " 5390"}) {
    field->SetText(wrong);
    world.runtime->input().SetFocusedField(nullptr);  // the enter button's press takes it
    laptop->OnEnterPassword();
    EXPECT_TRUE(Wrong()) << wrong;
    // A failed try gives the focus back to the field and leaves the text there, so the player can
    // correct it.
    EXPECT_TRUE(field->focused()) << wrong;
    EXPECT_EQ(field->text(), wrong);
    EXPECT_THAT(Layers(), ElementsAre(true, false, false, false, false)) << wrong;
  }
  field->SetText("5390");
  laptop->OnEnterPassword();
  EXPECT_FALSE(Wrong());
  EXPECT_EQ(field->text(), "");
  EXPECT_THAT(Layers(), ElementsAre(false, true, false, false, false));
}

TEST_F(LaptopTest, ThePasswordFieldIsBounded) {
  laptop->OnShow();
  field->Type(std::string(1000, '5'));
  EXPECT_EQ(field->text().size(), static_cast<size_t>(kLaptopPasswordLimit));
  // The limit holds for text set from code as well as for typed text, and both are cut to exactly
  // that length.
  field->SetText(std::string(1000, '9'));
  EXPECT_EQ(field->text().size(), static_cast<size_t>(kLaptopPasswordLimit));
}

TEST_F(LaptopTest, OneFolderAtATimeAndThePictureHandsOverItsItem) {
  Unlock();
  laptop->OpenFolderH();
  // This call does nothing while folder H is open. It makes no click either, so the effects hold
  // the single click of the first folder.
  laptop->OpenFolderG();
  EXPECT_THAT(Layers(), ElementsAre(false, true, true, false, false));
  EXPECT_THAT(world.TakeEffects(), ElementsAre("interaction_laptop_click"));
  laptop->CloseFolderH();
  laptop->OpenFolderG();
  laptop->OpenFolderH();
  EXPECT_THAT(Layers(), ElementsAre(false, true, false, true, false));
  world.log.Clear();
  laptop->OpenGImage();
  EXPECT_TRUE(Shown("Desk/Picture"));
  EXPECT_THAT(world.TakeItems(), ElementsAre(Laptop::kPictureItem));
  EXPECT_THAT(world.TakeEffects(),
              ElementsAre("interaction_laptop_click", "interaction_laptop_click"));
  for (const auto& entry : world.log.entries()) {
    if (entry.id == EVENT_TYPE::ON_ITEM_INTERACTION) {
      // The item event has to name the laptop itself as its sender.
      EXPECT_EQ(entry.sender, laptop);
    }
  }
}

TEST_F(LaptopTest, TheSlidesRunTenPicturesAndHandOverTheirItemAfterFourAndAHalfSeconds) {
  Unlock();
  laptop->OpenHImages();
  // The first slide appears at once, before any time has passed.
  EXPECT_EQ(SlidesShown(), 1);
  // The checks at 4.4 and 4.6 seconds stand on either side of the 4.5 at which the item is due. At
  // the first one every slide is already up, but the item is still to come.
  world.Advance(4.4);
  EXPECT_EQ(SlidesShown(), Laptop::kSlideCount);
  EXPECT_THAT(world.TakeItems(), IsEmpty());
  world.Advance(0.2);
  EXPECT_THAT(world.TakeItems(), ElementsAre(Laptop::kSlidesItem));
  // Each slide makes one click of its own, so the number of clicks equals the number of slides.
  EXPECT_EQ(world.TakeEffects(), std::vector<std::string>(Laptop::kSlideCount, "mouse_click"));
  world.Advance(5.0);
  EXPECT_THAT(world.TakeItems(), IsEmpty());
}

TEST_F(LaptopTest, ClosingOrHidingStopsEverySlideSequenceBeforeItsItem) {
  Unlock();
  laptop->OpenHImages();
  world.Advance(1.0);
  laptop->OpenHImages();  // a second sequence beside the first
  world.Advance(1.0);
  laptop->CloseHImages();
  EXPECT_EQ(SlidesShown(), 0);
  // The first sequence would have given its item at 4.5 seconds and the second at 5.5. Closing
  // came at 2.0 and this wait runs to 8.0, so a sequence that was still alive would show up here.
  world.Advance(6.0);
  EXPECT_THAT(world.TakeItems(), IsEmpty());
  EXPECT_EQ(SlidesShown(), 0);

  laptop->OpenHImages();
  world.Advance(4.0);
  // Hiding comes half a second before the item is due, and the wait after it goes well past that
  // moment.
  laptop->OnHide();
  world.Advance(2.0);
  EXPECT_THAT(world.TakeItems(), IsEmpty());
}

TEST_F(LaptopTest, BackClosesTheTopmostLayerThenLocksThenHides) {
  Unlock();
  laptop->OpenFolderG();
  laptop->OpenGImage();
  laptop->CloseFolderG();  // the picture window stays open above the desk
  laptop->OpenFolderH();
  laptop->OpenHImages();
  world.Clear();

  // Back closes layers in a fixed order and not in the order they were opened: slides first, then
  // the picture, then the folder. Folder H was opened after the picture here, yet the picture goes
  // before it.
  laptop->OnBack();
  EXPECT_EQ(SlidesShown(), 0);
  EXPECT_THAT(Layers(), ElementsAre(false, true, true, false, true));
  laptop->OnBack();
  EXPECT_THAT(Layers(), ElementsAre(false, true, true, false, false));
  laptop->OnBack();
  EXPECT_THAT(Layers(), ElementsAre(false, true, false, false, false));
  // Folder H has been closed by back, so folder G can open again, and it closes the same way.
  laptop->OpenFolderG();
  laptop->OnBack();
  EXPECT_THAT(Layers(), ElementsAre(false, true, false, false, false));
  // Drops the sounds made so far, so the next check sees only the click of going back to the login
  // screen.
  world.TakeEffects();
  laptop->OnBack();
  EXPECT_THAT(Layers(), ElementsAre(true, false, false, false, false));
  EXPECT_THAT(world.TakeEffects(), ElementsAre("interaction_laptop_click"));
  // Back at the login screen hides the laptop, and unlike the step before it makes no click.
  laptop->OnBack();
  EXPECT_FALSE(root->activeSelf());
  EXPECT_THAT(world.TakeEffects(), IsEmpty());
  EXPECT_THAT(world.TakeItems(), IsEmpty());
}

TEST_F(LaptopTest, EveryOpeningStartsAtTheLoginScreenWithEverythingClosed) {
  Unlock();
  laptop->OpenFolderH();
  laptop->OpenHImages();
  world.Advance(1.0);
  // The laptop is hidden one second into the slides with a folder open, so both the layers and the
  // running sequence have to be cleared before it opens again.
  laptop->OnHide();
  laptop->OnShow();
  EXPECT_THAT(Layers(), ElementsAre(true, false, false, false, false));
  EXPECT_EQ(SlidesShown(), 0);
  // Showing it while it is open resets it the same way.
  field->SetText("5390");
  laptop->OnEnterPassword();
  laptop->OpenFolderG();
  laptop->OnShow();
  EXPECT_THAT(Layers(), ElementsAre(true, false, false, false, false));
  // Long enough for the sequence started earlier to have given its item, had hiding and showing
  // left it running.
  world.Advance(5.0);
  EXPECT_THAT(world.TakeItems(), IsEmpty());
}

}  // namespace
}  // namespace cutline::testing
