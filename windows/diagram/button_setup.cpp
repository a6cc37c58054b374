/*
 * Runs the set-up dialogs of help, load and save buttons, for new buttons as well as existing
 * ones. Each function fills a dialog from the button, shows it, takes the answers on OK and leaves
 * removal to RemoveOnDelete. Callers must look at the returned result before using the button
 * again, since it may have been removed.
 */
#include "windows/diagram/button_setup.h"

#include "core/program_flags.h"
#include "core/text_helpers.h"
#include "windows/diagram/button_dialog_fill.h"
#include "windows/diagram/button_dialog_runners.h"
#include "windows/diagram/help_button_dialog.h"
#include "windows/diagram/load_save_button_dialog.h"
#include "windows/diagram/plot_button.h"

namespace zol {

int HelpButtonSetup(DiagramModel& model, DiagramWindowState& window, DiagramButtonRec& button) {
  // Taken before the dialog shows: a paint meanwhile makes the button
  // visible.
  const bool isNew = !button.Visible;
  THelpButtonInfoDlg dialog;
  FillButtonDialog(dialog, button);
  dialog.theFileName = button.LinkButtonFileName;
  dialog.FormActivate();
  const int result = ButtonDialogRunners().Get().ShowHelpDialog(dialog);
  if (result == ButtonDialogOK) {
    // ShowsGlyph is read before the new face is applied, so the caption is measured for the face
    // the button had until now.
    TakeButtonDialog(model, window, button, dialog, button.ShowsGlyph);
    const std::string fileName = TrimBlanks(dialog.theFileName);
    // A blank entry keeps the earlier file name.
    if (!fileName.empty()) button.LinkButtonFileName = fileName;
  }
  // Last, because the button may be gone afterwards. Cancel on an existing button changes nothing
  // here.
  RemoveOnDelete(button, result, THelpButtonInfoDlg::DeleteResult, isNew);
  return result;
}

int LoadSaveButtonSetup(DiagramModel& model, DiagramWindowState& window, DiagramButtonRec& button) {
  const bool isNew = !button.Visible;
  TLoadSaveButtonInfoDlg dialog;
  FillButtonDialog(dialog, button);
  dialog.ButtonType = button.ButtonType == TButtonType::SaveBButton
                          ? TLoadSaveButtonInfoDlg::SaveType
                          : TLoadSaveButtonInfoDlg::LoadType;
  // Load and save buttons keep the number of their file name variable in LinkButtonNo.
  dialog.FileNameVarNo = static_cast<SmallInt>(button.LinkButtonNo);
  dialog.LinkButtonFileName = button.LinkButtonFileName;
  dialog.FormActivate();
  const int result = ButtonDialogRunners().Get().ShowLoadSaveDialog(dialog);
  if (result == ButtonDialogOK) {
    TakeButtonDialog(model, window, button, dialog, button.ShowsGlyph);
    button.LinkButtonNo = dialog.FileNameVarNo;
    // The picture alone labels the button.
    if (dialog.GlyphIndB == FileGlyph) button.Caption.clear();
  }
  RemoveOnDelete(button, result, TLoadSaveButtonInfoDlg::DeleteResult, isNew);
  return result;
}

}  // namespace zol
