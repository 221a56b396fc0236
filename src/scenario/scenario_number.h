#pragma once

#include <cstdint>
#include <string_view>

namespace cutline {

// Numbers written as text in cuts, items and command values. A text that is
// not a number stops the step that reads it with std::invalid_argument
// naming the field and the text, so the log says what to fix.
class ScenarioNumber {
 public:
  // A decimal integer (white space around it and one sign allowed).
  // `field` names where it was read, e.g. "\"Point\" value".
  static int32_t Integer(std::string_view text, std::string_view field);
  // Seconds of a wait: a decimal number such as "1.5" or "2", not negative.
  static double Seconds(std::string_view text, std::string_view field);
};

}  // namespace cutline
