// The Martin-Hou pair solutions: each takes its two inputs in English units
// (low code first), writes the working state and reports failures through
// ErrorState (210 for an iteration that does not converge).
#pragma once

#include "core/types.h"

namespace zol {

void MHStateTP(Extended T, Extended P);
void MHStateTPBlend(Extended T, Extended P);
void MHStateTH(Extended T, Extended h);
void MHStateTU(Extended T, Extended u);
void MHStateTS(Extended T, Extended s);
void MHStateTV(Extended T, Extended v);
void MHStateTX(Extended T, Extended x);
void MHStatePX(Extended P, Extended x);
void MHStateSX(Extended s, Extended x);
void MHStateHX(Extended h, Extended x);
void MHStateUX(Extended u, Extended x);
void MHStateVX(Extended v, Extended x);

// The pairs of pressure with a property, and of two properties other than
// T, P and x.
void MHStatePV(Extended P, Extended v);
void MHStatePS(Extended P, Extended s);
void MHStatePH(Extended P, Extended h);
void MHStatePHBlend(Extended P, Extended h);
void MHStatePU(Extended P, Extended u);
void MHStateSV(Extended s, Extended v);
// (h, v) with enthalpy set, (u, v) otherwise.
void MHStateEnergyV(Extended energy, Extended v, bool enthalpy);
// (h, s) with enthalpy set, (u, s) otherwise.
void MHStateEnergySEntropy(Extended energy, Extended s, bool enthalpy);

}  // namespace zol
