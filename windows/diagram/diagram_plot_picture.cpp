/*
 * Makes metafile pictures of plots for diagram objects, and runs the dialog behind plot buttons
 * and plot pictures. DiagramPlotPicture works through state shared with the Plot window: it
 * switches the tab, lets CopyToClip leave its bytes in DiagPlotMetafile, takes them and switches
 * back. Adding a picture and refreshing the existing ones both go through it. Each dialog path
 * calls FormActivate before showing the dialog, and takes over its settings only on OK.
 */
#include "windows/diagram/diagram_plot_picture.h"

#include <memory>

#include "core/program_flags.h"
#include "diagram/diagram_items.h"
#include "plot/diagram_objects.h"
#include "plot/hot_wire.h"
#include "plot/plot_list.h"
#include "plot/plot_picture_writer.h"
#include "windows/diagram/button_dialog_fill.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/diagram_mouse_geometry.h"
#include "windows/diagram/plot_button.h"
#include "windows/diagram/plot_button_dialog.h"
#include "windows/plot/plot_copy_to_clip.h"

namespace zol {

namespace {

// The index changes between the two calls, so the first still finds the old tab's index and the
// second finds the new one.
void ShowPlotTab(std::int32_t index) {
  PlotTabControlChanging();
  PlotTabIndex = index;
  PlotTabControlChange();
}

// The ratio is height over width, taken from the clamped rectangle so that it matches what is
// stored: 200 wide and 100 high gives 0.5. A width of 0 leaves the ratio as it was, which avoids a
// division by zero.
void SetPictureRect(PlotObjectRec& object, std::int32_t left, std::int32_t top, std::int32_t width,
                    std::int32_t height) {
  object.theRect = {Clamp16(left), Clamp16(top), Clamp16(left + width), Clamp16(top + height)};
  object.myCopyRect = object.theRect;
  const std::int32_t w = object.theRect.Right - object.theRect.Left;
  const std::int32_t h = object.theRect.Bottom - object.theRect.Top;
  if (w != 0) object.AspectRatio = static_cast<float>(static_cast<double>(h) / w);
}

// The size is read first, because the move may leave the vector empty.
void TakePicture(PlotObjectRec& object, std::vector<std::uint8_t> picture) {
  object.aMetaSize = static_cast<std::int32_t>(picture.size());
  object.aMeta = std::move(picture);
}

// The dialog's answers into a plot button; a caption wider than the
// button widens it.
void TakePlotButtonDialog(DiagramModel& model, DiagramWindowState& window, DiagramButtonRec& button,
                          const TDiagPlotButtonDlg& dialog) {
  // Tag holds the number of the plot the button opens; EditPlotButton reads it back into the
  // dialog.
  button.Tag = dialog.PlotWindowNo;
  const bool withGlyph = dialog.GlyphIndB == StandardGlyph || dialog.GlyphIndB == FileGlyph;
  TakeButtonDialog(model, window, button, dialog, withGlyph);
  button.GlyphInd = dialog.GlyphIndB;
}

}  // namespace

// Plots count from 1 and tabs from 0, hence the minus 1 below. The tab is put back before the
// result is tested, so a failed drawing restores it too.
std::optional<std::vector<std::uint8_t>> DiagramPlotPicture(std::int32_t plotNo,
                                                            bool followTables) {
  if (plotNo < 1 || plotNo > PlotCount()) return std::nullopt;
  const std::int32_t shown = PlotTabIndex;
  ShowPlotTab(plotNo - 1);
  // Runs after the tab switch and before the copy, so that the picture shows the updated curves.
  if (followTables) CheckHotWire();
  // Cleared first, so that bytes left by an earlier copy cannot pass for this plot's picture.
  DiagPlotMetafile.clear();
  CopyToClip(PictureKind::Metafile, DiagramPlotTarget, 0);
  std::vector<std::uint8_t> picture = std::move(DiagPlotMetafile);
  DiagPlotMetafile.clear();
  ShowPlotTab(shown);
  if (picture.empty()) return std::nullopt;
  return picture;
}

// The returned reference stays valid after the push, since only the pointer to the record moves
// into the list.
PlotObjectRec& AddPlotPicture(const DiagramWindowState& window, const TDiagPlotButtonDlg& dialog) {
  auto made = std::make_unique<PlotObjectRec>();
  PlotObjectRec& object = *made;
  object.ObjectType = PlotObjecttype::PMeta;
  object.WindowNo = static_cast<SmallInt>(window.DiagramWindowNo());
  // For a picture object this field carries the aspect setting.
  object.SingleArrow = dialog.MaintainAspect;
  object.DiagPlotWindowNo = static_cast<SmallInt>(dialog.PlotWindowNo);
  // A new picture starts shown and bound to nothing, whatever the dialog's
  // name and "Hide" say; its double click binds it.
  SetPictureRect(object, dialog.LB, dialog.TB, dialog.WB, dialog.HB);
  // The object is added even when no picture could be drawn. It keeps its plot number, so
  // UpdateDiagPlots can fill it later.
  if (auto picture = DiagramPlotPicture(dialog.PlotWindowNo, false))
    TakePicture(object, std::move(*picture));
  DiagramObjects.ObjectList.push_back(std::move(made));
  return object;
}

bool PlotButtonClick(DiagramModel& model, DiagramWindowState& window) {
  if (PlotCount() == 0) return false;
  TDiagPlotButtonDlg dialog;
  dialog.FormActivate();
  const bool made = PlotButtonDialogRunners().Get().ShowPlotButtonDialog(dialog) == ButtonDialogOK;
  if (made) {
    model.DisposeBackup();
    if (dialog.isButton) {
      auto button = std::make_unique<DiagramButtonRec>();
      button->ButtonType = TButtonType::PlotBButton;
      button->WindowNo = window.DiagramWindowNo();
      button->Visible = true;
      TakePlotButtonDialog(model, window, *button, dialog);
      Diagram.ButtonList.push_back(std::move(button));
    } else {
      AddPlotPicture(window, dialog);
    }
    DocumentSaved = false;
  }
  // Selection and display are refreshed after a cancel as well; only a made item marks the
  // document as changed.
  model.UnselectAll(window);
  model.InvalidateAllWindows();
  return made;
}

void EditPlotButton(DiagramModel& model, DiagramWindowState& window, DiagramButtonRec& button) {
  if (PlotCount() == 0 || !window.DesignMode()) return;
  model.UnselectAll(window);
  // A button too narrow for its caption is widened before the dialog shows.
  button.Width = DialogButtonWidth(
      button.Width, SizeButtonCaption(model.Metrics(window), button.Caption, button.ShowsGlyph),
      ButtonFaceOf(button));
  TDiagPlotButtonDlg dialog;
  FillButtonDialog(dialog, button);
  dialog.PlotWindowNo = button.Tag;
  dialog.isNew = false;
  dialog.isButton = true;
  dialog.FormActivate();
  const int result = PlotButtonDialogRunners().Get().ShowPlotButtonDialog(dialog);
  // The removal is tested first, so that the dialog's settings are never written into a button
  // that has just been removed.
  if (!RemoveOnDelete(button, result, TDiagPlotButtonDlg::DeleteResult) &&
      result == ButtonDialogOK) {
    TakePlotButtonDialog(model, window, button, dialog);
  }
  model.InvalidateAllWindows();
}

// Works on the caller's fields alone and changes no object. The fields are written back only on
// OK; for Delete the caller gets just the answer and must act on it.
PlotButtonDialogResult DiagramModel::EditPlotPicture(DiagramWindowState& /*window*/,
                                                     PlotPictureFields& fields) {
  TDiagPlotButtonDlg dialog;
  dialog.PlotWindowNo = fields.PlotWindowNo;
  dialog.isNew = false;
  dialog.isButton = false;
  dialog.GlyphIndB = PlainGlyph;
  dialog.LB = fields.LB;
  dialog.TB = fields.TB;
  dialog.WB = fields.WB;
  dialog.HB = fields.HB;
  dialog.MaintainAspect = fields.MaintainAspect;
  dialog.HideVarNo = static_cast<SmallInt>(fields.HideVarNo);
  for (std::size_t k = 0; k < dialog.VarNo.size(); ++k)
    dialog.VarNo[k] = static_cast<SmallInt>(fields.VarNo[k]);
  dialog.isHidden = fields.isHidden;
  dialog.FormActivate();
  switch (PlotButtonDialogRunners().Get().ShowPlotButtonDialog(dialog)) {
    case ButtonDialogOK: break;
    case TDiagPlotButtonDlg::DeleteResult: return PlotButtonDialogResult::Delete;
    default: return PlotButtonDialogResult::Cancel;
  }
  fields.PlotWindowNo = dialog.PlotWindowNo;
  fields.LB = dialog.LB;
  fields.TB = dialog.TB;
  fields.WB = dialog.WB;
  fields.HB = dialog.HB;
  fields.MaintainAspect = dialog.MaintainAspect;
  fields.HideVarNo = dialog.HideVarNo;
  for (std::size_t k = 0; k < dialog.VarNo.size(); ++k) fields.VarNo[k] = dialog.VarNo[k];
  fields.isHidden = dialog.isHidden;
  return PlotButtonDialogResult::OK;
}

// An object whose plot is gone or cannot be drawn keeps its last picture. The windows are
// repainted once after the loop, and only if some picture was replaced.
void DiagramModel::UpdateDiagPlots() {
  bool replaced = false;
  for (auto& object : DiagramObjects.ObjectList) {
    if (object->ObjectType != PlotObjecttype::PMeta || object->DiagPlotWindowNo <= 0) continue;
    if (auto picture = DiagramPlotPicture(object->DiagPlotWindowNo, true)) {
      TakePicture(*object, std::move(*picture));
      replaced = true;
    }
  }
  if (replaced) InvalidateAllWindows();
}

}  // namespace zol
