// The external procedure JANAF: specific heat, enthalpy and entropy of a gas
// species at a temperature, in molar units (kJ/kmol-K, kJ/kmol, T in K), from
// the NASA seven-coefficient polynomials of the data file JANAF.DLP.  Called
// as CALL JANAF('Substance',T:CP,H,S).
#pragma once

#include <string>

#include "core/ext_value_list.h"

namespace zol {

inline constexpr int JanafRecordSize = 149;

// The procedure's entry: mode -1 asks for the calling template; any other
// mode is a call with the species name in buffer, one input and three
// outputs.  On return buffer is empty on success, else the error text (the
// outputs then stay -999).
void JanafProcedure(std::string& buffer, int mode, ExtValueNode* inputs, ExtValueNode* outputs);

// Finds the species in "JANAF.DLP" of the current folder and evaluates it
// at T (K).  Returns the outcome, empty on success; cp, h and s are left
// alone on a failure.
std::string JanafLookup(const std::string& species, double& cp, double& h, double& s, double T);

// The same search in the bytes of a JANAF.DLP file.
std::string JanafSearch(const std::string& file, const std::string& species, double& cp, double& h,
                        double& s, double T);

}  // namespace zol
