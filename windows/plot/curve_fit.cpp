/*
 * Fits a curve to points by least squares and measures how closely it follows them. FitCurvePoints
 * leads the work: the built-in kinds are set up as linear equations and solved once, a user
 * equation is improved step by step in LevMarFit, and both then go through FitStatistics and the
 * standard errors. A user equation must first pass CheckUserEqn, which compiles it and finds the
 * variables that the later steps look up. CurveFitState carries the data and results between the
 * steps and CurveFitInfo the chosen kind and limits. During a user fit the model's own variables
 * hold the trial parameters and the current x and y.
 */
#include "windows/plot/curve_fit.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "compiler/statement_compiler.h"
#include "core/alerts.h"
#include "core/charsets.h"
#include "core/code_elements.h"
#include "core/curve_fit_info.h"
#include "core/error_state.h"
#include "core/guarded_math.h"
#include "core/held_value.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/report_error.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/text_helpers.h"
#include "core/user_interrupt.h"
#include "core/variable_services.h"
#include "solver/evaluator.h"

namespace zol {

namespace {

VariableRec& MainVariable(std::int32_t n) { return *MainBlock->Variable[n]; }

std::vector<Extended> ZeroCoefficients() { return std::vector<Extended>(MaxFitCoefficients, 0); }

void ShowFitMessage(int number, int kind) { ShowAlert(GetMessageText(number), kind, true); }

// The least-squares variables t and z of a point for the linear kinds.
Extended FitAbscissa(int kind, Extended x) {
  // Logarithms turn these kinds into straight lines: a0 * exp(a1 * x) becomes ln y = ln a0 + a1 *
  // x, and a0 * x^a1 becomes ln y = ln a0 + a1 * ln x.
  return kind == PowerFit || kind == LogarithmicFit ? std::log(x) : x;
}
Extended FitOrdinate(int kind, Extended y) {
  return kind == ExponentialFit || kind == PowerFit ? std::log(y) : y;
}
bool LogarithmOfY(int kind) { return kind == ExponentialFit || kind == PowerFit; }

// Points the log-based kinds cannot take: y <= 0 for kinds 2 and 3, x <= 0
// for kinds 3 and 4.
bool PointFitsKind(int kind, Extended x, Extended y) {
  if (LogarithmOfY(kind) && y <= 0) return false;
  if ((kind == PowerFit || kind == LogarithmicFit) && x <= 0) return false;
  return true;
}

// The Levenberg-Marquardt iteration on the parameters of a user equation:
// the curvature matrix alpha, the gradient beta, the damping lambda and the
// sums of squared deviations, with their work arrays, kept for the whole fit.
class LevMarIteration {
 public:
  // Keeps a reference to fit, which must outlive the iteration. The arrays have the full
  // coefficient size, so they do not depend on NPars.
  explicit LevMarIteration(CurveFitState& fit)
      : fit_(fit),
        alpha_(ZeroFitMatrix(MaxFitCoefficients)),
        covar_(ZeroFitMatrix(MaxFitCoefficients)),
        beta_(ZeroCoefficients()),
        atry_(ZeroCoefficients()),
        da_(ZeroCoefficients()),
        oneda_(ZeroCoefficients()),
        g_(ZeroCoefficients()) {}

  // The sum for the accepted parameters. A rejected step puts the former value back, so LevMarFit
  // recognises failure by a chisq that did not fall.
  Extended chisq = 0;

