// Every coefficient of the steam and water family, typed once.  The equation
// of state is Haar, Gallagher and Kell, NBS/NRC Steam Tables (Hemisphere,
// 1984): the base function, the 40 terms of the residual function, the
// ideal-gas function and the reference constants.  The vapour-pressure
// equation above 314 K has the form of that formulation's ancillary
// equation, refitted to the critical point 647.1422 K, 22.064 MPa.  The
// sublimation pressure is Hyland and Wexler's (ASHRAE Transactions 89, 1983)
// for ice, written in kPa.  The vapour pressure from 273.15 K to 314 K, the
// near-critical densities and the properties of ice are this program's own
// fits.  Inside the family temperatures are IPTS-68 kelvin, as the equation
// defines them.
#pragma once

#include <array>
#include <cstdint>

#include "core/types.h"

namespace zol {

struct SteamCoefficientRec {
  // The four additional terms near the critical point and in cold liquid.
  std::array<Extended, 4> TRef;      // K
  std::array<Extended, 4> RhoRef;    // g/cm3
  std::array<Extended, 4> BetaAdd;   // temperature width
  std::array<Extended, 4> AlphaAdd;  // density width
  // The excluded volume b(T) and the second virial-like term B(T).
  std::array<Extended, 10> BCoef;
  std::array<Extended, 10> BSecond;
  // Residual terms g_i (1 - exp(-rho))^(KExp+1) t^(LExp-1) / (KExp+1), t =
  // T0/T, for terms 1 to 36; terms 37 to 40 are the additional ones, whose
  // KExp and LExp are the exponents n and m of their density deviation.
  std::array<Extended, 40> G;
  std::array<std::int32_t, 40> KExp;
  std::array<std::int32_t, 40> LExp;
  std::array<Extended, 18> CIdeal;  // c1 to c18
  std::array<Extended, 8> APsat;    // a1 to a8 of the vapour-pressure equation
};

inline constexpr SteamCoefficientRec SteamCoefficients = {
    .TRef = {640, 640, 641.6L, 270},
    .RhoRef = {0.319L, 0.319L, 0.319L, 1.55L},
    .BetaAdd = {20000, 20000, 40000, 25},
    .AlphaAdd = {34, 40, 30, 1050},
    .BCoef = {0.7478629L, -0.3540782L, 0, 0, 0.007159876L, 0, -0.003528426L, 0, 0, 0},
    .BSecond = {1.1278334L, 0, -0.5944001L, -5.010996L, 0, 0.63684256L, 0, 0, 0, 0},
    // Terms 1 to 32 row by row, KExp 0 to 6 and 8, each row LExp 2, 3, 5, 7.
    .G =
        {// KExp 0
         -530.62968529023L, 2274.4901424408L, 787.79333020687L, -69.830527374994L,
         // KExp 1
         17863.832875422L, -39514.731563338L, 33803.884280753L, -13855.050202703L,
         // KExp 2
         -256374.3661326L, 482125.75981415L, -341830.1696966L, 122231.56417448L,
         // KExp 3
         1179743.3655832L, -2173481.0110373L, 1082995.216862L, -254419.98064049L,
         // KExp 4
         -3137777.4947767L, 5291191.0757704L, -1380257.7177877L, -251099.14369001L,
         // KExp 5
         4656182.6115608L, -7275277.3275387L, 417742.46148294L, 1401635.8244614L,
         // KExp 6
         -3155523.1392127L, 4792966.6384584L, 409126.64781209L, -1362636.9388386L,
         // KExp 8
         696252.20862664L, -1083490.0096447L, -227228.27401688L, 383654.8600066L,
         // terms 33 to 36
         6883.3257944332L, 21757.245522644L, -2662.794482977L, -70730.418082074L,
         // the additional terms 37 to 40
         -0.225L, -1.68L, 0.055L, -93},
    .KExp = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4,
             5, 5, 5, 5, 6, 6, 6, 6, 8, 8, 8, 8, 2, 2, 0, 4, 2, 2, 2, 4},
    .LExp = {2, 3, 5, 7, 2, 3, 5, 7, 2, 3, 5, 7, 2, 3, 5, 7, 2, 3, 5, 7,
             2, 3, 5, 7, 2, 3, 5, 7, 2, 3, 5, 7, 1, 4, 4, 4, 0, 2, 0, 0},
    .CIdeal = {19.730271018L, 20.9662681977L, -0.483429455355L, 6.05743189245L, 22.56023885L,
               -9.87532442L, -4.3135538513L, 0.458155781L, -0.047754901883L, 0.0041238460633L,
               -0.00027929052852L, 1.4481695261E-5L, -5.6473658748E-7L, 1.6200446E-8L,
               -3.303822796E-10L, 4.51916067368E-12L, -3.70734122708E-14L, 1.37546068238E-16L},
    .APsat = {-7.8889166L, 2.5514255L, -6.716169L, 33.239495L, -105.38479L, 174.35319L, -148.39348L,
              48.631602L},
};

