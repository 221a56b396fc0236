#pragma once

namespace cutline::testing {

// A game menu of three tab pages with their headers, the two switches, the
// newcomer's profile and the button back to the title.
inline constexpr const char* kMenuLayout = R"({"name": "Menu", "components": [
    {"type": "MenuUI", "SFXBtn": "Sfx", "musicBtn": "Music", "SFXText": "Sfx/Label",
     "musicText": "Music/Label", "btnPositive": "ui/switch_on", "btnNegative": "ui/switch_off",
     "soy": "Pages/P1/Soy", "splashButton": "Title",
     "tabDetails": ["Pages/P0", "Pages/P1", "Pages/P2"],
     "tabImages": ["Tabs/T0", "Tabs/T1", "Tabs/T2"]}],
  "children": [
    {"name": "Sfx", "components": [{"type": "Image"}],
     "children": [{"name": "Label", "components": [{"type": "Text"}]}]},
    {"name": "Music", "components": [{"type": "Image"}],
     "children": [{"name": "Label", "components": [{"type": "Text"}]}]},
    {"name": "Title", "components": [{"type": "Image"}]},
    {"name": "Pages", "children": [
      {"name": "P0"}, {"name": "P1", "children": [{"name": "Soy"}]}, {"name": "P2"}]},
    {"name": "Tabs", "children": [
      {"name": "T0", "components": [{"type": "Image"}],
       "children": [{"name": "Label", "components": [{"type": "Text"}]}]},
      {"name": "T1", "components": [{"type": "Image"}],
       "children": [{"name": "Label", "components": [{"type": "Text"}]}]},
      {"name": "T2", "components": [{"type": "Image"}],
       "children": [{"name": "Label", "components": [{"type": "Text"}]}]}]}]})";

}  // namespace cutline::testing
