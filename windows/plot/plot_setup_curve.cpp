// The curve constructor of the plot set-up: a curve record made from the
// template, read from its table's rows, and the axis titles of a new plot
// or of a new scale.
#include <algorithm>
#include <cmath>

#include "core/alerts.h"
#include "core/display_names.h"
#include "core/equation_fonts.h"
#include "core/error_state.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/variable_lookup.h"
#include "plot/axis_title_text.h"
#include "plot/plot_list.h"
#include "plot/plot_view_link.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "windows/plot/plot_setup.h"
#include "windows/plot/plot_axis_numbers.h"

namespace zol {

namespace {

// An upper-scale title above this line moves the whole plot down.
constexpr int TopMargin = 30;

// While WorkingPlot.Source points at MPR, the working copy's PlotWInfo is the one to read and
// change; otherwise the record in the plot itself is used. Going to MPR.PlotWInfo directly would
// bypass that copy.
PlotWInfoRec& InfoOf(MultiplePlotRec& MPR) {
  return WorkingPlot.Source == &MPR ? WorkingPlot.PlotWInfo : MPR.PlotWInfo;
}

// Variable numbers run from 1 to NVars. No main block or a number out of range gives null, so
// callers test the result before use.
const VariableRec* MainVariableRec(std::int32_t n) {
  if (!MainBlock || n < 1 || n > MainBlock->NVars) return nullptr;
  return MainBlock->Variable[n];
}

// The Y label width of the title's placement: the value's text in the
// axis's format, CharWidth a character, plus 20.
int YLabelWidth(const PlotInfoRec& curve, Extended value) {
  return static_cast<int>(ValueToText(CurveAxisForm(curve, 2), value).size()) * EquationCharWidth +
         20;
}

}  // namespace

// Style code 1 gives fixed decimals and 3 gives Auto; any other code falls back to floating
// decimals, so a form results for every code.
DecForm CurveAxisForm(const PlotInfoRec& curve, int axis) {
  const int style = curve.Style[axis];
  const DisplayStyle s = style == 1 ? FixedDecimal : style == 3 ? Auto : FloatDecimal;
  return {s, curve.PlotDigits[axis]};
}

// Plots are matched by address, not by content. The result counts from 1, and 0 means that MPR is
// not in PlotList.
std::int32_t PlotSetupForm::PlotNumberOf(const MultiplePlotRec& MPR) const {
  for (std::size_t i = 0; i < PlotList.size(); ++i)
    if (PlotList[i].get() == &MPR) return static_cast<std::int32_t>(i) + 1;
  return 0;
}

// PlotInfoPtr is cleared first, so a second call does nothing and no pointer to a deleted curve
// stays behind in it.
void PlotSetupForm::DiscardCurve(PlotWInfoRec& info) {
  PlotInfoRec* curve = PlotInfoPtr;
  PlotInfoPtr = nullptr;
  if (!curve) return;
  if (info.FirstPlotInfo == curve) {
    // The first curve of a new plot stays, empty, until OK replaces it or
    // Cancel disposes the plot.
    for (int a = 1; a <= 2; ++a) {
      curve->XYData[a].reset();
      curve->Uncertainty[a].reset();
      curve->MUncertainty[a].reset();
    }
    curve->NPts = 0;
    return;
  }
  // NewPlotLine appends at the end of the chain, so cutting the link to the curve is enough; no
  // later curve has to be joined up again. This must precede the delete.
  for (PlotInfoRec* c = info.FirstPlotInfo; c; c = c->next)
    if (c->next == curve) c->next = nullptr;
  delete curve;
}

// Rows FirstRun..LastRun of the axis's column into the curve; false after a
// failure that was reported (the curve is then discarded by the caller).
bool PlotSetupForm::ReadAxis(int axis, TableForm& table) {
  PlotInfoRec& p = *PlotInfoPtr;
  TDataLink* link = nullptr;
  int position = 0;
  for (TDataLink* l = table.FirstDataLink; l; l = l->Next) {
    ++position;
    // For lookup tables and arrays AxisVar is a column position counted from 1; for the other
    // kinds it is the variable number stored in the link.
    const bool byPosition = TN == LookupKind || TN == ArraysKind;
    if (byPosition ? position == p.AxisVar[axis] : l->VarNo == p.AxisVar[axis]) {
      link = l;
      break;
    }
  }
  // An integral table's tab index is offset by FirstPRun, or the ID is 0 without tabs. Other kinds
  // count tabs from 1, and a TabIndex of -1 is taken as the first: -1 and 0 both give 1, 2 gives
  // 3.
  p.PlotTableID = TN == IntegralKind ? (table.Tabs.empty() ? 0 : table.TabIndex + table.FirstPRun)
                                     : std::max(table.TabIndex, 0) + 1;
  p.NoTable = TN == IntegralKind;
  if (!link) {
    const VariableRec* v =
        TN == LookupKind || TN == ArraysKind ? nullptr : MainVariableRec(p.AxisVar[axis]);
    SetErrorArg(1, v ? v->Name : "AxisVar=" + std::to_string(p.AxisVar[axis]));
    const bool known = TN >= ParametricKind && TN <= IntegralKind;
    SetErrorArg(2, known ? "the " + TableKindName(TN) : "TN=" + std::to_string(TN));
    SetErrorArg(3, known ? "named " + table.TableName : "");
    ShowAlert(GetMessageText(ErrNamedColumnNotFound), AlertWarningOkCancel, true);
    ErrorState = ErrNamedColumnNotFound;
    return false;
  }
  const VariableRec* var = TN == ParametricKind ? MainVariableRec(link->VarNo) : nullptr;
  const bool isString = link->isStrVar || (var && var->isStringVar);
  const std::int32_t n = p.LastRun - p.FirstRun + 1;
  // A string column is plotted by row order, not by its cell values, so its axis is linear. Half a
  // unit is left at both ends: rows 3 to 7 give the values 1 to 5 on an axis from 0.5 to 5.5.
  if (isString) {
    StringDataLink[axis] = link;
    p.LogLinear[axis] = 0;
    p.Style[axis] = StrVar;
    p.PlotDigits[axis] = 0;
    p.Interval[axis] = 1;
    const PlotInfoRec* first = InfoOf(*MPRPtr).FirstPlotInfo;
    // An overlay takes over the first curve's limits so that both share one axis. The second test
    // matters when this curve itself has just become the first.
    if (IsOverlay && first && first != PlotInfoPtr) {
      p.MinV[axis] = first->MinV[axis];
      p.MaxV[axis] = first->MaxV[axis];
    } else {
      p.MinV[axis] = 0.5L;
      p.MaxV[axis] = n + 0.5L;
    }
  } else {
    // A column left from an earlier string axis must go, since the label code takes a non-null
    // link as the column to print.
    StringDataLink[axis] = nullptr;
  }

  CurveValues& values = *p.XYData[axis];
  CurveValues& xs = *p.XYData[1];
  ValueArray& bars = p.Uncertainty[axis];
  // When this is false but the bars exist, each point kept below with a value gets a bar of 0.
  const bool readBars = TN == ParametricKind && p.DoUncertainty[axis] && bars && var &&
                        var->UncertaintyPos >= 0 && !link->UncertData.empty();
  std::string name;
  if (TN == ParametricKind) {
    const VariableRec* y = MainVariableRec(p.AxisVar[2]);
    name = y ? y->Name : "";
  } else if (TN != IntegralKind) {
    name = link->Title;
  }
  std::int32_t c = 0;
  // r is the table row, k its place in the chosen range from 1. Row r is stored at index r of
  // Data, and a row beyond the column's end counts as missing.
  for (std::int32_t r = p.FirstRun, k = 1; r <= p.LastRun; ++r, ++k) {
    Extended v = UnsetValue;
    if (isString)
      v = k;
    else if (r >= 1 && static_cast<std::size_t>(r) < link->Data.size())
      v = link->Data[static_cast<std::size_t>(r)];
    if (v == UnsetValue) {
      // The question comes at most once per axis of a curve. No stops the curve unless a macro is
      // running; Yes also turns the warnings off for what follows.
      if (!askedAxis_[axis] && doPlotDataWarnings) {
        SetErrorArg(
            1, std::to_string(r - Offset) + " for " + name + GetMessageText(MsgContinuePlotting));
        SetErrorArg(2, "");
        const int answer = ShowAlert(GetMessageText(ErrMissingDataInRow), AlertWarningYesNo, true);
        askedAxis_[axis] = true;
        if (answer == mrNo && !MacroActive()) {
          ModalResult = Result::None;
          return false;
        }
        if (answer == mrYes) doPlotDataWarnings = false;
      }
    }
    // A string axis passes here because its LogLinear was set to 0 above. The row in the message
    // is given relative to Offset.
    if (p.LogLinear[axis] == 1 && v <= 0 && !isPolarPlot) {
      SetErrorArg(1, std::to_string(r - Offset));
      ShowAlert(GetMessageText(ErrLogOfNonPositiveInRow), AlertError, true);
      ModalResult = Result::None;
      return false;
    }
    // The X values keep a place for every row; a point lacking either value
    // is left out on the pass over Y, the X values after it moving down.
    const auto row = static_cast<std::size_t>(k - 1);
    // With X = 1, unset, 3, 4 and Y = 10, 20, unset, 40, the second and third rows drop out and
    // the fourth moves to index 1, leaving (1, 10) and (4, 40). Moving in place works because c is
    // not above row here, so no X value is overwritten before it is read.
    if (axis == 2 && (v == UnsetValue || xs[row] == UnsetValue)) continue;
    if (axis == 2) xs[static_cast<std::size_t>(c)] = xs[row];
    ++c;
    values[static_cast<std::size_t>(c - 1)] = v;
    // The pass over Y writes these again at the compacted places, so a point keeps the index of
    // its own row after others have dropped out.
    if (!PointID.empty()) PointID[static_cast<std::size_t>(c - 1)] = MinArrayNumber + r - 1;
    if (bars && v != UnsetValue)
      (*bars)[static_cast<std::size_t>(c - 1)] =
          readBars && static_cast<std::size_t>(r) < link->UncertData.size()
              ? link->UncertData[static_cast<std::size_t>(r)]
              : 0;
  }
  p.NPts = static_cast<SmallInt>(c);
  if (c == 0) {
    ShowAlert(GetMessageText(MsgNoData), AlertError, true);
    ModalResult = Result::None;
    return false;
  }
  // The arrays may shrink only after the pass over Y, which still needs the X value of every row.
  if (axis == 2) {
    for (int a = 1; a <= 2; ++a) {
      p.XYData[a]->resize(static_cast<std::size_t>(c));
      if (p.Uncertainty[a]) p.Uncertainty[a]->resize(static_cast<std::size_t>(c));
    }
    if (!PointID.empty()) PointID.resize(static_cast<std::size_t>(c));
  }
  return true;
}

// Copies the template aPlotInfo into a new curve, links it into the chain, then reads X before Y,
// because the pass over Y drops points by looking at X. A failure on either axis goes through
// DiscardCurve and gives false. Titles come last, as they need the limits and the plot rectangle.
bool PlotSetupForm::NewPlotLine(MultiplePlotRec& MPR) {
  PlotWInfoRec& info = InfoOf(MPR);
  // These tell whether a curve after the first already uses the second scale. They must be found
  // before the new curve is linked in, or it would count itself.
  bool X2Before = false, Y2Before = false;
  for (const PlotInfoRec* c = info.FirstPlotInfo; c; c = c->next) {
    if (c == info.FirstPlotInfo) continue;
    X2Before = X2Before || c->XScale == 2;
    Y2Before = Y2Before || c->YScale == 2;
  }

  auto* curve = new PlotInfoRec(aPlotInfo);
  curve->XYData = {};
  // The copy would otherwise carry the template's own link into this chain.
  curve->next = nullptr;
  curve->nextStored = false;
  SmallInt previousOrder = 0;
  PlotInfoRec* first = info.FirstPlotInfo;
  // An empty first curve with no successor is what DiscardCurve leaves after a failed new plot; it
  // is replaced even when an overlay is asked for.
  const bool replacesEmptyFirst = first && first->NPts == 0 && !first->next;
  if (!first || replacesEmptyFirst || !IsOverlay) {
    // A new plot: the curve becomes its first, replacing an empty one left
    // by an earlier failed OK.
    if (first) FreeCurveChain(info.FirstPlotInfo);
    info.FirstPlotInfo = curve;
    curve->PlotNo = 1;
  } else {
    PlotInfoRec* last = first;
    while (last->next) last = last->next;
    last->next = curve;
    // The new curve is animated one place after the last one; for a new plot previousOrder stays 0
    // and the curve gets 1.
    previousOrder = last->AnimateOrder;
  }
  PlotInfoPtr = curve;
  curve->PlotType = isPolarPlot ? PlotTypeInd::PolarPlot : PlotTypeInd::Both;
  curve->PlotTableID = 0;
  curve->ContourVarAxisName.clear();
  curve->ContourColorVarName.clear();
  curve->XtraString = {};
  curve->ContourColorVarNo = -1;
  curve->AnimateOrder = static_cast<SmallInt>(previousOrder + 1);
  curve->PlotAllRowsinTable = false;
  curve->IdenticalUpperandLowerUncertainty = true;
  curve->ExtraB = {};
  curve->ConstValue = -999;
  const std::int32_t n = curve->LastRun - curve->FirstRun + 1;
  curve->NPts = static_cast<SmallInt>(std::max<std::int32_t>(n, 0));
  askedAxis_[1] = askedAxis_[2] = false;
  PointID.clear();
  // Whether PointID is empty serves as the switch: ReadAxis fills and trims it only when it has
  // been sized here.
  if (LabelPointCB.Checked && n > 0) PointID.assign(static_cast<std::size_t>(n), 0);

  TableForm* table = Table();
  for (int axis = 1; axis <= 2; ++axis) {
    for (int e = 1; e <= 4; ++e)
      curve->ErrorBarButtonNo[e] = curve->ErrorBarTableNo[e] = curve->ErrorBarColumnNo[e] =
          curve->ErrorBarTableIDNo[e] = 0;
    curve->XYData[axis] = std::vector<Extended>(static_cast<std::size_t>(std::max(n, 0)), 0);
    curve->Uncertainty[axis].reset();
    curve->MUncertainty[axis].reset();
    if (curve->DoUncertainty[axis])
      curve->Uncertainty[axis] = std::vector<Extended>(static_cast<std::size_t>(std::max(n, 0)), 0);
    if (ErrorState != 0) {
      SetErrorArg(1, std::to_string(ErrorState));
      ShowAlert(GetMessageText(ErrOutOfMemoryNumbered), AlertWarningOkCancel, true);
      DiscardCurve(info);
      return false;
    }
    // ReadAxis relies on a table and at least one row, so both are tested first. It reports its
    // own failures, hence the message below is for the other two cases.
    if (!table || n < 1 || !ReadAxis(axis, *table)) {
      if (!table || n < 1) ShowAlert(GetMessageText(MsgNoData), AlertError, true);
      DiscardCurve(info);
      return false;
    }
  }
  if (!IsOverlay && curve->PlotNo == 1) {
    // A new plot's rectangle, from the preferences.
    info.PlotClipRect = {
        FormatInfo.PlotLeft, static_cast<SmallInt>(FormatInfo.PlotTop + PlotTabHeight),
        static_cast<SmallInt>(FormatInfo.PlotLeft + FormatInfo.PlotWidth),
        static_cast<SmallInt>(FormatInfo.PlotTop + PlotTabHeight + FormatInfo.PlotHeight)};
  }
  // A polar plot gets no X title. An overlay adds a title when it is the first overlay on a second
  // scale; otherwise the titles already there serve it too.
  if (!isPolarPlot && (curve->PlotNo == 1 || (curve->XScale == 2 && !X2Before))) MakeXTitle(info);
  if (curve->PlotNo == 1 || (curve->YScale == 2 && !Y2Before)) MakeYTitle(info);
  return true;
}

// Parametric and integral units come back in brackets, as "m/s" gives "[m/s]", and empty units
// give an empty text. The other kinds return their units as entered, without brackets.
std::string PlotSetupForm::TitleUnits(int axis) const {
  const PlotInfoRec& p = *PlotInfoPtr;
  if (TN == ParametricKind) {
    const VariableRec* v = MainVariableRec(p.AxisVar[axis]);
    std::string units = v ? v->Units : "";
    if (units.empty()) return "";
    if (units != "-") units = StringVariableText(units, 0, false);
    return "[" + units + "]";
  }
  if (TN == IntegralKind) return p.AxisUnits[axis].empty() ? "" : "[" + p.AxisUnits[axis] + "]";
  return p.AxisUnits[axis];
}

void PlotSetupForm::MakeXTitle(PlotWInfoRec& info) {
  const PlotInfoRec& p = *PlotInfoPtr;
  const std::string text =
      InfinitySuffixName(FixedVarName(p.AxisName[1])) + "  \\" + SuperscriptUnits(TitleUnits(1));
  const std::int32_t plotNo = PlotNumberOf(*MPRPtr);
  // Titles are a quarter larger than the axis numbers, rounded down: 12 gives 15 and 10 gives 12.
  const SmallInt size = static_cast<SmallInt>(FormatInfo.AxisSizeNo[LowerX] * 5 / 4);
  PlotTextRec* t = NewText(plotNo, text, OrientationType::Horizontal, 0,
                           FormatInfo.AxisFontNo[LowerX], size, 1, 0, false);
  if (!t) return;
  // MakeStringLabels later uses this pointer to push the title below the string labels.
  XAxisTextPtr = t;
  const SmallRect& R = info.PlotClipRect;
  // The upper axis takes over the lower one's look. With a line height of 20 an upper title starts
  // 36 above the rectangle, a lower one 24 below it.
  if (p.XScale == 2) {
    t->theRect.Top = static_cast<SmallInt>(R.Top - EquationLineHeight * 9 / 5);
    t->IsAxisTitle = 4;
    info.AxisColorNo[UpperX] = info.AxisColorNo[LowerX];
    info.AxisStyleNo[UpperX] = info.AxisStyleNo[LowerX];
    info.AxisFontNo[UpperX] = info.AxisFontNo[LowerX];
    info.AxisSizeNo[UpperX] = info.AxisSizeNo[LowerX];
  } else {
    t->theRect.Top = static_cast<SmallInt>(R.Bottom + EquationLineHeight * 6 / 5);
    t->IsAxisTitle = 1;
  }
  // Centres the text on the rectangle: edges 100 and 500 with a text 80 wide give 300 - 40 = 260.
  t->theRect.Left = static_cast<SmallInt>((R.Left + R.Right + 1) / 2 - NameDisplayWidth(text) / 2);
  t->theRect.Right = t->theRect.Bottom = 999;
  if (p.XScale == 2 && t->theRect.Top < TopMargin) {
    // A title at 12 moves the plot down by 18. This is done just for the plot held in WorkingPlot,
    // the one MovePlot is used on here.
    const int dy = TopMargin - t->theRect.Top;
    if (WorkingPlot.Source == MPRPtr) {
      MovePlot(0, dy);
      MPRFreshen(plotNo);
    }
  }
}

void PlotSetupForm::MakeYTitle(PlotWInfoRec& info) {
  const PlotInfoRec& p = *PlotInfoPtr;
  const std::string text =
      InfinitySuffixName(FixedVarName(p.AxisName[2])) + "  " + SuperscriptUnits(TitleUnits(2));
  const bool right = p.YScale == 2;
  if (right) {
    info.AxisColorNo[RightY] = info.AxisColorNo[LeftY];
    info.AxisStyleNo[RightY] = info.AxisStyleNo[LeftY];
    info.AxisFontNo[RightY] = info.AxisFontNo[LeftY];
    info.AxisSizeNo[RightY] = info.AxisSizeNo[LeftY];
  }
  const SmallInt size = static_cast<SmallInt>(FormatInfo.AxisSizeNo[LeftY] * 5 / 4);
  PlotTextRec* t = NewText(PlotNumberOf(*MPRPtr), text, OrientationType::Vertical, 0,
                           FormatInfo.AxisFontNo[LeftY], size, 1, 0, false);
  if (!t) return;
  t->isPolarLabel = isPolarPlot;
  const SmallRect& R = info.PlotClipRect;
  // Both ends are measured because the minimum can be the longer text, for example with a minus
  // sign.
  const int w = std::max(YLabelWidth(p, p.MaxV[2]), YLabelWidth(p, p.MinV[2]));
  int left = 0;
  if (right) {
    left = R.Right + w - 5;
    t->IsAxisTitle = 3;
  } else {
    // With the rectangle's left edge at 100, labels 60 wide and a line height of 16, the title
    // starts at 100 - 60 - 24 = 16. The limit of 5 below keeps it from leaving the window on the
    // left.
    left = R.Left - w - static_cast<int>(std::lround(EquationLineHeight * 1.5));
    t->IsAxisTitle = 2;
  }
  t->theRect.Left = static_cast<SmallInt>(std::max(left, 5));
  // The text runs vertically, so its display width is its extent from top to bottom.
  t->theRect.Top = static_cast<SmallInt>((R.Top + R.Bottom) / 2 - NameDisplayWidth(text) / 2);
  t->theRect.Right = t->theRect.Bottom = 999;
}

}  // namespace zol
