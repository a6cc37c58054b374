// The coefficient record of a Martin-Hou refrigerant: 98 doubles in English
// units (R, psia, ft3/lbm, Btu/lbm), the built-in sets by type number 1-28,
// the cache that holds each record once built, and the working copy through
// which the equation-of-state routines see the current fluid.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/types.h"

namespace zol {

// Field numbers of the record.
enum MHField : std::int32_t {
  MolarMassField = 0,
  LiqDensA = 1,  // .. LiqDensG = 7
  VapPresA = 8,  // .. VapPresF = 13
  GasConstR = 14,
  CoVolumeB = 15,
  A2 = 16,  // A_i, B_i, C_i of term i at A2 + 3 (i - 2)
  ExpK = 31,
  ExpAlpha = 32,
  ExpCPrime = 33,
  Cv0A = 34,
  Cv0B = 35,
  Cv0C = 36,
  Cv0D = 37,
  Cv0F = 38,
  EnthalpyConstX = 39,
  EntropyConstY = 40,
  PCrit = 41,
  TCrit = 42,
  VCrit = 43,
  TTriple = 44,
  BlendFlag = 45,
  DewPresA = 48,  // .. DewPresF = 53
  LatentForm = 55,
  LatentShift = 56,
  LatentC0 = 57,  // .. LatentC4 = 61
  FirstTransportField = 66,
};

inline constexpr std::size_t MHFieldCount = 98;
inline constexpr std::size_t MHWorkingFieldCount = 66;  // fields 0-65
inline constexpr std::int32_t MHLastBuiltinType = 28;
inline constexpr std::int32_t MHCacheSize = 250;

struct MartinHouCoefficients {
  std::array<double, MHFieldCount> Field{};
  // False for a built-in type whose set lacks the equation of state (fields
  // 1-40): only its table constants answer.
  bool Complete = false;
};

// One value of a built-in set (generated from data/martinhou).
struct MHFieldValue {
  std::int32_t Type;
  std::int32_t Field;
  double Value;
};
extern const MHFieldValue MartinHouFieldValues[];
extern const std::size_t MartinHouFieldValueCount;

// Records by type number (built-in 1-28, user fluids by substance number);
// index 0 unused.  An entry, once set, lives until the program ends.
extern std::array<MartinHouCoefficients*, MHCacheSize + 1> MHCoefficientCache;

// The record of built-in type 1-28, built and cached on the first request.
MartinHouCoefficients* GetMHCoefficients(std::int32_t type);

// The name of a built-in type; empty outside 1-28.
std::string MartinHouTypeName(std::int32_t type);

// The working copy of the current fluid: fields 0-65 of its record.
extern std::array<double, MHWorkingFieldCount> MHCurrent;
extern std::int32_t MHCurrentType;

// The critical temperature of the current fluid.
inline Extended MHCriticalTemperature() { return MHCurrent[TCrit]; }

// Makes the record current: copies fields 0-65 and sets the type.
void MakeMHCurrent(const MartinHouCoefficients& record, std::int32_t type);

}  // namespace zol
