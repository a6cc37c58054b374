#include "windows/diagram/text_item_dialog_layout.h"

namespace zol {

TextDialogLayout DesignedTextDialogLayout() {
  TextDialogLayout l;
  l.ClientWidth = 568;
  l.ClientHeight = 616;
  l.GroupBox1 = {8, 4, 160, 124};
  // The variable list and the rich edit of a formatted text share the
  // place right of the kinds; only one of them shows.
  l.VariableList = {168, 4, 380, 196};
  l.aRichEdit = {168, 4, 560, 196};
  l.ShowVarNameB = {388, 10, 560, 28};
  l.ShowUnitsB = {388, 32, 490, 50};
  l.EditButton = {494, 29, 560, 53};
  // A string input shows "Format display", a numeric one "Slider input".
  l.DrawSubsB = {388, 56, 560, 74};
  l.SliderCB = {388, 56, 560, 74};
  l.TabLabel = {388, 77, 450, 93};
  l.TabEdit = {452, 74, 512, 96};
  l.textL = {8, 138, 40, 154};
  l.TextEdit = {44, 134, 560, 158};
  l.TextFormatBox = {8, 162, 560, 200};
  l.GroupBox3 = {8, 206, 380, 426};
  l.PositionBox = {388, 206, 560, 290};
  l.ObjectNameGroup = {388, 296, 560, 350};
  l.SliderBox = {8, 432, 560, 572};
  l.OKBtn = {232, 580, 308, 606};
  l.Apply = {316, 580, 392, 606};
  l.DeleteBtn = {400, 580, 476, 606};
  l.CancelBtn = {484, 580, 560, 606};
  return l;
}

}  // namespace zol
