#pragma once

#include <string>
#include <string_view>

#include "core/cipher_error.h"

namespace cutline {

// The one text cipher of the game, for content files and stored records
// alike: AES-128-CBC with PKCS#7 padding, carried as Base64. Key and IV are
// the same 16 bytes: the passphrase's bytes, zero-padded or cut to 16. Equal
// texts encipher equally (the IV is fixed). Plus two small helpers the
// screens share.
class Utility {
 public:
  // Extra capacity kept behind a deciphered text so the JSON reader can
  // parse it in place (simdjson reads up to 64 bytes past the end).
  static constexpr size_t kDecryptSlack = 64;

  static std::string Encrypt(std::string_view textToEncrypt, std::string_view key);
  // Throws CipherError naming the step: "not valid Base64 ...", "not whole
  // cipher blocks ..." or "bad padding (wrong passphrase?)".
  static std::string Decrypt(std::string_view textToDecrypt, std::string_view key);

  // b <= a <= c, both ends included.
  static bool isWithin(int a, int b, int c) { return b <= a && a <= c; }
  // Desktop windows have no notch: the top bar keeps its ordinary layout.
  static bool IsNotchScreen() { return false; }
};

// The linked OpenSSL, e.g. "OpenSSL 3.0.19 27 Jan 2026", for `cutline --version`.
std::string OpenSslVersion();

}  // namespace cutline
