#pragma once

#include <string>
#include <utility>

#include "engine/object.h"

namespace cutline {

// One line for the text box: who speaks (a speaker text of the chapter
// scripts; empty, or unknown to the character table, for narration and item
// descriptions) and the line as the content wrote it. The cut builder makes
// one per line and sends it with SHOW_TEXT_BOX.
class TextBoxContent : public Object {
 public:
  TextBoxContent() = default;
  TextBoxContent(std::string character, std::string text)
      : character(std::move(character)), text(std::move(text)) {}

  std::string character;
  std::string text;
};

}  // namespace cutline
