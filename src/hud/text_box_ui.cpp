/*
 * Types the line of a SHOW_TEXT_BOX event into the box and reports FINISH_TEXT_BOX when it is
 * complete. OnShowTextBox keeps the content and starts the Stream coroutine, which writes one
 * TextReveal step after another; a skip stops it and writes the whole line at once. The exit
 * button is asked to hide when the box opens and to return when it closes.
 */
#include "hud/text_box_ui.h"

#include "content/character_table.h"
#include "content/language.h"
#include "engine/layout_reader.h"
#include "engine/text.h"
#include "hud/text_reveal.h"

namespace cutline {

namespace {

// Upper-cases the first character when it is an ASCII letter; other
// scripts have no case to change.
std::string CapitaliseFirst(std::string text) {
  // Bytes of multi-byte UTF-8 characters lie outside a-z and pass unchanged; 'a' (97) becomes 'A'
  // (65).
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 32);
  return text;
}

}  // namespace

void TextBoxUI::Deserialize(LayoutReader& reader) {
  reader.Read("nameTag", nameTag);
  reader.Read("head", head);
  reader.Read("body", body);
  reader.Read("block", block);
}

void TextBoxUI::Awake() {
  const bool english = Language::GetLanguageCode() == "us";
  speed_ = english ? kEnglishSpeed : kSpeed;
  if (english && head) head->SetFontSize(kEnglishNameSize);
  listeners_.On(EVENT_TYPE::SHOW_TEXT_BOX, onEvent::Bind<&TextBoxUI::OnShowTextBox>(this));
  listeners_.On(EVENT_TYPE::SKIP_TEXT_BOX, onEvent::Bind<&TextBoxUI::OnSkipTextBox>(this));
  listeners_.On(EVENT_TYPE::HIDE_TEXT_BOX, onEvent::Bind<&TextBoxUI::OnHideTextBox>(this));
}

void TextBoxUI::OnDestroy() {
  listeners_.OffAll();
}

std::string TextBoxUI::PrepareLine(const TextBoxContent& content) {
  std::string line = content.text;
  // Before the names are coloured: a line opening with a coloured name would start with a tag, not
  // a letter.
  if (Language::GetLanguageCode() == "us") line = CapitaliseFirst(std::move(line));
  return CharacterTable::FilterStringByName(line);
}

void TextBoxUI::OnShowTextBox(EVENT_TYPE, Object*, const EventArg& param) {
  EventManager::getInstance().dispatchEvent(EVENT_TYPE::HIDE_EXIT_BUTTON);
  node().SetActive(true);
  SetBlockActive(true);
  currentContent_ = param.Share<TextBoxContent>();
  // Two streams would write to the same body text in turn.
  StopStream();
  if (currentContent_) stream_ = StartCoroutine(Stream(currentContent_));
}

void TextBoxUI::OnSkipTextBox(EVENT_TYPE, Object*, const EventArg&) {
  // Stopped first, or the stream could overwrite the full line with a shorter piece and report the
  // finish a second time.
  StopStream();
  if (currentContent_ && body) body->SetText(PrepareLine(*currentContent_));
  EventManager::getInstance().dispatchEvent(EVENT_TYPE::FINISH_TEXT_BOX, this);
}

void TextBoxUI::OnHideTextBox(EVENT_TYPE, Object*, const EventArg&) {
  StopStream();
  node().SetActive(false);
  SetBlockActive(false);
  EventManager::getInstance().dispatchEvent(EVENT_TYPE::SHOW_EXIT_BUTTON);
}

void TextBoxUI::StopStream() {
  StopCoroutine(stream_);
  stream_ = {};
}

void TextBoxUI::SetBlockActive(bool active) {
  if (block) block->SetActive(active);
}

Routine TextBoxUI::Stream(std::shared_ptr<TextBoxContent> content) {
  TextReveal reveal(PrepareLine(*content));
  const std::string name = CharacterTable::GetCharacterName(content->character);
  if (head) {
    head->SetText(name);
    head->SetColor(CharacterTable::GetCharacterColor(content->character));
  }
  if (nameTag) nameTag->SetActive(!name.empty());
  // The wait follows the last step too, so ten steps wait 10 x 0.07 = 0.7 before the finish is
  // sent, in English 0.15.
  while (auto shown = reveal.Step()) {
    if (body) body->SetText(std::move(*shown));
    co_await Wait(speed_);
  }
  EventManager::getInstance().dispatchEvent(EVENT_TYPE::FINISH_TEXT_BOX, this);
}

}  // namespace cutline
