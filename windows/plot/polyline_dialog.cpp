/*
 * Shows the edited figure in the dialog's controls and writes the accepted entries back to its
 * record. FormActivate has to run first: it finds the object and notes in HoldLeft and HoldTop the
 * place that OKBtnClick measures a move from. OKBtnClick stores line, fill and smoothing, then
 * shifts the points through MoveFigure, and leaves the links to model variables to StoreLineOK.
 */
#include "windows/plot/polyline_dialog.h"

#include <algorithm>

#include "core/text_helpers.h"
#include "plot/plot_list.h"
#include "plot/plot_undo.h"
#include "windows/plot/plot_items.h"

namespace zol {

void PolyLineDialog::FormActivate() {
  FindEditedObject();
  if (isDiagramW) {
    ObjectNameGroup.Visible = true;
    LockedB.Checked = false;
    LockedB.Visible = HideB.Visible = true;
    HelpTopic = 611;
  } else {
    HelpTopic = 69;
    DeleteBtn.Visible = true;
  }
  if (!aPlotObjectPtr) return;
  PlotObjectRec& poly = *aPlotObjectPtr;
  if (isDiagramW && NSelected == 1) NameEdit.Text = NameFromLink(".LEFT");
  LoadAnimationFrame();
  // One Left and one Top cannot describe several figures, so the place is offered only when fewer
  // than two are selected.
  BoundsG.Visible = NSelected < 2;
  if (BoundsG.Visible) {
    HoldLeft = poly.theRect.Left;
    HoldTop = poly.theRect.Top;
    LeftE.Text = std::to_string(HoldLeft);
    TopE.Text = std::to_string(HoldTop);
  }
  LoadLockAndHide();
  SmoothBox.Checked = poly.Smooth;
  LineColor = poly.LineColor;
  // SingleArrow marks the figure as open here; an open line can be smoothed but not filled, a
  // closed one the reverse.
  const bool open = poly.SingleArrow;
  // Both windows show the same caption.
  Caption = open ? "Diagram Polyline Characteristics" : "Diagram Polygon Characteristics";
  FillBox.Visible = !open;
  SmoothBox.Visible = open;
  if (!open) SmoothBox.Checked = false;
  // Raised in the record itself, because the line box below would show a LineNo of 0 as -1.
  if (poly.LineNo < 1) poly.LineNo = 1;
  FillColor = poly.FillColor;
  FillStyleBox.Value = std::clamp<int>(poly.FillStyleNo, 0, 7);
  TransparentCB.Checked = poly.isTransparent;
  // The record counts from 1 and the box from 0: LineNo 3 shows as 2, and anything above 8 shows
  // as 7.
  LineBox.Value = std::min<int>(poly.LineNo, 8) - 1;
  NameEditChange();
}

void PolyLineDialog::NameEditChange() {
  UnderlineCaptions({&LineColorLabel, &FillColorLabel, &LineTypeLabel, &FillTypeLabel, &HideB,
                     &TransparentCB, &LeftLabel, &TopLabel});
}

void PolyLineDialog::FillStyleBoxChange(int index) { FillStyleBox.Value = std::clamp(index, 0, 7); }

void PolyLineDialog::FillColorChosen(TColor color) {
  ChooseFillColor(color, FillColor, FillStyleBox);
}

// Needs an edited object, which OKBtnClick checks for. The corner and the points shift by the same
// amount before UpdatePolyBounds runs on the record.
void PolyLineDialog::MoveFigure(std::int32_t dx, std::int32_t dy) {
  PlotObjectRec& poly = *aPlotObjectPtr;
  if (poly.Pts)
    for (int i = 0; i < std::clamp<int>(poly.NPts, 0, MaxPolyPoints); ++i) {
      (*poly.Pts)[static_cast<std::size_t>(i)].X += dx;
      (*poly.Pts)[static_cast<std::size_t>(i)].Y += dy;
    }
  poly.theRect.Left = static_cast<SmallInt>(poly.theRect.Left + dx);
  poly.theRect.Top = static_cast<SmallInt>(poly.theRect.Top + dy);
  UpdatePolyBounds(poly);
}

void PolyLineDialog::OKBtnClick() {
  Refused = nullptr;
  ModalResult = Result::OK;
  if (!aPlotObjectPtr) return;
  PlotObjectRec& poly = *aPlotObjectPtr;
  poly.LineColor = LineColor;
  poly.Curvature = 0;
  poly.LineNo = static_cast<SmallInt>(LineBox.Value + 1);
  StoreLockAndHide();
  // A hidden box counts as unticked, so a closed polygon is stored without smoothing.
  poly.Smooth = SmoothBox.Visible && SmoothBox.Checked;
  if (FillBox.Visible) {
    poly.FillColor = FillColor;
    poly.FillStyleNo = static_cast<SmallInt>(FillStyleBox.Value);
    poly.isTransparent = TransparentCB.Checked;
  }

  if (BoundsG.Visible) {
    // Each accepted entry moves the figure by its change since the last
    // move, so that an OK after a refused Top moves nothing twice.
    const ObjectScreen screen = ObjectDialogScreen();
    std::int32_t left = 0, top = 0;
    // With HoldLeft 100 an entry of 130 moves the figure by 30 and HoldLeft becomes 130; pressing
    // OK again then moves it by 0. A refused entry skips StoreLineOK, but what was set so far
    // still goes through StoreObjects.
    if (!ReadPixels(LeftE, screen.Width - 10, left)) return StoreObjects();
    MoveFigure(left - HoldLeft, 0);
    HoldLeft = left;
    if (!ReadPixels(TopE, screen.Height - 10, top)) return StoreObjects();
    MoveFigure(0, top - HoldTop);
    HoldTop = top;
  }

  // Without a name the place links go too.
  if (isDiagramW && TrimBlanks(NameEdit.Text).empty()) poly.VarNo[3] = poly.VarNo[4] = 0;
  StoreLineOK(true, {{".Left", &poly.VarNo[1], true, Extended(poly.theRect.Left), true},
                     {".top", &poly.VarNo[2], true, Extended(poly.theRect.Top), true},
                     {".LineColor", &poly.LineColorVarNo, true, Extended(poly.LineColor), false},
                     {".LineType", &poly.LineVarNo, true, Extended(poly.LineNo), false},
                     {".FillColor", &poly.FillColorVarNo, true, Extended(poly.FillColor), false},
                     {".Hide", &poly.HideVarNo, true, 0, false},
                     {".Transparent", &poly.TransparentVarNo, true, 0, false},
                     {".FillType", &poly.FillStyleVarNo, true, Extended(poly.FillStyleNo), false}});
}

}  // namespace zol
