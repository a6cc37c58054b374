/*
 * Compares, combines and prints dimension vectors. The functions share no state and rely on
 * DimensionLetters standing in the same order as the exponents. DimensionText goes over the vector
 * twice, for the positive exponents and then for the negative ones behind a slash.
 */
#include "units/dimension_vector.h"

#include <cmath>
#include <cstdio>

namespace zol {

namespace {

// The power written after a letter: the exponent rounded, at most 10
// characters.
std::string PowerText(Extended exponent) {
  const Extended rounded = std::round(exponent);
  // The limit keeps the conversion to long long within range; from 1E15 on the power is written in
  // scientific form.
  if (rounded < 1E15L) return std::to_string(static_cast<long long>(rounded));
  char text[64];
  std::snprintf(text, sizeof text, "%.3LE", rounded);
  return std::string(text).substr(0, 10);
}

void DropTrailingHyphen(std::string& text) {
  if (!text.empty() && text.back() == '-') text.pop_back();
}

}  // namespace

bool SameDimensions(const DimensionVector& a, const DimensionVector& b) {
  for (int d = 0; d < DimensionCount; ++d) {
    if (d != AngleDimension && a[d] != b[d]) return false;
  }
  return true;
}

void AddDimensions(DimensionVector& a, const DimensionVector& b, Extended scale) {
  for (int d = 0; d < DimensionCount; ++d) a[d] += scale * b[d];
}

std::string DimensionText(const DimensionVector& dimensions) {
  std::string text;
  bool anyNegative = false;
  for (int d = 0; d < DimensionCount; ++d) {
    const Extended exponent = dimensions[d];
    if (exponent < 0) anyNegative = true;
    if (exponent <= 0) continue;
    text += DimensionLetters[d];
    if (exponent > 1) text += "^" + PowerText(exponent);
    text += '-';
  }
  if (anyNegative) {
    // Removes the hyphen after the last positive letter. Exponents L 1 and T -2 build "L-", then
    // "L/", then "L/T^2-", and end as "(L/T^2)".
    DropTrailingHyphen(text);
    text += '/';
    for (int d = 0; d < DimensionCount; ++d) {
      const Extended exponent = dimensions[d];
      if (exponent >= 0) continue;
      text += DimensionLetters[d];
      if (exponent < -1) text += "^" + PowerText(-exponent);
      text += '-';
    }
  }
  DropTrailingHyphen(text);
  return "(" + text + ")";
}

}  // namespace zol
