/*
 * Turns text into Base64-carried AES-128-CBC and back through OpenSSL. Both directions share
 * RunCipher, which derives the key, sets up a fresh context for the call and collects the output.
 * Encryption applies Base64 after it; decryption undoes Base64 and checks the length before it.
 * The fetched cipher is kept between calls.
 */
#include "core/utility.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <array>
#include <climits>
#include <cstring>
#include <memory>

#include "core/base64.h"

namespace cutline {

namespace {

constexpr size_t kBlock = 16;

using KeyMaterial = std::array<unsigned char, kBlock>;

// The array starts zeroed, which supplies the padding: a 13-byte passphrase fills bytes 0 to 12
// and leaves 13 to 15 at zero.
KeyMaterial DeriveKey(std::string_view passphrase) {
  KeyMaterial key{};
  std::memcpy(key.data(), passphrase.data(), std::min(passphrase.size(), kBlock));
  return key;
}

// Fetched once: an implicit fetch on every call costs more than enciphering
// a saved record.
const EVP_CIPHER* Aes128Cbc() {
  static EVP_CIPHER* const cipher = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
  return cipher;
}

struct ContextDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

// Runs the cipher over `input` in one direction and returns the result with
// `spare` bytes of extra capacity. `finalError` is what a failed last block means.
std::string RunCipher(bool encrypt, std::string_view input, std::string_view passphrase,
                      size_t spare, const char* finalError) {
  // OpenSSL takes lengths as int and the output can be a block longer than the input, so the limit
  // leaves room for both.
  if (input.size() > static_cast<size_t>(INT_MAX) - kBlock) {
    throw CipherError(CipherStep::Decipher, "text too large to encipher");
  }
  Context context(EVP_CIPHER_CTX_new());
  KeyMaterial key = DeriveKey(passphrase);
  if (!context || Aes128Cbc() == nullptr ||
      EVP_CipherInit_ex(context.get(), Aes128Cbc(), nullptr, key.data(), key.data(),
                        encrypt ? 1 : 0) != 1) {
    throw CipherError(CipherStep::Decipher, "cipher could not be set up");
  }
  // The context holds its own key schedule by now, so the local copy can be wiped.
  OPENSSL_cleanse(key.data(), key.size());

  std::string out;
  // Reserving first puts the spare bytes into the same allocation, and the shrinking resize at the
  // end keeps that capacity.
  out.reserve(input.size() + kBlock + spare);
  // Padding adds 1 to 16 bytes: 20 bytes become 32, and 32 become 48.
  out.resize(input.size() + kBlock);
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  int written = 0;
  if (EVP_CipherUpdate(context.get(), o, &written,
                       reinterpret_cast<const unsigned char*>(input.data()),
                       static_cast<int>(input.size())) != 1) {
    throw CipherError(CipherStep::Decipher, "cipher failed");
  }
  int last = 0;
  // When deciphering, the last block is held back until this call, because its padding has to be
  // checked and removed.
  if (EVP_CipherFinal_ex(context.get(), o + written, &last) != 1)
    throw CipherError(CipherStep::Decipher, finalError);
  out.resize(static_cast<size_t>(written + last));
  return out;
}

}  // namespace

std::string Utility::Encrypt(std::string_view textToEncrypt, std::string_view key) {
  return Base64::Encode(RunCipher(true, textToEncrypt, key, 0, "cipher failed"));
}

std::string Utility::Decrypt(std::string_view textToDecrypt, std::string_view key) {
  std::string cipherText = Base64::Decode(textToDecrypt);
  // Padding turns even an empty text into one full block, so zero bytes are never a complete
  // cipher text.
  if (cipherText.empty() || cipherText.size() % kBlock != 0) {
    throw CipherError(CipherStep::Decipher, "not whole cipher blocks (" +
                                                std::to_string(cipherText.size()) +
                                                " bytes; truncated text?)");
  }
  return RunCipher(false, cipherText, key, kDecryptSlack, "bad padding (wrong passphrase?)");
}

std::string OpenSslVersion() {
  return OpenSSL_version(OPENSSL_VERSION);
}

}  // namespace cutline