  // One step; the first (lambda < 0) sets the iteration up.  The final step
  // leaves MX the covariance and reports a parameter at a limit.
  void LevMarStep(bool final) {
    const int n = fit_.NPars;
    if (lambda_ < 0) {
      lambda_ = 0.001L;
      LevMarCoefficients(fit_.A, alpha_, beta_, chisq);
      ochisq_ = chisq;
      atry_ = fit_.A;
    }
    for (int j = 0; j < n; ++j) {
      for (int k = 0; k < n; ++k) covar_[j][k] = alpha_[j][k];
      // Damping enlarges the diagonal: 4 with lambda 0.001 becomes 4.004. A large lambda gives
      // short, cautious steps, a small one nearly the full least-squares step. alpha_ itself stays
      // undamped, so a rejected step can be tried again with another lambda.
      covar_[j][j] = alpha_[j][j] * (1 + lambda_);
      oneda_[j] = beta_[j];
    }
    // A failed solution leaves the parameters, lambda and chisq as they were, so LevMarFit counts
    // it as a step without improvement.
    if (!GaussJordan(UserEquationFit, covar_, n, oneda_, da_)) {
      PlayUnexpectedSound();
      return;
    }
    if (final) {
      ReportClampedParameter();
      for (int j = 0; j < n; ++j)
        for (int k = 0; k < n; ++k) fit_.MX[j][k] = covar_[j][k];
      return;
    }
    for (int k = 0; k < n; ++k) {
      atry_[k] = fit_.A[k] + da_[k];
      // Limits are applied before the trial is evaluated, so the equation is not tried with a
      // parameter outside its range.
      ClampFitParameter(fit_, k, atry_[k]);
      da_[k] = atry_[k] - fit_.A[k];
    }
    // covar_ and da_ have served their purpose by now and are reused for the curvature and
    // gradient at the trial point, ready to become alpha_ and beta_ if it is accepted.
    LevMarCoefficients(atry_, covar_, da_, chisq);
    // Success divides lambda by 10, failure multiplies it by 10. An equal sum counts as failure,
    // and so does NaN, for which the comparison is false.
    if (chisq < ochisq_) {
      lambda_ *= 0.1L;
      ochisq_ = chisq;
      alpha_ = covar_;
      beta_ = da_;
      fit_.A = atry_;
    } else {
      lambda_ *= 10;
      chisq = ochisq_;
    }
  }

 private:
  // The curvature matrix, the gradient and chi-square at params (the
  // parameter variables take them).
  void LevMarCoefficients(const std::vector<Extended>& params, FitMatrix& curvature,
                          std::vector<Extended>& gradient, Extended& chi2) {
    const int n = fit_.NPars;
    for (int k = 0; k < n; ++k) FitParameterVariable(fit_, k).Value = params[k];
    for (int j = 0; j < n; ++j) {
      std::fill_n(curvature[j].begin(), n, Extended{0});
      gradient[j] = 0;
    }
    chi2 = 0;
    for (int p = 0; p < fit_.N; ++p) {
      const Extended dy = (*fit_.Y)[p] - FitDerivatives(p);
      for (int j = 0; j < n; ++j) {
        // The curvature is built from first derivatives alone. It is symmetric, so the half with k
        // <= j is summed here and mirrored once after the last point.
        for (int k = 0; k <= j; ++k) curvature[j][k] += g_[j] * g_[k];
        gradient[j] += dy * g_[j];
      }
      chi2 += dy * dy;
    }
    for (int j = 1; j < n; ++j)
      for (int k = 0; k < j; ++k) curvature[k][j] = curvature[j][k];
  }

  // The model value at point p, with its derivatives by the parameters in
  // g_ (central differences).
  Extended FitDerivatives(int p) {
    const Extended x = (*fit_.X)[p];
    const Extended y = YPredicted(fit_, x);
    for (int k = 0; k < fit_.NPars; ++k) {
      VariableRec& var = FitParameterVariable(fit_, k);
      const Extended v = var.Value;
      // The two sample points lie 0.5 percent either side of v, so 200 gives 199 and 201; near
      // zero a fixed distance is used, as a percentage would vanish. For a negative v the two
      // change places, which the quotient below cancels out.
      Extended vl = v - 1E-6L, vh = v + 1E-6L;
      if (std::fabs(v) > 1E-6L) {
        vl = 0.995L * v;
        vh = 1.005L * v;
      }
      ClampFitParameter(fit_, k, vl);
      ClampFitParameter(fit_, k, vh);
      var.Value = vl;
      const Extended yl = YPredicted(fit_, x);
      var.Value = vh;
      const Extended yh = YPredicted(fit_, x);
      // The division uses the distance left after clamping, so at a limit the difference becomes
      // one-sided and still has the right scale. If the limits leave no distance at all, 1 avoids
      // a division by zero.
      g_[k] = vh == vl ? Extended{1} : (yh - yl) / (vh - vl);
      // The next parameter's derivative must be taken with this one back at its own value.
      var.Value = v;
    }
    return y;
  }

