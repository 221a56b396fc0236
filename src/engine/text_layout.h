#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/rich_text.h"

namespace cutline {

class FontBackend;

struct TextLayoutOptions {
  float fontSize = 24.0f;
  float maxWidth = 0.0f;  // the label's width
  bool wrap = true;       // false: only line breaks in the text start lines
  float lineSpacing = 1.0f;
};

// Lines of a label, measured through the font backend. Piece positions are
// from the line's left end; the label aligns whole lines.
struct TextLayout {
  struct Piece {
    std::string text;
    Color color;
    float x = 0.0f;
    float width = 0.0f;
  };
  struct Line {
    std::vector<Piece> pieces;
    float width = 0.0f;
  };
  std::vector<Line> lines;
  float lineHeight = 0.0f;
  float ascent = 0.0f;
  float width = 0.0f;   // the widest line
  float height = 0.0f;  // lines × line height
};

// Breaks runs into lines no wider than maxWidth (when wrapping): after
// spaces; between two characters where Chinese or Japanese script is on
// either side and Hangul on neither (Korean, like Latin, breaks at spaces
// only); and inside a word only when the word alone is too wide. A line
// never starts with closing punctuation ("。", "、", "」", ")", "!" ...) nor
// ends with opening punctuation ("「", "(" ...). Spaces at the end of a line
// take no width. With no font backend every width is 0.
TextLayout LayOutText(const std::vector<TextRun>& runs, const TextLayoutOptions& options,
                      FontBackend* fonts);

// Character classes the line breaking uses.
bool IsCjk(char32_t c);  // Hangul included
bool IsHangul(char32_t c);
bool IsClosingPunctuation(char32_t c);
bool IsOpeningPunctuation(char32_t c);
// Decodes one UTF-8 character at `at`, advancing it; bad bytes read as U+FFFD.
char32_t DecodeUtf8(std::string_view text, size_t& at);
// How many UTF-16 units the text has (the game counts text lengths so).
size_t Utf16Length(std::string_view text);

}  // namespace cutline
