#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace cutline {

// A stretch of text drawn in one colour.
struct TextRun {
  std::string text;
  Color color;
};

// Splits a label's text into coloured runs. Understood tags:
// <color=#rrggbb>, <color=#rrggbbaa>, <color=name> (red, blue, ...; quotes
// allowed) and </color>, which nest. Any other "<...>" is shown as written,
// and a </color> with nothing open is dropped. A tag's alpha is multiplied by
// the label's own, so a fading label fades its coloured names too.
std::vector<TextRun> ParseRichText(std::string_view text, Color base);
// The text without the tags ParseRichText understands.
std::string StripRichText(std::string_view text);
// "#rrggbb", "#rrggbbaa" or a colour name.
bool ParseColorValue(std::string_view value, Color& out);

}  // namespace cutline
