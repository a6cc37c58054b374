// The curve fit of a plotted curve: polynomial, exponential, power and
// logarithmic fits by linear least squares on the normal equations, and
// user equations Y = f(X) with parameters a0..a9 by Levenberg-Marquardt
// iterations with numerical derivatives.  The fit state belongs to one
// opening of the Curve Fit dialog (windows/plot/curve_fit_dialog.h); the
// settings that outlive it are CurveFitInfo (core/curve_fit_info.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/gauss_jordan.h"
#include "core/model.h"
#include "core/types.h"
#include "plot/plot_records.h"

namespace zol {

// The kinds of fit, CurveFitInfo.Button.
inline constexpr int PolynomialFit = 1;
inline constexpr int ExponentialFit = 2;
inline constexpr int PowerFit = 3;
inline constexpr int LogarithmicFit = 4;
inline constexpr int UserEquationFit = 5;

inline constexpr int MaxFitCoefficients = 13;
inline constexpr int MaxFitParameters = 10;  // a0..a9
inline constexpr int MaxPolynomialOrder = 6;

struct CurveFitState {
  CurveFitState();
  ~CurveFitState();
  CurveFitState(const CurveFitState&) = delete;
  CurveFitState& operator=(const CurveFitState&) = delete;

  PlotInfoRec* SelectedPlotPtr = nullptr;  // the curve being fitted
  // The curve's own value arrays (0-based here), not copies.
  const CurveValues* X = nullptr;
  const CurveValues* Y = nullptr;
  // The normal matrix; after the solve its inverse (kinds 1 to 4) or the
  // parameter covariance (kind 5).
  FitMatrix MX;
  std::vector<Extended> B;  // right-hand side of the normal equations
  std::int32_t YVarNo = 0, XVarNo = 0;
  std::int32_t N = 0;      // number of points
  std::int32_t NPars = 0;  // number of fitted parameters
  // Variable of parameter a<d> by its digit; 0 when the equation does not
  // use it.
  std::array<std::int32_t, MaxFitParameters> aVarNo{};
  // Digit of the k-th fitted parameter, -1 at unused positions.
  std::array<std::int32_t, MaxFitParameters> ROrderA{};
  std::vector<Extended> A;         // A[k] is parameter a<ROrderA[k]>
  std::vector<Extended> StdError;  // standard error of A[k]
  Extended Bias = 0, RMS = 0, RMSln = 0;
  Extended R2 = -1;  // percent; -1 for a user-equation fit

  // The names of X and Y as the user equation writes them.
  std::string XAxisName = "?9", YAxisName = "Y";
  // The compiled user equation (CurveFitInfo.UserEqnHndl points at it while
  // the state lives).
  OwnedEquation UserEquation;
  // Evaluations of the user equation made so far.
  std::int64_t Evaluations = 0;
};

// The values of the user equation's X and Y variables, which may be model
// variables, kept while the fitted function is evaluated and given back
// afterwards, so that a fit leaves the model's values as they were.
class KeptAxisValues {
 public:
  explicit KeptAxisValues(const CurveFitState& fit);
  ~KeptAxisValues();
  KeptAxisValues(const KeptAxisValues&) = delete;
  KeptAxisValues& operator=(const KeptAxisValues&) = delete;

 private:
  std::int32_t xVarNo_, yVarNo_;
  Extended x_ = 0, y_ = 0;
};

// The normal equations of the fit kind CurveFitInfo.Button (order
// CurveFitInfo.PolyOrder) over the state's points; kinds 2 to 4 check the
// data first and refuse with message 5 (ErrorState 5).  Kind 5 builds
// nothing.
void SetUpLinearFit(CurveFitState& fit);

// Fits the state's points (X, Y and N set) with the kind of
// CurveFitInfo.Button, computes the statistics and the standard errors.
// ErrorState is 0 after a fit the dialog may plot.  A singular system of
// kinds 1 to 4 is reported (message 384) and leaves no values.
void FitCurvePoints(CurveFitState& fit);

// The fitted function at xa.
Extended YPredicted(CurveFitState& fit, Extended xa);

// Bias, RMS, RMSln and R2 of the fit.
void FitStatistics(CurveFitState& fit);

// Compiles CurveFitInfo.UserEqn (with the parameters marked) into the main
// block and finds its X, Y and parameter variables; false after any error,
// which has been shown.
bool CheckUserEqn(CurveFitState& fit);

// Writes "!" after every parameter name a<digit> that stands alone, so that
// the parameters are variables of their own.
std::string MarkFitParameters(std::string text);

// The len characters at the 1-based position p of text stand alone: the
// text or one of the delimiters " */+-=^()" lies on both sides.
bool IsStandaloneToken(const std::string& text, int p, int len);

// The X, Y and parameter variables of the compiled user equation, with
// messages 591 to 594 for what is missing or unknown; false after one.
bool FindFitVariables(CurveFitState& fit);

// The Levenberg-Marquardt fit of the user equation from the parameters'
// guesses; ends with the parameters at A and MX the covariance.
void LevMarFit(CurveFitState& fit);

// Clamps value to the limits of the k-th parameter; true when it was at or
// beyond one.
bool ClampFitParameter(const CurveFitState& fit, int k, Extended& value);

// The variable of parameter position k.
VariableRec& FitParameterVariable(const CurveFitState& fit, int k);

}  // namespace zol
