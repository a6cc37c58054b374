/*
 * Converts between Extended and the six-byte real by taking a value apart into sign, biased
 * exponent and 39-bit fraction. For -3, frexp gives 0.75 and exponent 2, so the fraction is 2^38,
 * the exponent byte 130 and the last byte 0x40 with the sign bit, 0xC0.
 */
#include "core/six_byte_real.h"

#include <cmath>

namespace zol {

namespace {

constexpr int Bias = 129;
constexpr int MantissaBits = 39;
constexpr std::uint64_t MantissaMask = (std::uint64_t{1} << MantissaBits) - 1;

SixByteReal Pack(int exponent, std::uint64_t mantissa, bool negative) {
  SixByteReal bytes{};
  bytes[0] = static_cast<std::uint8_t>(exponent);
  for (int i = 1; i <= 5; ++i) bytes[i] = static_cast<std::uint8_t>(mantissa >> (8 * (i - 1)));
  // The mantissa has at most 39 bits, which leaves the top bit of the last byte free for the sign.
  if (negative) bytes[5] |= 0x80;
  return bytes;
}

}  // namespace

Extended SixByteRealToExtended(const SixByteReal& bytes) {
  if (bytes[0] == 0) return 0;
  std::uint64_t mantissa = 0;
  for (int i = 5; i >= 1; --i) mantissa = (mantissa << 8) | bytes[i];
  mantissa &= MantissaMask;
  const Extended magnitude = std::ldexp(
      1.0L + std::ldexp(static_cast<Extended>(mantissa), -MantissaBits), bytes[0] - Bias);
  return (bytes[5] & 0x80) ? -magnitude : magnitude;
}

SixByteReal ExtendedToSixByteReal(Extended value) {
  if (std::isnan(value) || value == 0) return {};
  const bool negative = std::signbit(value);
  if (std::isinf(value)) return Pack(255, MantissaMask, negative);
  int exponent = 0;
  const Extended fraction = std::frexp(std::fabs(value), &exponent);  // [0.5, 1)
  // value = (1 + m / 2^39) * 2^(exponent - 1); the mantissa rounded to nearest.
  Extended scaled = std::nearbyint(std::ldexp(2 * fraction - 1, MantissaBits));
  std::uint64_t mantissa = static_cast<std::uint64_t>(scaled);
  int biased = exponent - 1 + Bias;
  // Rounding can reach 2^39, one more than fits; the value is then the next power of two. The
  // range tests follow because this can lift 255 to 256.
  if (mantissa > MantissaMask) {
    mantissa = 0;
    ++biased;
  }
  if (biased < 1) return {};
  if (biased > 255) return Pack(255, MantissaMask, negative);
  return Pack(biased, mantissa, negative);
}

}  // namespace zol
