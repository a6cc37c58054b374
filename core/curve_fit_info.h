// The curve-fit settings, kept for the next use of the curve-fit dialog while
// the program runs (written to no file).
#pragma once

#include <cstdint>
#include <string>

#include "core/types.h"

namespace zol {

struct EquationRec;

struct CurveFitInfoRec {
  std::int32_t Button = 1;             // fit kind 1..5
  std::int32_t PolyOrder = 1;          // polynomial order 0..6
  bool doLegend = true;                // place the fitted equation on the plot
  bool CopyToClip = false;             // copy the fitted equation to the clipboard
  std::string UserEqn;                 // the user equation as typed
  std::int32_t MaxIt = 100;            // iteration limit of a user-equation fit
  std::int32_t Iters = 0;              // iterations of the last user-equation fit
  Extended Tol = 0.0001L;              // relative stop tolerance of a user-equation fit
  EquationRec* UserEqnHndl = nullptr;  // the compiled user equation
  std::int32_t Extra1 = 0;
  std::int32_t Extra2 = 0;
};

extern CurveFitInfoRec CurveFitInfo;

// Gives CurveFitInfo its start values.
void InitCurveFitInfo();

}  // namespace zol
