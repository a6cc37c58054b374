#include "windows/diagram/button_dialog_fill.h"

#include <algorithm>

#include "core/program_flags.h"
#include "windows/diagram/diagram_controls.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/plot_button.h"

namespace zol {

void FillButtonDialog(ButtonDialogFields& dialog, const DiagramButtonRec& button) {
  dialog.theCaption = button.Caption.substr(0, MaxShortString);
  dialog.GlyphIndB = ButtonFaceOf(button);
  dialog.GlyphFileName = dialog.GlyphIndB == FileGlyph ? button.GlyphFileName : std::string();
  // The dialog shows the stored place, which the paint pass draws less the
  // scroll positions.
  dialog.LB = button.HoldLeft;
  dialog.TB = button.HoldTop;
  dialog.WB = button.Width;
  dialog.HB = button.Height;
  dialog.VarNo = button.VarNo;
  dialog.HideVarNo = button.HideVarNo;
  // A hidden button stays hidden unless the dialog says otherwise.
  dialog.isHidden = button.Hidden;
}

void TakeButtonDialog(DiagramModel& model, DiagramWindowState& window, DiagramButtonRec& button,
                      const ButtonDialogFields& dialog, bool withGlyph) {
  DocumentSaved = false;
  // The caption first: a picture found for the face replaces it.
  button.Caption = dialog.theCaption;
  PlaceAt(window, button, dialog.LB, dialog.TB);
  const std::int32_t needed =
      SizeButtonCaption(model.TextMetrics(window), button.Caption, withGlyph);
  button.Width = DialogButtonWidth(dialog.WB, needed, dialog.GlyphIndB);
  button.Height = dialog.HB;
  SetButtonFace(button, dialog.GlyphIndB, dialog.GlyphFileName);
  button.VarNo = dialog.VarNo;
  button.HideVarNo = dialog.HideVarNo;
  button.Hidden = dialog.isHidden;
}

bool RemoveOnDelete(DiagramButtonRec& button, int result, int deleteResult, bool isNew) {
  if (result != deleteResult && !(result == ButtonDialogCancel && isNew)) return false;
  RemoveButton(button);
  DocumentSaved = false;
  return true;
}

}  // namespace zol