  // Message 596 for the first parameter at or beyond a limit.
  void ReportClampedParameter() {
    for (int k = 0; k < fit_.NPars; ++k) {
      // A copy, so testing against the limits does not alter the fitted parameter.
      Extended value = fit_.A[k];
      if (!ClampFitParameter(fit_, k, value)) continue;
      const VariableRec& var = FitParameterVariable(fit_, k);
      // The variable carries the mark added by MarkFitParameters; two characters of a0! give the
      // a0 that the user typed.
      SetErrorArg(1, var.Name.substr(0, 2));
      SetErrorArg(2, ValueToText(var.DisplayF, var.Value));
      ShowFitMessage(WarnValueConstrained, AlertWarning);
      return;
    }
  }

  CurveFitState& fit_;
  FitMatrix alpha_, covar_;
  std::vector<Extended> beta_, atry_, da_, oneda_, g_;
  Extended lambda_ = -1;
  Extended ochisq_ = 0;
};

bool IsFitDelimiter(char c) {
  static const std::string delimiters = " */+-=^()";
  return delimiters.find(c) != std::string::npos;
}

// The fit's message about variable v of the user equation.
void ReportUnknownFitVariable(std::int32_t v) {
  SetErrorArg(1, MainVariable(v).Name);
  ShowFitMessage(ErrUnknownVariable, AlertError);
}

}  // namespace

CurveFitState::CurveFitState()
    : MX(ZeroFitMatrix(MaxFitCoefficients)),
      B(ZeroCoefficients()),
      A(ZeroCoefficients()),
      StdError(ZeroCoefficients()) {
  // -1 marks a slot without a parameter.
  ROrderA.fill(-1);
}

CurveFitState::~CurveFitState() {
  // CurveFitInfo holds a plain pointer to an equation that the fit owns, so it must be cleared
  // before the equation is destroyed.
  if (CurveFitInfo.UserEqnHndl == UserEquation.get()) CurveFitInfo.UserEqnHndl = nullptr;
}

// YPredicted overwrites the model's x and y variables, so their values are saved here and put back
// by the destructor. For the built-in kinds both numbers are 0 and nothing is touched. The
// parameter variables are not saved: they keep the fitted values.
KeptAxisValues::KeptAxisValues(const CurveFitState& fit)
    : xVarNo_(fit.UserEquation ? fit.XVarNo : 0), yVarNo_(fit.UserEquation ? fit.YVarNo : 0) {
  if (xVarNo_ > 0) x_ = MainVariable(xVarNo_).Value;
  if (yVarNo_ > 0) y_ = MainVariable(yVarNo_).Value;
}

KeptAxisValues::~KeptAxisValues() {
  if (xVarNo_ > 0) MainVariable(xVarNo_).Value = x_;
  if (yVarNo_ > 0) MainVariable(yVarNo_).Value = y_;
}

// k counts the parameters in use, not the digit in the name. If the equation has a0 and a2,
// ROrderA holds 0 and 2, and k = 1 leads to the variable of a2.
VariableRec& FitParameterVariable(const CurveFitState& fit, int k) {
  return MainVariable(fit.aVarNo[fit.ROrderA[k]]);
}

void SetUpLinearFit(CurveFitState& fit) {
  for (std::vector<Extended>& row : fit.MX) std::fill(row.begin(), row.end(), Extended{0});
  std::fill(fit.B.begin(), fit.B.end(), Extended{0});
  const int kind = CurveFitInfo.Button;
  // A user equation keeps the parameter order its check found.
  if (kind == UserEquationFit) return;
  fit.ROrderA.fill(-1);
  const CurveValues& x = *fit.X;
  const CurveValues& y = *fit.Y;
  int order = 0;
  if (kind == PolynomialFit) {
    order = std::clamp(CurveFitInfo.PolyOrder, 0, MaxPolynomialOrder);
  } else if (kind >= ExponentialFit && kind <= LogarithmicFit) {
    for (int p = 0; p < fit.N; ++p) {
      // One point without a logarithm ends the whole fit; it is not left out. ErrorState tells
      // FitCurvePoints to stop.
      if (PointFitsKind(kind, x[p], y[p])) continue;
      ErrorState = ErrNegativeToNonIntegerPower;
      ShowFitMessage(ErrNegativeToNonIntegerPower, AlertError);
      return;
    }
    order = 1;
  } else {
    return;
  }
  for (int i = 0; i <= order; ++i) fit.ROrderA[i] = i;
  for (int p = 0; p < fit.N; ++p) {
    const Extended t = FitAbscissa(kind, x[p]);
    const Extended z = FitOrdinate(kind, y[p]);
    for (int i = 0; i <= order; ++i) {
      // Sums the normal equations: MX[i][j] is the sum of t^(i+j) and B[i] that of t^i * z. For a
      // straight line through points with t = 1, 2, 3, MX is 3, 6 in the first row and 6, 14 in
      // the second.
      for (int j = 0; j <= order; ++j) fit.MX[i][j] += IntPower(i + j, t);
      fit.B[i] += IntPower(i, t) * z;
    }
  }
}

void FitCurvePoints(CurveFitState& fit) {
  const Held<BlockRec*> block(CurrentBlock, MainBlock);
  const Held<std::int32_t> routine(CurrentRoutine, 0);
  ErrorState = 0;
  // -1 means that no R2 was computed; it remains so for a user equation.
  fit.R2 = -1;
  SetUpLinearFit(fit);
  if (ErrorState != 0) return;
  const int kind = CurveFitInfo.Button;
  const KeptAxisValues kept(fit);
  if (kind == UserEquationFit) {
    LevMarFit(fit);
  } else {
    // A polynomial has one coefficient more than its order, so order 3 gives 4; the other kinds
    // have two.
    fit.NPars =
        kind == PolynomialFit ? std::clamp(CurveFitInfo.PolyOrder, 0, MaxPolynomialOrder) + 1 : 2;
    std::vector<Extended> solution = ZeroCoefficients();
    if (!GaussJordan(kind, fit.MX, fit.NPars, fit.B, solution)) {
      PlayUnexpectedSound();
      ShowAlert(GetMessageText(ErrSingularity), AlertError, false);
      return;
    }
    fit.A = solution;
  }
  FitStatistics(fit);
  for (int k = 0; k < fit.NPars; ++k) fit.StdError[k] = std::sqrt(fit.MX[k][k]) * fit.RMS;
  // In the kinds fitted to ln y, a1 is the slope of the logarithmic line, so its error is scaled
  // by the deviation of the logarithms instead of the plain RMS.
  if (LogarithmOfY(kind)) fit.StdError[1] = std::sqrt(fit.MX[1][1]) * fit.RMSln;
}

Extended YPredicted(CurveFitState& fit, Extended xa) {
  const std::vector<Extended>& a = fit.A;
  switch (CurveFitInfo.Button) {
    case PolynomialFit: {
      Extended y = a[0];
      for (int k = 1; k <= CurveFitInfo.PolyOrder; ++k) y += a[k] * IntPower(k, xa);
      return y;
    }
    case ExponentialFit: return a[0] * std::exp(a[1] * xa);
    case PowerFit: return a[0] * Power(a[1], xa);
    case LogarithmicFit: return a[0] + a[1] * std::log(xa);
    case UserEquationFit: {
      MainVariable(fit.XVarNo).Value = xa;
      MainVariable(fit.YVarNo).Value = 0;
      ErrorState = 0;
      ++fit.Evaluations;
      // With y set to 0, an equation y = f(x) evaluates to 0 - f(x), and the minus sign turns that
      // into f(x). The parameters come from their variables, not from fit.A, so the caller must
      // have set them.
      return -EvaluateEquation(fit.UserEquation.get(), 0);
    }
    default: return 0;
  }
}

void FitStatistics(CurveFitState& fit) {
  const int kind = CurveFitInfo.Button;
  const bool logs = LogarithmOfY(kind);
  const int n = fit.N;
  std::vector<Extended> predicted(static_cast<size_t>(n));
  Extended deviation = 0, squares = 0, logSquares = 0, mean = 0;
  for (int p = 0; p < n; ++p) {
    const Extended y = (*fit.Y)[p];
    predicted[p] = YPredicted(fit, (*fit.X)[p]);
    deviation += predicted[p] - y;
    squares += (predicted[p] - y) * (predicted[p] - y);
    if (logs) logSquares += std::pow(std::log(predicted[p]) - std::log(y), 2);
    // For the kinds fitted to ln y the mean is one of logarithms as well, since R2 below compares
    // logarithms.
    mean += logs ? std::log(y) : y;
  }
  // One point leaves no spread to divide by: its deviations count as 0.
  fit.Bias = n > 0 ? deviation / n : 0;
  fit.RMS = n > 1 ? std::sqrt(squares / (n - 1)) : 0;
  fit.RMSln = n > 1 ? std::sqrt(logSquares / (n - 1)) : 0;
  // A user equation gets its bias and RMS but no R2.
  if (kind < PolynomialFit || kind > LogarithmicFit) return;
  if (n > 0) mean /= n;
  Extended explained = 0, total = 0;
  for (int p = 0; p < n; ++p) {
    const Extended u = logs ? std::log(predicted[p]) : predicted[p];
    const Extended w = logs ? std::log((*fit.Y)[p]) : (*fit.Y)[p];
    explained += (u - mean) * (u - mean);
    total += (w - mean) * (w - mean);
  }
  // Observed values that are all equal explain nothing: R2 is 0.
  fit.R2 = total > 0 ? 100 * MinReal(explained / total, 1) : 0;
}

// p counts from 1, so the character before the token is text[p - 2] and the one after it text[p +
// len - 1]. In b*a1+c the token a1 has p = 3, and the two characters are * and +. Either end of
// the text also counts as a boundary.
bool IsStandaloneToken(const std::string& text, int p, int len) {
  const int size = static_cast<int>(text.size());
  const bool before = p == 1 || (p >= 2 && p - 1 <= size && IsFitDelimiter(text[p - 2]));
  const bool after = p + len - 1 == size || (p + len <= size && IsFitDelimiter(text[p + len - 1]));
  return before && after;
}

// Adds a mark by which FindFitVariables knows the parameters: y=a0+a1*x becomes y=a0!+a1!*x. A
// longer name such as a10 is left alone, because no delimiter follows its second character.
std::string MarkFitParameters(std::string text) {
  text = TrimBlanks(text);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if ((c != 'a' && c != 'A') || i + 1 >= text.size()) continue;
    if (NumberStartChars.find(text[i + 1]) == std::string::npos) continue;
    if (!IsStandaloneToken(text, static_cast<int>(i) + 1, 2)) continue;
    text.insert(i + 2, 1, '!');
    i += 2;
  }
  return text;
}

