/*
 * Breaks coloured runs into measured lines. Breaker::Run decodes all runs into one list of
 * characters, so that break rules can look across a colour change, and splits it at newlines.
 * BreakParagraph then chooses the character range of each line, using the character classes and
 * widths from the font backend, and AddLine turns a range into pieces, one for each stretch from
 * the same run.
 */
#include "engine/text_layout.h"

#include <algorithm>

#include "platform/font_backend.h"

namespace cutline {

// Needs `at` to be inside the text. It moves on by at least one byte even on bad input, so loops
// that decode to the end finish.
char32_t DecodeUtf8(std::string_view text, size_t& at) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(at);
  // The lead byte's high bits give the length; a stray continuation byte matches no pattern and
  // gets 0.
  int length = lead < 0x80           ? 1
               : (lead >> 5) == 0x6  ? 2
               : (lead >> 4) == 0xe  ? 3
               : (lead >> 3) == 0x1e ? 4
                                     : 0;
  if (length == 0 || at + static_cast<size_t>(length) > text.size()) {
    ++at;
    return 0xfffd;
  }
  // The mask drops the length bits of the lead byte. For E3 81 82 it is 0x0f, leaving 3; the next
  // two bytes add 1 and 2, six bits each, giving 0x3042.
  char32_t c = length == 1 ? lead : lead & (0x7f >> length);
  for (int i = 1; i < length; ++i) {
    unsigned char next = byte(at + static_cast<size_t>(i));
    if ((next >> 6) != 0x2) {
      // Skips only the lead byte, so the byte that broke the sequence is read again and may start
      // a character of its own.
      ++at;
      return 0xfffd;
    }
    c = (c << 6) | (next & 0x3f);
  }
  at += static_cast<size_t>(length);
  return c;
}

size_t Utf16Length(std::string_view text) {
  size_t units = 0;
  // Characters from 0x10000 up need a surrogate pair in UTF-16, hence two units; a bad byte counts
  // as one.
  for (size_t at = 0; at < text.size();) units += DecodeUtf8(text, at) >= 0x10000 ? 2 : 1;
  return units;
}

bool IsCjk(char32_t c) {
  return (c >= 0x1100 && c <= 0x11ff) ||  // Hangul Jamo
         (c >= 0x2e80 && c <= 0x9fff) ||  // CJK radicals, kana, punctuation, ideographs
         (c >= 0xa960 && c <= 0xa97f) ||  // Hangul Jamo extended
         (c >= 0xac00 && c <= 0xd7ff) ||  // Hangul syllables
         (c >= 0xf900 && c <= 0xfaff) ||  // compatibility ideographs
         (c >= 0xfe30 && c <= 0xfe4f) ||  // compatibility forms
         (c >= 0xff00 && c <= 0xffef) ||  // full-width forms
         (c >= 0x20000 && c <= 0x3ffff);  // supplementary ideographs
}

bool IsHangul(char32_t c) {
  return (c >= 0x1100 && c <= 0x11ff) ||  // jamo
         (c >= 0x3130 && c <= 0x318f) ||  // compatibility jamo
         (c >= 0xa960 && c <= 0xa97f) ||  // jamo extended A
         (c >= 0xac00 && c <= 0xd7a3) ||  // syllables
         (c >= 0xd7b0 && c <= 0xd7ff);    // jamo extended B
}

// Besides brackets and stops, the list holds small kana and the long vowel mark, which must not
// start a line either.
bool IsClosingPunctuation(char32_t c) {
  static constexpr char32_t kClosing[] = {
      U'。', U'、', U'」', U'』', U'）', U'】', U'〕', U'〉', U'》', U'，', U'．', U'！', U'？',
      U'：', U'；', U'・', U'ー', U'ゝ', U'ゞ', U'ぁ', U'ぃ', U'ぅ', U'ぇ', U'ぉ', U'っ', U'ゃ',
      U'ゅ', U'ょ', U'ァ', U'ィ', U'ゥ', U'ェ', U'ォ', U'ッ', U'ャ', U'ュ', U'ョ', U'’',  U'”',
      U'…',  U')',  U']',  U'}',  U'!',  U'?',  U',',  U'.',  U':',  U';',  U'%',  U'〟', U'～'};
  return std::find(std::begin(kClosing), std::end(kClosing), c) != std::end(kClosing);
}

