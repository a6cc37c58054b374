// The reader of the user's ideal-gas files (".IDG"): the name line, then one
// value a line (a comment may follow a value after a blank): molar mass,
// theta, the temperature range, ten pairs a_i b_i of the heat capacity, the
// reference state, the transport correlations and, optionally, the critical
// data as free numbers.
#pragma once

#include <array>
#include <istream>
#include <string>

#include "core/types.h"
#include "properties/idealgas_steam_air/gas_records.h"

namespace zol {

inline constexpr int UserCpTerms = 10;

// The heat capacity and reference state of a user gas; units K, kPa, kJ, kmol.
struct UserGasBlock {
  Extended UserMolarMass = 0;  // kg/kmol
  // Theta, K: above 0 the power form of cp, below 0 the hyperbolic form.
  Extended CpScale = 0;
  Extended UserTmax = 0, UserTmin = 0;
  std::array<Extended, UserCpTerms> CpCoef{};
  std::array<Extended, UserCpTerms> CpExp{};  // power form only
  Extended UserTref = 0, UserPref = 0;
  Extended UserHref = 0;  // kJ/kmol at UserTref
  Extended UserSref = 0;  // kJ/kmol-K at UserTref and UserPref
};

// All a user gas file holds.  Coefficients.SpeciesName is left null: the
// name's owner points it at its copy of Name.
struct UserGasRecord {
  UserGasBlock Gas;
  IdealGasCoefficientRec Coefficients{};
  std::string Name;  // the substance's name, for the warnings
};

// Reads a file's text into rec; false with error 336 ("Error in reading
// <name line> on line N.") at the first value or pair that cannot be read,
// or a file that ends right after a pair line; also at a value the
// properties cannot work with (molar mass, Tref or Pref not above 0, theta
// 0, a hyperbolic D not above 0 under a C, an unknown transport form).
// Leading "//" lines before the name line are skipped; values past the end
// of the file read as 0.
bool ReadUserGasText(std::istream& in, UserGasRecord& rec);

}  // namespace zol
