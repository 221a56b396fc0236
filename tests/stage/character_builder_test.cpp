// The portrait: body and face by speaker and expression, the grey tint of
// a speaker who steps back, clearing, and the grey-scale effect.

#include "stage/character_builder.h"

#include <gtest/gtest.h>

#include "engine/image.h"
#include "scenario/character_model.h"
#include "stage_world.h"

namespace cutline {
namespace {

using testing::StageWorld;

// The outer position is the character number and the inner one the expression, so empty entries
// keep places 0 and 1. Vectors hold x and y in turn: for character 3, expression 1 reads (5, 181).
// The lists differ in length on purpose: character 3 has three bodies but two faces, and character
// 2 has an empty name as second face.
constexpr const char* kPortraitJson =
    R"({"name": "Portrait", "components": [{"type": "CharacterBuilder",
  "modelSpriteList": [{"sprites": []}, {"sprites": []}, {"sprites": ["c2_body_0", "c2_body_1"]},
                      {"sprites": ["c3_body_0", "c3_body_1", "c3_body_2"]}],
  "faceSpriteList": [{"sprites": []}, {"sprites": []}, {"sprites": ["c2_face_0", ""]},
                     {"sprites": ["c3_face_0", "c3_face_1"]}],
  "facePositionList": [{"vectors": []}, {"vectors": []}, {"vectors": [0, 188, 0, 190]},
                       {"vectors": [0, 180, 5, 181]}],
  "transparentSprite": "transparent", "modelImage": "Body", "faceImage": "Body/Face"}],
  "children": [{"name": "Body", "components": [{"type": "Image"}],
                "children": [{"name": "Face", "components": [{"type": "Image"}]}]}]})";

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

class Portrait : public ::testing::Test {
 protected:
  Portrait() {
    // The pictures are entered before the scene loads. Bodies and faces get different sizes, so a
    // check of the node size also tells which kind of picture it took.
    for (const char* body : {"c2_body_0", "c2_body_1", "c3_body_0", "c3_body_1", "c3_body_2"}) {
      world.folder.pictures[body] = {600, 900};
    }
    for (const char* face : {"c2_face_0", "c3_face_0", "c3_face_1"}) {
      world.folder.pictures[face] = {240, 200};
    }
    world.folder.pictures["transparent"] = {4, 4};
    area = &world.Load(kPortraitJson);
    body = area->Find("Body")->GetComponent<Image>();
    face = area->Find("Body/Face")->GetComponent<Image>();
  }
  // The expression name is turned into an index first. A name that is not known still sends the
  // event, which is how the tests reach the grey tint.
  void Show(int character, std::string_view emotion) {
    EventManager::getInstance().dispatchEvent(
        EVENT_TYPE::SHOW_CHARACTER_MODEL, nullptr,
        std::make_shared<CharacterModel>(character, CharacterModel::FindEmotionIndex(emotion)));
  }
  void Send(EVENT_TYPE id) { EventManager::getInstance().dispatchEvent(id); }

  StageWorld world;
  Node* area = nullptr;
  Image* body = nullptr;
  Image* face = nullptr;
};

TEST_F(Portrait, AKnownSpeakerShowsBodyAndFaceOfTheExpression) {
  // The layout gives no position, so this offset comes from the component itself.
  EXPECT_EQ(area->anchoredPosition(), (Vec2{0, -30}));
  Show(3, "Doubt");
  EXPECT_EQ(body->picture(), "c3_body_1");
  EXPECT_EQ(face->picture(), "c3_face_1");
  // Each expression has its own face position; this one is the second pair of character 3's
  // vectors.
  EXPECT_EQ(face->node().anchoredPosition(), (Vec2{5, 181}));
  // The layout gives no sizes either: each node takes the size of its picture.
  EXPECT_EQ(body->node().size(), (Vec2{600, 900}));
  EXPECT_EQ(face->node().size(), (Vec2{240, 200}));
  EXPECT_EQ(body->color(), kWhite);
}

