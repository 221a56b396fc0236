/*
 * Checks the text cipher, the Base64 coding beneath it and two small helpers of Utility. Encrypt
 * turns text into cipher blocks and then Base64, and Decrypt goes back the same way, so a failure
 * belongs either to the Base64 step or to the decipher step, which CipherError::step() tells.
 * Fixed vectors hold the format to what the OpenSSL command line gives, while the round trips
 * cover lengths and bytes that the vectors do not.
 */
#include "core/utility.h"

#include <gtest/gtest.h>

#include <string>

#include "core/base64.h"

namespace cutline {
namespace {

constexpr std::string_view kPassphrase = "pelmarq604718";

// Made with `openssl enc -aes-128-cbc -K <hex> -iv <hex> -base64 -A`, key and IV
// being the passphrase bytes zero-padded (or cut) to 16.
struct Vector {
  std::string_view key;
  std::string_view plain;
  std::string_view cipher;
};
// The 16-byte plain text already fills a block, so padding adds a second one: 32 bytes, or 44
// Base64 characters.
constexpr Vector kVectors[] = {
    {kPassphrase, "", "J6DksriY+AlQDs0/5RIjBB=="},
    {kPassphrase, "Hello, cutline! 안녕", "+3/i8vn0QUgQ8JCSkgErngXQ0GVkM2irOZj16D8tRFp="},
    {kPassphrase,
     R"({"lastVisit":4,"chapterIndex":0,"cutIndex":0,"suspicionPoint":100,"returnIndex":0,)"
     R"("evidences":[],"endings":[],"itemStateData":[]})",
     "Y7HQAz1sdTWL9EDgldmKpD8ccHAIOOQ9HyZaoT4IZkxH7jmtbxBfqAoxqU4IkNCG9xQefnPpwsd7QWGO6TZD6bvddD8Dz"
     "deMGK7VYQ3oJxptivBDbAnwMMQTGeaCIh5O3LUy9pOIrWHI4wIZUhDjY/8cKpye5Go+WZDnrsyhl0jyRhcErKRoUuj9mU"
     "dGJobQ"},
    {"abcdefghijklmnop", "Sixteen byte key", "aejfRKjHeTXef/wnVhx6xeirOJOLtUEF0ZxS3wTp2qo="},
    // Only the first 16 bytes of a longer passphrase count.
    {"abcdefghijklmnopQRST", "Sixteen byte key", "aejfRKjHeTXef/wnVhx6xeirOJOLtUEF0ZxS3wTp2qo="},
};

TEST(UtilityCipher, MatchesOpenSslCommandLine) {
  for (const Vector& v : kVectors) {
    SCOPED_TRACE(std::string(v.plain));
    EXPECT_EQ(Utility::Encrypt(v.plain, v.key), v.cipher);
    EXPECT_EQ(Utility::Decrypt(v.cipher, v.key), v.plain);
  }
}

TEST(UtilityCipher, EmptyTextIsOnePaddingBlock) {
  // Padding is added even to no text at all, which gives one block of 16 bytes, and Base64 writes
  // 16 bytes as 24 characters.
  EXPECT_EQ(Utility::Encrypt("", kPassphrase).size(), 24u);
}

TEST(UtilityCipher, ZeroPaddedPassphraseDerivesTheSameKey) {
  // The passphrase has 13 characters, so three zero bytes bring it to the 16 that the key
  // derivation would pad it to.
  std::string padded = std::string(kPassphrase) + std::string(3, '\0');
  EXPECT_EQ(Utility::Encrypt("same key", padded), Utility::Encrypt("same key", kPassphrase));
  EXPECT_EQ(Utility::Decrypt(Utility::Encrypt("same key", kPassphrase), padded), "same key");
}

TEST(UtilityCipher, RoundTripsEveryLengthAroundBlocks) {
  // Lengths 0 to 49 take in 16, 32 and 48 with the lengths just below and above them, where the
  // number of padding blocks changes.
  for (size_t n = 0; n <= 49; ++n) {
    std::string text(n, '\0');
    // The product wraps past 255, so the text also holds bytes above 127, for instance 149 at
    // index 4.
    for (size_t i = 0; i < n; ++i) text[i] = static_cast<char>(i * 37 + 1);
    std::string once = Utility::Encrypt(text, kPassphrase);
    // The IV comes from the passphrase and not from chance, so equal input must give equal output.
    EXPECT_EQ(once, Utility::Encrypt(text, kPassphrase));
    EXPECT_EQ(Utility::Decrypt(once, kPassphrase), text) << n;
  }
}

TEST(UtilityCipher, IgnoresWhiteSpaceInBase64) {
  EXPECT_EQ(
      Utility::Decrypt(" +3/o5yt5FNmA9JXH\npzJzlkGF2FAjA1au\r\n\tKEp60E0aGGo =\n", kPassphrase),
      "Hello, cutline! 안녕");
}

TEST(UtilityCipher, FailuresNameTheStep) {
  struct Case {
    std::string_view text;
    std::string_view key;
    std::string_view expected;
    CipherStep step;
  };
  // Empty text and "QUJD" are valid Base64, but they decode to 0 and 3 bytes, so they fail one
  // step later than the malformed texts. A wrong passphrase can by chance decrypt to valid
  // padding, so a new text or key in the last case must be tried out first.
  const Case cases[] = {
      {"J6Rejhv*+HsBZz0/6HGeOA==", kPassphrase, "not valid Base64", CipherStep::Base64},
      {"J6LbfviD+ZsHKg4/6TAwGO", kPassphrase, "not valid Base64",
       CipherStep::Base64},  // padding missing
      {"J6JjtmwU+JzQJi1/8REmPV=", kPassphrase, "not valid Base64",
       CipherStep::Base64},  // one "=" short
      {"J6FzpxnG+XcAOd1/5AGrPU==RF==", kPassphrase, "not valid Base64",
       CipherStep::Base64},  // data after padding
      {"", kPassphrase, "not whole cipher blocks", CipherStep::Decipher},
      {"QUJD", kPassphrase, "not whole cipher blocks", CipherStep::Decipher},
      {"J6DksriY+AlQDs0/5RIjBB==", "another passphrase", "bad padding (wrong passphrase?)",
       CipherStep::Decipher},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    try {
      Utility::Decrypt(c.text, c.key);
      ADD_FAILURE() << "no error";
    } catch (const CipherError& error) {
      EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos) << error.what();
      EXPECT_EQ(error.step(), c.step);
      EXPECT_EQ(std::string(error.what()).find(c.key), std::string::npos) << "leaks the key";
    }
  }
}

TEST(Base64, EncodesAndDecodesRfcVectors) {
  // The last pair covers bytes above 127 and the "/" digit: ff fe splits into the six-bit values
  // 63, 63 and 56, then one "=".
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {"\xff\xfe", "//4="},
  };
  for (auto [plain, encoded] : cases) {
    EXPECT_EQ(Base64::Encode(plain), encoded);
    EXPECT_EQ(Base64::Decode(encoded), plain);
  }
}

