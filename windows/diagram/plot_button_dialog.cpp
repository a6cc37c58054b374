/*
 * Holds the choice of a plot and of the button or picture that shows it. The fields are filled
 * first, then FormActivate derives the entries from them. Edits stay in the entries, apart from
 * Aspect, until OKBtnClick has them checked by TakeEntries and copies them back. While a picture
 * keeps its aspect, leaving one size box recomputes the other from Aspect.
 */
#include "windows/diagram/plot_button_dialog.h"

#include <cmath>

#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/text_helpers.h"
#include "plot/plot_list.h"

namespace zol {

namespace {

std::int32_t Rounded(Extended value) { return static_cast<std::int32_t>(std::lround(value)); }

}  // namespace

HandlerSlot<PlotButtonDialogs>& PlotButtonDialogRunners() {
  static HandlerSlot<PlotButtonDialogs> slot;
  return slot;
}

TDiagPlotButtonDlg::TDiagPlotButtonDlg() {
  GlyphIndB = StandardGlyph;
  Edit1 = "Show plot";
  LB = TB = 10;
  WB = 75;
  HB = 25;
}

void TDiagPlotButtonDlg::FormActivate() {
  PlotNameList.clear();
  for (std::int32_t n = 1; n <= PlotCount(); ++n)
    PlotNameList.push_back(std::to_string(n) + ". " + PlotList[n - 1]->UserCaption);
  ShowEntries();
  const bool picture = !isButton && !isNew;
  showPlotRB = picture;
  doLinkRB = !picture;
  ButtonGroupVisible = !picture;
  PlotGroupVisible = picture;
  if (picture) {
    MaintainAspectCB = MaintainAspect;
    // A height of 50 at a width of 200 gives 0.25. A width of 0 gives 0, which HeightEExit treats
    // as no aspect.
    Aspect = WB != 0 ? static_cast<Extended>(HB) / WB : 0;
  }
  // The kind of an existing item cannot change.
  KindEnabled = isNew;
  // A number outside the list, such as the initial -1, means no plot is chosen yet: Delete is
  // hidden, the first plot is proposed and the caption falls back to the default.
  DeleteVisible = PlotWindowNo >= 1 && PlotWindowNo <= PlotCount();
  PlotNameIndex = DeleteVisible ? PlotWindowNo - 1 : 0;
  Edit1 = DeleteVisible ? theCaption : "Show plot";
  EndActivation();
}

void TDiagPlotButtonDlg::doLinkRBClick() {
  doLinkRB = true;
  showPlotRB = false;
  WidthE = "75";
  HeightE = "25";
  ButtonGroupVisible = true;
  PlotGroupVisible = false;
}

void TDiagPlotButtonDlg::showPlotRBClick() {
  doLinkRB = false;
  showPlotRB = true;
  ShowPlotSize();
  ButtonGroupVisible = false;
  PlotGroupVisible = true;
}

void TDiagPlotButtonDlg::PlotNameListChange(int index) {
  PlotNameIndex = index;
  if (showPlotRB) ShowPlotSize();
}

void TDiagPlotButtonDlg::ShowPlotSize() {
  if (PlotCount() == 0) return;
  const int index = PlotNameIndex >= 0 && PlotNameIndex < PlotCount() ? PlotNameIndex : 0;
  const MultiplePlotRec& plot = *PlotList[index];
  const std::int32_t width = plot.HMax - plot.H0;
  const std::int32_t height = plot.V0 - plot.VMax;
  WidthE = std::to_string(width);
  HeightE = std::to_string(height);
  // A new picture keeps the plot's own aspect.
  if (width != 0) Aspect = static_cast<Extended>(height) / width;
}

void TDiagPlotButtonDlg::WidthEExit() {
  std::int32_t width = 0;
  if (!showPlotRB || !MaintainAspectCB || !TextToInt(TrimBlanks(WidthE), width)) return;
  // With Aspect 0.25, a width of 300 gives a height of 75. Text that is not a number leaves the
  // other box alone.
  HeightE = std::to_string(Rounded(width * Aspect));
}

void TDiagPlotButtonDlg::HeightEExit() {
  std::int32_t height = 0;
  if (!showPlotRB || !MaintainAspectCB || Aspect == 0 || !TextToInt(TrimBlanks(HeightE), height))
    return;
  WidthE = std::to_string(Rounded(height / Aspect));
}

bool TDiagPlotButtonDlg::OKBtnClick() {
  // Refused entries return here, before PlotWindowNo, isButton or MaintainAspect take the new
  // choice.
  if (!TakeEntries(false, nullptr)) return false;
  DocumentSaved = false;
  PlotWindowNo = PlotNameIndex + 1;
  isButton = doLinkRB;
  if (!isButton) MaintainAspect = MaintainAspectCB;
  return true;
}

}  // namespace zol
