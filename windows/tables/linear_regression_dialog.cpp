/*
 * Holds the choices of a regression dialog and turns them into an equation, a picture and a fit.
 * Choosing a window or tab leads to LoadTable, which resets the lists and the row range. Choosing
 * variables, order or cross terms leads to Rebuild, which has Fit write the symbolic equation into
 * Fit.Buffer. DrawEqn lays that text out and records each term's rectangle in TermRect, and
 * ImageMouseDown tests clicks against those rectangles, so drawing must come before picking.
 * Fit.didFit decides whether the main buttons mean Fit and Exclude or Copy and Plot.
 */
#include "windows/tables/linear_regression_dialog.h"

#include <algorithm>

#include "core/charsets.h"
#include "core/desktop.h"
#include "core/error_state.h"
#include "core/number_text.h"
#include "core/sounds.h"
#include "core/settings.h"
#include "core/model.h"
#include "plot/plot_list.h"
#include "plot/regression_plot.h"
#include "tables/table_form.h"
#include "tables/table_store.h"

namespace zol {

namespace {

// An empty rectangle: with Left equal to Right, the half-open test in ImageMouseDown can't hit a
// term that has not been laid out.
constexpr TRect NoRect{-1, -1, -1, -1};
// The "*" of a product is drawn as a centred dot (code page 1252).
constexpr const char* ProductDot = "\xB7";

// A "+" or "-" that is the sign of a number's exponent (after the "E" of
// 1.5E-03) belongs to the number.
bool IsExponentSign(const std::string& text, std::size_t i) {
  // In 1.5E-03 the minus is at index 4, with E at 3 and a digit at 2, so it starts no term. The
  // test i >= 2 keeps both look-backs inside the string.
  return i >= 2 && text[i - 1] == 'E' && (IsDigit(text[i - 2]) || text[i - 2] == '.');
}

// The equals sign counts as a start too, so what follows it becomes term 0 in DrawEqn.
bool StartsTerm(const std::string& text, std::size_t i) {
  const char c = text[i];
  return c == '=' || ((c == '+' || c == '-') && !IsExponentSign(text, i));
}

// Characters from i + 1 up to the next term-starting sign.
int CharactersOfTerm(const std::string& text, std::size_t i) {
  // For =a0+a1*x the result is 2 at the equals sign and 4 at the plus; the sign itself is not
  // counted.
  int n = 0;
  for (std::size_t j = i + 1; j < text.size() && !StartsTerm(text, j); ++j) ++n;
  return n;
}

std::string Scientific(Extended value, int digits) {
  if (value == UnsetValue) return "*****";
  return FormatDecForm(DecForm{FloatDecimal, static_cast<SmallInt>(digits - 1)}, value);
}

}  // namespace

LinearRegressionForm::LinearRegressionForm() { ClearRects(); }

void LinearRegressionForm::ClearRects() { TermRect.fill(NoRect); }

// Kinds without a window are skipped, so WindowIndex is a position in Windows while Fit.TN is a
// kind. If the front window is not in the list, the first line is chosen.
void LinearRegressionForm::FormActivate(int frontWindowNo) {
  TableIDBoxIndex = {};
  Windows.clear();
  WindowIndex = -1;
  const int front = WindowNoToTableKind(frontWindowNo);
  for (int kind = ParametricKind; kind <= IntegralKind; ++kind) {
    const TableForm* table = TableWindows[static_cast<std::size_t>(kind)];
    if (!table) continue;
    // Taken before push_back, so the size is the index of the line about to be added.
    if (kind == front) WindowIndex = static_cast<int>(Windows.size());
    Windows.push_back({kind, table->Caption.empty() ? TableKindName(kind) : table->Caption});
  }
  if (Windows.empty()) {
    OKEnabled = false;
    return;
  }
  if (WindowIndex < 0) WindowIndex = 0;
  Fit.TN = Windows[static_cast<std::size_t>(WindowIndex)].Kind;
  const TableForm& table = *TableWindows[static_cast<std::size_t>(Fit.TN)];
  // TableIDFill reads this entry, so it is set first; a negative TabIndex becomes the first tab.
  TableIDBoxIndex[static_cast<std::size_t>(Fit.TN)] = std::max(table.TabIndex, 0);
  TableIDFill();
  // LoadTable has just turned OK off. It goes on again here if there is a variable, so a fit of
  // the constant term alone can be asked for before an independent is ticked.
  OKEnabled = Dependent >= 0;
}

void LinearRegressionForm::WhichTableBoxChange(int index) {
  if (index < 0 || index >= static_cast<int>(Windows.size())) return;
  // Saved under the old kind before Fit.TN changes, so that returning to that window brings back
  // its tab.
  if (Fit.TN > 0 && TabsVisible) TableIDBoxIndex[static_cast<std::size_t>(Fit.TN)] = TabIndex;
  WindowIndex = index;
  Fit.TN = Windows[static_cast<std::size_t>(index)].Kind;
  TableIDFill();
}

void LinearRegressionForm::TableIDFill() {
  const TableForm& table = *TableWindows[static_cast<std::size_t>(Fit.TN)];
  TabsVisible = Fit.TN == ParametricKind || Fit.TN == LookupKind ||
                (Fit.TN == IntegralKind && table.Tabs.size() >= 2);
  Tabs.clear();
  TabIndex = -1;
  if (!TabsVisible) {
    LoadTable();
    return;
  }
  Tabs = table.Tabs;
  int index = TableIDBoxIndex[static_cast<std::size_t>(Fit.TN)];
  // A remembered tab may no longer exist, so an index outside the list falls back to the first.
  if (index < 0 || index >= static_cast<int>(Tabs.size())) index = 0;
  TableIDBoxChange(index);
}

void LinearRegressionForm::TableIDBoxChange(int index) {
  TableForm* table = Fit.TN > 0 ? TableWindows[static_cast<std::size_t>(Fit.TN)] : nullptr;
  if (!table || index < 0 || index >= static_cast<int>(Tabs.size())) return;
  TabIndex = index;
  // ShowTable counts from 1, tabs from 0. LoadTable passes on only the kind, so the wanted tab has
  // to be the one shown before it runs.
  if (table->TabIndex != index) table->ShowTable(index + 1);
  LoadTable();
}

void LinearRegressionForm::LoadTable() {
  // Comes first because the lists and spins below are copied from Fit's Names, HoldFirst and
  // HoldLast.
  Fit.SetTable(Fit.TN);
  SetList1();
  SetList2();
  SetRows();
  Fit.Buffer.clear();
  Fit.NCoef = 0;
  ResetButtons();
  OKEnabled = false;
  ClearRects();
}

void LinearRegressionForm::SetList1() {
  Names = Fit.Names;
  Dependent = Names.empty() ? -1 : 0;
}

void LinearRegressionForm::SetList2() { Independent.assign(Names.size(), false); }

void LinearRegressionForm::SetRows() {
  SpinFirst = SpinMin = Fit.HoldFirst;
  SpinLast = SpinMax = Fit.HoldLast;
}

// Both LoadTable and Rebuild come through here, so a new choice drops the fitted state and terms
// can be picked again.
void LinearRegressionForm::ResetButtons() {
  Fit.didFit = false;
  SelectedTerm = -1;
  OKCaption = "Fit";
  CancelCaption = "Cancel";
  ExcludeCaption = "Exclude";
  ExcludeEnabled = StatsEnabled = false;
}

void LinearRegressionForm::Rebuild() {
  ResetButtons();
  // Chosen gets ascending indexes into Names, from 0. It is filled before CheckCrossTerms, and
  // doCrossTerms is read back only after that call, so the check box shows what the call left.
  Fit.Chosen.clear();
  for (std::size_t i = 0; i < Independent.size(); ++i)
    if (Independent[i]) Fit.Chosen.push_back(static_cast<std::int32_t>(i));
  OKEnabled = Dependent >= 0 && !Fit.Chosen.empty();
  CrossTermsEnabled = Fit.CheckCrossTerms();
  CrossTermsChecked = Fit.doCrossTerms;
  if (!OKEnabled) {
    Fit.Buffer.clear();
    Fit.NCoef = 0;
    return;
  }
  Fit.DepVar = Dependent;
  Fit.MakeEqn(false);
}

void LinearRegressionForm::ListBox1Click(int index) {
  if (index < 0 || index >= static_cast<int>(Names.size())) return;
  Dependent = index;
  const bool alsoIndependent = Independent[static_cast<std::size_t>(index)];
  // A variable can't stand on both sides, so making it the dependent one unticks it.
  Independent[static_cast<std::size_t>(index)] = false;
  Rebuild();
  // OK stays off after such a change until the next Rebuild, even if other variables are still
  // ticked.
  if (alsoIndependent) OKEnabled = false;
}

void LinearRegressionForm::ListBox2Click(int index) {
  if (index < 0 || index >= static_cast<int>(Names.size())) return;
  Independent[static_cast<std::size_t>(index)] = !Independent[static_cast<std::size_t>(index)];
  // Ticking the dependent variable leaves the equation without one, and Rebuild then turns OK off.
  if (index == Dependent && Independent[static_cast<std::size_t>(index)]) Dependent = -1;
  Rebuild();
}

void LinearRegressionForm::SpinDIGUpClick() {
  // A click at the limit leaves the order alone but still rebuilds, which discards a finished fit.
  Fit.PolyOrder = std::min(Fit.PolyOrder + 1, MaxRegressionOrder);
  Rebuild();
}

void LinearRegressionForm::SpinDIGDownClick() {
  Fit.PolyOrder = std::max(Fit.PolyOrder - 1, 0);
  Rebuild();
}

void LinearRegressionForm::CrossTermsBoxClick(bool on) {
  Fit.doCrossTerms = on;
  Rebuild();
}

EquationPicture LinearRegressionForm::ClearEqn() const {
  EquationPicture picture;
  picture.Fitted = Fit.didFit;
  return picture;
}

// Walks Fit.Buffer with a pen at x, y. A term start sets pending; the first a after it makes the
// digits that follow small and 5 lower, until * or ^ ends the subscript. Digits in a variable's
// name after the * therefore keep the normal size.
EquationPicture LinearRegressionForm::DrawEqn(const RegressionMetrics& metrics, int clientWidth) {
  EquationPicture picture = ClearEqn();
  const std::string& text = Fit.Buffer;
  const int hWidth = metrics.TextWidth("h", NormalPoints);
  int x = FirstLineX, y = FirstLineY;
  int points = NormalPoints;
  bool subscript = false, pending = false;
  std::int32_t term = -1;
  ClearRects();
  const auto draw = [&](const std::string& s, int dy, int size) {
    picture.Glyphs.push_back({x, y + dy, s, size});
    x += metrics.TextWidth(s, size);
  };
  // Left is set when a term opens, the other sides only here, when its end is known. It must run
  // before a wrap moves x and y. The height of 20 equals LineStep, so rectangles on neighbouring
  // lines don't overlap.
  const auto closeTerm = [&] {
    if (term < 0) return;
    TRect& r = TermRect[static_cast<std::size_t>(term)];
    r.Right = x;
    r.Top = y - 2;
    r.Bottom = y + 18;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '*') {
      draw(ProductDot, 0, points);
      points = NormalPoints;
      subscript = pending = false;
    } else if (StartsTerm(text, i)) {
      closeTerm();
      x += 3;
      // Estimates the term at one h per character, plus one for the sign. With an h 6 pixels wide,
      // +a1*x needs (4 + 1) * 6 = 30 pixels; if fewer are left, it starts a new line.
      if (clientWidth - x < (CharactersOfTerm(text, i) + 1) * hWidth) {
        y += LineStep;
        x = WrappedLineX;
      }
      points = NormalPoints;
      subscript = false;
      draw(std::string(1, c), 0, NormalPoints);
      x += 3;
      // Capped at the last index of TermRect; further terms would share that entry.
      term = std::min(term + 1, RegressionTermLimit);
      TermRect[static_cast<std::size_t>(term)].Left = x;
      pending = true;
    } else if (c == 'a') {
      draw("a", 0, points);
      if (pending) {
        subscript = true;
        points = SmallPoints;
        pending = false;
      }
    } else if (IsDigit(c)) {
      draw(std::string(1, c), subscript ? 5 : 0, points);
    } else if (c == '^') {
      subscript = pending = false;
      // The ++i consumes the exponent, so exactly one character is raised and the loop doesn't
      // draw it again.
      if (i + 1 < text.size()) draw(std::string(1, text[++i]), -4, SmallPoints);
      points = NormalPoints;
    } else {
      draw(std::string(1, c), 0, points);
    }
  }
  closeTerm();
  picture.Height = y + LineStep;
  // After a fit the rectangles are emptied, and the picture gets neither crosses nor a frame.
  if (Fit.didFit) {
    ClearRects();
    return picture;
  }
  // NCoef is the highest term index, not a count. The second bound keeps crosses to terms that
  // were laid out.
  for (std::int32_t t = 0; t <= Fit.NCoef && t <= term; ++t)
    if (Fit.Exclude[static_cast<std::size_t>(t)]) ExcludeIt(picture, t);
  if (SelectedTerm >= 0) FrameIt(picture);
  return picture;
}

