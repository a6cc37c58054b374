// The two small dialogs of the curve fit: "Curve Fit Statistics"
// (TCFStatsDlg), which lists the coefficients with their standard errors and
// the goodness of the fit and copies selected cells, and "Guess values"
// (TcfGuessDlg), which edits the guesses and limits of a user equation's
// parameters, the iteration limit and the stopping tolerance.  Both grids
// have a row for each parameter a0 to a9 below their header row.
#pragma once

#include <array>
#include <string>

#include "windows/plot/curve_fit.h"

namespace zol {

inline constexpr int FitGridRows = MaxFitParameters + 1;

// A rectangle of grid cells, columns Left..Right and rows Top..Bottom.
struct FitGridCells {
  int Left = 1, Top = 1, Right = 1, Bottom = 1;
};

class CurveFitStatsForm {
 public:
  static constexpr int HelpTopic = 75;
  static constexpr int OKHelpTopic = 724;

  explicit CurveFitStatsForm(const CurveFitState& fit) : fit_(fit) {}

  std::array<std::array<std::string, 3>, FitGridRows> Cells;  // [row][column]
  std::string NoPts = "No. points = ", rms = "rms = ", bias = "bias = ", R2 = "R^2 = ";
  bool Clipbox = false;
  FitGridCells Selection;

  void FormActivate();
  // The mouse let go over the grid: a selection of several cells ticks the
  // box.
  void GridMouseUp();
  // With the box ticked, the selected values and standard errors go to the
  // clipboard.
  void OKBtnClick();

 private:
  const CurveFitState& fit_;
};

class CurveFitGuessForm {
 public:
  static constexpr int HelpTopic = 76;

  explicit CurveFitGuessForm(const CurveFitState& fit) : fit_(fit) {}

  std::array<std::array<std::string, 4>, FitGridRows> Cells;  // [row][column]
  std::string MaxIt, tol;
  std::string Caption;
  // The refused cell (the grid's selection, with the focus) or edit.
  FitGridCells Selection;
  enum class Focus { None, Grid, MaxIt, Tol };
  Focus Refused = Focus::None;

  void FormActivate();
  // Takes every entry in order; true (the dialog closes with OK) when all
  // were accepted.  What was accepted before a refusal stays.
  bool OKBtnClick();

 private:
  void Mark(int column, int row);
  const CurveFitState& fit_;
};

}  // namespace zol
