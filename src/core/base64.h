#pragma once

#include <string>
#include <string_view>

namespace cutline {

// Standard Base64 (RFC 4648, "+" and "/", "=" padding, no line breaks): the
// form every enciphered content file and stored record travels in.
class Base64 {
 public:
  static std::string Encode(std::string_view bytes);
  // Skips white space anywhere in the text. Throws CipherError("not valid
  // Base64 ...") on any other character outside the alphabet or on bad
  // padding. `spareCapacity` bytes are reserved beyond the decoded size so a
  // later step can work in place.
  static std::string Decode(std::string_view text, size_t spareCapacity = 0);
};

}  // namespace cutline
