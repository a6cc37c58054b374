// Uncertainty propagation: the uncertainty of chosen calculated variables
// from those of chosen measured variables.  Each measured variable is moved
// up and down by half its uncertainty, the model is solved at both points,
// and the central differences give the partial derivatives; the
// uncertainties combine as the root of the sum of squares.  It runs on the
// single solution or in every run of a Parametric table.  The selection
// dialog and the macro command choose the variables through these functions.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/types.h"

namespace zol {

inline constexpr int MaxUncertCalcVars = 50;
inline constexpr int MaxUncertVars = 200;
// VariableRec.UncertaintyPos of a variable that is not chosen.
inline constexpr SmallInt NotChosenForUncertainty = -32760;

// The selection, saved with the model; entries 1..count are used.
extern std::int32_t UncertaintyCalcCount;
extern std::array<SmallInt, MaxUncertCalcVars + 1> UncertaintyCalcVars;
extern std::int32_t UncertaintyMeasCount;
extern std::array<std::int32_t, MaxUncertVars + 1> UncertaintyMeasVars;
// For each measured variable, the variable whose value is its uncertainty;
// 0 or out of range when the uncertainty is a number.
extern std::array<SmallInt, MaxUncertVars + 1> UncertaintySourceVars;
// The partial derivative of calculated variable i by measured variable j;
// rows 1..UncertaintyCalcCount exist once variables are chosen.
extern std::vector<std::array<Extended, MaxUncertVars + 1>> UncertaintyDerivatives;
extern std::int32_t UncertaintyDialogHeight;

// Every main-block variable leaves the selection; in a table propagation
// every Parametric column drops its uncertainty data.
void ClearUncertaintyPos(bool table);

// The variables the selection offers: main-block numbers in list order, and
// which of them start selected.
struct UncertaintyCandidates {
  std::vector<std::int32_t> Calculated, Measured;
  std::vector<bool> CalculatedChosen, MeasuredChosen;
};

// The two lists as the selection opens.  On the single solution the
// single-unknown pass runs first and marks (UCXTra -1) the variables that an
// equation of their own fixes; in a table the columns entered in row
// FirstRun are the measured ones.
UncertaintyCandidates ListUncertaintyCandidates(bool table);

// What became of a choice.
enum class UncertaintyChoice {
  Accepted,
  TooMany,             // 711 shown; the choice stays open
  UncertaintiesWanted  // 712 answered Yes: the uncertainties are to be set first
};

// Takes the chosen variables (main-block numbers, in list order) as the
// dialog's OK does.  For a table the columns get their uncertainty data and
// the run range becomes first..last within the table.
UncertaintyChoice ChooseUncertaintyVariables(const std::vector<std::int32_t>& calculated,
                                             const std::vector<std::int32_t>& measured, bool table,
                                             std::int32_t first = 1, std::int32_t last = 1);

// The propagation on the single solution, after the set-up: solves the base
// point and each measured variable's two points, and leaves each calculated
// variable's Uncertainty.  A failed solve is reported and leaves no results;
// a source variable without a value shows 597 and leaves ErrorState 597.
void PropagateSingleUncertainty();

// The propagation of the run just solved in a table propagation; errors
// (579, 599) in ErrorState fail the run.
void PropagateRunUncertainty();

// Copies each source variable's value into its measured variable's
// Uncertainty, as every run of a table propagation loads its inputs.
void LoadRunUncertainties();

// Every variable's UCXTra mark back to 0, as the selection ends.
void ClearUncertaintyMarks();

}  // namespace zol