bool IsOpeningPunctuation(char32_t c) {
  static constexpr char32_t kOpening[] = {U'「', U'『', U'（', U'【', U'〔', U'〈', U'《',
                                          U'‘',  U'“',  U'(',  U'[',  U'{',  U'〝'};
  return std::find(std::begin(kOpening), std::end(kOpening), c) != std::end(kOpening);
}

namespace {

// One decoded character and where it came from. Text() copies the original bytes by this range, so
// bytes that decoded as U+FFFD reach the font backend unchanged.
struct Unit {
  char32_t c;
  size_t run;
  size_t begin;  // byte range in its run's text
  size_t end;
};

bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0x3000;
}

class Breaker {
 public:
  Breaker(const std::vector<TextRun>& runs, const TextLayoutOptions& options, FontBackend* fonts)
      : runs_(runs), options_(options), fonts_(fonts) {}

  TextLayout Run() {
    TextLayout layout;
    // Without a font backend the lines are still made, but line height, ascent and total height
    // stay 0.
    if (fonts_) {
      layout.lineHeight = fonts_->LineHeight(options_.fontSize) * options_.lineSpacing;
      layout.ascent = fonts_->Ascent(options_.fontSize);
    }
    std::vector<Unit> units;
    for (size_t r = 0; r < runs_.size(); ++r) {
      const std::string& text = runs_[r].text;
      for (size_t at = 0; at < text.size();) {
        size_t begin = at;
        char32_t c = DecodeUtf8(text, at);
        units.push_back({c, r, begin, at});
      }
    }
    size_t start = 0;
    // The extra step at units.size() closes the last paragraph. An empty text therefore yields one
    // empty line, and "a\n" yields two, the second one empty.
    for (size_t i = 0; i <= units.size(); ++i) {
      if (i == units.size() || units[i].c == U'\n') {
        BreakParagraph(units, start, i, layout);
        start = i + 1;
      }
    }
    for (const auto& line : layout.lines) layout.width = std::max(layout.width, line.width);
    layout.height = layout.lineHeight * static_cast<float>(layout.lines.size());
    return layout;
  }

 private:
  float Measure(const std::vector<Unit>& units, size_t from, size_t to) {
    if (!fonts_ || from >= to) return 0.0f;
    return fonts_->MeasureWidth(Text(units, from, to), options_.fontSize);
  }
  std::string Text(const std::vector<Unit>& units, size_t from, size_t to) const {
    std::string out;
    for (size_t i = from; i < to; ++i) {
      const Unit& u = units[i];
      out.append(runs_[u.run].text, u.begin, u.end - u.begin);
    }
    return out;
  }
  // Reads the character before i, so i must lie after the paragraph's first character.
  static bool CanBreakBefore(const std::vector<Unit>& units, size_t i) {
    char32_t prev = units[i - 1].c;
    char32_t cur = units[i].c;
    // These bans come before the space rule, so closing punctuation stays on the line even after a
    // space. Refusing a break before a space keeps spaces at the end of a line, where they are
    // trimmed.
    if (IsClosingPunctuation(cur) || IsOpeningPunctuation(prev) || IsSpace(cur)) return false;
    if (IsSpace(prev)) return true;
    // Korean words are spaced; a particle stays on its word, be that word
    // Hangul, Latin, a number or closed by CJK punctuation ("「책」을").
    if (IsHangul(prev) || IsHangul(cur)) return false;
    // Hangul is ruled out by now, so IsCjk, which includes it, here means Chinese or Japanese
    // script.
    return IsCjk(prev) || IsCjk(cur);
  }
  // Index of the first unit of [from, to) past trailing spaces' start.
  static size_t TrimEnd(const std::vector<Unit>& units, size_t from, size_t to) {
    while (to > from && IsSpace(units[to - 1].c)) --to;
    return to;
  }

