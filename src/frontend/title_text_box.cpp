/*
 * Picks the title's form by system language and animates it. Awake makes the single-character
 * texts transparent, then Start sends the four East Asian languages to ShowVertical and the rest
 * to ShowHorizontal. Both take their wording from Title, which prefers the content's text over the
 * built-in one.
 */
#include "frontend/title_text_box.h"

#include "content/language.h"
#include "core/game_manager.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "engine/text_layout.h"
#include "engine/tween_manager.h"

namespace cutline {

namespace {

// The title's characters, one text each.
std::vector<std::string> Characters(std::string_view title) {
  std::vector<std::string> characters;
  size_t at = 0;
  while (at < title.size()) {
    const size_t start = at;
    // Called only to move `at` past one code point; the bytes it passed become one entry. A space
    // counts too: "빗속의 옛집" gives six entries, the fourth being the space.
    DecodeUtf8(title, at);
    characters.emplace_back(title.substr(start, at - start));
  }
  return characters;
}

}  // namespace

std::string TitleTextBox::Title(std::string_view builtIn) {
  std::string title = GameManager::getInstance().GetTextByKey("GAME_TITLE");
  // A missing key reads "knf_GAME_TITLE".
  return title.starts_with("knf_") ? std::string(builtIn) : title;
}

void TitleTextBox::Deserialize(LayoutReader& reader) {
  reader.Read("titleTextCharList", titleTextCharList);
  reader.Read("titleTextHorizontal", titleTextHorizontal);
}

void TitleTextBox::Awake() {
  // Done in Awake so that no character is visible before its fade begins, including during the
  // kDelay wait.
  for (const WeakRef<Text>& text : titleTextCharList) {
    if (text) text->SetColor({1, 1, 1, 0});
  }
}

void TitleTextBox::Start() {
  if (titleTextHorizontal) titleTextHorizontal->node().SetActive(false);
  switch (Language::GetSystemLanguage()) {
    case SystemLanguage::Korean:
      // The temporary string lives until the call returns, and ShowVertical works on copies of its
      // characters, so passing a view is enough.
      return ShowVertical(Title(title_kr));
    case SystemLanguage::Japanese:
      return ShowVertical(Title(title_jp));
    case SystemLanguage::ChineseSimplified:
      return ShowVertical(Title(title_cn));
    case SystemLanguage::ChineseTraditional:
      return ShowVertical(Title(title_tw));
    default:
      return ShowHorizontal();
  }
}

void TitleTextBox::ShowVertical(std::string_view title) {
  const std::vector<std::string> characters = Characters(title);
  TweenManager& tweens = runtime().tweens();
  // Stops at the shorter list: surplus characters are dropped, and surplus texts stay transparent.
  for (size_t i = 0; i < titleTextCharList.size() && i < characters.size(); ++i) {
    Text* text = titleTextCharList[i].get();
    if (!text) continue;
    text->SetText(characters[i]);
    const double step = static_cast<double>(i);
    // All characters start after the same delay; the stagger comes from the durations. The first
    // fades in 3.0 s and moves in 3.0 s, the sixth (i = 5) takes 5.25 s and 4.0 s.
    tweens.Fade(*text, 1.0f, 3.0 + 0.45 * step).SetDelay(kDelay);
    Node& node = text->node();
    // Comes down from just above to where the layout put it.
    tweens.Move(node, {node.anchoredPosition().x, kStartHeight}, 3.0 + 0.2 * step)
        .SetEase(Ease::OutCirc)
        .SetDelay(kDelay)
        .From();
  }
}

void TitleTextBox::ShowHorizontal() {
  if (titleTextHorizontal) {
    titleTextHorizontal->SetText(Title(title_us));
    runtime().tweens().Fade(*titleTextHorizontal, 1.0f, 3.0);
    titleTextHorizontal->node().SetActive(true);
  }
  // Switches off the character texts, which this form leaves unused.
  for (const WeakRef<Text>& text : titleTextCharList) {
    if (text) text->node().SetActive(false);
  }
}

}  // namespace cutline
