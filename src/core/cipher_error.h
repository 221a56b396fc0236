#pragma once

#include <stdexcept>
#include <string>

namespace cutline {

// Where turning a stored text back into plain text failed.
enum class CipherStep { Base64, Decipher };

// A text that cannot be turned back into plain text: what() says why, step()
// which step failed. It never carries the passphrase.
class CipherError : public std::runtime_error {
 public:
  CipherError(CipherStep step, const std::string& what) : std::runtime_error(what), step_(step) {}

  CipherStep step() const { return step_; }

 private:
  CipherStep step_;
};

}  // namespace cutline
