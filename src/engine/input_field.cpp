/*
 * Holds the string of a text input and mirrors it into a label and a placeholder node. New text
 * passes through Filter, which counts what text_ already holds, so callers set up text_ before
 * calling it. SetText, Type and Backspace then run Refresh before onValueChanged, so listeners
 * find the label up to date. The focus is kept by the input router, which is asked for it each
 * time.
 */
#include "engine/input_field.h"

#include "engine/button.h"
#include "engine/input_router.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "engine/text.h"
#include "engine/text_layout.h"

namespace cutline {

// Returns the part of `text` that may be appended to text_. The loop stops at the first character
// over the limit: with limit 5 and "1234" held, typing "56" yields "5". A minus passes only as the
// very first character of the whole text.
std::string InputField::Filter(std::string_view text) const {
  std::string out;
  size_t units = Utf16Length(text_);
  for (size_t at = 0; at < text.size();) {
    size_t begin = at;
    char32_t c = DecodeUtf8(text, at);
    if (c == U'\n' || c == U'\r') continue;
    if (contentType_ == InputContentType::IntegerNumber &&
        !((c >= U'0' && c <= U'9') || (c == U'-' && out.empty() && text_.empty()))) {
      continue;
    }
    size_t width = c >= 0x10000 ? 2 : 1;
    if (characterLimit_ > 0 && units + width > static_cast<size_t>(characterLimit_)) break;
    units += width;
    out.append(text.substr(begin, at - begin));
  }
  return out;
}

void InputField::SetText(std::string text) {
  std::string previous = std::move(text_);
  // Emptied first so that Filter counts from zero and accepts a leading minus; otherwise the old
  // text would use up the limit.
  text_.clear();
  text_ = Filter(text);
  Refresh();
  if (text_ != previous) onValueChanged.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = limit > 0 ? limit : 0;
  SetText(text_);
}

bool InputField::focused() const {
  return runtime().input().focusedField() == this;
}

void InputField::Focus() {
  if (isActiveAndEnabled()) runtime().input().SetFocusedField(this);
}

void InputField::Type(std::string_view typed) {
  std::string added = Filter(typed);
  if (added.empty()) return;
  text_ += added;
  Refresh();
  onValueChanged.Invoke(text_);
}

void InputField::PressKey(std::string_view key) {
  if (key == "Backspace" && !text_.empty()) {
    // Steps back over UTF-8 continuation bytes (10xxxxxx), so the two bytes of "é" go together and
    // no broken sequence stays behind.
    size_t cut = text_.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(text_[cut]) & 0xc0) == 0x80) --cut;
    text_.erase(cut);
    Refresh();
    onValueChanged.Invoke(text_);
  } else if (key == "Return") {
    Submit();
  }
}

void InputField::Submit() {
  InvokeCalls(*this, submitCalls_, MethodArgument{text_});
  onSubmit.Invoke(text_);
}

void InputField::OnPointerClick(const PointerEventData& /*event*/) {
  Focus();
}

void InputField::OnDisable() {
  if (focused()) runtime().input().SetFocusedField(nullptr);
}

void InputField::Refresh() {
  if (Text* label = textComponent_.get()) {
    if (contentType_ == InputContentType::Password) {
      std::string dots;
      for (size_t at = 0; at < text_.size();) {
        DecodeUtf8(text_, at);
        dots += "\u2022";
      }
      label->SetText(dots);
    } else {
      label->SetText(text_);
    }
  }
  if (Node* hint = placeholder_.get()) hint->SetActive(text_.empty());
}

void InputField::Deserialize(LayoutReader& reader) {
  reader.Read("characterLimit", characterLimit_);
  reader.Read("contentType", contentType_,
              {{"standard", InputContentType::Standard},
               {"integerNumber", InputContentType::IntegerNumber},
               {"password", InputContentType::Password}});
  reader.Read("textComponent", textComponent_);
  reader.Read("placeholder", placeholder_);
  reader.Read("onSubmit", submitCalls_, ArgumentKind::String);
  // Read last because Filter depends on the limit and the content type. No signal fires here;
  // OnEnable shows the text.
  std::string text;
  reader.Read("text", text);
  text_ = Filter(text);
}

}  // namespace cutline
