#include "windows/diagram/button_setup.h"

#include <algorithm>

#include "core/program_flags.h"
#include "core/text_helpers.h"
#include "windows/diagram/button_dialog_runners.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/help_button_dialog.h"
#include "windows/diagram/load_save_button_dialog.h"
#include "windows/diagram/plot_button.h"

namespace zol {

namespace {

void FillFromButton(ButtonDialogFields& dialog, const DiagramButtonRec& button) {
  dialog.theCaption = button.Caption.substr(0, MaxShortString);
  dialog.GlyphIndB = ButtonFaceOf(button);
  dialog.GlyphFileName = dialog.GlyphIndB == FileGlyph ? button.GlyphFileName : std::string();
  dialog.LB = button.HoldLeft;
  dialog.TB = button.HoldTop;
  dialog.WB = button.Width;
  dialog.HB = button.Height;
  dialog.VarNo = button.VarNo;
  dialog.HideVarNo = button.HideVarNo;
  // A hidden button stays hidden unless the dialog says otherwise.
  dialog.isHidden = button.Hidden;
}

// OK's common part: caption, place less the scroll positions, size wide
// enough for the caption, face and bindings.
void TakeFromDialog(DiagramModel& model, DiagramWindowState& window, DiagramButtonRec& button,
                    const ButtonDialogFields& dialog) {
  DocumentSaved = false;
  button.Caption = dialog.theCaption;
  button.HoldLeft = dialog.LB;
  button.HoldTop = dialog.TB;
  button.Left = dialog.LB - window.ScrollX;
  button.Top = dialog.TB - window.ScrollY;
  const std::int32_t needed =
      SizeButtonCaption(model.TextMetrics(window), button.Caption, button.ShowsGlyph);
  button.Width = std::max(dialog.WB, needed);
  button.Height = dialog.HB;
  SetButtonFace(button, dialog.GlyphIndB, dialog.GlyphFileName);
  button.VarNo = dialog.VarNo;
  button.HideVarNo = dialog.HideVarNo;
  button.Hidden = dialog.isHidden;
}

// Delete, or Cancel on a new button, removes it.
void RemoveOnDeleteOrCancel(DiagramButtonRec& button, bool isNew, int result, int deleteResult) {
  if (result == deleteResult || (result == ButtonDialogCancel && isNew)) {
    RemoveButton(button);
    DocumentSaved = false;
  }
}

}  // namespace

int HelpButtonSetup(DiagramModel& model, DiagramWindowState& window, DiagramButtonRec& button) {
  // Taken before the dialog shows: a paint meanwhile makes the button
  // visible.
  const bool isNew = !button.Visible;
  THelpButtonInfoDlg dialog;
  FillFromButton(dialog, button);
  dialog.theFileName = button.LinkButtonFileName;
  dialog.FormActivate();
  const int result = ButtonDialogRunners().Get().ShowHelpDialog(dialog);
  if (result == ButtonDialogOK) {
    TakeFromDialog(model, window, button, dialog);
    const std::string fileName = TrimBlanks(dialog.theFileName);
    if (!fileName.empty()) button.LinkButtonFileName = fileName;
  }
  RemoveOnDeleteOrCancel(button, isNew, result, THelpButtonInfoDlg::DeleteResult);
  return result;
}

int LoadSaveButtonSetup(DiagramModel& model, DiagramWindowState& window, DiagramButtonRec& button) {
  const bool isNew = !button.Visible;
  TLoadSaveButtonInfoDlg dialog;
  FillFromButton(dialog, button);
  dialog.ButtonType = button.ButtonType == TButtonType::SaveBButton
                          ? TLoadSaveButtonInfoDlg::SaveType
                          : TLoadSaveButtonInfoDlg::LoadType;
  dialog.FileNameVarNo = static_cast<SmallInt>(button.LinkButtonNo);
  dialog.LinkButtonFileName = button.LinkButtonFileName;
  dialog.FormActivate();
  const int result = ButtonDialogRunners().Get().ShowLoadSaveDialog(dialog);
  if (result == ButtonDialogOK) {
    TakeFromDialog(model, window, button, dialog);
    button.LinkButtonNo = dialog.FileNameVarNo;
    // The picture alone labels the button.
    if (dialog.GlyphIndB == FileGlyph) button.Caption.clear();
  }
  RemoveOnDeleteOrCancel(button, isNew, result, TLoadSaveButtonInfoDlg::DeleteResult);
  return result;
}

}  // namespace zol