TEST_F(Portrait, AnUnknownSpeakerOrExpressionGreysWhatIsShownUntilAKnownOneReturns) {
  Show(3, "Doubt");
  Show(-1, "Idle");  // a speaker outside the character table
  EXPECT_EQ(body->picture(), "c3_body_1");
  EXPECT_EQ(body->color(), kGrey);
  EXPECT_EQ(face->color(), kGrey);
  // Brings the portrait back to full colour, so that the grey below can only come from the unknown
  // expression.
  Show(3, "Doubt");
  Show(3, "idle");  // not an expression name
  EXPECT_EQ(body->color(), kGrey);
  EXPECT_EQ(body->picture(), "c3_body_1");
  // A known pair must undo the tint and also replace picture and face position, not just one of
  // them.
  Show(3, "Idle");
  EXPECT_EQ(body->picture(), "c3_body_0");
  EXPECT_EQ(face->picture(), "c3_face_0");
  EXPECT_EQ(face->node().anchoredPosition(), (Vec2{0, 180}));
  EXPECT_EQ(body->color(), kWhite);
  EXPECT_EQ(face->color(), kWhite);
}

TEST_F(Portrait, TheProtagonistLeavesThePortraitAsItIs) {
  Show(3, "Doubt");
  // Character 0 has an empty entry in the lists, yet it must neither clear nor grey the portrait.
  Show(0, "Idle");
  EXPECT_EQ(body->picture(), "c3_body_1");
  EXPECT_EQ(body->color(), kWhite);
}

TEST_F(Portrait, MissingFacesAndBodies) {
  Show(3, "Doubt");
  // This expression has index 2: the body list of character 3 reaches it, the face list ends at 1.
  Show(3, "Panic");  // a body, but beyond the face list: the face stays
  EXPECT_EQ(body->picture(), "c3_body_2");
  EXPECT_EQ(face->picture(), "c3_face_1");
  Show(2, "Doubt");  // the face entry is none
  EXPECT_EQ(body->picture(), "c2_body_1");
  EXPECT_EQ(face->picture(), "transparent");
  // Character 2 has two bodies, and this expression lies past them.
  Show(2, "Mad");  // beyond the body list: nothing to see rather than a blank box
  EXPECT_EQ(body->picture(), "transparent");

  // The steps above may have left reports; dropping them ties the single error below to character
  // 9.
  world.TakeErrors();
  Show(9, "Idle");  // no entry for the character at all
  EXPECT_EQ(body->picture(), "transparent");
  auto errors = world.TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("character 9 has no entry in modelSpriteList (4 entries)"),
            std::string::npos);
}

TEST_F(Portrait, ClearHideAndGreyScale) {
  Show(3, "Idle");
  Send(EVENT_TYPE::CLEAR_CHARACTER_MODEL);
  EXPECT_EQ(body->picture(), "transparent");
  EXPECT_EQ(face->picture(), "transparent");
  // Clearing swaps both pictures but keeps the node active, whereas hiding further down switches
  // the whole node off.
  EXPECT_TRUE(area->activeSelf());
  Show(2, "Idle");
  EXPECT_EQ(body->picture(), "c2_body_0");
  EXPECT_EQ(face->picture(), "c2_face_0");

  Send(EVENT_TYPE::HIDE_CHARACTER_MODEL);
  EXPECT_FALSE(area->activeSelf());
  // The effect is sent while the portrait is hidden and must be in force once the next speaker
  // brings it back. It is a flag on the image, separate from the grey tint of a speaker who steps
  // back.
  Send(EVENT_TYPE::GRAYSCALE);
  Show(2, "Idle");
  EXPECT_TRUE(area->activeSelf());
  EXPECT_TRUE(body->greyscale());
  EXPECT_TRUE(face->greyscale());
  Send(EVENT_TYPE::GRAYSCALE_OFF);
  EXPECT_FALSE(body->greyscale());
  EXPECT_FALSE(face->greyscale());
}

}  // namespace
}  // namespace cutline
