/*
 * Types into an input field built from scene JSON and compares its stored text with what its label
 * shows. Typed characters pass a content filter and a length limit before they are stored, and the
 * label then shows either the text or dots. The placeholder node is visible while the field is
 * empty.
 */
#include "engine/input_field.h"

#include <gtest/gtest.h>

#include "engine/scene_manager.h"
#include "engine/text.h"
#include "engine_test_support.h"

namespace cutline {
namespace {

// A one-field form in its own runtime. The settings are spliced into the component's JSON right
// after "placeholder", so they must begin with a comma.
struct Field {
  TestRuntime t;
  InputField* field = nullptr;
  Text* label = nullptr;

  explicit Field(std::string_view settings) {
    t.runtime.layouts().AddScene("Form", R"({"nodes": [{"name": "Field", "components": [
        {"type": "InputField", "textComponent": "Label", "placeholder": "Hint")" +
                                             std::string(settings) + R"(}],
        "children": [{"name": "Label", "components": [{"type": "Text"}]}, {"name": "Hint"}]}]})");
    t.runtime.scenes().LoadSceneNow("Form");
    Node& node = *t.runtime.Find("/Field");
    field = node.GetComponent<InputField>();
    label = node.Find("Label")->GetComponent<Text>();
    t.Frames(1);
  }
  bool HintShown() const { return t.runtime.Find("/Field/Hint")->activeSelf(); }
};

TEST(InputField, TypedTextIsFilteredCutAtTheLimitAndErasedByCharacter) {
  Field digits(R"(, "contentType": "integerNumber", "characterLimit": 4)");
  // The letters, the inner minus and the blank are filtered out, leaving 12345, and the limit of 4
  // then drops the 5.
  digits.field->Type("1a2-b34 5");
  EXPECT_EQ(digits.field->text(), "1234");
  EXPECT_EQ(digits.label->text(), "1234");
  EXPECT_FALSE(digits.HintShown());

  // The limit counts UTF-16 units: a character outside the basic plane takes two.
  Field letters(R"(, "characterLimit": 3)");
  // "é" takes one unit and the emoji two, which fills the limit of 3, so the "x" is dropped.
  letters.field->Type("é😀x");
  EXPECT_EQ(letters.field->text(), "é😀");
  letters.field->PressKey("Backspace");
  EXPECT_EQ(letters.field->text(), "é") << "a whole character goes, never half of one";
  letters.field->PressKey("Backspace");
  EXPECT_TRUE(letters.HintShown());
}

TEST(InputField, APasswordShowsADotForEachCharacterAndSubmitsTheText) {
  Field password(R"(, "contentType": "password")");
  std::string submitted;
  password.field->onSubmit.AddListener([&](const std::string& text) { submitted = text; });
  password.field->Type("qé5");
  // Three dots for four UTF-8 bytes: "é" is two bytes but one character.
  EXPECT_EQ(password.label->text(), "\u2022\u2022\u2022");
  password.field->PressKey("Return");
  EXPECT_EQ(submitted, "qé5");
}

}  // namespace
}  // namespace cutline
