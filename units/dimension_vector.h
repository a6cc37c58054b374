// The dimensions of a unit: the exponents of the nine base dimensions, in the
// order length, mass, time, temperature difference, angle, electric charge,
// amount of substance, cost and light (the letters L M T D A C N $ I).
#pragma once

#include <array>
#include <string>

#include "core/types.h"

namespace zol {

inline constexpr int DimensionCount = 9;
using DimensionVector = std::array<Extended, DimensionCount>;

// The letters of the base dimensions, in vector order.
inline constexpr char DimensionLetters[DimensionCount + 1] = "LMTDACN$I";
// Angles mix freely with dimensionless quantities: comparisons skip them.
inline constexpr int AngleDimension = 4;
// Where the temperature difference stands in the vector.
inline constexpr int TemperatureDimension = 3;

// True when the vectors agree exactly in every dimension but the angle.
bool SameDimensions(const DimensionVector& a, const DimensionVector& b);

// a + scale * b, dimension by dimension.
void AddDimensions(DimensionVector& a, const DimensionVector& b, Extended scale);

// The text that shows a vector in messages: energy (L^2-M/T^2), frequency
// (/T), dimensionless ().  Exponents are rounded; one between 0 and 1 shows
// its letter alone.
std::string DimensionText(const DimensionVector& dimensions);

}  // namespace zol
