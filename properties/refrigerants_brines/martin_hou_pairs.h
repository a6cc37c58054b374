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

}  // namespace zol