// The formulation's constants.
inline constexpr Extended SteamGasConstant = 0.461522L;  // J/(g K), numerically kJ/(kg K)
inline constexpr Extended SteamT0 = 647.073L;            // K, the reducing temperature
inline constexpr Extended SteamMolarMass = 18.015268L;   // kg/kmol
// The critical point as the steam object reports it; the state solvers treat
// no state above it as saturated.
inline constexpr Extended SteamCriticalT = 647.134L;  // K
inline constexpr Extended SteamCriticalP = 22064;     // kPa
// The reference constants put u and s of saturated liquid at 273.16 K at 0.
inline constexpr Extended SteamEnergyReference = 4328.455039L;  // K, added to U/RT as this / T
inline constexpr Extended SteamEntropyReference = 7.6180802L;   // subtracted from S/R
// The base function's constants, with exactly these digits.
inline constexpr Extended BaseZQuadratic = 44.333333333333L;
inline constexpr Extended BaseZQuadraticSlope = 88.666666666666L;
inline constexpr Extended BaseZLinear = 11;
inline constexpr Extended BaseGamma = 3.5L;
inline constexpr Extended BaseAInverse = 43.333333333333L;
inline constexpr Extended BaseAInverseSquare = 28.16666667L;
inline constexpr Extended BaseAConstant = 15.166666667L;
inline constexpr Extended BasePressureReference = 0.101325L;  // MPa

// The vapour-pressure equation above 314 K and its critical point.
inline constexpr Extended PsatCriticalT = 647.1422L;  // K
inline constexpr Extended PsatCriticalP = 22.064L;    // MPa
// From 273.15 K to 314 K: 0.1 exp(c0 + c1/T + c2 T^-0.6) MPa.
inline constexpr std::array<Extended, 3> LowVapourPressure = {6.3573118L, -8858.843L, 607.56335L};
inline constexpr Extended LowVapourPressureExponent = -0.6L;
// Below 273.15 K: exp(c0/T + c1 + c2 T + c3 T^2 + c4 T^3 + c5 T^4 + c6 ln T)
// kPa over ice.
inline constexpr std::array<Extended, 7> SublimationPressure = {
    -5674.5359L,   -0.51523057L,   -0.009677843L, 6.2215701E-7L,
    2.0747825E-9L, -9.484024E-13L, 4.1635019L};
// The first guess of the saturation temperature, a polynomial in ln(10 P/MPa).
inline constexpr std::array<Extended, 5> SaturationTemperatureGuess = {372.83L, 27.7589L, 2.3819L,
                                                                       0.24834L, 0.0193855L};

// Densities of the two phases from 646.3 K to the critical point:
// a + b w^c with w = 1 - T/647.1422.
struct PowerLawDensity {
  Extended a, b, c;
};
inline constexpr PowerLawDensity NearCriticalLiquid = {0.32055176L, 1.3981L, 0.43822L};
inline constexpr PowerLawDensity NearCriticalVapour = {0.32356942L, -1.29490281L, 0.4282L};

// Ice.  Specific volume (m3/kg) c0 + c1 T + c2 T^2 at the sublimation
// pressure, compressed by (k0 + k1 T) 1E-5 per MPa above it.
inline constexpr std::array<Extended, 3> IceVolume = {0.001070003L, -2.49936E-8L, 3.71611E-10L};
inline constexpr std::array<Extended, 2> IceCompressibility = {8.875L, 0.0165L};
// Enthalpy (kJ/kg) c0 + c1 T + c2 T^2 + c3 T^3 + c4 P, P in MPa.
inline constexpr std::array<Extended, 5> IceEnthalpyFit = {-647.595L, 0.274292L, 0.002910583L,
                                                           1.083437E-6L, 1.07L};
// Entropy (kJ/kg-K) c0 ln T + c1 T + c2 T^2 + c3 + (c4 T + c5)(101.325 - 1000 P).
inline constexpr std::array<Extended, 6> IceEntropyFit = {0.274292L,  0.00582198L,  1.625155E-6L,
                                                          -4.470727L, 7.43288E-10L, -2.49936E-8L};
// The factor on Psub/RT that gives the vapour density over ice, a cubic in T
// clamped to the range below.
inline constexpr std::array<Extended, 4> IceVapourDensityFactor = {1.0002355L, 0.000144734666L,
                                                                   -7.96709959E-7L, -6.5253931E-8L};
inline constexpr Extended IceVapourFactorLow = 0.997L;
inline constexpr Extended IceVapourFactorHigh = 1.0001L;

}  // namespace zol