void LinearRegressionForm::FrameIt(EquationPicture& picture) const {
  picture.HasFrame = true;
  picture.Frame = TermRect[static_cast<std::size_t>(SelectedTerm)];
}

void LinearRegressionForm::ExcludeIt(EquationPicture& picture, std::int32_t term) const {
  const TRect& r = TermRect[static_cast<std::size_t>(term)];
  picture.Crosses.push_back({r.Left - 1, r.Top - 1, r.Right + 1, r.Bottom + 1});
}

void LinearRegressionForm::ImageMouseDown(int x, int y) {
  if (Fit.didFit) return;
  std::int32_t hit = -1;
  for (std::int32_t t = 0; t <= Fit.NCoef && hit < 0; ++t) {
    const TRect& r = TermRect[static_cast<std::size_t>(t)];
    if (r.Left <= x && x < r.Right && r.Top <= y && y < r.Bottom) hit = t;
  }
  // A second click on the picked term clears the pick, and a click outside all terms gives -1
  // either way.
  SelectedTerm = hit == SelectedTerm ? -1 : hit;
  ExcludeEnabled = SelectedTerm >= 0;
  ExcludeCaption = SelectedTerm >= 0 && Fit.Exclude[static_cast<std::size_t>(SelectedTerm)]
                       ? "Include"
                       : "Exclude";
}

