/*
 * Turns arbitrary bytes into a JSON string literal by walking them one UTF-8 sequence at a time. A
 * validator measures the sequence at the current index, and the quoting loop then escapes it,
 * copies it whole or replaces a bad byte before moving on.
 */
#include "platform/json_quote.h"

#include <cstdio>

namespace cutline {

namespace {

// Gives the byte count of the well-formed sequence starting at i, or 0 when there is none,
// including one cut off by the end of the text. The index must be below text.size().
size_t Utf8SequenceLength(std::string_view text, size_t i) {
  auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
  unsigned char lead = byte(i);
  size_t length = 0;
  if (lead < 0x80)
    length = 1;
  else if (lead >= 0xc2 && lead <= 0xdf)
    length = 2;
  else if (lead >= 0xe0 && lead <= 0xef)
    length = 3;
  else if (lead >= 0xf0 && lead <= 0xf4)
    length = 4;
  if (length == 0 || i + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xc0) != 0x80) return 0;
  }
  // No overlong forms, no surrogates, nothing beyond U+10FFFF.
  unsigned char second = length > 1 ? byte(i + 1) : 0;
  // The second byte decides these cases: E0 80 80 would be an overlong form, ED A0 80 the
  // surrogate U+D800, and F4 90 80 80 would be U+110000.
  if (lead == 0xe0 && second < 0xa0) return 0;
  if (lead == 0xed && second > 0x9f) return 0;
  if (lead == 0xf0 && second < 0x90) return 0;
  if (lead == 0xf4 && second > 0x8f) return 0;
  return length;
}

}  // namespace

std::string JsonQuote(std::string_view text) {
  std::string quoted = "\"";
  for (size_t i = 0; i < text.size();) {
    char c = text[i];
    size_t length = Utf8SequenceLength(text, i);
    if (length == 0) {
      quoted += "\xef\xbf\xbd";
      // Skips a single byte, so good text right after a broken sequence survives: C3 41 gives
      // U+FFFD and then "A".
      ++i;
      continue;
    }
    switch (c) {
      case '"':
        quoted += "\\\"";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\r':
        quoted += "\\r";
        break;
      case '\t':
        quoted += "\\t";
        break;
      case '\b':
        quoted += "\\b";
        break;
      case '\f':
        quoted += "\\f";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
          quoted += escape;
        } else {
          quoted.append(text.substr(i, length));
        }
    }
    i += length;
  }
  return quoted += '"';
}

}  // namespace cutline
