#pragma once

#include <stdexcept>

namespace cutline {

// A text that cannot be turned back into plain text: what() names the step
// that failed. It never carries the passphrase.
class CipherError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace cutline
