// The inputs each psychrometric operation reads, by indicator code.
#pragma once

#include <cstdint>

#include "core/error_state.h"
#include "core/property_object.h"
#include "properties/idealgas_steam_air/moist_air_fluid.h"

namespace zol {

constexpr std::uint32_t IndicatorBit(std::int32_t code) { return 1u << code; }
constexpr bool IndicatorIn(std::uint32_t set, std::int32_t code) {
  return code >= 0 && code < 32 && (set & IndicatorBit(code)) != 0;
}

inline constexpr std::uint32_t BitT = IndicatorBit(IndicatorT), BitP = IndicatorBit(IndicatorP),
                               BitH = IndicatorBit(IndicatorH), BitU = IndicatorBit(IndicatorU),
                               BitV = IndicatorBit(IndicatorV), BitB = IndicatorBit(IndicatorB),
                               BitD = IndicatorBit(IndicatorD), BitW = IndicatorBit(IndicatorW),
                               BitR = IndicatorBit(IndicatorR);

inline constexpr MoistAirFluid::InputRule HumRatRule{BitT | BitP | BitH | BitV | BitB | BitD | BitR,
                                                     BitU, 0, 0, ErrHumRatArguments};
inline constexpr MoistAirFluid::InputRule RelHumRule{BitT | BitP | BitH | BitV | BitB | BitD | BitW,
                                                     BitU, IndicatorR, ErrIndependentIsDependent,
                                                     ErrRelHumArguments};
inline constexpr MoistAirFluid::InputRule DewPointRule{BitT | BitP | BitV | BitB | BitW | BitR,
                                                       BitU, 0, 0, ErrDewPointArguments};
inline constexpr MoistAirFluid::InputRule WetBulbRule{BitT | BitP | BitH | BitD | BitW | BitR, 0, 0,
                                                      0, ErrWetBulbArguments};
inline constexpr MoistAirFluid::InputRule EnthalpyRule{
    BitT | BitP | BitV | BitB | BitD | BitW | BitR, 0, 0, 0, ErrPsychrometricEnthalpyArguments};
inline constexpr MoistAirFluid::InputRule TemperatureRule{
    BitP | BitH | BitV | BitB | BitW | BitR, 0, 0, 0, ErrPsychrometricTemperatureArguments};
inline constexpr MoistAirFluid::InputRule IntEnergyRule{
    BitT | BitP | BitH | BitW | BitR, BitU | BitV, 0, 0, ErrPsychrometricIntEnergyArguments};
// The mixture properties, with the operation's name for the message.
constexpr MoistAirFluid::InputRule MixtureRule(const char* name) {
  return {BitT | BitP | BitH | BitB | BitD | BitW | BitR,
          BitU | BitV,
          0,
          0,
          ErrPsychrometricArguments,
          name};
}

// Sets the error unless one is pending, with what as its %%1.
void FailPsych(int number, const char* what);

// The indicator codes by their letters, and whether an error is pending, for
// the files that work through the inputs of an operation.
namespace psych {

inline constexpr std::int32_t T = IndicatorT, P = IndicatorP, H = IndicatorH, V = IndicatorV,
                              B = IndicatorB, D = IndicatorD, W = IndicatorW, R = IndicatorR;

inline bool Failed() { return ErrorState > 0; }

}  // namespace psych

}  // namespace zol
