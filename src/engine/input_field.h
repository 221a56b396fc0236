#pragma once

#include <string>
#include <vector>

#include "engine/behaviour.h"
#include "engine/method_call.h"
#include "engine/pointer_handlers.h"
#include "engine/signal.h"
#include "engine/weak_ref.h"

namespace cutline {

class Text;

// Password shows a dot for every character typed.
enum class InputContentType { Standard, IntegerNumber, Password };

// A text input (the laptops' password fields). A click gives it the focus;
// typed text goes to the focused field, "Backspace" removes the last
// character and "Return" submits. It shows its text in `textComponent` and
// shows `placeholder` while empty.
class InputField : public Behaviour, public PointerClickHandler {
 public:
  const std::string& text() const { return text_; }
  // Cut to characterLimit and filtered by the content type.
  void SetText(std::string text);
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);
  bool focused() const;
  void Focus();

  // From the input router.
  void Type(std::string_view typed);
  void PressKey(std::string_view key);
  void Submit();

  void OnPointerClick(const PointerEventData& event) override;
  void Deserialize(LayoutReader& reader) override;

  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onSubmit;

 protected:
  void OnEnable() override { Refresh(); }
  void OnDisable() override;

 private:
  std::string Filter(std::string_view text) const;
  void Refresh();

  std::string text_;
  int characterLimit_ = 0;  // 0: no limit; counted in UTF-16 units
  InputContentType contentType_ = InputContentType::Standard;
  WeakRef<Text> textComponent_;
  WeakRef<Node> placeholder_;
  std::vector<MethodCall> submitCalls_;
};

}  // namespace cutline
