/*
 * Checks a JSON text without building any value from it: a recursive descent over one shared
 * position that moves forward only. Value chooses the parser by the next character, and Object and
 * Array call back into Value for their contents. Each parser returns true with the position just
 * past what it read, or false once Fail has stored the error. Callers hand that false straight up,
 * so the scan ends at the first fault.
 */
#include "content/json_syntax.h"

namespace cutline {

std::string JsonSyntaxError::Describe() const {
  return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message;
}

namespace {

// Deep enough for any content; keeps the recursion far from the stack's end.
constexpr int kMaxDepth = 512;

class Scanner {
 public:
  // Keeps a view, not a copy: the text must outlive the scanner.
  explicit Scanner(std::string_view text) : text_(text) {}

  std::optional<JsonSyntaxError> Run() {
    SkipSpace();
    if (!Value(0)) return error_;
    SkipSpace();
    // Fail's result is not needed here, as the stored error is what Run returns.
    if (at_ < text_.size()) Fail("text after the end of the JSON value");
    return error_;
  }

 private:
  // Returns false on every path, so a parser can report and give up in one statement. The first
  // error stays; a later call changes nothing.
  bool Fail(const std::string& message) {
    if (error_) return false;
    JsonSyntaxError error;
    error.line = 1;
    error.column = 1;
    for (size_t i = 0; i < at_ && i < text_.size(); ++i) {
      unsigned char c = static_cast<unsigned char>(text_[i]);
      if (c == '\n') {
        ++error.line;
        error.column = 1;
      } else if ((c & 0xC0) != 0x80) {
        ++error.column;
      }
    }
    error.message = message;
    error_ = error;
    return false;
  }

  bool End() const { return at_ >= text_.size(); }
  // The '\0' at the end matches none of the characters the parsers look for, so they may peek
  // without testing End first. A real NUL byte in the text looks the same, which is why Value and
  // String ask End before they peek.
  char Peek() const { return End() ? '\0' : text_[at_]; }

  void SkipSpace() {
    while (!End() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) ++at_;
  }

  // `depth` counts the containers around this value. Run starts at 0 and the outermost container
  // gets 1, so 512 nested containers pass and the 513th fails.
  bool Value(int depth) {
    if (End()) return Fail("unexpected end of text, expected a value");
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
        return Fail(std::string("unexpected character '") + Peek() + "', expected a value");
    }
  }

  // Compares the whole word, but not what follows it: "truex" passes here and fails in the caller,
  // which finds the x where a separator or the end should be.
  bool Word(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) {
      return Fail("unknown word, expected \"" + std::string(word) + "\"");
    }
    at_ += word.size();
    return true;
  }

  // Needs at least one digit, which is what refuses "1.", "1e+" and a lone "-".
  bool Digits() {
    if (End() || Peek() < '0' || Peek() > '9') return Fail("expected a digit");
    while (!End() && Peek() >= '0' && Peek() <= '9') ++at_;
    return true;
  }

  // Fraction and exponent are both optional, in that order. The value is never computed, so no
  // number is too large.
  bool Number() {
    if (Peek() == '-') ++at_;
    if (Peek() == '0') {
      ++at_;
      // A leading 0 must stand alone before the fraction or exponent: "0", "-0" and "0.5" pass,
      // "01" fails at the 1.
      if (Peek() >= '0' && Peek() <= '9') return Fail("a number may not start with 0");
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

  // One UTF-8 sequence starting at at_ (not ASCII): well-formed, shortest
  // form, no surrogates, at most U+10FFFF.
  bool Utf8() {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text_[i]); };
    unsigned char lead = byte(at_);
    // Length by lead byte; 0 marks a byte that cannot lead: a continuation byte, or 0xC0 and 0xC1,
    // which would only encode ASCII in two bytes.
    size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || at_ + length > text_.size()) return Fail("invalid UTF-8");
    for (size_t i = 1; i < length; ++i) {
      if ((byte(at_ + i) & 0xC0) != 0x80) return Fail("invalid UTF-8");
    }
    // Four leads narrow the range of the second byte: below 0xA0 after 0xE0 and below 0x90 after
    // 0xF0 are overlong forms, above 0x9F after 0xED are surrogates, and above 0x8F after 0xF4
    // lies past U+10FFFF.
    unsigned char second = byte(at_ + 1);
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F)) {
      return Fail("invalid UTF-8");
    }
    at_ += length;
    return true;
  }

  // The caller has already seen the opening quote. Used for member names as well as values.
  bool String() {
    ++at_;  // the opening quote
    while (true) {
      if (End()) return Fail("unterminated string");
      unsigned char c = static_cast<unsigned char>(Peek());
      if (c == '"') {
        ++at_;
        return true;
      }
      if (c < 0x20) return Fail("control character inside a string (write it as an escape)");
      if (c == '\\') {
        ++at_;
        char escape = Peek();
        if (escape == 'u') {
          for (int i = 1; i <= 4; ++i) {
            if (at_ + i >= text_.size() || !IsHex(text_[at_ + i])) {
              return Fail("\\u must be followed by four hexadecimal digits");
            }
          }
          // Steps over the 'u' and its four digits.
          at_ += 5;
        } else if (std::string_view("\"\\/bfnrt").find(escape) != std::string_view::npos &&
                   !End()) {
          ++at_;
        } else {
          return Fail("unknown escape in a string");
        }
      } else if (c >= 0x80) {
        if (!Utf8()) return false;
      } else {
        ++at_;
      }
    }
  }

  bool Object(int depth) {
    // Tested before the brace is consumed, so the error points at the brace that goes too deep.
    if (depth > kMaxDepth) return Fail("nested too deeply");
    ++at_;  // '{'
    SkipSpace();
    if (Peek() == '}') {
      ++at_;
      return true;
    }
    // After a comma the loop demands another name, so "{\"a\":1,}" fails at the closing brace.
    // Repeated names are accepted.
    while (true) {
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
        SkipSpace();
        continue;
      }
      if (Peek() == '}') {
        ++at_;
        return true;
      }
      return Fail("expected ',' or '}' after an object member");
    }
  }

  bool Array(int depth) {
    if (depth > kMaxDepth) return Fail("nested too deeply");
    ++at_;  // '['
    SkipSpace();
    if (Peek() == ']') {
      ++at_;
      return true;
    }
    // A comma must be followed by a value, so "[1,]" fails in Value at the bracket; the empty
    // array was dealt with above.
    while (true) {
      if (!Value(depth)) return false;
      SkipSpace();
      if (Peek() == ',') {
        ++at_;
        SkipSpace();
        continue;
      }
      if (Peek() == ']') {
        ++at_;
        return true;
      }
      return Fail("expected ',' or ']' after an array element");
    }
  }

  std::string_view text_;
  size_t at_ = 0;
  std::optional<JsonSyntaxError> error_;
};

}  // namespace

std::optional<JsonSyntaxError> FindJsonSyntaxError(std::string_view text) {
  return Scanner(text).Run();
}

}  // namespace cutline
