// The computations of the Linear Regression command: one column of a table
// (the dependent variable) fitted by least squares as a linear combination of
// powers, and optionally cross products, of up to nine other columns.  The
// dialog holds one LinearRegression and shows what it builds.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/gauss_jordan.h"
#include "core/types.h"

namespace zol {

inline constexpr int MaxRegressionIndependents = 9;
inline constexpr int MaxRegressionOrder = 6;
// The term counter stops here; a form that reaches it is refused (419).
inline constexpr int RegressionTermLimit = 101;

class LinearRegression {
 public:
  // The table: its kind and the shown table of that kind.
  int TN = 0;
  std::int32_t PolyOrder = 2;
  bool doCrossTerms = false;
  bool didFit = false;
  std::string Buffer;  // the equation text

  // The column names of the table, in column order (list index = column - 1).
  std::vector<std::string> Names;
  // The choice: the dependent list index and the chosen independent ones in
  // list order (only the first nine count).
  std::int32_t DepVar = 0;
  std::vector<std::int32_t> Chosen;

  // Filled by MakeEqn: the independents used (1-based) and each term's
  // power of each of them.
  std::int32_t NIndVar = 0;
  std::array<std::int32_t, MaxRegressionIndependents + 1> IndepVar{};
  std::array<std::array<std::int32_t, MaxRegressionIndependents + 1>, RegressionTermLimit + 1>
      IVPower{};
  std::int32_t NCoef = 0;
  std::array<bool, RegressionTermLimit + 1> Exclude{};

  // The point range: the table's (SetRows) and the one fitted.
  std::int32_t HoldFirst = 1, HoldLast = 0;
  std::int32_t FirstPt = 1, LastPt = 0;
  std::int32_t Offset = 0;

  // The fit.
  FitMatrix MX;
  std::array<Extended, RegressionTermLimit + 1> A{}, StdError{}, B{};
  Extended Bias = 0, RMS = 0, R2 = 0;

  // Reads the column names and the point range of the shown table of kind
  // kind (1 Parametric, 2 Lookup, 3 Arrays, 4 Integral).
  void SetTable(int kind);
  void SetRows();
  // Cross terms are offered while fewer than six independents are chosen or
  // the order is below 3; otherwise they are switched off.  Answers whether
  // they are offered.
  bool CheckCrossTerms();
  // The symbolic form (a0+a1*X...) or, with useCoef, the fitted equation.
  void MakeEqn(bool useCoef);
  // The data value of the dependent variable (indicator 0) or of independent
  // number indicator at point k; error 429 for an unset cell.
  Extended Value(std::int32_t indicator, std::int32_t k);
  Extended TermValue(std::int32_t term, std::int32_t k);
  Extended YPredicted(std::int32_t k);
  // The Fit button: checks the form and the range first..last, fits, and
  // writes the fitted equation.  Errors are shown as error alerts and stay
  // in ErrorState; a refused range answers false with ErrorState 0.
  bool Fit(std::int32_t first, std::int32_t last);
  // The fit of FirstPt..LastPt; errors shown, false.
  bool DoFit();

 private:
  bool Fail(int error);
  std::string CoefficientText(std::int32_t n, bool useCoef) const;
  void NewTerm();
  std::string PowerText(std::int32_t v, std::int32_t p) const;
};

}  // namespace zol
