#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace cutline {

// Where a JSON text stops being JSON, for messages to the content authors:
// 1-based line and column (columns count characters, not bytes).
struct JsonSyntaxError {
  size_t line = 0;
  size_t column = 0;
  std::string message;

  // "line 3, column 14: expected ',' or '}'"
  std::string Describe() const;
};

// The first syntax error of a JSON text (RFC 8259, UTF-8), or nothing when
// the text is one well-formed JSON value.
std::optional<JsonSyntaxError> FindJsonSyntaxError(std::string_view text);

}  // namespace cutline
