/*
 * Builds the console's rows when the panel wakes and drives the window from a key listener. The
 * static switch is read at each key press, so Configure also affects a panel that is already
 * awake. A row's click goes through Press to SROptions::Run and then to the status line, which
 * reads the live record. A layout may leave out the window, list or status; the parts that need
 * them then do nothing.
 */
#include "diagnostics/debug_panel_ui.h"

#include "core/game_manager.h"
#include "core/settings.h"
#include "diagnostics/sr_options.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/input_router.h"
#include "engine/layout_reader.h"
#include "engine/runtime.h"
#include "engine/text.h"

namespace cutline {

bool DebugPanelUI::consoleEnabled = false;

void DebugPanelUI::Configure(const Settings& settings) {
  consoleEnabled = settings.GetBool(kSetting);
}

// Awake builds the rows from the list, sizes and colours read here, so reading has to come first.
void DebugPanelUI::Deserialize(LayoutReader& reader) {
  reader.Read("window", window);
  reader.Read("list", list);
  reader.Read("status", status);
  reader.Read("headingColor", headingColor);
  reader.Read("buttonColor", buttonColor);
  reader.Read("labelColor", labelColor);
  reader.Read("headingHeight", headingHeight);
  reader.Read("buttonHeight", buttonHeight);
  reader.Read("fontSize", fontSize);
}

void DebugPanelUI::Awake() {
  if (window) window->SetActive(false);
  BuildRows();
  // The listener is added even while the console is off, so that F9 can be answered with a log
  // line naming the setting to change.
  runtime().input().onKey.AddListener(*this, [this](const std::string& key) {
    if (key != kToggleKey) return;
    if (consoleEnabled) {
      Toggle();
    } else {
      runtime().LogError("the debug console is off (setting " + std::string(kSetting) + ")");
    }
  });
}

void DebugPanelUI::BuildRows() {
  if (!list) return;
  std::string_view category;
  for (const SROptions::Option& option : SROptions::Options()) {
    // Each option is compared only with the category before it, so options of one category must be
    // neighbours in the table; a split category would get two headings.
    if (option.category != category) {
      category = option.category;
      Node& heading = list->CreateChild(std::string(category) + "Heading");
      heading.rectTransform().sizeDelta = {0.0f, headingHeight};
      AddLabel(heading, std::string(category), fontSize * 0.8f, headingColor)
          .SetAlignment(TextAnchor::LowerLeft);
    }
    Node& row = list->CreateChild(std::string(option.name));
    row.rectTransform().sizeDelta = {0.0f, buttonHeight};
    row.AddComponent<Image>().SetColor(buttonColor);
    AddLabel(row, std::string(option.name), fontSize, labelColor);
    // The click comes long after this loop has ended, so the listener captures its own copy of the
    // name.
    std::string name(option.name);
    row.AddComponent<Button>().onClick.AddListener(*this, [this, name] { Press(name); });
  }
}

Text& DebugPanelUI::AddLabel(Node& parent, std::string text, float size, const Color& color) {
  Node& node = parent.CreateChild("Label");
  RectTransform& rect = node.rectTransform();
  rect.anchorMin = {0.0f, 0.0f};
  rect.anchorMax = {1.0f, 1.0f};
  rect.sizeDelta = {0.0f, 0.0f};
  Text& label = node.AddComponent<Text>();
  label.SetText(std::move(text));
  label.SetFontSize(size);
  label.SetColor(color);
  label.SetAlignment(TextAnchor::MiddleCenter);
  return label;
}

void DebugPanelUI::Open() {
  if (!window) return;
  window->SetActive(true);
  // Progress may have moved on while the window was closed, so the status is written anew at each
  // opening.
  ShowStatus("");
}

void DebugPanelUI::Close() {
  if (window) window->SetActive(false);
}

void DebugPanelUI::Toggle() {
  if (window && window->activeSelf()) {
    Close();
  } else {
    Open();
  }
}

void DebugPanelUI::Press(std::string_view option) {
  // Null means an unknown name. An option that refused or failed still returns its entry, so the
  // status appears then too and the reason is in the log.
  if (!SROptions::Run(option)) {
    runtime().LogError("there is no debug option \"" + std::string(option) + "\"");
    return;
  }
  ShowStatus(option);
}

void DebugPanelUI::ShowStatus(std::string_view after) {
  if (!status) return;
  // An empty name marks the text for opening, such as "Now: chapter index 2, cut 5, suspicion
  // 100"; after a press it starts with "After NextChapter: ".
  std::string text = after.empty() ? "Now: " : "After " + std::string(after) + ": ";
  if (GameManager::HasInstance()) {
    const UserData& record = GameManager::getInstance().GetLocalDataHandler().GetUserData();
    text += "chapter index " + std::to_string(record.chapterIndex) + ", cut " +
            std::to_string(record.cutIndex) + ", suspicion " +
            std::to_string(record.suspicionPoint);
  } else {
    text += "no game session";
  }
  status->SetText(std::move(text));
}

}  // namespace cutline
