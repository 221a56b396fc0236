#include "core/base64.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "core/cipher_error.h"

namespace cutline {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Decoding table: 0-63 for the alphabet, then the special classes.
constexpr uint8_t kSpace = 64;
constexpr uint8_t kPad = 65;
constexpr uint8_t kInvalid = 255;

constexpr std::array<uint8_t, 256> MakeDecodeTable() {
  std::array<uint8_t, 256> table{};
  for (auto& entry : table) entry = kInvalid;
  for (uint8_t i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
  for (unsigned char c : {' ', '\t', '\n', '\r', '\f', '\v'}) table[c] = kSpace;
  table['='] = kPad;
  return table;
}

constexpr std::array<uint8_t, 256> kDecode = MakeDecodeTable();

// The fast path's tables: each alphabet character's six bits already shifted
// into place for its position in a quantum, anything else with the top bit
// set, so that one OR of four lookups both decodes and checks.
constexpr uint32_t kNotData = 0x80000000u;

constexpr std::array<uint32_t, 256> MakeShiftedTable(int shift) {
  std::array<uint32_t, 256> table{};
  for (size_t c = 0; c < 256; ++c) {
    table[c] = kDecode[c] < 64 ? uint32_t{kDecode[c]} << shift : kNotData;
  }
  return table;
}

constexpr std::array<uint32_t, 256> kShift18 = MakeShiftedTable(18);
constexpr std::array<uint32_t, 256> kShift12 = MakeShiftedTable(12);
constexpr std::array<uint32_t, 256> kShift6 = MakeShiftedTable(6);
constexpr std::array<uint32_t, 256> kShift0 = MakeShiftedTable(0);

// Writes the 24 bits of `first` then of `second`, big end first, as one
// eight-byte store (the last two bytes are scratch).
inline void StoreSix(unsigned char* out, uint32_t first, uint32_t second) {
  uint64_t bits = ((uint64_t{first} << 24) | second) << 16;
  if constexpr (std::endian::native == std::endian::little) bits = __builtin_bswap64(bits);
  std::memcpy(out, &bits, sizeof bits);
}

inline uint32_t Quantum(const unsigned char* in) {
  return kShift18[in[0]] | kShift12[in[1]] | kShift6[in[2]] | kShift0[in[3]];
}

[[noreturn]] void Fail(std::string_view why, size_t position) {
  throw CipherError(CipherStep::Base64, "not valid Base64: " + std::string(why) + " at position " +
                                            std::to_string(position));
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
  std::string out((bytes.size() + 2) / 3 * 4, '\0');
  const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
  char* o = out.data();
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    uint32_t v = (uint32_t{in[i]} << 16) | (uint32_t{in[i + 1]} << 8) | in[i + 2];
    *o++ = kAlphabet[v >> 18];
    *o++ = kAlphabet[(v >> 12) & 63];
    *o++ = kAlphabet[(v >> 6) & 63];
    *o++ = kAlphabet[v & 63];
  }
  size_t rest = bytes.size() - i;
  if (rest > 0) {
    uint32_t v = uint32_t{in[i]} << 16;
    if (rest == 2) v |= uint32_t{in[i + 1]} << 8;
    *o++ = kAlphabet[v >> 18];
    *o++ = kAlphabet[(v >> 12) & 63];
    *o++ = rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    *o++ = '=';
  }
  return out;
}

std::string Base64::Decode(std::string_view text, size_t spareCapacity) {
  std::string out;
  out.reserve(text.size() / 4 * 3 + std::max<size_t>(spareCapacity, 2));
  out.resize(text.size() / 4 * 3 + 2);
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  const size_t size = text.size();

  uint32_t acc = 0;
  int pending = 0;  // sextets held in acc
  size_t i = 0;
  while (i < size) {
    // Fast path: runs of whole quanta of alphabet characters, two quanta
    // (six bytes) per eight-byte store; the buffer has two bytes of slack.
    if (pending == 0) {
      while (i + 16 <= size) {
        uint32_t a = Quantum(in + i), b = Quantum(in + i + 4), c = Quantum(in + i + 8),
                 d = Quantum(in + i + 12);
        if ((a | b | c | d) & kNotData) break;
        StoreSix(o, a, b);
        StoreSix(o + 6, c, d);
        o += 12;
        i += 16;
      }
      if (i + 4 <= size) {
        uint32_t v = Quantum(in + i);
        if (!(v & kNotData)) {
          o[0] = static_cast<unsigned char>(v >> 16);
          o[1] = static_cast<unsigned char>(v >> 8);
          o[2] = static_cast<unsigned char>(v);
          o += 3;
          i += 4;
          continue;
        }
      }
      if (i == size) break;
    }
    uint8_t value = kDecode[in[i]];
    if (value == kSpace) {
      ++i;
      continue;
    }
    if (value == kPad) break;
    if (value == kInvalid) Fail("unexpected character", i);
    acc = (acc << 6) | value;
    ++i;
    if (++pending == 4) {
      *o++ = static_cast<unsigned char>(acc >> 16);
      *o++ = static_cast<unsigned char>(acc >> 8);
      *o++ = static_cast<unsigned char>(acc);
      acc = 0;
      pending = 0;
    }
  }

  if (i < size) {
    // Padding: one "=" after three sextets, two after two; then only white space.
    size_t padAt = i;
    int pads = 0;
    for (; i < size; ++i) {
      uint8_t value = kDecode[in[i]];
      if (value == kPad) {
        ++pads;
      } else if (value != kSpace) {
        Fail("data after padding", i);
      }
    }
    if (pending < 2 || pending + pads != 4) Fail("wrong padding", padAt);
    if (pending == 2) {
      *o++ = static_cast<unsigned char>(acc >> 4);
    } else {
      *o++ = static_cast<unsigned char>(acc >> 10);
      *o++ = static_cast<unsigned char>(acc >> 2);
    }
  } else if (pending != 0) {
    Fail("missing padding", size);
  }
  out.resize(static_cast<size_t>(o - reinterpret_cast<unsigned char*>(out.data())));
  return out;
}

}  // namespace cutline
