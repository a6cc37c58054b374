/*
 * Fills the grids of the fit's statistics and guess dialogs and takes their contents back as
 * clipboard text or as new settings. In both grids row r stands for parameter digit r - 1, and
 * digits the fit does not use stay blank. The statistics come from a finished fit, while the
 * guesses and limits live in the variables of MainBlock, reached through aVarNo, which must be set
 * beforehand. Accepting the guess dialog parses its cells into those variables, then the iteration
 * limit and tolerance into CurveFitInfo.
 */
#include "windows/plot/curve_fit_tables.h"

#include "core/alerts.h"
#include "core/curve_fit_info.h"
#include "core/desktop.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/sounds.h"
#include "core/text_helpers.h"

namespace zol {

namespace {

// Scientific with n significant digits.
std::string Scientific(Extended value, int n) {
  // One digit stands before the point, so 5 significant digits need 4 decimals.
  return FormatDecForm(DecForm{FloatDecimal, static_cast<SmallInt>(n - 1)}, value);
}

std::string RowName(int row) { return "    a" + std::to_string(row - 1); }

// The position of parameter digit d in the fit, -1 when it is not fitted.
int PositionOfDigit(const CurveFitState& fit, int d) {
  // Results are stored by position, not by digit: if ROrderA starts 0, 2, then digit 2 is found at
  // position 1 and digit 1 gives -1.
  for (int k = 0; k < fit.NPars && k < MaxFitParameters; ++k)
    if (fit.ROrderA[k] == d) return k;
  return -1;
}

std::string WithoutLeadingBlanks(std::string text) {
  TrimLeft(text);
  return text;
}

}  // namespace

void CurveFitStatsForm::FormActivate() {
  NoPts = "No. points = " + std::to_string(fit_.N);
  rms = "rms = " + Scientific(fit_.RMS, 5);
  bias = "bias = " + Scientific(fit_.Bias, 5);
  // A fit of kind 1 to 4 shows its R2, even when it is 0.
  if (CurveFitInfo.Button != UserEquationFit)
    R2 = "R^2 = " + FormatDecForm(DecForm{FixedDecimal, 2}, fit_.R2) + "%";
  else
    R2 = "No. iterations = " + std::to_string(CurveFitInfo.Iters);
  Cells[0] = {"", "         Value", "     Std. Error"};
  for (int r = 1; r < FitGridRows; ++r) {
    Cells[r] = {RowName(r), "", ""};
    const int k = PositionOfDigit(fit_, r - 1);
    if (k < 0) continue;
    Cells[r][1] = "  " + Scientific(fit_.A[k], 7);
    Cells[r][2] = "  " + Scientific(fit_.StdError[k], 7);
  }
}

void CurveFitStatsForm::GridMouseUp() {
  // Only a selection of more than one cell arms the copy that OKBtnClick makes.
  if (Selection.Bottom > Selection.Top || Selection.Right > Selection.Left) Clipbox = true;
}

void CurveFitStatsForm::OKBtnClick() {
  if (!Clipbox) return;
  const FitGridCells& s = Selection;
  std::string text;
  for (int r = 1; r < FitGridRows; ++r) {
    if (PositionOfDigit(fit_, r - 1) < 0) continue;
    // A tab still at the end means the previous row gave only its value, so it becomes a row
    // break. Values alone from two rows read "v1\rv2" once the last tab is dropped; with errors,
    // each row is value, tab, error, return.
    if (!text.empty() && text.back() == '\t') text.back() = '\r';
    const bool inRows = s.Top <= r && r <= s.Bottom;
    if (s.Left == 1 && inRows) text += Cells[r][1] + "\t";
    if (s.Right == 2 && inRows) text += Cells[r][2] + "\r";
  }
  if (!text.empty() && text.back() == '\t') text.pop_back();
  CopyTextToClipboard(text.substr(0, 255), true);
}

void CurveFitGuessForm::FormActivate() {
  Cells[0] = {"", "         Guess", "         Lower", "         Upper"};
  const DecForm form{FloatDecimal, 4};
  for (int r = 1; r < FitGridRows; ++r) {
    Cells[r] = {RowName(r), "", "", ""};
    const std::int32_t v = fit_.aVarNo[r - 1];
    if (v == 0) continue;
    const VariableRec& var = *MainBlock->Variable[v];
    Cells[r][1] = "  " + FormatDecForm(form, var.Guess);
    Cells[r][2] = "  " + FormatDecForm(form, var.Lower);
    Cells[r][3] = "  " + FormatDecForm(form, var.Upper);
  }
  MaxIt = std::to_string(CurveFitInfo.MaxIt);
  tol = FormatDecForm(DecForm{FloatDecimal, 3}, CurveFitInfo.Tol);
  Caption = TrimBlanks(CurveFitInfo.UserEqn);
}

void CurveFitGuessForm::Mark(int column, int row) {
  PlayErrorSound();
  // Selects just the offending cell. Setting Refused also ends the caller's loop and makes it
  // return false.
  Selection = {column, row, column, row};
  Refused = Focus::Grid;
}

// Checks from top to bottom and stops at the first refusal, so one problem is shown at a time.
// Each number is stored as soon as it parses; cells accepted before a refusal have already changed
// their variables.
bool CurveFitGuessForm::OKBtnClick() {
  Refused = Focus::None;
  for (int r = 1; r < FitGridRows && Refused == Focus::None; ++r) {
    const std::int32_t v = fit_.aVarNo[r - 1];
    if (v == 0) continue;
    VariableRec& var = *MainBlock->Variable[v];
    Extended value = 0;
    if (!TextToNumber(TrimBlanks(Cells[r][1]), value)) {
      Mark(1, r);
      break;
    }
    var.Guess = value;
    if (!TextToNumber(TrimBlanks(Cells[r][2]), value)) {
      Mark(2, r);
      break;
    }
    var.Lower = value;
    if (!TextToNumber(TrimBlanks(Cells[r][3]), value)) {
      Mark(3, r);
      break;
    }
    var.Upper = value;
    // The limits are inclusive: a guess of 5 with limits 0 and 5 passes. A lower limit above the
    // upper one fails for every guess.
    if (var.Lower <= var.Guess && var.Guess <= var.Upper) continue;
    Mark(1, r);
    // Two characters are the bare name, such as a3, without the mark that MarkFitParameters adds.
    SetErrorArg(1, var.Name.substr(0, 2));
    for (int c = 1; c <= 3; ++c) SetErrorArg(c + 1, WithoutLeadingBlanks(Cells[r][c]));
    ShowAlert(GetMessageText(WarnGuessNotWithinLimits), AlertError, true);
  }
  if (Refused != Focus::None) return false;
  std::int32_t limit = 0;
  // Text that is not an integer is refused like a limit below 2.
  if (!TextToInt(TrimBlanks(MaxIt), limit) || limit < 2) {
    PlayErrorSound();
    Refused = Focus::MaxIt;
    return false;
  }
  CurveFitInfo.MaxIt = limit;
  Extended tolerance = 0;
  if (!TextToNumber(TrimBlanks(tol), tolerance)) {
    PlayErrorSound();
    Refused = Focus::Tol;
    return false;
  }
  CurveFitInfo.Tol = tolerance;
  return true;
}

}  // namespace zol
