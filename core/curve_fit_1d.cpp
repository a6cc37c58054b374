/*
 * Fits a curve to the points by building the normal equations of a linear least-squares problem
 * and solving them with GaussJordan. CurveFit1D checks the sizes, the fit name and the data, then
 * runs Solve and Statistics on one CurveFit object and copies the results out last. The
 * exponential, power and log forms become straight lines by taking logarithms of x, y or both; the
 * bivariate line has its own closed solution. Statistics depends on Solve for the parameters in a_
 * and the inverted normal matrix in mx_.
 */
#include "core/curve_fit_1d.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/alerts.h"
#include "core/error_state.h"
#include "core/gauss_jordan.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/types.h"

namespace zol {

namespace {

// The code picks the form here and also goes to GaussJordan, so renumbering it is not a local
// change.
enum FitCode { PolynomialFit = 1, ExponentialFit = 2, PowerFit = 3, LogFit = 4, BivariateFit = 6 };

constexpr int MaxPolynomialOrder = 8;

struct FitType {
  int Code = 0;
  int Order = 1;  // k: the parameters are a1..a(k+1)
};

// On false, type keeps its value. The last character of a polynomial name gives the order: "Poly3"
// ends in '3', so Order is 3 and there are four parameters.
bool ReadFitType(const std::string& s, FitType& type) {
  const std::string t = UpperCase(s);
  if (t == "LINEAR") {
    type = {PolynomialFit, 1};
  } else if (t.rfind("POLY", 0) == 0) {
    const char last = t.back();
    if (t.size() == 4 || last < '1' || last > '0' + MaxPolynomialOrder) return false;
    type = {PolynomialFit, last - '0'};
  } else if (t == "EXPONENTIAL" || t == "EXP") {
    type = {ExponentialFit, 1};
  } else if (t == "POWER") {
    type = {PowerFit, 1};
  } else if (t == "LOG" || t == "LOGARITHMIC") {
    type = {LogFit, 1};
  } else if (t == "BIVARIATE") {
    type = {BivariateFit, 1};
  } else {
    return false;
  }
  return true;
}

// The fitted coordinates of the normal equations: x or ln x, y or ln y.
bool LogAbscissa(int code) { return code == PowerFit || code == LogFit; }
bool LogOrdinate(int code) { return code == ExponentialFit || code == PowerFit; }

// Non-positive data for a logarithmic form: shown at once, error 5.
bool DataFitTheForm(int code, const std::vector<Extended>& x, const std::vector<Extended>& y) {
  for (size_t p = 0; p < x.size(); ++p) {
    const bool bad = (LogOrdinate(code) && y[p] <= 0) || (LogAbscissa(code) && x[p] <= 0);
    if (!bad) continue;
    ErrorState = ErrNegativeToNonIntegerPower;
    ShowAlert(GetMessageText(ErrorState), AlertError, true);
    return false;
  }
  return true;
}

class CurveFit {
 public:
  CurveFit(FitType type, std::vector<Extended> x, std::vector<Extended> y)
      : type_(type), n_(type.Order + 1), x_(std::move(x)), y_(std::move(y)) {}

  int Parameters() const { return n_; }

  // Builds and solves the normal equations; false with ErrorState set.
  bool Solve() {
    const int N = static_cast<int>(x_.size());
    // As many points as parameters pass this test, so a straight line needs at least two.
    if (N < n_) {
      SetError(ErrTooFewDataPoints, std::to_string(n_), std::to_string(N));
      return false;
    }
    mx_ = ZeroFitMatrix(n_);
    std::vector<Extended> b(n_, 0);
    if (type_.Code == BivariateFit) return SolveBivariate(b);
    for (int p = 0; p < N; ++p) {
      const Extended u = LogAbscissa(type_.Code) ? std::log(x_[p]) : x_[p];
      const Extended w = LogOrdinate(type_.Code) ? std::log(y_[p]) : y_[p];
      // Matrix element i, j is the sum of u^(i+j), so the powers 0 to 2n-2 are computed once for
      // each point. With n = 2 they are 1, u and u^2, and the matrix becomes {{N, sum u}, {sum u,
      // sum u^2}}.
      std::vector<Extended> powers(2 * n_ - 1, 1);
      for (int e = 1; e < 2 * n_ - 1; ++e) powers[e] = powers[e - 1] * u;
      for (int i = 0; i < n_; ++i) {
        for (int j = 0; j < n_; ++j) mx_[i][j] += powers[i + j];
        b[i] += w * powers[i];
      }
    }
    return GaussJordan(type_.Code, mx_, n_, b, a_);
  }

  // The exponential and power forms take a_[0] as the factor itself, not its logarithm. The
  // bivariate line uses the polynomial default, which for n_ = 2 returns a_[0] + a_[1] * x.
  Extended Evaluate(Extended x) const {
    switch (type_.Code) {
      case ExponentialFit: return a_[0] * std::exp(a_[1] * x);
      case PowerFit: return x <= 0 ? 0 : a_[0] * std::pow(x, a_[1]);
      case LogFit: return a_[0] + a_[1] * std::log(x);
      default: {
        Extended sum = a_[0], power = 1;
        for (int j = 1; j < n_; ++j) {
          power *= x;
          sum += a_[j] * power;
        }
        return sum;
      }
    }
  }

