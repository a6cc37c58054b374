/*
 * Fits one table column to a polynomial in other columns by solving the least-squares normal
 * equations. SetTable loads the names and the point range, MakeEqn(false) turns the choice into
 * numbered terms in IVPower, and Fit then solves for the coefficients A and rewrites the equation
 * with them. The term number ties IVPower, Exclude, A and StdError together, so the symbolic form
 * must be built before Fit and again after the choice changes.
 */
#include "tables/linear_regression.h"

#include <algorithm>
#include <cmath>

#include "core/alerts.h"
#include "core/error_state.h"
#include "core/guarded_math.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/number_text.h"
#include "tables/table_form.h"
#include "tables/table_store.h"

namespace zol {

namespace {

constexpr int MinimumPoints = 3;
const DecForm CoefficientForm{FloatDecimal, 8};

std::string RegressionColumnName(int kind, const TDataLink& link) {
  if (kind == ParametricKind || kind == IntegralKind) {
    // Without a main block, or with VarNo outside it, the column's own title stands in.
    if (MainBlock && link.VarNo >= 1 && link.VarNo <= MainBlock->NVars)
      return MainBlock->Variable[link.VarNo]->Name;
    return link.Title;
  }
  return link.Title.substr(0, link.Title.find('\r'));
}

}  // namespace

void LinearRegression::SetTable(int kind) {
  TN = kind;
  didFit = false;
  Names.clear();
  if (const TableForm* table = TableWindows[kind])
    for (const TDataLink* link = table->FirstDataLink; link; link = link->Next)
      Names.push_back(RegressionColumnName(kind, *link));
  SetRows();
}

void LinearRegression::SetRows() {
  Offset = 0;
  if (TN == ParametricKind) {
    FirstPt = FirstRun;
    LastPt = LastRun;
  } else if (TN == ArraysKind) {
    FirstPt = MinArrayNumber;
    LastPt = TableNR[TN] + MinArrayNumber - 1;
    // Value adds Offset to a point number to get the data row: with MinArrayNumber 0 and 5 rows,
    // points 0 to 4 map to rows 1 to 5.
    Offset = 1 - MinArrayNumber;
  } else {
    FirstPt = 1;
    LastPt = TableNR[TN];
  }
  HoldFirst = FirstPt;
  HoldLast = LastPt;
}

bool LinearRegression::CheckCrossTerms() {
  constexpr std::size_t ManyIndependents = 6;
  constexpr std::int32_t HighOrder = 3;
  const bool offered = Chosen.size() < ManyIndependents || PolyOrder < HighOrder;
  if (!offered) doCrossTerms = false;
  return offered;
}

std::string LinearRegression::CoefficientText(std::int32_t n, bool useCoef) const {
  std::string text = useCoef ? ValueToText(CoefficientForm, A[n]) : "a" + std::to_string(n);
  // A negative coefficient brings its own minus sign; the others after the first need a plus, as
  // in 2.5-1.3*X+4*X^2.
  if (n > 0 && text.rfind('-', 0) != 0) text = "+" + text;
  return text;
}

void LinearRegression::NewTerm() {
  // Past the limit, further terms reuse the last slot instead of running off the arrays; Fit
  // refuses a form whose NCoef has got there.
  NCoef = std::min(NCoef + 1, RegressionTermLimit);
  IVPower[NCoef].fill(0);
}

std::string LinearRegression::PowerText(std::int32_t v, std::int32_t p) const {
  const std::int32_t index = IndepVar[v];
  std::string text =
      index >= 0 && index < static_cast<std::int32_t>(Names.size()) ? Names[index] : "";
  return p > 1 ? text + "^" + std::to_string(p) : text;
}

void LinearRegression::MakeEqn(bool useCoef) {
  if (!useCoef) didFit = false;
  NIndVar = 0;
  for (std::int32_t index : Chosen)
    if (NIndVar < MaxRegressionIndependents) IndepVar[++NIndVar] = index;
  const std::string depName =
      DepVar >= 0 && DepVar < static_cast<std::int32_t>(Names.size()) ? Names[DepVar] : "";
  Buffer = depName + "=" + CoefficientText(0, useCoef);
  NCoef = 0;
  IVPower[0].fill(0);
  // An excluded term is left out of the fitted text but still takes its number, which keeps later
  // terms lined up with A.
  const auto shown = [&] { return !(useCoef && Exclude[NCoef]); };
  for (std::int32_t v = 1; v <= NIndVar; ++v) {
    for (std::int32_t p = 1; p <= PolyOrder; ++p) {
      NewTerm();
      if (!shown()) continue;
      Buffer += CoefficientText(NCoef, useCoef) + "*" + PowerText(v, p);
      IVPower[NCoef][v] = p;
    }
  }
  // Each factor's power stops at PolyOrder - 1: order 2 with X and Y adds only X*Y, order 3 adds
  // X*Y, X*Y^2, X^2*Y and X^2*Y^2.
  if (doCrossTerms && PolyOrder >= 2) {
    for (std::int32_t u = 1; u <= NIndVar; ++u)
      for (std::int32_t i = 1; i <= PolyOrder - 1; ++i)
        for (std::int32_t w = u + 1; w <= NIndVar; ++w)
          for (std::int32_t j = 1; j <= PolyOrder - 1; ++j) {
            NewTerm();
            if (!shown()) continue;
            Buffer +=
                CoefficientText(NCoef, useCoef) + "*" + PowerText(u, i) + "*" + PowerText(w, j);
            IVPower[NCoef][u] = i;
            IVPower[NCoef][w] = j;
          }
  }
  if (!useCoef) std::fill(Exclude.begin(), Exclude.begin() + NCoef + 1, false);
}

Extended LinearRegression::Value(std::int32_t indicator, std::int32_t k) {
  const std::int32_t column = (indicator == 0 ? DepVar : IndepVar[indicator]) + 1;
  const TableForm* table = TableWindows[TN];
  const TDataLink* link = table ? table->theDataLink(column) : nullptr;
  const std::int32_t row = k + Offset;
  Extended value = UnsetValue;
  if (link && row >= 0 && row < static_cast<std::int32_t>(link->Data.size()))
    value = link->Data[row];
  if (value == UnsetValue) {
    SetError(ErrMissingDataInRow, std::to_string(k) + ", column " + std::to_string(column), "");
    return -999;
  }
  return value;
}

// Term 0 has no positive powers, so the empty product 1 makes it the intercept.
Extended LinearRegression::TermValue(std::int32_t term, std::int32_t k) {
  Extended product = 1;
  for (std::int32_t v = 1; v <= NIndVar; ++v) {
    if (IVPower[term][v] <= 0) continue;
    product *= IntPower(IVPower[term][v], Value(v, k));
    if (ErrorState > 0) return -999;
  }
  return product;
}

Extended LinearRegression::YPredicted(std::int32_t k) {
  Extended y = A[0];
  for (std::int32_t t = 1; t <= NCoef; ++t) y += A[t] * TermValue(t, k);
  return y;
}

// With error 0 the code already in ErrorState is shown.
bool LinearRegression::Fail(int error) {
  if (error != 0) ErrorState = error;
  ShowAlert(GetMessageText(ErrorState), AlertError, true);
  return false;
}

bool LinearRegression::Fit(std::int32_t first, std::int32_t last) {
  ErrorState = 0;
  if (NCoef == RegressionTermLimit) {
    SetErrorArg(1, "100");
    return Fail(ErrTooManyCoefficients);
  }
  // At least three points inside the table; a Parametric table's whole
  // run range may be fitted, not only the runs last solved.
  const bool parametric = TN == ParametricKind;
  const std::int32_t lowest = parametric ? 1 : HoldFirst;
  const std::int32_t highest = parametric ? TableNR[TN] : HoldLast;
  // For three points last must be at least first + 2: 4 to 6 passes, 4 to 5 is refused without an
  // alert.
  if (first < lowest || first > last - (MinimumPoints - 1) || last > highest) return false;
  FirstPt = first;
  LastPt = last;
  if (!DoFit()) return false;
  MakeEqn(true);
  didFit = true;
  return true;
}

bool LinearRegression::DoFit() {
  ErrorState = 0;
  std::vector<std::int32_t> terms;
  for (std::int32_t t = 0; t <= NCoef; ++t)
    if (!Exclude[t]) terms.push_back(t);
  const int m = static_cast<int>(terms.size());
  const std::int32_t n = LastPt - FirstPt + 1;
  if (n < m) {
    SetError(ErrTooFewDataPoints, std::to_string(m), std::to_string(n));
    return Fail(0);
  }
  MX = ZeroFitMatrix(m);
  std::vector<Extended> b(m, 0);
  std::vector<Extended> phi(m);
  for (std::int32_t k = FirstPt; k <= LastPt; ++k) {
    for (int r = 0; r < m; ++r) phi[r] = TermValue(terms[r], k);
    const Extended y = Value(0, k);
    // TermValue and Value return -999 on a missing cell, so the point is checked before it enters
    // the sums.
    if (ErrorState > 0) return Fail(0);
    for (int r = 0; r < m; ++r) {
      for (int s = 0; s < m; ++s) MX[r][s] += phi[r] * phi[s];
      b[r] += y * phi[r];
    }
  }
  // B keeps the right-hand side as it was before the solve.
  std::copy(b.begin(), b.end(), B.begin());
  std::vector<Extended> c;
  if (!GaussJordan(1, MX, m, b, c)) return Fail(0);
  A.fill(0);
  // c has entries only for included terms: with term 1 of 0 to 2 excluded, c[1] belongs in A[2],
  // and A[1] stays 0 so it adds nothing in YPredicted.
  for (int r = 0; r < m; ++r) A[terms[r]] = c[r];

  Extended sum = 0, squares = 0, mean = 0;
  for (std::int32_t k = FirstPt; k <= LastPt; ++k) mean += Value(0, k);
  mean /= n;
  Extended explained = 0, total = 0;
  for (std::int32_t k = FirstPt; k <= LastPt; ++k) {
    const Extended y = Value(0, k), yp = YPredicted(k);
    sum += yp - y;
    squares += (yp - y) * (yp - y);
    explained += (yp - mean) * (yp - mean);
    total += (y - mean) * (y - mean);
  }
  Bias = sum / n;
  RMS = std::sqrt(squares / n);
  // Equal dependent values leave nothing to explain: 0 rather than 0/0.
  R2 = total == 0 ? 0 : 100 * explained / total;

  StdError.fill(UnsetValue);
  // After the solve the diagonal of MX scales RMS into standard errors; a negative entry has no
  // real root and leaves the term unset.
  for (int r = 0; r < m; ++r)
    if (MX[r][r] >= 0) StdError[terms[r]] = std::sqrt(MX[r][r]) * RMS;
  return true;
}

}  // namespace zol