LinearRegressionForm::OKOutcome LinearRegressionForm::OKBtnClick() {
  if (Fit.didFit) {
    CopyTextToClipboard(Fit.Buffer, true);
    return OKOutcome::Copied;
  }
  if (Fit.Buffer.empty()) {
    // Fit before any independent was chosen: the constant term alone.
    Fit.DepVar = Dependent;
    Fit.MakeEqn(false);
  }
  if (!Fit.Fit(SpinFirst, SpinLast)) {
    // A false result with ErrorState set is an error; with ErrorState 0 the range was refused.
    // With SpinMax 20, a last row of 25 is blamed on the last spin, but a refused range of 15 to
    // 10 on the first.
    if (ErrorState != 0) return OKOutcome::Failed;
    PlaySoundNumber(FormatInfo.Sounds[UnexpectedEventSound]);
    return SpinLast > SpinMax ? OKOutcome::LastRefused : OKOutcome::FirstRefused;
  }
  SelectedTerm = -1;
  OKCaption = "Copy";
  CancelCaption = "Done";
  ExcludeCaption = "Plot";
  ExcludeEnabled = StatsEnabled = true;
  return OKOutcome::Fitted;
}

bool LinearRegressionForm::ExcludeBtnClick() {
  if (!Fit.didFit) {
    if (SelectedTerm < 0) return false;
    // A reference, so the toggle lands in Fit.Exclude. The equation text stays as it is; the next
    // DrawEqn adds or drops the cross.
    bool& excluded = Fit.Exclude[static_cast<std::size_t>(SelectedTerm)];
    excluded = !excluded;
    SelectedTerm = -1;
    ExcludeEnabled = false;
    ExcludeCaption = "Exclude";
    return true;
  }
  // Plots are numbered from 1, so a number equal to the list's size is the last one. An earlier
  // plot is left alone.
  if (LastPlot > 0 && LastPlot == static_cast<std::int32_t>(PlotList.size())) DisposePlot(LastPlot);
  return DoPlot();
}