bool FindFitVariables(CurveFitState& fit) {
  fit.XVarNo = fit.YVarNo = 0;
  fit.aVarNo.fill(0);
  fit.ROrderA.fill(-1);
  const std::string xName = UpperCase(fit.XAxisName), yName = UpperCase(fit.YAxisName);
  const EquationRec& eq = *fit.UserEquation;
  // An element that takes an index fills two places, and stepping over both keeps an index from
  // being read as a code. The loop stops one short of the end so that i + 1 stays valid.
  for (std::int32_t i = 0; i + 1 < eq.NPols; i += TakesIndex(eq.PolArray[i]) ? 2 : 1) {
    if (eq.PolArray[i] != code::Variable) continue;
    const std::int32_t v = eq.PolArray[i + 1];
    const std::string& name = MainVariable(v).UCName;
    if (name == xName) {
      fit.XVarNo = v;
    } else if (name == yName) {
      fit.YVarNo = v;
    } else if (name.size() == 3 && name[0] == 'A' && name[2] == '!' &&
               std::isdigit(static_cast<unsigned char>(name[1]))) {
      fit.aVarNo[name[1] - '0'] = v;
    } else {
      // Apart from x, y and the marked parameters no variable is accepted, so one foreign name
      // rejects the equation.
      ReportUnknownFitVariable(v);
      return false;
    }
  }
  if (fit.XVarNo == 0) {
    SetErrorArg(1, fit.XAxisName);
    ShowFitMessage(ErrFitMissingIndependent, AlertError);
    return false;
  }
  if (fit.YVarNo == 0) {
    SetErrorArg(1, fit.YAxisName);
    SetErrorArg(2, fit.XAxisName);
    ShowFitMessage(ErrFitEquationForm, AlertError);
    return false;
  }
  fit.NPars = 0;
  // Collects the digits in use in ascending order and without gaps, whatever their order in the
  // equation.
  for (int d = 0; d < MaxFitParameters; ++d)
    if (fit.aVarNo[d] != 0) fit.ROrderA[fit.NPars++] = d;
  if (fit.NPars == 0) {
    ShowFitMessage(ErrFitNoParameters, AlertError);
    return false;
  }
  return true;
}

