#include "platform/headless/fixed_advance_font_backend.h"

namespace cutline {

namespace {

bool IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115f) || (c >= 0x2e80 && c <= 0xa4cf) ||
         (c >= 0xac00 && c <= 0xd7a3) || (c >= 0xf900 && c <= 0xfaff) ||
         (c >= 0xfe30 && c <= 0xfe4f) || (c >= 0xff00 && c <= 0xff60) ||
         (c >= 0xffe0 && c <= 0xffe6) || (c >= 0x20000 && c <= 0x3fffd);
}

}  // namespace

// Decodes UTF-8 by hand and adds up one advance per character. The bytes ED 95 9C become U+D55C, a
// wide character, so at font size 20 they add 20, while "A" adds 10.
float FixedAdvanceFontBackend::MeasureWidth(std::string_view text, float fontSize) {
  float width = 0.0f;
  for (size_t at = 0; at < text.size();) {
    unsigned char lead = static_cast<unsigned char>(text[at]);
    size_t length = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xe  ? 3
                    : (lead >> 3) == 0x1e ? 4
                                          : 1;
    // A sequence cut off by the end of the text is taken byte by byte, which keeps the reads below
    // inside the text.
    if (at + length > text.size()) length = 1;
    char32_t c = length == 1 ? lead : lead & (0x7f >> length);
    for (size_t i = 1; i < length; ++i)
      c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3f);
    at += length;
    width += IsWide(c) ? fontSize : fontSize * 0.5f;
  }
  return width;
}

}  // namespace cutline
