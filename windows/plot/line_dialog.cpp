/*
 * Loads the edited line into the controls and writes it back on OK. The handlers in between change
 * only the form. OKBtnClick stores the look first, then the four end-point coordinates, and last
 * the links between the line's properties and model variables, because the links take their values
 * from the updated line.
 */
#include "windows/plot/line_dialog.h"

#include <algorithm>

#include "core/text_helpers.h"
#include "plot/plot_list.h"
#include "plot/plot_undo.h"

namespace zol {

void PlotLineDialog::FormActivate() {
  FindEditedObject();
  Caption = isDiagramW ? "Diagram Line Characteristics" : "Plot Line Characteristics";
  if (isDiagramW) {
    LockedB.Visible = HideB.Visible = true;
    ObjectNameGroup.Visible = NSelected == 1;
  }
  DeleteBtn.Visible = true;
  if (!aPlotObjectPtr) return;
  PlotObjectRec& line = *aPlotObjectPtr;
  if (ObjectNameGroup.Visible) NameEdit.Text = NameFromLink(".X1");
  LoadAnimationFrame();
  // Forces the size into the bar's range, so a stored 0 loads as 1 and OK then writes the 1 back.
  SizeBar.Value = std::clamp<int>(line.Curvature, 1, 10);
  DoubleArrowB.Checked = !line.SingleArrow;
  ArrowHead = line.ArrowHead;
  LoadLockAndHide();
  LineColor = line.LineColor;
  if (line.LineNo < 1) line.LineNo = 1;
  // Line kinds count from 1 and the box from 0: kind 8 gives 7, and so does a larger number.
  LineBox.Value = std::min<int>(line.LineNo, 8) - 1;
  StartXE.Text = std::to_string(line.theRect.Left);
  StartYE.Text = std::to_string(line.theRect.Top);
  EndXE.Text = std::to_string(line.theRect.Right);
  EndYE.Text = std::to_string(line.theRect.Bottom);
  for (ObjectDialogControl* edit : {&StartXE, &StartYE, &EndXE, &EndYE})
    edit->Enabled = NSelected <= 1;
  NameEditChange();
}

void PlotLineDialog::SolidArrowImageMouseDown(int y) {
  // A click at y = 50 gives row 50 / 22 = 2, while y = 115 gives row 5 and is ignored.
  const int row = y / PreviewRowStep;
  if (row >= 0 && row <= 4) ArrowHead = RowHead(row);
}

void PlotLineDialog::NameEditChange() {
  UnderlineCaptions({&X1Label, &Y1Label, &X2Label, &Y2Label, &ColorLabel, &HideB, &TypeLabel});
}

void PlotLineDialog::OKBtnClick() {
  Refused = nullptr;
  ModalResult = Result::OK;
  if (!aPlotObjectPtr) return;
  PlotObjectRec& line = *aPlotObjectPtr;
  line.ArrowHead = ArrowHead;
  line.LineColor = LineColor;
  line.Curvature = static_cast<SmallInt>(SizeBar.Value);
  line.SingleArrow = !DoubleArrowB.Checked;
  line.LineNo = static_cast<SmallInt>(LineBox.Value + 1);
  StoreLockAndHide();

  const ObjectScreen screen = ObjectDialogScreen();
  std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // The chain stops at the first entry that fails, so the rectangle changes only when all four
  // were read. The look stored above is kept either way.
  const bool placed = ReadPixels(StartXE, screen.Width - 10, x1) &&
                      ReadPixels(StartYE, screen.Height - 10, y1) &&
                      ReadPixels(EndXE, screen.Width, x2) && ReadPixels(EndYE, screen.Height, y2);
  if (!placed) {
    StoreObjects();
    return;
  }
  // Left and Top are the start of the line, Right and Bottom its end. A line from x = 200 to x =
  // 100 has Left greater than Right, and sorting them would swap its ends.
  line.theRect = {static_cast<SmallInt>(x1), static_cast<SmallInt>(y1), static_cast<SmallInt>(x2),
                  static_cast<SmallInt>(y2)};

  StoreLineOK(false, {{".X1", &line.VarNo[1], true, Extended(line.theRect.Left), false},
                      {".Y1", &line.VarNo[2], true, Extended(line.theRect.Top), false},
                      {".X2", &line.VarNo[3], true, Extended(line.theRect.Right), false},
                      {".Y2", &line.VarNo[4], true, Extended(line.theRect.Bottom), false},
                      {".Color", &line.LineColorVarNo, true, Extended(line.LineColor), false},
                      {".Hide", &line.HideVarNo, true, 0, false},
                      {".Linetype", &line.LineVarNo, true, Extended(line.LineNo), false}});
}

}  // namespace zol