bool CheckUserEqn(CurveFitState& fit) {
  const Held<BlockRec*> block(CurrentBlock, MainBlock);
  const Held<std::int32_t> routine(CurrentRoutine, 0);
  ErrorState = 0;
  // The assignment below destroys the former equation, so the shared pointer to it has to go
  // first.
  if (CurveFitInfo.UserEqnHndl == fit.UserEquation.get()) CurveFitInfo.UserEqnHndl = nullptr;
  fit.UserEquation = CompileDetachedStatement(MarkFitParameters(CurveFitInfo.UserEqn));
  if (ErrorState != 0 || !fit.UserEquation) {
    // A compilation that yields no equation but sets no error is reported as a syntax error.
    ReportError(ErrorState != 0 ? ErrorState : ErrSyntax, -1, -1, -1);
    fit.UserEquation.reset();
    return false;
  }
  CurveFitInfo.UserEqnHndl = fit.UserEquation.get();
  return FindFitVariables(fit);
}

// The result is true for a value exactly on a limit too, so it means that the parameter is held
// there, not that it was changed.
bool ClampFitParameter(const CurveFitState& fit, int k, Extended& value) {
  const VariableRec& var = FitParameterVariable(fit, k);
  if (value <= var.Lower) {
    value = var.Lower;
    return true;
  }
  if (value >= var.Upper) {
    value = var.Upper;
    return true;
  }
  return false;
}

