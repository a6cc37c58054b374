/*
 * Makes new buttons for the design tools of a Diagram window. Save, load and help buttons join
 * ButtonList first and are then edited, and the set-up removes them again unless it ends with OK.
 * A link button works the other way round: its dialog runs first and a record is added just on OK.
 * A print button is added without a dialog. AddButton is the common start, and each tool finishes
 * by repainting all windows.
 */
#include "windows/diagram/button_tools.h"

#include <algorithm>
#include <memory>

#include "core/program_flags.h"
#include "diagram/diagram_items.h"
#include "windows/diagram/button_dialog_runners.h"
#include "windows/diagram/button_editing.h"
#include "windows/diagram/button_setup.h"
#include "windows/diagram/diagram_controls.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/link_button_dialog.h"
#include "windows/diagram/plot_button.h"

namespace zol {

namespace {

// A new button of the window at the end of ButtonList, with every field of
// its own zero or empty.
DiagramButtonRec& AddButton(DiagramModel& model, DiagramWindowState& window, TButtonType type) {
  model.DisposeBackup();
  // The list owns the record through a pointer, so the returned reference survives later growth of
  // the list and ends when the button is removed.
  auto& button = *Diagram.ButtonList.emplace_back(std::make_unique<DiagramButtonRec>());
  button.ButtonType = type;
  button.WindowNo = window.DiagramWindowNo();
  button.MoveButton = false;
  button.DownX = button.DownY = 0;
  return button;
}

// Save, load and help: made invisible, which marks them new for the set-up.
void MakeSetUpButton(DiagramModel& model, DiagramWindowState& window, TButtonType type,
                     const char* caption,
                     int (*setup)(DiagramModel&, DiagramWindowState&, DiagramButtonRec&)) {
  DiagramButtonRec& button = AddButton(model, window, type);
  button.Visible = false;
  PlaceAt(window, button, 10, 10);
  button.Width = 70;
  button.Height = 25;
  button.Caption = caption;
  button.Hidden = false;
  // With no file name yet, this makes ButtonFaceOf answer StandardGlyph, so the dialog opens on
  // the standard face.
  button.ShowsGlyph = true;
  // The set-up has removed the button unless it ended with OK.
  if (setup(model, window, button) == ButtonDialogOK) button.Visible = true;
  model.InvalidateAllWindows();
}

}  // namespace

void MakeSaveButtonClick(DiagramModel& model, DiagramWindowState& window) {
  MakeSetUpButton(model, window, TButtonType::SaveBButton, "Save", LoadSaveButtonSetup);
}

void MakeLoadButtonClick(DiagramModel& model, DiagramWindowState& window) {
  MakeSetUpButton(model, window, TButtonType::LoadBButton, "Load", LoadSaveButtonSetup);
}

void AddHelpBtnClick(DiagramModel& model, DiagramWindowState& window) {
  MakeSetUpButton(model, window, TButtonType::HelpBButton, "Help", HelpButtonSetup);
}

void ZOLLinkClick(DiagramModel& model, DiagramWindowState& window) {
  // No button exists yet, so the defaults go straight into the dialog instead of through
  // FillButtonDialog, and Cancel has nothing to remove.
  TDiagLinkButtonDlg dialog;
  dialog.PlotWindowNo = -1;
  dialog.ButtonNo = -1;
  dialog.BitMapNo = 2;
  dialog.theCaption = "Link";
  dialog.GlyphIndB = StandardGlyph;
  dialog.LB = dialog.TB = 10;
  dialog.WB = 60;
  dialog.HB = 25;
  dialog.FormActivate();
  if (ButtonDialogRunners().Get().ShowLinkDialog(dialog) == ButtonDialogOK) {
    DiagramButtonRec& button = AddButton(model, window, TButtonType::LinkBButton);
    button.Tag = dialog.PlotWindowNo;
    button.Caption = dialog.theCaption;
    button.LinkBitmapNo = dialog.BitMapNo;
    button.Height = dialog.HB;
    // Measured before SetLinkFace, while the caption is still the one from the dialog; a picture
    // found for the face would replace it.
    button.Width = DialogButtonWidth(
        dialog.WB, SizeButtonCaption(model.TextMetrics(window), button.Caption, false),
        dialog.GlyphIndB);
    PlaceAt(window, button, dialog.LB, dialog.TB);
    SetLinkFace(button, dialog.GlyphIndB, dialog.GlyphFileName);
    // SetLinkFace has already used the number from the dialog. A picture file now stores -1 and a
    // plain or transparent face 0, both below the 1 that an icon needs; the standard face keeps
    // its number, such as the default 2.
    if (dialog.GlyphIndB == FileGlyph) {
      button.LinkBitmapNo = -1;
    } else if (dialog.GlyphIndB != StandardGlyph) {
      button.LinkBitmapNo = 0;
    }
    button.HideVarNo = dialog.HideVarNo;
    button.Hidden = dialog.isHidden;
    button.VarNo = dialog.VarNo;
    button.LinkButtonNo = dialog.ButtonNo;
    button.LinkButtonFileName = dialog.FileName;
    DocumentSaved = false;
  }
  model.UnselectAll(window);
  model.InvalidateAllWindows();
}

void MakePrintButtonClick(DiagramModel& model, DiagramWindowState& window) {
  // Runs before AddButton, so the new button is not taken for an earlier one. Each match
  // overwrites the one before, so the last print button in the list decides; with none, the place
  // and caption remembered in the window stay.
  for (const DiagramButtonRec* earlier : ButtonsOf(window)) {
    if (earlier->ButtonType != TButtonType::PrintBButton) continue;
    window.PrintButtonPt = {earlier->HoldLeft, earlier->HoldTop};
    window.PrintButtonCaption = earlier->Caption.substr(0, MaxNameLength);
  }
  DiagramButtonRec& button = AddButton(model, window, TButtonType::PrintBButton);
  button.Tag = window.DiagramWindowNo();
  button.LinkButtonNo = 0;
  button.LinkBitmapNo = 0;
  button.ShowsGlyph = true;
  button.Caption = window.PrintButtonCaption;
  button.Height = 25;
  button.Width = SizeButtonCaption(model.TextMetrics(window), button.Caption, true);
  PlotPoint& at = window.PrintButtonPt;
  // A coordinate below 1 on either axis counts as no remembered place.
  if (at.X < 1 || at.Y < 1) {
    PlaceAt(window, button, 10, 10);
  } else {
    // Pulls the corner back to at least 25 from the right edge and 15 from the bottom: in a client
    // area 400 wide, X 390 becomes 375. As at is a reference, the window remembers the adjusted
    // place.
    at.X = std::min(at.X, window.ClientWidth() - 25);
    at.Y = std::min(at.Y, window.ClientHeight() - 15);
    PlaceAt(window, button, at.X, at.Y);
  }
  DocumentSaved = false;
  model.InvalidateAllWindows();
}

}  // namespace zol