TEST(Base64, RoundTripsEveryLengthWithAndWithoutWhiteSpace) {
  std::string bytes;
  for (size_t n = 0; n <= 200; ++n) {
    std::string encoded = Base64::Encode(bytes);
    ASSERT_EQ(Base64::Decode(encoded), bytes) << n;
    std::string spaced;
    for (size_t i = 0; i < encoded.size(); ++i) {
      spaced += encoded[i];
      // White space goes in after indices 3, 10, 17 and so on, a line break after odd ones and a
      // blank after even ones. A step of seven drifts against the groups of four, so the breaks
      // also fall inside groups.
      if (i % 7 == 3) spaced += i % 2 ? "\r\n" : " ";
    }
    ASSERT_EQ(Base64::Decode(spaced), bytes) << n;
    // Growing after the checks keeps the length equal to n, so the first pass tests empty input.
    bytes += static_cast<char>(n * 131 + 7);
  }
}

TEST(Utility, IsWithinIncludesBothEnds) {
  // The value comes first, then the lower and the upper bound.
  EXPECT_TRUE(Utility::isWithin(120, 111, 120));
  EXPECT_TRUE(Utility::isWithin(111, 111, 120));
  EXPECT_FALSE(Utility::isWithin(110, 111, 120));
  EXPECT_FALSE(Utility::isWithin(121, 111, 120));
  EXPECT_FALSE(Utility::IsNotchScreen());
}

}  // namespace
}  // namespace cutline
