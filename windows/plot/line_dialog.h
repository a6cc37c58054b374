// The model of the line and arrow dialog (TPlotLineDlg): the arrow head's
// kind and size, one or two heads, the line's colour and kind, the two end
// points in pixels, locking and, in an animated plot, the frame in which the
// line shows.  In a Diagram window it also offers Hide and a Name that links
// the line's properties to model variables.  With several lines selected the
// others take the look of the edited one and keep their places.
#pragma once

#include <array>
#include <string>

#include "core/arrow_head_type.h"
#include "windows/plot/object_dialog_common.h"

namespace zol {

class PlotLineDialog : public ObjectDialogBase {
 public:
  PlotLineDialog() : ObjectDialogBase({PlotObjecttype::PLine}) {}

  static constexpr int ClientWidth = 278, ClientHeight = 254;
  // The arrow preview: 80 by 110 pixels, one row per head kind, 22 apart.
  static constexpr int PreviewWidth = 80, PreviewHeight = 110;
  static constexpr int PreviewRowStep = 22, PreviewFirstRow = 10;
  static constexpr std::array<const char*, 8> LineKindNames = {
      "Normal",      "Thick",       "Dotted",  "Dashed",
      "ThickDotted", "ThickDashed", "DashDot", "ThickDashDot"};

  // The checked arrow head (none, Filled, Open, Simple, Stick).
  ArrowHeadType ArrowHead = ArrowHeadType::none;
  ObjectDialogControl SizeBar{"", false, true, true, false, 3};  // 1 to 10
  ObjectDialogControl DoubleArrowB;
  TColor LineColor = 0;
  ObjectDialogControl LineBox;  // Value: the object line kind - 1
  ObjectDialogControl StartXE, StartYE, EndXE, EndYE;
  // The captions the name drives.
  ObjectDialogControl X1Label, Y1Label, X2Label, Y2Label, ColorLabel, TypeLabel;

  void FormActivate();
  void OKBtnClick() override;
  void NameEditChange() override;
  // A click on the preview at height y checks the head of that row.
  void SolidArrowImageMouseDown(int y);

  // The preview rows' heights, and the head each row shows.
  static int PreviewRowY(int row) { return PreviewFirstRow + PreviewRowStep * row; }
  static ArrowHeadType RowHead(int row) { return static_cast<ArrowHeadType>(row); }
};

}  // namespace zol
