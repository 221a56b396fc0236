/*
 * Turns a text into a number or throws; a text that is a number only in part gives no value.
 */
#include "scenario/scenario_number.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

#include "core/number_text.h"

namespace cutline {

namespace {

[[noreturn]] void Refuse(std::string_view text, std::string_view field, std::string_view wanted) {
  throw std::invalid_argument(std::string(field) + " \"" + std::string(text) + "\" is not " +
                              std::string(wanted));
}

}  // namespace

int32_t ScenarioNumber::Integer(std::string_view text, std::string_view field) {
  std::optional<int32_t> value = ParseInt32(text);
  if (!value) Refuse(text, field, "a decimal integer");
  return *value;
}

// The fixed format takes no exponent: "1e3" stops at the "e" and fails the end check, as "1.5s"
// does. from_chars also takes no leading space or plus sign.
double ScenarioNumber::Seconds(std::string_view text, std::string_view field) {
  double value = 0.0;
  auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
  // from_chars reads "inf", "nan" and "-2" without an error, so finiteness and sign are tested
  // separately.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() ||
      !std::isfinite(value) || value < 0.0) {
    Refuse(text, field, "a number of seconds");
  }
  return value;
}

}  // namespace cutline
