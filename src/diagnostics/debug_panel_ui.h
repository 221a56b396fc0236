#pragma once

#include <string>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/weak_ref.h"
#include "platform/geometry.h"

namespace cutline {

class Node;
class Settings;
class Text;

// The tester's debug console: a window over the game that lists the debug
// options as buttons, under a heading per category, in the options' order,
// and tells where the live progress stands after each press. F9 opens and
// closes it, but only in a build whose setting debug_console is on (off by
// default), so a player never opens it by accident.
//
// The rows are made from the options themselves when the panel wakes, so
// the console always shows what the options declare: a heading node
// "<category>Heading" and a button node named after each option, in `list`.
class DebugPanelUI : public Behaviour {
 public:
  static constexpr std::string_view kToggleKey = "F9";
  static constexpr std::string_view kSetting = "debug_console";

  // Whether F9 may open the console; the start-up sets it from the settings.
  static bool consoleEnabled;
  static void Configure(const Settings& settings);

  void Open();
  void Close();
  void Toggle();
  // What a press of the option's button does.
  void Press(std::string_view option);

  void Deserialize(LayoutReader& reader) override;

  WeakRef<Node> window;
  WeakRef<Node> list;
  WeakRef<Text> status;
  Color headingColor{1.0f, 0.85f, 0.54f, 1.0f};
  Color buttonColor{0.2f, 0.25f, 0.33f, 1.0f};
  Color labelColor{0.95f, 0.92f, 0.85f, 1.0f};
  float headingHeight = 28.0f;
  float buttonHeight = 50.0f;
  float fontSize = 24.0f;

 protected:
  void Awake() override;

 private:
  void BuildRows();
  Text& AddLabel(Node& parent, std::string text, float size, const Color& color);
  void ShowStatus(std::string_view after);
};

}  // namespace cutline
