/*
 * Runs a two-stage dialog that fits a function to one plotted curve and then adds the fitted
 * function to the plot. OKBtnClick is the hub: while DidFit is false it checks the input and fits,
 * and the next press after a successful fit builds the new curve. Changing the curve, the kind,
 * the names or the equation drops back to the first stage through SetFit. The steps share Fit, the
 * settings in CurveFitInfo and WorkingPlot, whose curve list is read and extended. MakeEqn words
 * the equation for preview, legend and clipboard, with toClip choosing the notation.
 */
#include "windows/plot/curve_fit_dialog.h"

#include <algorithm>

#include "core/alerts.h"
#include "core/curve_fit_info.h"
#include "core/desktop.h"
#include "core/error_state.h"
#include "core/held_value.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/text_helpers.h"
#include "core/user_interface.h"
#include "core/user_interrupt.h"
#include "plot/curve_names.h"
#include "plot/plot_list.h"
#include "plot/plot_view_link.h"

namespace zol {

namespace {

constexpr int ArialFontNo = 1;
constexpr int BlueColorNo = 1, RedColorNo = 2;
constexpr char MiddleDot = '\xB7';
// The preview draws each minus sign as an en dash.
constexpr char PreviewMinusDash = '\x96';
constexpr int MaxCoefficientLength = 30;

// The pixel height of a font of that many points on the screen.
int PointPixels(int points) { return (points * 96 + 36) / 72; }

// Every standalone occurrence of the one-letter name in text (upper case)
// replaced by replacement; the scan goes on after what was inserted.
void ReplaceStandalone(std::string& text, char name, const std::string& replacement) {
  for (size_t i = 0; i < text.size();) {
    if (text[i] == name && IsStandaloneToken(text, static_cast<int>(i) + 1, 1)) {
      text.replace(i, 1, replacement);
      // Jumping past the inserted text keeps a replacement that is itself the searched letter,
      // such as X for X, from being matched again without end.
      i += replacement.size();
    } else {
      ++i;
    }
  }
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// "--", "-+" and "+-" folded until none is left.
void FoldSigns(std::string& text) {
  // One pass can create new pairs, hence the loop: "-+-" becomes "--" in the first pass and "+" in
  // the second. Each replacement shortens the text, so the loop ends.
  for (bool changed = true; changed;) {
    const std::string before = text;
    ReplaceAll(text, "--", "+");
    ReplaceAll(text, "-+", "-");
    ReplaceAll(text, "+-", "-");
    changed = text != before;
  }
}

// A coefficient after the first: " - " and its magnitude, or " + " and it.
std::string Signed(const std::string& coefficient) {
  // "-2.5" becomes " - 2.5". FoldSigns joins only adjacent signs, so it could not repair " + -2.5"
  // later.
  if (!coefficient.empty() && coefficient[0] == '-') return " - " + coefficient.substr(1);
  return " + " + coefficient;
}

// The axis name a text item gives: cut before its first "[", without blanks.
std::string TitleName(const std::string& title) {
  // "T [K]" gives "T"; without a bracket find returns npos and the whole title is kept.
  std::string name = title.substr(0, title.find('['));
  RemoveBlanks(name);
  return name;
}

std::string VariableNameOf(std::int32_t n) {
  if (!MainBlock || n < 1 || n > MainBlock->NVars || !MainBlock->Variable[n]) return "";
  return MainBlock->Variable[n]->Name;
}

}  // namespace

CurveFitForm::CurveFitForm() = default;
CurveFitForm::~CurveFitForm() = default;

// The order matters: NamesChanged, which GetAxisNames also calls, overwrites the memo with the
// prompt, so a stored user equation is put back last. The list must be filled and ListIndex set
// before GetSelectedPlotPtr looks the curve up.
void CurveFitForm::FormActivate() {
  CurrentBlock = MainBlock;
  XName = Fit.XAxisName;
  YName = Fit.YAxisName;
  NamesChanged();
  Fit.SelectedPlotPtr = nullptr;
  toClip = false;
  SpinTag = CurveFitInfo.PolyOrder;
  ListItems.clear();
  for (const PlotInfoRec* c = WorkingPlot.PlotWInfo.FirstPlotInfo; c; c = c->next)
    ListItems.push_back(PlotLineName(c));
  ListIndex = ListItems.empty() ? -1 : 0;
  CheckMyButton(CurveFitInfo.Button + 200);
  LegendChecked = CurveFitInfo.doLegend;
  CopyChecked = CurveFitInfo.CopyToClip;
  SetFit();
  GetSelectedPlotPtr();
  GetAxisNames();
  MakeEqn(false);
  RetryVisible = false;
  if (CurveFitInfo.Button == UserEquationFit) {
    KindClick(UserEquationFit);
    if (!CurveFitInfo.UserEqn.empty()) UserEqnText = CurveFitInfo.UserEqn;
  }
}

void CurveFitForm::CheckMyButton(int tag) {
  for (int kind = 1; kind <= 5; ++kind) KindChecked[kind - 1] = kind + 200 == tag;
}

int CurveFitForm::CheckedButtonTag(int low, int high) const {
  for (int kind = 1; kind <= 5; ++kind)
    if (KindChecked[kind - 1] && kind + 200 >= low && kind + 200 <= high) return kind + 200;
  return 0;
}

void CurveFitForm::GetSelectedPlotPtr() {
  Fit.SelectedPlotPtr = nullptr;
  PlotInfoRec* c = WorkingPlot.PlotWInfo.FirstPlotInfo;
  // ListIndex counts along the linked list, so ListItems must keep the list's order. With no
  // matching curve the pointer stays null.
  for (int i = 0; c && i < ListIndex; ++i) c = c->next;
  if (ListIndex >= 0 && c) {
    Fit.SelectedPlotPtr = c;
  } else {
    PlayUnexpectedSound();
  }
}

void CurveFitForm::GetAxisNames() {
  const PlotInfoRec* c = Fit.SelectedPlotPtr;
  if (!c) return;
  std::string x, y;
  // Falls from the most specific source of names to the plainest: model variables, the curve's own
  // axis names, the first two texts of the plot, then X and Y. A curve made by MakePlot has a
  // negative TableNo and so takes its names from the texts.
  if (c->TableNo == 1 && c->PlotType != PlotTypeInd::ContourPlot) {
    x = VariableNameOf(c->AxisVar[1]);
    y = VariableNameOf(c->AxisVar[2]);
  } else if (c->TableNo >= 1 && c->TableNo <= 3) {
    x = c->AxisName[1];
    y = c->AxisName[2];
  } else if (WorkingPlot.PlotTextList->size() >= 2) {
    x = TitleName((*WorkingPlot.PlotTextList)[0]->theText);
    y = TitleName((*WorkingPlot.PlotTextList)[1]->theText);
  } else {
    x = "X";
    y = "Y";
  }
  RemoveBlanks(x);
  RemoveBlanks(y);
  XName = x;
  YName = y;
  NamesChanged();
}

// What a change of either name does: the names are taken, the memo shows the
// prompt for them, and the dialog goes back to Fit.
void CurveFitForm::NamesChanged() {
  Fit.XAxisName = XName;
  Fit.YAxisName = YName;
  UserEqnText = EnterS + Fit.YAxisName + " = f(" + Fit.XAxisName + ").  " + CoefS;
  SetFit();
}

void CurveFitForm::XNameChange(const std::string& text) {
  XName = text;
  NamesChanged();
  MakeEqn(false);
}

void CurveFitForm::YNameChange(const std::string& text) {
  YName = text;
  NamesChanged();
  MakeEqn(false);
}

void CurveFitForm::ListBoxClick(int index) {
  ListIndex = index;
  SetFit();
  GetSelectedPlotPtr();
  GetAxisNames();
  MakeEqn(false);
}

void CurveFitForm::KindClick(int kind) {
  CurveFitInfo.Button = kind;
  OKEnabled = true;
  SetFit();
  CheckMyButton(kind + 200);
  // The memo takes the place of the painted equation here, so no preview is built until the fit is
  // done.
  if (kind == UserEquationFit) {
    PaintEqnVisible = false;
    UserEqnVisible = true;
    FocusUserEqn = true;
    return;
  }
  MakeEqn(false);
  PaintEqnVisible = true;
  UserEqnVisible = false;
}

void CurveFitForm::SpinDIGUpClick() {
  // The order wraps around: up from 6 gives 0, and down from 0 gives 6.
  SpinTag = SpinTag >= MaxPolynomialOrder ? 0 : SpinTag + 1;
  CurveFitInfo.PolyOrder = SpinTag;
  KindClick(PolynomialFit);
}

void CurveFitForm::SpinDIGDownClick() {
  SpinTag = SpinTag <= 0 ? MaxPolynomialOrder : SpinTag - 1;
  CurveFitInfo.PolyOrder = SpinTag;
  KindClick(PolynomialFit);
}

void CurveFitForm::UserEqnChange(const std::string& text) {
  UserEqnText = text.substr(0, MaxUserEqnLength);
  SetFit();
  MakeEqn(false);
}

// Withdraws the last fit: the next OK fits again instead of plotting, and the options that need a
// result are disabled.
void CurveFitForm::SetFit() {
  DidFit = false;
  OKCaption = "Fit";
  LegendEnabled = CopyEnabled = StatsEnabled = false;
}

void CurveFitForm::SetPlot() {
  DidFit = true;
  OKCaption = "Plot";
  LegendEnabled = CopyEnabled = StatsEnabled = true;
}

void CurveFitForm::OKBtnClick() {
  InterruptRequested = false;
  ModalResult = Result::None;
  if (DidFit) {
    MakePlot();
    DocumentSaved = false;
    CopytoClip();
    ModalResult = Result::OK;
    return;
  }
  bool go = true;
  if (CurveFitInfo.Button == PolynomialFit) {
    GetSelectedPlotPtr();
    if (!Fit.SelectedPlotPtr) return;
    // A polynomial of order n has n + 1 coefficients. Order 2 on 2 points is refused with a demand
    // for 3.
    if (CurveFitInfo.PolyOrder >= Fit.SelectedPlotPtr->NPts) {
      ShowAlert("A mininum of " + std::to_string(CurveFitInfo.PolyOrder + 1) +
                    " data points are required.",
                AlertWarning, true);
      go = false;
    }
  }
  if (CurveFitInfo.Button == UserEquationFit) {
    RetryVisible = true;
    // CheckUserEqn reads the equation from CurveFitInfo, so the memo is stored first. It must also
    // succeed before the guess dialog, whose rows come from the parameter variables it finds.
    CurveFitInfo.UserEqn = UserEqnText.substr(0, MaxUserEqnLength);
    go = CheckUserEqn(Fit);
    if (!go) FocusUserEqn = true;
    if (go) go = ShowGuessDialog();
  }
  if (!go) return;
  UI().SetCalcCursor(CalcCursor::HourGlass);
  doCurveFit();
  if (ErrorState == 0) SetPlot();
  UI().SetCalcCursor(CalcCursor::Arrow);
  RepaintPreview();
}

void CurveFitForm::doCurveFit() {
  GetSelectedPlotPtr();
  const PlotInfoRec* c = Fit.SelectedPlotPtr;
  if (!c || !c->XYData[1] || !c->XYData[2]) return;
  // N is held to the shorter array so that no index passes the end of either: NPts 20 with arrays
  // of 20 and 18 values gives 18.
  Fit.N = std::min<std::int32_t>(
      c->NPts, static_cast<std::int32_t>(std::min(c->XYData[1]->size(), c->XYData[2]->size())));
  // These point into the curve's own arrays, so the curve must stay in place while Fit is in use.
  Fit.X = &*c->XYData[1];
  Fit.Y = &*c->XYData[2];
  CurveFitInfo.Button = CheckedButtonTag(201, 205) - 200;
  if (CurveFitInfo.Button == PolynomialFit) CurveFitInfo.PolyOrder = SpinTag;
  Eqn.clear();
  FitCurvePoints(Fit);
  if (ErrorState != 0) return;
  if (CurveFitInfo.Button == UserEquationFit) {
    UserEqnVisible = false;
    PaintEqnVisible = true;
  }
  MakeEqn(true);
}

std::string CurveFitForm::CoefficientText(int k, bool UseA) {
  // The symbolic form marks the digit as lowered for DrawText; the numeric form below has 9 digits
  // for the clipboard and 6 for the preview.
  if (!UseA) return "a\\d" + std::to_string(Fit.ROrderA[k]) + "\\";
  const Held<std::int32_t> digits(AutoDigits, toClip ? 9 : 6);
  return ValueToText(DecForm{Auto, 4}, Fit.A[k]).substr(0, MaxCoefficientLength);
}

void CurveFitForm::MakeEqn(bool UseA) {
  const int kind = CurveFitInfo.Button;
  if (kind != UserEquationFit) Fit.ROrderA[0] = 0;
  Eqn = CoefficientText(0, UseA);
  Fit.XAxisName = XName;
  // "?9" is the initial name in CurveFitState, held until axis names are known; there is nothing
  // to preview yet.
  if (Fit.XAxisName == "?9") {
    PreviewText.clear();
    RepaintPreview();
    return;
  }
  RemoveBlanks(Fit.XAxisName);
  Fit.YAxisName = YName;
  RemoveBlanks(Fit.YAxisName);
  const std::string& x = Fit.XAxisName;
  Eqn = Fit.YAxisName + "=" + Eqn;
  const std::string times = toClip ? "*" : std::string(1, MiddleDot);
  const auto raised = [this](const std::string& text) {
    return toClip ? "^" + text : "\\u" + text + "\\";
  };
  switch (kind) {
    case PolynomialFit:
      // Order 0 skips the loop and leaves only the constant. On the clipboard, coefficients
      // reading 1, -2 and 3 at order 2 give "Y=1 - 2*X + 3*X^2".
      for (int i = 1; i <= CurveFitInfo.PolyOrder; ++i) {
        Fit.ROrderA[i] = i;
        Eqn += Signed(CoefficientText(i, UseA)) + times + x;
        if (i > 1) Eqn += raised(std::to_string(i));
      }
      break;
    case ExponentialFit:
      Eqn += (toClip ? "*" : std::string(1, MiddleDot)) + "exp(" + CoefficientText(1, UseA) +
             times + x + ")";
      break;
    case PowerFit:
      // The brackets keep a negative exponent readable in plain text, as in X^(-1.5); the preview
      // raises it instead.
      Eqn += times + x +
             (toClip ? "^(" + CoefficientText(1, UseA) + ")" : raised(CoefficientText(1, UseA)));
      break;
    case LogarithmicFit:
      Eqn += " " + Signed(CoefficientText(1, UseA)) +
             (toClip ? " * ln(" : std::string(1, MiddleDot) + "ln(") + x + ")";
      break;
    case UserEquationFit:
      // Upper case lets the searches for Y, X and A with a digit match whatever case was typed.
      // Only standalone letters become axis names, so the X inside EXP survives. The text built
      // above for coefficient 0 is discarded.
      Eqn = UpperCase(CurveFitInfo.UserEqn);
      ReplaceStandalone(Eqn, 'Y', Fit.YAxisName);
      ReplaceStandalone(Eqn, 'X', x);
      for (int k = 0; k < Fit.NPars; ++k)
        ReplaceAll(Eqn, "A" + std::to_string(Fit.ROrderA[k]), CoefficientText(k, UseA));
      break;
    default: break;
  }
  FoldSigns(Eqn);
  // Returning here leaves PreviewText with its markup and colour untouched.
  if (toClip) {
    CopyTextToClipboard(Eqn, true);
    return;
  }
  PreviewText = Eqn.substr(0, 255);
  PreviewColor = UseA ? RedColorNo : BlueColorNo;
  RepaintPreview();
}

// Draws the markup in runs of equal font and height. A backslash with u raises, one with d lowers,
// and any other backslash closes the innermost open run, lowered before raised. The line height H
// is measured once at 10 points, so each close undoes exactly the shift its opening made.
void CurveFitForm::DrawText(PlotCanvas& canvas) const {
  if (PreviewText.empty()) return;
  std::string text = PreviewText;
  std::replace(text.begin(), text.end(), '-', PreviewMinusDash);
  int points = 10;
  const auto select = [&] {
    canvas.SelectFont(ArialFontNo, 1.0, PointPixels(points), 0, 0, PreviewColor, 0);
  };
  select();
  const int H = canvas.TextHeight("8");
  int x = 0, y = 2;
  bool raised = false, lowered = false;
  std::string run;
  int runX = 0, runY = 0;
  // Must run before the font or position changes, because the collected characters belong to the
  // old ones.
  const auto flush = [&] {
    if (!run.empty()) canvas.Text(runX, runY, run, {1, 1}, false);
    run.clear();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\') {
      flush();
      const char code = i + 1 < text.size() ? text[i + 1] : '\0';
      if (code == 'u') {
        y -= 2;
        points = 8;
        raised = true;
        ++i;
      } else if (code == 'd') {
        // A digit lowered inside an exponent, as in the symbolic power fit, drops by only a
        // quarter line and shrinks to 7 points.
        y += raised ? H / 4 : H / 2;
        points = raised ? 7 : 8;
        lowered = true;
        ++i;
      } else if (lowered) {
        lowered = false;
        y -= raised ? H / 4 : H / 2;
        points = raised ? 8 : 10;
      } else if (raised) {
        raised = false;
        points = 10;
        y += 2;
      }
      select();
      continue;
    }
    // Wraps when fewer than 10 pixels remain, so past x = 397 in the 407-pixel box; continued
    // lines are indented by 15.
    if (PreviewWidth - x < 10) {
      flush();
      x = 15;
      y += H + 2;
    }
    if (run.empty()) {
      runX = x;
      runY = y;
    }
    run += text[i];
    x += canvas.TextWidth(std::string(1, text[i]));
  }
  flush();
}

void CurveFitForm::MakePlot() {
  const PlotInfoRec* source = Fit.SelectedPlotPtr;
  if (!source) return;
  // Refreshes PreviewText with the fitted values, since the legend below takes its text from
  // there.
  MakeEqn(true);
  // The copy inherits the source's axes and limits. Its link must be cleared, or appending it
  // would tie the list into a loop.
  auto* curve = new PlotInfoRec(*source);
  curve->next = nullptr;
  curve->nextStored = false;
  // Records the fit kind in the table number: an exponential fit (kind 2) of a curve with TableNo
  // 1 gets -1999.
  curve->TableNo = static_cast<SmallInt>(source->TableNo - 1000 * CurveFitInfo.Button);
  curve->SymbolNo = 0;
  curve->ColorNo = 2;
  curve->SymbolSize = 6;
  curve->SymbolShowEvery = 1;
  curve->HotWire = false;
  curve->FirstRun = 1;
  curve->DoUncertainty = {};
  curve->Uncertainty = {};
  curve->MUncertainty = {};
  curve->LineNo = 1;
  curve->DoSpline = 0;
  curve->ConstValue = 0;
  curve->NoTable = true;
  curve->PlotTableID = 0;
  curve->NPts = CurvePoints;
  Extended xmin = 9.99E+99L, xmax = -9.99E+99L;
  for (int p = 0; p < Fit.N; ++p) {
    xmin = std::min(xmin, (*Fit.X)[p]);
    xmax = std::max(xmax, (*Fit.X)[p]);
  }
  std::vector<Extended> xs(CurvePoints), ys(CurvePoints);
  const KeptAxisValues kept(Fit);
  for (int i = 0; i < CurvePoints; ++i) {
    // Dividing by CurvePoints - 1 places the ends exactly on the data's range: from 0 to 60 the 31
    // points lie 2 apart. The cast prevents integer division.
    xs[i] = xmin + static_cast<Extended>(i) / (CurvePoints - 1) * (xmax - xmin);
    // A logarithmic axis has no place for zero or less, so the axis minimum stands in. This
    // precedes YPredicted, so y belongs to the replaced x.
    if (source->LogLinear[1] == 1 && xs[i] <= 0) {
      xs[i] = source->MinV[1];
      PlayUnexpectedSound();
    }
    ys[i] = YPredicted(Fit, xs[i]);
    if (source->LogLinear[2] == 1 && ys[i] <= 0) {
      ys[i] = source->MinV[2];
      PlayUnexpectedSound();
    }
  }
  // Index 0 is left empty because the axes count from 1: x at 1, y at 2.
  curve->XYData = {std::nullopt, std::move(xs), std::move(ys)};
  PlotInfoRec** link = &WorkingPlot.PlotWInfo.FirstPlotInfo;
  while (*link) link = &(*link)->next;
  *link = curve;
  // Counted after the append, so the new curve gets the last number.
  curve->PlotNo = static_cast<SmallInt>(CurveCount(WorkingPlot.PlotWInfo.FirstPlotInfo));

  CurveFitInfo.doLegend = LegendChecked;
  if (LegendChecked) {
    // Stacks legends 12 apart: with VMax 100 the first goes to 112, and the next to 124 if a text
    // already starts at that spot.
    const int x = WorkingPlot.H0 + 30;
    int y = WorkingPlot.VMax + 12;
    const auto taken = [&](int top) {
      return std::any_of(
          WorkingPlot.PlotTextList->begin(), WorkingPlot.PlotTextList->end(),
          [&](const auto& t) { return t->theRect.Left == x && t->theRect.Top == top; });
    };
    while (taken(y)) y += 12;
    PlotTextRec* legend =
        NewText(0, PreviewText, OrientationType::Horizontal, 0, FormatInfo.AxisFontNo[2],
                static_cast<SmallInt>(FormatInfo.AxisSizeNo[2] - 1), 0, 0, true);
    if (legend) {
      legend->theRect = {static_cast<SmallInt>(x), static_cast<SmallInt>(y), 999, 999};
      legend->LegendPlotNo = curve->PlotNo;
    }
  }
  if (CurrentPlotNo >= 1) MPRFreshen(CurrentPlotNo);
  PlotView().Repaint();
}

void CurveFitForm::CopytoClip() {
  CurveFitInfo.CopyToClip = CopyChecked;
  if (!CopyChecked) return;
  // The flag must be reset afterwards, or later MakeEqn calls would write to the clipboard instead
  // of the preview.
  toClip = true;
  MakeEqn(true);
  toClip = false;
}

void CurveFitForm::StatsBtnClick() { ShowStatsDialog(); }

void CurveFitForm::CancelBtnClick() {
  // CopyEnabled is set only after a successful fit, so cancelling can still copy a finished
  // equation but not an unfitted one.
  if (CopyEnabled && CopyChecked) CopytoClip();
  ModalResult = Result::Cancel;
}

void CurveFitForm::RetryBtnClick() {
  UserEqnVisible = true;
  RetryVisible = false;
  SetFit();
}

bool SelectCurveFitPlot() {
  if (PlotList.empty()) {
    CurrentPlotNo = 0;
    return false;
  }
  // Tabs count from 0 and plots from 1; with no tab selected the first plot is used.
  CurrentPlotNo = PlotTabIndex >= 0 ? PlotTabIndex + 1 : 1;
  return true;
}

}  // namespace zol