  // RMS, bias, R2 and the standard errors.
  void Statistics() {
    // RMS and bias are in the units of y for every form, while R2 compares logarithms when ln y
    // was fitted. Bias is fitted minus given, so it is positive when the curve lies above the
    // points on average.
    const Extended N = static_cast<Extended>(x_.size());
    const bool logs = LogOrdinate(type_.Code);
    Extended sum = 0, squares = 0, logSquares = 0, mean = 0;
    for (size_t p = 0; p < x_.size(); ++p) {
      const Extended f = Evaluate(x_[p]);
      sum += f - y_[p];
      squares += (f - y_[p]) * (f - y_[p]);
      if (logs) logSquares += std::pow(std::log(f) - std::log(y_[p]), 2);
      mean += logs ? std::log(y_[p]) : y_[p];
    }
    mean /= N;
    Bias = sum / N;
    RMS = std::sqrt(squares / N);
    const Extended rmsLn = std::sqrt(logSquares / N);
    Extended explained = 0, total = 0;
    for (size_t p = 0; p < x_.size(); ++p) {
      const Extended f = Evaluate(x_[p]);
      explained += std::pow((logs ? std::log(f) : f) - mean, 2);
      total += std::pow((logs ? std::log(y_[p]) : y_[p]) - mean, 2);
    }
    // Equal ordinates leave nothing to explain: 0 rather than 0/0.
    R2 = total == 0 ? 0 : std::min(explained / total, Extended{1}) * 100;
    StdError.assign(n_, 0);
    for (int i = 0; i < n_; ++i) StdError[i] = std::sqrt(mx_[i][i]) * RMS;
    // The second parameter of these forms was fitted to ln y, so its error comes from the scatter
    // of the logarithms.
    if (logs) StdError[1] = std::sqrt(mx_[1][1]) * rmsLn;
  }

  std::vector<Extended> a_;
  Extended RMS = 0, Bias = 0, R2 = 0;
  std::vector<Extended> StdError;

 private:
  // A line with errors in both coordinates: the slope whose sign is that of
  // the covariance.  The normal matrix is inverted for the standard errors.
  bool SolveBivariate(std::vector<Extended>& b) {
    const Extended N = static_cast<Extended>(x_.size());
    Extended sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
    for (size_t p = 0; p < x_.size(); ++p) {
      sx += x_[p];
      sy += y_[p];
      sxx += x_[p] * x_[p];
      syy += y_[p] * y_[p];
      sxy += x_[p] * y_[p];
    }
    const Extended xm = sx / N, ym = sy / N;
    const Extended covariance = sxy - N * xm * ym;
    const Extended spreadX = sxx - N * xm * xm, spreadY = syy - N * ym * ym;
    Extended slope = 0;
    if (covariance == 0) {
      // Uncorrelated points: a level line when y spreads no more than x;
      // the best line is vertical otherwise, which y = a1 + a2 x can't hold.
      if (spreadY > spreadX) {
        ErrorState = ErrSingularity;
        return false;
      }
    } else {
      // The slope is a root of s^2 + 2Bs - 1 = 0. The points (0,0), (1,2), (2,4) have spreadX 2,
      // spreadY 8 and covariance 4, so B is -0.75, root is 1.25 and the slope is 2.
      const Extended B = (spreadY - spreadX) / (-covariance) / 2;
      const Extended root = std::sqrt(B * B + 1);
      // -B + root and -B - root, each written without cancelling terms.
      if (covariance > 0) {
        slope = B > 0 ? 1 / (B + root) : root - B;
      } else {
        slope = B < 0 ? -1 / (root - B) : -(B + root);
      }
    }
    a_ = {ym - slope * xm, slope};
    // a_ is already final. This call serves to invert mx_, and the solution for the all-zero b is
    // dropped.
    mx_ = {{N, sx}, {sx, sxx}};
    std::vector<Extended> ignored;
    return GaussJordan(BivariateFit, mx_, n_, b, ignored);
  }

  FitType type_;
  int n_;
  std::vector<Extended> x_, y_;
  FitMatrix mx_;
};

}  // namespace

void CurveFit1D(const std::string& s, double* outputs, int nOut, const double* inputs, int nIn) {
  if (nIn % 2 != 0) {
    ErrorState = ErrCurveFitDimensions;
    return;
  }
  FitType type;
  if (!ReadFitType(s, type)) {
    SetError(ErrUnknownFitType, s);
    return;
  }
  const int n = type.Order + 1;
  // The n parameters, three statistics and n errors make 2n + 3 results, so a straight line allows
  // 2 to 7 outputs. This bound also keeps the final copy inside results.
  if (nOut < n || nOut > 2 * n + 3) {
    SetError(ErrCurveFitOutputs, std::to_string(n) + " to " + std::to_string(2 * n + 3),
             std::to_string(n));
    return;
  }
  const int N = nIn / 2;
  std::vector<Extended> x(inputs, inputs + N), y(inputs + N, inputs + nIn);
  if (!DataFitTheForm(type.Code, x, y)) return;
  CurveFit fit(type, std::move(x), std::move(y));
  if (!fit.Solve()) return;
  fit.Statistics();
  std::vector<Extended> results(fit.a_.begin(), fit.a_.begin() + n);
  results.insert(results.end(), {fit.RMS, fit.Bias, fit.R2});
  results.insert(results.end(), fit.StdError.begin(), fit.StdError.end());
  for (int i = 0; i < nOut; ++i) outputs[i] = static_cast<double>(results[i]);
}

}  // namespace zol