void LevMarFit(CurveFitState& fit) {
  for (int k = 0; k < fit.NPars; ++k) fit.A[k] = FitParameterVariable(fit, k).Guess;
  LevMarIteration iteration(fit);
  // This first call sets up the sums at the guesses and also makes a first step.
  iteration.LevMarStep(false);
  int count = 0, score = 0;
  bool done = false, stalled = false;
  do {
    ++count;
    const Extended old = iteration.chisq;
    iteration.LevMarStep(false);
    // The score counts small improvements, within Tol of the sum: the first two raise it from 0 to
    // 2 and the third ends the fit. Each failure lowers it, and below -2 * NPars the fit has
    // stalled; with two parameters that is the fifth failure in a row from 0.
    if (iteration.chisq < old && old - iteration.chisq <= CurveFitInfo.Tol * iteration.chisq) {
      if (score >= 2) done = true;
      if (score < 0) score = 0;
      ++score;
    } else if (iteration.chisq < old) {
      // A large improvement: the fit is still on its way.
      score = 0;
    } else {
      --score;
      done = stalled = score < -2 * fit.NPars;
    }
    PollUserInterrupt();
    CheckStopRequest();
  } while (!done && count <= CurveFitInfo.MaxIt && ErrorState == 0);
  // When the iteration limit ends the loop, count is MaxIt + 1, which the message test below
  // relies on.
  CurveFitInfo.Iters = count;
  // The statistics, the equation shown and the plotted curve all use the
  // accepted parameters, not those of a rejected last trial.
  for (int k = 0; k < fit.NPars; ++k) FitParameterVariable(fit, k).Value = fit.A[k];
  // The covariance of the final step gives the standard errors, also of a
  // fit that an error or a stop request ended; that error stays the one
  // reported.
  const int ended = ErrorState;
  iteration.LevMarStep(true);
  if (ended != 0) ErrorState = ended;
  if (ErrorState != 0) {
    ReportError(ErrorState, -1, -1, -1);
  } else if (count > CurveFitInfo.MaxIt || stalled) {
    // Steps that fail one after another end the fit as the iteration limit
    // does: the parameters reached may not be the best ones.
    ShowFitMessage(ErrIterationLimit, AlertInformation);
  }
}

}  // namespace zol
