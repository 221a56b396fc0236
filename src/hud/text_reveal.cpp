/*
 * Cuts a UTF-8 line into UTF-16 units once, then hands out growing prefixes of it, one per Step.
 */
#include "hud/text_reveal.h"

#include "engine/text_layout.h"

namespace cutline {

namespace {
constexpr std::string_view kCloseColor = "</color>";
}

TextReveal::TextReveal(std::string line) : line_(std::move(line)) {
  size_t at = 0;
  while (at < line_.size()) {
    size_t start = at;
    char32_t c = DecodeUtf8(line_, at);
    // For "a" and a four-byte character unitEnd_ is {1, 1, 5}: the second step still shows "a".
    if (c > 0xFFFF) {
      unitChar_.push_back(c);
      unitEnd_.push_back(start);
    }
    unitChar_.push_back(c);
    unitEnd_.push_back(at);
  }
}

std::string_view TextReveal::Prefix(size_t units) const {
  if (units == 0) return {};
  return std::string_view(line_).substr(0, unitEnd_[units - 1]);
}

std::optional<std::string> TextReveal::Step() {
  size_t i = count_++;
  const size_t length = unitChar_.size();
  if (i >= length) return std::nullopt;
  size_t shown = i + 1;
  // An opening tag turns the appended close on, a closing one turns it off. An 11-unit opening tag
  // before "Hi" is one step, then come "H" and "Hi".
  if (unitChar_[i] == U'<') {
    colored_ = !(shown < length && unitChar_[shown] == U'/');
    // A tag never shows half written; a "<" that is never closed takes the
    // rest of the line.
    while (shown < length && unitChar_[shown - 1] != U'>') {
      ++shown;
      ++count_;
    }
  }
  std::string text(Prefix(shown));
  if (colored_) text += kCloseColor;
  return text;
}

}  // namespace cutline