  // Fills lines greedily, one unbreakable segment at a time. With 10 per character and a maxWidth
  // of 50, "one two three" first tries "one two" at 70, so "one" becomes a line; "two three" at 90
  // makes "two" a line; "three" at exactly 50 fits.
  void BreakParagraph(const std::vector<Unit>& units, size_t from, size_t to, TextLayout& layout) {
    bool wrap = options_.wrap && fonts_ && options_.maxWidth > 0.0f;
    if (!wrap) {
      AddLine(units, from, to, layout);
      return;
    }
    size_t lineStart = from;
    size_t segmentStart = from;
    for (size_t i = from + 1; i <= to; ++i) {
      if (i < to && !CanBreakBefore(units, i)) continue;
      // The segment [segmentStart, i) ends at a break opportunity.
      if (segmentStart > lineStart &&
          Measure(units, lineStart, TrimEnd(units, lineStart, i)) > options_.maxWidth) {
        // The new segment does not fit behind the earlier ones, so the line ends before it and the
        // segment opens the next line.
        AddLine(units, lineStart, segmentStart, layout);
        lineStart = segmentStart;
      }
      while (Measure(units, lineStart, TrimEnd(units, lineStart, i)) > options_.maxWidth) {
        size_t cut = CutInside(units, lineStart, TrimEnd(units, lineStart, i));
        // A cut at the segment's end would split nothing, as with a single character wider than
        // the line; the segment then stays whole and too wide.
        if (cut <= lineStart || cut >= i) break;
        AddLine(units, lineStart, cut, layout);
        lineStart = cut;
      }
      segmentStart = i;
    }
    // Adds what is left over, and also the empty line of an empty paragraph.
    AddLine(units, lineStart, to, layout);
  }

  // Where to cut a word too wide for a line: after as many characters as
  // fit (at least one), never before closing punctuation.
  size_t CutInside(const std::vector<Unit>& units, size_t from, size_t to) {
    // Starting one character in makes each cut move forward, even where not one character fits.
    size_t cut = from + 1;
    while (cut < to && Measure(units, from, cut + 1) <= options_.maxWidth) ++cut;
    while (cut < to && IsClosingPunctuation(units[cut].c)) ++cut;
    return cut;
  }

  void AddLine(const std::vector<Unit>& units, size_t from, size_t to, TextLayout& layout) {
    to = TrimEnd(units, from, to);
    TextLayout::Line line;
    float x = 0.0f;
    size_t pieceStart = from;
    for (size_t i = from + 1; i <= to; ++i) {
      // A piece grows while the run stays the same; i == to closes the last one. Runs "ab" and "c"
      // on one line give "ab" at x 0 and "c" at the width of "ab".
      if (i < to && units[i].run == units[pieceStart].run) continue;
      TextLayout::Piece piece{Text(units, pieceStart, i), runs_[units[pieceStart].run].color, x,
                              0.0f};
      piece.width = Measure(units, pieceStart, i);
      x += piece.width;
      line.pieces.push_back(std::move(piece));
      pieceStart = i;
    }
    line.width = x;
    layout.lines.push_back(std::move(line));
  }

  // These refer to the caller's arguments, so a Breaker must not outlive the call to LayOutText.
  const std::vector<TextRun>& runs_;
  const TextLayoutOptions& options_;
  FontBackend* fonts_;
};

}  // namespace

TextLayout LayOutText(const std::vector<TextRun>& runs, const TextLayoutOptions& options,
                      FontBackend* fonts) {
  return Breaker(runs, options, fonts).Run();
}

}  // namespace cutline
