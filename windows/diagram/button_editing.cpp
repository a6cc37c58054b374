/*
 * Opens the properties dialog that fits a right-clicked button and writes accepted answers back to
 * its record. ButtonRightButtonDown chooses the editor by kind. The link and print editors fill a
 * dialog from the button, activate it and show it through ButtonDialogRunners. Both then test for
 * removal before they write to the button, because after Delete the record must not be used.
 */
#include "windows/diagram/button_editing.h"

#include <memory>

#include "core/program_flags.h"
#include "diagram/button_glyph.h"
#include "windows/diagram/button_dialog_fill.h"
#include "windows/diagram/button_dialog_runners.h"
#include "windows/diagram/button_setup.h"
#include "windows/diagram/calc_button.h"
#include "windows/diagram/diagram_controls.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/diagram_plot_picture.h"
#include "windows/diagram/link_button_dialog.h"
#include "windows/diagram/movie_button.h"
#include "windows/diagram/plot_button.h"
#include "windows/diagram/print_button_dialog.h"

namespace zol {

void DiagramModel::ButtonRightButtonDown(DiagramWindowState& window, DiagramButtonRec& button) {
  if (!window.DesignMode()) return;
  switch (button.ButtonType) {
    case TButtonType::LinkBButton: EditLinkButton(*this, window, button); break;
    case TButtonType::PrintBButton: EditPrintButton(*this, window, button); break;
    case TButtonType::HelpBButton: HelpButtonSetup(*this, window, button); break;
    case TButtonType::SaveBButton:
    case TButtonType::LoadBButton: LoadSaveButtonSetup(*this, window, button); break;
    // This kind and the two below return before the shared repaint; EditCalcButton, for one, asks
    // for its own.
    case TButtonType::MovieBButton: EditMovieButton(*this, window, button); return;
    case TButtonType::PlotBButton: EditPlotButton(*this, window, button); return;
    case TButtonType::CalcBButton: EditCalcButton(*this, window, button); return;
  }
  InvalidateAllWindows();
}

void SetLinkFace(DiagramButtonRec& button, std::uint8_t face, const std::string& glyphFileName) {
  // Stored as chosen, because SetButtonFace is given PlainGlyph for a transparent face and
  // ButtonFaceOf later needs GlyphInd to tell the two apart.
  button.GlyphInd = face;
  if (face == StandardGlyph) {
    // The standard face needs an icon number of at least 1: with LinkBitmapNo 2 the button shows
    // its glyph, with 0 or -1 it becomes plain. LinkBitmapNo must therefore be set before this
    // call.
    SetButtonFace(button, button.LinkBitmapNo >= 1 ? StandardGlyph : PlainGlyph, {});
  } else {
    SetButtonFace(button, face == FileGlyph ? FileGlyph : PlainGlyph, glyphFileName);
  }
}

void EditLinkButton(DiagramModel& model, DiagramWindowState& window, DiagramButtonRec& button) {
  model.UnselectAll(window);
  TDiagLinkButtonDlg dialog;
  dialog.ButtonNo = button.LinkButtonNo;
  dialog.BitMapNo = button.LinkBitmapNo;
  dialog.FileName = button.LinkButtonFileName;
  dialog.PlotWindowNo = button.Tag;
  FillButtonDialog(dialog, button);
  dialog.FormActivate();
  const int result = ButtonDialogRunners().Get().ShowLinkDialog(dialog);
  // isNew is left at false, so Cancel keeps the button and just ends the edit.
  if (RemoveOnDelete(button, result, TDiagLinkButtonDlg::DeleteResult) || result != ButtonDialogOK)
    return;
  PlaceAt(window, button, dialog.LB, dialog.TB);
  button.Width = dialog.WB;
  button.Height = dialog.HB;
  if (button.Glyph && button.Width > 0 && button.Height > 0) {
    button.Glyph = std::make_shared<const RgbBitmap>(
        StretchBitmap(*button.Glyph, button.Width, button.Height));
  }
  button.VarNo = dialog.VarNo;
  button.HideVarNo = dialog.HideVarNo;
  button.Hidden = dialog.isHidden;
  button.LinkButtonNo = dialog.ButtonNo;
  button.LinkBitmapNo = dialog.BitMapNo;
  button.Caption = dialog.theCaption;
  button.LinkButtonFileName = dialog.FileName;
  // Comes after the icon number and the caption are stored: the standard face reads LinkBitmapNo,
  // and a picture that is found replaces the caption.
  SetLinkFace(button, dialog.GlyphIndB, dialog.GlyphFileName);
  DocumentSaved = false;
}

void EditPrintButton(DiagramModel& model, DiagramWindowState& window, DiagramButtonRec& button) {
  if (DistributableMode) return;
  TPrintButtonDlg dialog;
  FillButtonDialog(dialog, button);
  // A print button keeps its action in LinkButtonNo, which is read here and written back on OK.
  dialog.theAction = button.LinkButtonNo;
  dialog.FormActivate();
  const int result = ButtonDialogRunners().Get().ShowPrintDialog(dialog);
  if (RemoveOnDelete(button, result, TPrintButtonDlg::DeleteResult) || result != ButtonDialogOK)
    return;
  button.LinkButtonNo = dialog.theAction;
  // Measured as with a picture, whatever the face: the window's shared
  // Calculate picture is never empty.
  TakeButtonDialog(model, window, button, dialog, true);
}

}  // namespace zol
