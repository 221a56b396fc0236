/*
 * Links a text key to the label on its node. Start and SetKey both end in Show, which fetches the
 * text and sets it, or logs the key when there is no label.
 */
#include "content/localized_text.h"

#include "core/game_manager.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"

namespace cutline {

void LocalizedText::Deserialize(LayoutReader& reader) {
  reader.Read("key", key);
}

void LocalizedText::Start() {
  textComponent = GetComponent<Text>();
  Show();
}

void LocalizedText::SetKey(std::string_view newKey) {
  // SetKey may come before Start, so it looks for the label itself.
  if (!textComponent) textComponent = GetComponent<Text>();
  key = std::string(newKey);
  Show();
}

void LocalizedText::Show() {
  if (!textComponent) {
    runtime().LogError("LocalizedText \"" + key + "\": no Text on its node");
    return;
  }
  textComponent->SetText(GameManager::getInstance().GetTextByKey(key));
}

}  // namespace cutline
