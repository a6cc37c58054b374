// Solving the shown Parametric table run by run: each row's entered cells
// become known values, the model is solved (or optimised for a Min/Max
// table) and the referenced variables are written back into the row.  The
// model is set up once; every run starts from the state saved after that
// set-up, unless the equations depend on the run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zol {

class TableForm;

// ErrorState of a run whose equations and variables do not balance: the
// prepared "Error in Run " text waits for SolveParametricTable.
inline constexpr int RunUnbalancedState = 1000;

// The Parametric table's form (its entry of TableWindows), that the runs
// read and fill.
TableForm* ParametricRunTable();

// Runs the shown Parametric table over FirstRun..LastRun with the options in
// force and reports its errors; ErrorState is left at 0 or at the error that
// ended the run.
void SolveParametricTable();

// Solves the tables chosen in the Solve Table dialog: the shown one with the
// dialog's run range, or several in tab order with their own ranges until
// an error or a stop, each recording its SolveTable line.  selected holds
// one flag per tab.
void SolveChosenTables(const std::vector<bool>& selected);

// The run loop, for SolveParametricTable only.
void SolveTableRuns();

// The steps of a run; errors in ErrorState.
void LoadRunInputs(std::int32_t run);
void WriteRunToTable(std::int32_t run);
void SaveRunBaseState();
void RestoreRunBaseState();
void CheckInputPattern();
void PrepareTableIntegrals();
void AdvanceRunIntegrals();
void SaveAllGuesses();
void RestoreAllGuesses();
void UpdateGuessesFromValues();
void AnimateRun();
// Frees the base state saved for the runs.
void ForgetTableRunState();

// Why the runs of the last table run failed: per failed run its message
// ("Run n: ...") and the line it names.  A run without a display prints them
// (a macro writes them to its log instead).
extern std::vector<std::string> FailedRunLines;

// The 1-based position of the Parametric column of variable varNo; 0 with
// error 71 when no column holds it.
std::int32_t FindParametricColumn(std::int32_t varNo);
// The Column number of the column that holds varNo; 0 when none does.
std::int32_t ParametricColumnNumber(std::int32_t varNo);
// The entered flag of row in the column numbered column.
bool IsEnteredCell(std::int32_t row, std::int32_t column);

}  // namespace zol

namespace zol {

// The next run must partition the equations into blocks again.
extern bool RepartitionNextRun;

}  // namespace zol
