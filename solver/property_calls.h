// Property calls in compiled code (codes 209 to 223): the call finds its
// object in the equation's list, takes the substance and the state inputs
// off the stack, swaps the object when a string-valued substance now names
// another substance, and leaves the operation's result in the call's place.
#pragma once

#include "solver/evaluation_frame.h"

namespace zol {

// Evaluates the property call of that code on the frame's stacks.  Code
// layout: the sub-code (codes 214, 216, 217, 218 and 223), the state inputs
// in written order, then the substance's string id.
void EvaluatePropertyCall(EvaluationFrame& frame, int code);

}  // namespace zol
