#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cutline {

// The typing of one prepared line, step by step: each step takes one more
// UTF-16 unit of the line, a colour tag is taken whole in one step, and
// while the revealed part ends inside a coloured stretch a "</color>" is
// appended so that the markup shown is always well formed.
//
// A character outside the basic plane counts two units, as the content's
// lengths do; the step that holds only its first half shows the text
// without it, so no broken character is ever drawn.
class TextReveal {
 public:
  explicit TextReveal(std::string line);

  // The text of the next step, or nothing once every unit was taken (the
  // reveal is then finished).
  std::optional<std::string> Step();

  const std::string& line() const { return line_; }
  // How many units are taken so far.
  size_t count() const { return count_; }
  bool colored() const { return colored_; }

 private:
  // The line's first `units` units, cut back to whole characters.
  std::string_view Prefix(size_t units) const;

  std::string line_;
  // Per unit: the code point it belongs to, and the byte length of the
  // line's prefix of whole characters that ends with it.
  std::vector<char32_t> unitChar_;
  std::vector<size_t> unitEnd_;
  size_t count_ = 0;
  bool colored_ = false;
};

}  // namespace cutline
