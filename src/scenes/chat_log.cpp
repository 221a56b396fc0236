/*
 * Builds a message bubble and fills it from a record. Create picks a template by the record's
 * value, instantiates it, places it and calls Init, which stores the record, fills the box through
 * FillBox and then sets the body, the picture and the download mark. The box is sized by its
 * number of lines, so a parent can rely on the height only after Init.
 */
#include "scenes/chat_log.h"

#include <stdexcept>

#include "content/checked_at.h"
#include "content/localized_color.h"
#include "content/text_list.h"
#include "engine/image.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "engine/text.h"

namespace cutline {

void ChatLog::Deserialize(LayoutReader& reader) {
  TabletContentFigure::Deserialize(reader);
  reader.Read(
      "chatBoxType", chatBoxType,
      {{"MY", CHAT_BOX_TYPE::MY}, {"OPP", CHAT_BOX_TYPE::OPP}, {"DATE", CHAT_BOX_TYPE::DATE}});
  reader.Read("contentBox", contentBox);
  reader.Read("internetBackgroundColor", internetBackgroundColor);
  reader.Read("internetContentColor", internetContentColor);
  reader.Read("textBoxBody", textBoxBody);
}

void ChatLog::Init(const TabletContent& c, bool isInternet) {
  content = c;
  // An empty message shows an empty box and nothing else.
  if (contentBox && !FillBox(c, isInternet)) return;
  if (body) body->SetText(c.Body());
  // Internet pictures follow the others in one numbering: sender 2 asks for picture 2 in an
  // ordinary conversation and for picture 11 in an internet one.
  ShowValue(c, isInternet ? c.value + kInternetSpriteOffset : c.value);
  if (c.index == kDownloadIndex) {
    if (Node* mark = node().FindChild("Download")) mark->SetActive(true);
  }
}

// Splits the head at '&' and shows one part per row. The box is emptied before the test, so an
// empty message doesn't leave the template's text standing.
bool ChatLog::FillBox(const TabletContent& c, bool isInternet) {
  if (textBoxBody) textBoxBody->SetText(std::string());
  const std::string& text = c.Head();
  if (text.empty()) return false;
  headList.clear();
  // The parts are views, so they are copied into strings that headList owns.
  for (std::string_view line : SplitList(text, '&')) headList.emplace_back(line);
  std::string joined;
  for (size_t i = 0; i < headList.size(); ++i) joined += (i ? "\n" : "") + headList[i];
  if (textBoxBody) textBoxBody->SetText(std::move(joined));
  if (isInternet) {
    // The language's colour would repaint the box when it starts.
    if (auto* localized = contentBox->GetComponent<LocalizedColor>()) localized->SetEnabled(false);
    contentBox->SetColor(internetBackgroundColor);
    if (textBoxBody) textBoxBody->SetColor(internetContentColor);
  }
  // The height follows the line count: "Hi&there" has two lines, so 32 * 2 + 58 = 122. A line that
  // wraps on screen is not counted.
  node().SetSize({kWidth, kLineHeight * static_cast<float>(headList.size()) + kBoxMargin});
  return true;
}

// Without a date template a record of -2 falls through to OPP, so it still gets a bubble.
ChatLog::CHAT_BOX_TYPE ChatLog::TemplateFor(int32_t value, bool hasDateLine) {
  if (value == kOwnMessage) return CHAT_BOX_TYPE::MY;
  if (value == kDateLine && hasDateLine) return CHAT_BOX_TYPE::DATE;
  return CHAT_BOX_TYPE::OPP;
}

ChatLog& ChatLog::Create(Runtime& runtime, const std::vector<const Prefab*>& templates,
                         const TabletContent& entry, Node& parent, bool isInternet, float scale) {
  // DATE is index 2, so a list needs at least three templates to have a date line; with two,
  // TemplateFor never returns DATE.
  const bool hasDateLine = templates.size() > static_cast<size_t>(CHAT_BOX_TYPE::DATE);
  const int kind = static_cast<int>(TemplateFor(entry.value, hasDateLine));
  const Prefab* const* chosen = CheckedAt(templates, kind);
  // The outer pointer is null when the list has no such index, the inner one when the entry holds
  // no prefab.
  if (chosen == nullptr || *chosen == nullptr) {
    throw std::out_of_range("no bubble template " + std::to_string(kind) + " for message " +
                            std::to_string(entry.index));
  }
  Node& made = runtime.Instantiate(**chosen, &parent);
  auto* bubble = made.GetComponent<ChatLog>();
  if (bubble == nullptr) {
    // The new node already hangs under the parent, so it is destroyed before the throw; otherwise
    // a stray node would stay in the conversation.
    runtime.Destroy(made);
    throw std::runtime_error("bubble template " + (*chosen)->name() + " has no ChatLog");
  }
  made.SetLocalPosition({0.0f, 0.0f});
  made.SetLocalScale({scale, scale});
  bubble->Init(entry, isInternet);
  return *bubble;
}

}  // namespace cutline
