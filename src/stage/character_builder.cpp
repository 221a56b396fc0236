/*
 * Keeps the portrait's body and face pictures in step with the story's events. Deserialize fills
 * lists indexed first by character and then by expression; SHOW_CHARACTER_MODEL picks from them,
 * places the face and resets size and colour. Hiding switches the whole node off, while clearing
 * only swaps both pictures for the transparent one. The tint for a speaker stepping back and the
 * greyscale of a memory are separate settings, so showing a character does not end the greyscale.
 */
#include "stage/character_builder.h"

#include <stdexcept>

#include "content/checked_at.h"
#include "engine/guarded_step.h"
#include "engine/image.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "scenario/character_model.h"

namespace cutline {

namespace {

constexpr Color kOpaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Lists by character number: [{"sprites": ["portraits/char1_body_Idle", ...]}, ...].
std::vector<SpriteList> ReadSpriteLists(LayoutReader& reader, std::string_view key) {
  std::vector<SpriteList> lists;
  for (LayoutReader& entry : reader.Objects(key)) {
    // An entry is added even when it has no sprites, since its place in the list is the character
    // number.
    SpriteList& list = lists.emplace_back();
    entry.Pictures("sprites", list.sprites);
  }
  return lists;
}

// [{"vectors": [x0, y0, x1, y1, ...]}, ...]: one x, y pair per expression number.
std::vector<VectorList> ReadVectorLists(LayoutReader& reader, std::string_view key) {
  std::vector<VectorList> lists;
  for (LayoutReader& entry : reader.Objects(key)) {
    std::vector<float> numbers;
    entry.Read("vectors", numbers);
    // An odd count would make the loop below read past the end for its last y.
    if (numbers.size() % 2 != 0) entry.Fail("vectors", "expected x, y pairs");
    VectorList& list = lists.emplace_back();
    for (size_t i = 0; i < numbers.size(); i += 2) {
      // The numbers 0, 12, 3, 15 become (0, 12) for expression 0 and (3, 15) for expression 1.
      list.vectors.push_back({numbers[i], numbers[i + 1]});
    }
  }
  return lists;
}

}  // namespace

std::optional<Vec2> VectorList::Get(int index) const {
  // No value means the number has no position, which SetFace takes as leaving the face where it
  // is.
  const Vec2* vector = CheckedAt(vectors, index);
  return vector ? std::optional<Vec2>(*vector) : std::nullopt;
}

void CharacterBuilder::Deserialize(LayoutReader& reader) {
  modelSpriteList = ReadSpriteLists(reader, "modelSpriteList");
  faceSpriteList = ReadSpriteLists(reader, "faceSpriteList");
  facePositionList = ReadVectorLists(reader, "facePositionList");
  reader.Picture("transparentSprite", transparentSprite);
  reader.Read("modelImage", modelImage);
  reader.Read("faceImage", faceImage);
  reader.Read("deactivatedColor", deactivatedColor);
}

void CharacterBuilder::Awake() {
  Listen();
  node().SetAnchoredPosition(kPlacement);
}

void CharacterBuilder::OnDestroy() {
  listeners_.OffAll();
}

void CharacterBuilder::Listen() {
  using C = CharacterBuilder;
  listeners_.On(EVENT_TYPE::SHOW_CHARACTER_MODEL, onEvent::Bind<&C::OnShowCharacterModel>(this));
  listeners_.On(EVENT_TYPE::HIDE_CHARACTER_MODEL, onEvent::Bind<&C::OnHideCharacterModel>(this));
  listeners_.On(EVENT_TYPE::CLEAR_CHARACTER_MODEL, onEvent::Bind<&C::OnClearChracterModel>(this));
  listeners_.On(EVENT_TYPE::GRAYSCALE, onEvent::Bind<&C::OnGrayScale>(this));
  listeners_.On(EVENT_TYPE::GRAYSCALE_OFF, onEvent::Bind<&C::OnGrayScaleOff>(this));
}

void CharacterBuilder::SetPicture(Image& image, const std::string& picture) {
  // An empty name stands for "no picture" and is replaced, so the image is never handed an empty
  // name from here.
  image.SetPicture(picture.empty() ? transparentSprite : picture);
}

template <class F>
void CharacterBuilder::ForBoth(F&& change) {
  // The two images are looked up separately, so a layout with only one of them still gets the
  // change.
  if (Image* model = modelImage.get()) change(*model);
  if (Image* face = faceImage.get()) change(*face);
}

void CharacterBuilder::OnShowCharacterModel(EVENT_TYPE, Object*, const EventArg& param) {
  GuardedStep(*this, "SHOW_CHARACTER_MODEL", [&] {
    const CharacterModel* model = param.As<CharacterModel>();
    if (model == nullptr) throw std::invalid_argument("expected a CharacterModel");
    // Undoes an earlier HIDE_CHARACTER_MODEL, which switches off this same node.
    node().SetActive(true);
    const int character = model->GetSpriteIndex();
    const int emotion = model->GetEmotionIndex();
    // Either index being -1 is enough; this must come before the list lookups, where a character
    // of -1 would be reported as a missing entry.
    if (character == -1 || emotion == -1) {
      // The speaker steps back: what was shown stays, greyed.
      ForBoth([&](Image& image) { image.SetColor(deactivatedColor); });
      return;
    }
    // A number beyond the list is an error, while an entry that exists but is empty is the valid
    // case of a character without a portrait.
    const SpriteList* bodies = CheckedAt(modelSpriteList, character);
    if (bodies == nullptr) {
      throw std::out_of_range("character " + std::to_string(character) +
                              " has no entry in modelSpriteList (" +
                              std::to_string(modelSpriteList.size()) + " entries)");
    }
    if (bodies->sprites.empty()) return;  // no portrait (the protagonist): nothing changes
    SetFace(character, emotion);
    // An expression without a body picture shows nothing rather than a blank box.
    if (Image* image = modelImage.get()) SetPicture(*image, bodies->Get(emotion).value_or(""));
    // Runs after both pictures are set, because the native size follows the picture. White takes
    // back the tint left by a speaker stepping back.
    ForBoth([](Image& image) {
      image.SetNativeSize();
      image.SetColor(kOpaqueWhite);
    });
  });
}

// Chooses the face apart from the body. A character without faces, or an expression with an empty
// name, gets the transparent picture; a number beyond the character's list changes nothing. With
// three faces listed, expression 2 is shown and expression 3 keeps the earlier face.
void CharacterBuilder::SetFace(int characterIndex, int emotionIndex) {
  Image* face = faceImage.get();
  if (face == nullptr) return;
  const SpriteList* faces = CheckedAt(faceSpriteList, characterIndex);
  if (faces == nullptr || faces->sprites.empty()) {
    face->SetPicture(transparentSprite);
    return;
  }
  const std::string* picture = CheckedAt(faces->sprites, emotionIndex);
  if (picture == nullptr) return;  // beyond the list: the earlier face stays
  if (picture->empty()) {
    face->SetPicture(transparentSprite);
    return;
  }
  face->SetPicture(*picture);
  // Positions are optional: without one for this expression, the new face stays where the last one
  // was placed.
  if (const VectorList* positions = CheckedAt(facePositionList, characterIndex)) {
    if (std::optional<Vec2> position = positions->Get(emotionIndex)) {
      face->node().SetAnchoredPosition(*position);
    }
  }
}

void CharacterBuilder::OnHideCharacterModel(EVENT_TYPE, Object*, const EventArg&) {
  node().SetActive(false);
}

void CharacterBuilder::OnClearChracterModel(EVENT_TYPE, Object*, const EventArg&) {
  // The node stays active and the colours stay as they are; the next character shown replaces the
  // pictures.
  ForBoth([&](Image& image) { image.SetPicture(transparentSprite); });
}

void CharacterBuilder::OnGrayScale(EVENT_TYPE, Object*, const EventArg&) {
  ForBoth([](Image& image) { image.SetGreyscale(true); });
}

void CharacterBuilder::OnGrayScaleOff(EVENT_TYPE, Object*, const EventArg&) {
  ForBoth([](Image& image) { image.SetGreyscale(false); });
}

}  // namespace cutline
