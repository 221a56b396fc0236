#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace cutline {

// Where a JSON text stops being JSON, for messages a person can act on
// ("settings.json:3:14: expected ',' or '}'"). The fast reader reports no
// position, so this small checker runs only after it has refused a text.
struct JsonSyntaxError {
  size_t offset = 0;  // byte offset of the problem
  int line = 1;       // 1-based
  int column = 1;     // 1-based, in characters
  std::string message;
};

class JsonSyntax {
 public:
  // The first syntax error of `text`, or nothing when it is valid JSON.
  static std::optional<JsonSyntaxError> FindError(std::string_view text);
};

}  // namespace cutline