bool LinearRegressionForm::DoPlot() {
  RegressionPlotData data;
  data.FirstPt = Fit.FirstPt;
  data.LastPt = Fit.LastPt;
  ErrorState = 0;
  // Both ends are included, and entry j of both lists belongs to point FirstPt + j.
  for (std::int32_t k = Fit.FirstPt; k <= Fit.LastPt; ++k) {
    data.Actual.push_back(Fit.Value(0, k));
    data.Predicted.push_back(Fit.YPredicted(k));
  }
  data.Name = Names[static_cast<std::size_t>(Fit.DepVar)];
  data.Units = DependentUnits();
  const std::int32_t plot = MakeRegressionPlot(data);
  if (plot == 0) return false;
  LastPlot = plot;
  return true;
}

std::string LinearRegressionForm::DependentUnits() const {
  const TableForm* table = TableWindows[static_cast<std::size_t>(Fit.TN)];
  // DepVar counts from 0, theDataLink from 1.
  const TDataLink* link = table ? table->theDataLink(Fit.DepVar + 1) : nullptr;
  if (!link) return {};
  if (Fit.TN == LookupKind || Fit.TN == ArraysKind) {
    // In these tables the units follow a carriage return in the title; a title without one has no
    // units.
    const std::size_t cr = link->Title.find('\r');
    return cr == std::string::npos ? std::string() : link->Title.substr(cr + 1);
  }
  if (MainBlock && link->VarNo >= 1 && link->VarNo <= MainBlock->NVars)
    return MainBlock->Variable[link->VarNo]->Units;
  return {};
}

