/*
 * Walks a text once with a recursive-descent grammar and turns the first break of JSON syntax into
 * an offset, a line, a column and a message. Each grammar step looks at the byte at at_, moves
 * past what it accepts and returns false on failure, which unwinds through its callers.
 * FindError() runs the checker and only then counts lines and columns, from the start of the text
 * up to the recorded offset.
 */
#include "core/json_syntax.h"

#include <cstdint>

namespace cutline {

namespace {

// Bounds the recursion, since each nested container adds stack frames. 1024 nested brackets still
// pass when the innermost pair is empty; a value inside the 1024th is refused.
constexpr int kMaxDepth = 1024;

// A recursive-descent checker; Fail() records the first problem and every
// step returns false from then on.
class Checker {
 public:
  explicit Checker(std::string_view text) : text_(text) {}

  std::optional<std::pair<size_t, std::string>> Run() {
    SkipSpace();
    if (Value(0)) {
      SkipSpace();
      // A valid value must be the whole text: "{} x" fails here with offset 3.
      if (at_ < text_.size()) Fail("unexpected text after the JSON value");
    }
    if (error_.empty()) return std::nullopt;
    return std::make_pair(errorAt_, error_);
  }

 private:
  // Keeps the first message and offset, so calls made later cannot move the error. The message
  // must not be empty, because an empty error_ means valid. Returning false lets a step fail and
  // return in one statement.
  bool Fail(std::string message) {
    if (error_.empty()) {
      error_ = std::move(message);
      errorAt_ = at_;
    }
    return false;
  }
  bool AtEnd() const { return at_ >= text_.size(); }
  // Gives '\0' at the end so that callers can compare without a bounds check. A real NUL byte
  // looks the same, so String() also asks AtEnd().
  char Peek() const { return AtEnd() ? '\0' : text_[at_]; }
  void SkipSpace() {
    while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) ++at_;
  }

  bool Value(int depth) {
    if (depth >= kMaxDepth) return Fail("nesting too deep");
    switch (Peek()) {
      case '{':
        return Object(depth + 1);
      case '[':
        return Array(depth + 1);
      case '"':
        return String();
      case 't':
        return Word("true");
      case 'f':
        return Word("false");
      case 'n':
        return Word("null");
      default:
        if (Peek() == '-' || (Peek() >= '0' && Peek() <= '9')) return Number();
        return Fail(AtEnd() ? "expected a value, found the end of the text" : "expected a value");
    }
  }

  bool Object(int depth) {
    ++at_;  // {
    SkipSpace();
    // The empty object is accepted only before the loop. After a comma the loop insists on a name,
    // so {"a":1,} fails at its closing brace.
    if (Peek() == '}') return ++at_, true;
    while (true) {
      SkipSpace();
      if (Peek() != '"') return Fail("expected a member name in double quotes");
      if (!String()) return false;
      SkipSpace();
      if (Peek() != ':') return Fail("expected ':' after the member name");
      ++at_;
      SkipSpace();
      if (!Value(depth)) return false;
      SkipSpace();
      if (Peek() == ',') {
        ++at_;
        continue;
      }
      if (Peek() == '}') return ++at_, true;
      return Fail("expected ',' or '}' after a member");
    }
  }

  bool Array(int depth) {
    ++at_;  // [
    SkipSpace();
    if (Peek() == ']') return ++at_, true;
    while (true) {
      SkipSpace();
      if (!Value(depth)) return false;
      SkipSpace();
      if (Peek() == ',') {
        ++at_;
        continue;
      }
      if (Peek() == ']') return ++at_, true;
      return Fail("expected ',' or ']' after an element");
    }
  }

  bool Word(std::string_view word) {
    // substr() cuts the count at the end of the text, so a truncated "tru" simply compares
    // unequal.
    if (text_.substr(at_, word.size()) != word) return Fail("expected a value");
    at_ += word.size();
    return true;
  }

  bool Digits() {
    if (!(Peek() >= '0' && Peek() <= '9')) return Fail("expected a digit");
    while (Peek() >= '0' && Peek() <= '9') ++at_;
    return true;
  }

  bool Number() {
    if (Peek() == '-') ++at_;
    // A leading zero ends the integer part. In "012" the number stops after the 0, and the caller
    // then reports the 1 as unexpected.
    if (Peek() == '0') {
      ++at_;
    } else if (!Digits()) {
      return false;
    }
    if (Peek() == '.') {
      ++at_;
      if (!Digits()) return false;
    }
    if (Peek() == 'e' || Peek() == 'E') {
      ++at_;
      if (Peek() == '+' || Peek() == '-') ++at_;
      if (!Digits()) return false;
    }
    return true;
  }

  static bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
  }

  bool String() {
    ++at_;  // "
    while (true) {
      if (AtEnd()) return Fail("unterminated string");
      auto c = static_cast<unsigned char>(Peek());
      if (c == '"') return ++at_, true;
      if (c < 0x20) return Fail("control character in a string");
      if (c == '\\') {
        ++at_;
        char escape = Peek();
        if (escape == 'u') {
          ++at_;
          for (int i = 0; i < 4; ++i, ++at_) {
            // On failure at_ still points at the offending character, so the error lands there and
            // not at the backslash.
            if (!IsHex(Peek())) return Fail("bad \\u escape in a string");
          }
        } else if (std::string_view("\"\\/bfnrt").find(escape) != std::string_view::npos &&
                   !AtEnd()) {
          ++at_;
        } else {
          return Fail("bad escape in a string");
        }
      } else if (c < 0x80) {
        ++at_;
      } else if (!Utf8Character()) {
        return false;
      }
    }
  }

  // One multi-byte UTF-8 character: no overlong forms, no surrogates, at most U+10FFFF.
  bool Utf8Character() {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text_[at_ + i]); };
    unsigned char lead = byte(0);
    // The lead byte gives the length; 0 marks a continuation byte standing where a character
    // should start.
    size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    // The length test must come before byte(1) and later ones are read, because byte() does no
    // bounds check.
    if (length == 0 || lead > 0xF4 || at_ + length > text_.size()) return Fail("invalid UTF-8");
    // Strips the length bits from the lead: the mask is 0x1F for 2 bytes, 0x0F for 3 and 0x07 for
    // 4.
    uint32_t code = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
      if ((byte(i) & 0xC0) != 0x80) return Fail("invalid UTF-8");
      code = (code << 6) | (byte(i) & 0x3F);
    }
    // Smallest code that needs each length, indexed by length. The bytes C0 80 decode to 0, below
    // 0x80, so they are refused as overlong.
    static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      return Fail("invalid UTF-8");
    }
    at_ += length;
    return true;
  }

  std::string_view text_;
  size_t at_ = 0;
  std::string error_;
  size_t errorAt_ = 0;
};

}  // namespace

std::optional<JsonSyntaxError> JsonSyntax::FindError(std::string_view text) {
  auto found = Checker(text).Run();
  if (!found) return std::nullopt;
  JsonSyntaxError error;
  error.offset = found->first;
  error.message = std::move(found->second);
  for (size_t i = 0; i < error.offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++error.line;
      error.column = 1;
    } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      ++error.column;
    }
  }
  return error;
}

}  // namespace cutline
