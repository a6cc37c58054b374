// The model of the poly-line dialog (TPolyLineDlg): an open poly-line's
// colour, line kind and smoothing, or a closed polygon's outline and fill,
// the figure's place (moving every point), locking and the animation frame;
// in a Diagram window also Hide and a Name that links the properties to
// model variables.  With several poly-lines selected the others take the
// edited one's line.
#pragma once

#include <string>

#include "windows/plot/object_dialog_common.h"

namespace zol {

class PolyLineDialog : public ObjectDialogBase {
 public:
  PolyLineDialog() : ObjectDialogBase({PlotObjecttype::PPolyLine}) {}

  TColor LineColor = 0, FillColor = 0;
  ObjectDialogControl LineBox;  // Value: LineNo - 1
  ObjectDialogControl SmoothBox;
  ObjectDialogControl FillBox, FillStyleBox, TransparentCB;
  ObjectDialogControl BoundsG, LeftE, TopE;
  std::int32_t HoldLeft = 0, HoldTop = 0;
  // The captions the name drives.
  ObjectDialogControl LineColorLabel, FillColorLabel, LineTypeLabel, FillTypeLabel, LeftLabel,
      TopLabel;

  void FormActivate();
  void OKBtnClick() override;
  void NameEditChange() override;
  void FillStyleBoxChange(int index);
  void FillColorChosen(TColor color);

 private:
  // Moves every point by (dx, dy) and takes the bounds of the points.
  void MoveFigure(std::int32_t dx, std::int32_t dy);
};

}  // namespace zol
