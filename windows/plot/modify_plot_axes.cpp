// The Modify Plot dialog's second axes: which curves use the upper X and
// the right Y axis, their titles, and the exchange of X and Y.
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/display_names.h"
#include "core/model.h"
#include "core/settings.h"
#include "core/variable_lookup.h"
#include "windows/plot/plot_setup.h"
#include "plot/plot_list.h"
#include "tables/table_store.h"
#include "windows/plot/modify_plot_dialog.h"

namespace zol {

namespace {

// Works on the dialog's working copy, where an XScale or YScale of 2 puts a curve on the second
// axis of that direction and other values leave it on the primary one. CheckX2Y2Scales renumbers
// these marks so that the first curve ends on the primary axes, and drops the titles of unused
// second axes through RemoveAxisTitles, which parks them in backupTextList_. ReadSecondAxis
// collects limits for both axes of one direction, and AddY2AxisTitle builds the right axis title
// from the selected curve. ExchangeXY swaps the per-axis data of each curve and then moves the
// texts to match.
constexpr SmallInt XAxisTitle2 = 4, YAxisTitle2 = 3;
constexpr int Y2TitleGap = 55;
constexpr std::size_t UnitsTextLength = 30;
constexpr int UnmeasuredSide = 999;

}  // namespace

// Slot 1 of limits comes from the first curve and slot 2 from the last curve on the second axis,
// since later matches overwrite earlier ones. A false result leaves slot 2 untouched; with no
// curves slot 1 is untouched too.
bool ModifyPlotForm::ReadSecondAxis(std::size_t axis, AxisLimits& limits) {
  const PlotInfoRec* first = ModifiedPlot().PlotWInfo.FirstPlotInfo;
  if (!first) return false;
  const auto take = [&limits, axis](const PlotInfoRec& c, std::size_t k) {
    limits.MinV[k] = c.MinV[axis];
    limits.MaxV[k] = c.MaxV[axis];
    limits.Interval[k] = c.Interval[axis];
    limits.Digits[k] = c.PlotDigits[axis];
    limits.Style[k] = c.Style[axis];
  };
  take(*first, 1);
  bool found = false;
  for (const PlotInfoRec* c = first; c; c = c->next)
    if ((axis == 1 ? c->XScale : c->YScale) == 2) {
      take(*c, 2);
      found = true;
    }
  return found;
}

void ModifyPlotForm::CheckX2Y2Scales() {
  PlotWInfoRec& info = ModifiedPlot().PlotWInfo;
  PlotInfoRec* first = info.FirstPlotInfo;
  bool usesX = false, usesX2 = false, usesY = false, usesY2 = false;
  for (const PlotInfoRec* c = first; c; c = c->next) {
    (c->XScale == 2 ? usesX2 : usesX) = true;
    (c->YScale == 2 ? usesY2 : usesY) = true;
  }
  // Runs before the empty-list return, so a plot without curves loses both second-axis titles.
  if (!usesX2) RemoveAxisTitles(XAxisTitle2);
  if (!usesY2) RemoveAxisTitles(YAxisTitle2);
  if (!first) return;
  // With no curve on the primary axis the second one takes its place: scales 2, 2 become 1, 1, and
  // the exchange further down finds nothing to do.
  if (!usesX) {
    info.ShiftAxis[0] = 0;
    for (PlotInfoRec* c = first; c; c = c->next) c->XScale = 1;
  }
  if (!usesY) {
    info.ShiftAxis[3] = 0;
    for (PlotInfoRec* c = first; c; c = c->next) c->YScale = 1;
  }
  // The first curve always uses the primary axes.
  if (first->XScale != 1) {
    info.ShiftAxis[0] = 0;
    // Every curve changes sides, so curves that shared an axis still share one: scales 2, 1, 2
    // become 1, 2, 1.
    for (PlotInfoRec* c = first; c; c = c->next) c->XScale = c->XScale == 1 ? 2 : 1;
  }
  if (first->YScale != 1) {
    info.ShiftAxis[3] = 0;
    for (PlotInfoRec* c = first; c; c = c->next) c->YScale = c->YScale == 1 ? 2 : 1;
  }
}

void ModifyPlotForm::RemoveAxisTitles(int k) {
  TextItemList& texts = *ModifiedPlot().PlotTextList;
  for (auto it = texts.begin(); it != texts.end();) {
    if ((*it)->IsAxisTitle != k) {
      ++it;
      continue;
    }
    // Kept until OK frees it; Cancel restores the list from the copies.
    (*it)->MarkIt = 1;
    // The selection pointers must be compared before the move below, which empties the list's
    // pointer.
    if (ModifiedPlot().SelectedText == it->get()) ModifiedPlot().SelectedText = nullptr;
    if (ModifiedPlot().FirstSelectedText == it->get()) ModifiedPlot().FirstSelectedText = nullptr;
    backupTextList_.push_back(std::move(*it));
    it = texts.erase(it);
  }
}

std::string ModifyPlotForm::LegendDisplayName(const std::string& Name) {
  if (!FormatInfo.ShowSubscripts) return Name;
  std::string name = Name;
  std::string greek = Name;
  // Only GreekDisplayName's result counts; its scratch copy is discarded and the original name
  // goes between the markers.
  if (GreekDisplayName(greek, 255)) name = "\\s" + name + "\\";
  // Replaces the first "_@" only, with a backslash and the letter n, not a line break.
  if (const auto at = name.find("_@"); at != std::string::npos) name.replace(at, 2, "\\n");
  return name;
}

void ModifyPlotForm::AddY2AxisTitle() {
  PlotInfoRec* c = aPlotLinePtr;
  if (!c) return;
  // At most one right axis title is added; an existing one is kept as it is.
  for (const auto& t : *ModifiedPlot().PlotTextList)
    if (t->IsAxisTitle == YAxisTitle2) return;
  std::string units;
  if (c->TableNo == ParametricKind) {
    if (const VariableRec* v = MainVar(c->AxisVar[2]); v && !v->Units.empty()) {
      const std::string shown = v->Units == "-" ? v->Units : StringVariableText(v->Units, 0, false);
      // The brackets count towards the length limit.
      units = ("[" + shown + "]").substr(0, UnitsTextLength);
    }
  }
  const std::string text = LegendDisplayName(c->AxisName[2]) + "  " + units;
  PlotWInfoRec& info = ModifiedPlot().PlotWInfo;
  info.AxisSizeNo[3] = info.AxisSizeNo[2];
  info.AxisFontNo[3] = info.AxisFontNo[2];
  info.AxisStyleNo[3] = info.AxisStyleNo[2];
  info.AxisColorNo[3] = info.AxisColorNo[2];
  // Multiplies before dividing to keep the quarter: size 10 gives 50 / 4 = 12, size 12 gives 15.
  const SmallInt size = static_cast<SmallInt>(FormatInfo.AxisSizeNo[2] * 5 / 4);
  std::unique_ptr<PlotTextRec> title =
      NewText(text, OrientationType::Vertical, 0, FormatInfo.AxisFontNo[2], size, 1, 0, false);
  const PlotWorkingCopy& w = ModifiedPlot();
  title->theRect.Left = static_cast<SmallInt>(w.HMax + Y2TitleGap);
  // Vertical text runs along the axis, so half its width is taken off the axis middle: V0 400,
  // VMax 100 and a width of 80 give 250 - 40 = 210.
  title->theRect.Top = static_cast<SmallInt>((w.V0 + w.VMax) / 2 - NameDisplayWidth(text) / 2);
  title->theRect.Right = title->theRect.Bottom = UnmeasuredSide;
  title->IsAxisTitle = YAxisTitle2;
  ModifiedPlot().PlotTextList->push_back(std::move(title));
}

void ModifyPlotForm::ExchangeXY() {
  PlotWorkingCopy& w = ModifiedPlot();
  for (PlotInfoRec* c = w.PlotWInfo.FirstPlotInfo; c; c = c->next) {
    std::swap(c->Uncertainty[1], c->Uncertainty[2]);
    std::swap(c->DoUncertainty[1], c->DoUncertainty[2]);
    std::swap(c->XYData[1], c->XYData[2]);
    std::swap(c->LogLinear[1], c->LogLinear[2]);
    std::swap(c->GridLines[1], c->GridLines[2]);
    std::swap(c->MinV[1], c->MinV[2]);
    std::swap(c->MaxV[1], c->MaxV[2]);
    std::swap(c->Interval[1], c->Interval[2]);
    std::swap(c->AxisVar[1], c->AxisVar[2]);
    std::swap(c->AxisName[1], c->AxisName[2]);
    std::swap(c->PlotDigits[1], c->PlotDigits[2]);
    std::swap(c->Style[1], c->Style[2]);
    std::swap(c->MajorTicks[1], c->MajorTicks[2]);
    std::swap(c->MinorTicks[1], c->MinorTicks[2]);
    std::swap(c->ZeroLine[1], c->ZeroLine[2]);
    // Tested after the swap, so a former Y style of 2 ends up on both axes.
    if (c->Style[1] == 2) c->Style[2] = 2;
  }
  TextItemList& texts = *w.PlotTextList;
  // Only the strings of the first two texts change places; their positions and fonts stay, and the
  // loop below skips them.
  if (texts.size() >= 2) std::swap(texts[0]->theText, texts[1]->theText);
  const Extended width = w.HMax - w.H0, height = w.V0 - w.VMax;
  // Guards the divisions below; the curves and the first two texts are already exchanged by then.
  if (width == 0 || height == 0) return;
  const int charWidth = ScreenAveCharWidth, lineHeight = ScreenLineHeight;
  for (std::size_t i = 2; i < texts.size(); ++i) {
    PlotTextRec& t = *texts[i];
    const Extended fx = (t.theRect.Left - w.H0) / width;
    const Extended fy = (t.theRect.Top - w.VMax) / height;
    // Texts on or outside the frame keep their place and orientation.
    if (!(fx > 0 && fx < 1 && fy > 0 && fy < 1)) continue;
    // Mirrors the point across the rising diagonal, with fy counted from the top. For H0 100, HMax
    // 500, VMax 100 and V0 400, a text at (200, 175) has fx = fy = 0.25 and moves to (400, 325).
    int left = w.H0 + static_cast<int>(std::nearbyint((1 - fy) * width));
    int top = w.VMax + static_cast<int>(std::nearbyint((1 - fx) * height));
    const int length = static_cast<int>(t.theText.size());
    if (t.Orientation == OrientationType::Horizontal) {
      t.Orientation = OrientationType::Vertical;
      // Shifts the turned text back by its estimated length, characters times average width scaled
      // by SizeNo / 16: 10 characters of width 8 at size 12 give 60.
      top -= charWidth * length * t.SizeNo / 16;
      left -= lineHeight * t.SizeNo / 16;
    } else {
      t.Orientation = OrientationType::Horizontal;
      left -= charWidth * length * t.SizeNo / 16;
      top -= lineHeight * t.SizeNo / 16;
    }
    const int w0 = t.theRect.Right - t.theRect.Left, h0 = t.theRect.Bottom - t.theRect.Top;
    t.theRect.Left = static_cast<SmallInt>(left);
    t.theRect.Top = static_cast<SmallInt>(top);
    t.theRect.Right = static_cast<SmallInt>(left + w0);
    t.theRect.Bottom = static_cast<SmallInt>(top + h0);
  }
}

}  // namespace zol