LinearRegressionForm::Statistics LinearRegressionForm::Stats() const {
  Statistics s;
  // Both ends count: points 3 to 12 make 10.
  s.NoPts = "No. points = " + std::to_string(Fit.LastPt - Fit.FirstPt + 1);
  s.rms = "rms = " + Scientific(Fit.RMS, 5);
  s.bias = "bias = " + Scientific(Fit.Bias, 5);
  s.R2 = "R^2 = " + FormatDecForm(DecForm{FixedDecimal, 2}, Fit.R2) + "%";
  s.Cells.push_back({"", "         Value", "     Std. Error"});
  for (std::int32_t t = 0; t <= Fit.NCoef; ++t)
    s.Cells.push_back({"    a" + std::to_string(t),
                       "  " + Scientific(Fit.A[static_cast<std::size_t>(t)], 7),
                       "  " + Scientific(Fit.StdError[static_cast<std::size_t>(t)], 7)});
  return s;
}

void LinearRegressionForm::CopytoClip(const Statistics& stats) {
  std::string text;
  // Starts at 1 to leave out the heads. Line breaks go between rows only, so the text doesn't end
  // with one.
  for (std::size_t r = 1; r < stats.Cells.size(); ++r) {
    if (r > 1) text += "\r\n";
    text += stats.Cells[r][1] + "\t" + stats.Cells[r][2];
  }
  CopyTextToClipboard(text, true);
}

}  // namespace zol
