/*
 * Creates, edits and deletes audio-visual buttons through the dialog that AVIDialogRunners shows.
 * Both paths run the same way: fill a TDiagAVIDlg, show it, copy its answers with TakeAVIDialog,
 * then let StepMovie load the film and show its first frame. The button's record belongs to
 * Diagram.ButtonList, while the shared player only refers to it, so the two must be kept in step.
 * DocumentSaved is cleared only when a button was really made, changed or removed.
 */
#include "windows/diagram/movie_button.h"

#include <algorithm>
#include <memory>

#include "core/program_flags.h"
#include "diagram/diagram_items.h"
#include "windows/diagram/av_file_dialog.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/media_player.h"
#include "windows/diagram/plot_button.h"

namespace zol {

namespace {

// The dialog's answers into the button, as OK of a new or an edited
// button takes them.
void TakeAVIDialog(DiagramButtonRec& button, const TDiagAVIDlg& dialog) {
  button.LinkButtonFileName = dialog.AVIFileName;
  button.WithSound = dialog.WithSound;
  button.AutoRepeat = dialog.AutoRepeat;
  button.ShowButtons = dialog.ShowButtons;
  button.LockAspect = dialog.LockAspect;
  button.NativeW = dialog.NativeW;
  button.NativeH = dialog.NativeH;
  // A sound file shows the sound-file picture; a video its frames.
  button.ShowsGlyph = dialog.NativeW == 0 || dialog.NativeH == 0;
  button.Left = button.HoldLeft = dialog.theRect.Left;
  button.Top = button.HoldTop = dialog.theRect.Top;
  // Right and Bottom of theRect carry the width and height, not the far edges; EditMovieButton
  // fills them the same way.
  button.Width = dialog.theRect.Right;
  button.Height = dialog.theRect.Bottom;
  button.VarNo = dialog.VarNo;
}

}  // namespace

HandlerSlot<AVIDialogRunner>& AVIDialogRunners() {
  static HandlerSlot<AVIDialogRunner> slot;
  return slot;
}

void MovieButtonClick(DiagramModel& model, DiagramWindowState& window) {
  model.DisposeBackup();
  TDiagAVIDlg dialog;
  dialog.FormActivate();
  if (AVIDialogRunners().Get().ShowAVIDialog(dialog) == AVIDialogOK) {
    auto made = std::make_unique<DiagramButtonRec>();
    DiagramButtonRec& button = *made;
    button.ButtonType = TButtonType::MovieBButton;
    button.WindowNo = window.DiagramWindowNo();
    button.Tag = dialog.PlotWindowNo;
    TakeAVIDialog(button, dialog);
    // The button joins the list before StepMovie makes it current, because CurrentMovieButton
    // drops a button it cannot find there. The reference stays valid: moving the pointer does not
    // move the record.
    Diagram.ButtonList.push_back(std::move(made));
    StepMovie(button);
    button.MoveButton = false;
    button.DownX = button.DownY = 0;
    PositionMediaPlayerButtons(button);
    MediaPlayer1().Get().ShowButtons(button.ShowButtons);
    DocumentSaved = false;
  }
  model.UnselectAll(window);
  model.InvalidateAllWindows();
}

void EditMovieButton(DiagramModel& model, DiagramWindowState& window, DiagramButtonRec& button) {
  if (!window.DesignMode()) return;
  model.UnselectAll(window);
  SetCurrentMovieButton(&button);
  MediaDevice& device = MediaPlayer1().Get();
  // The film is stopped before the dialog opens, and Cancel does not start it again.
  if (device.Mode() == MediaMode::Playing) device.Stop();
  TDiagAVIDlg dialog;
  dialog.Existing = true;
  dialog.PlotWindowNo = button.WindowNo;
  dialog.WithSound = button.WithSound;
  dialog.AutoRepeat = button.AutoRepeat;
  dialog.ShowButtons = button.ShowButtons;
  dialog.LockAspect = button.LockAspect;
  dialog.AVIFileName = button.LinkButtonFileName;
  dialog.NativeW = button.NativeW;
  dialog.NativeH = button.NativeH;
  // The dialog's rectangle holds 16-bit numbers; clamping turns 40000 into 32767 instead of
  // letting it wrap to a negative place.
  const auto small = [](std::int32_t v) {
    return static_cast<SmallInt>(std::clamp(v, -32768, 32767));
  };
  dialog.theRect = {small(button.Left), small(button.Top), small(button.Width),
                    small(button.Height)};
  dialog.VarNo = button.VarNo;
  dialog.FormActivate();
  const int result = AVIDialogRunners().Get().ShowAVIDialog(dialog);
  if (result == TDiagAVIDlg::DeleteResult) {
    // The player lets go of the button before RemoveButton takes it away: no current button, strip
    // hidden, film closed, display detached. The reference must not be used after the removal.
    SetCurrentMovieButton(nullptr);
    device.ShowButtons(false);
    device.Close();
    device.DisplayInto(nullptr);
    RemoveButton(button);
    DocumentSaved = false;
  } else if (result == AVIDialogOK) {
    TakeAVIDialog(button, dialog);
    // The file may have changed, so it is loaded again; the strip is then placed by the new
    // position and size.
    StepMovie(button);
    PositionMediaPlayerButtons(button);
    DocumentSaved = false;
  }
  model.InvalidateAllWindows();
}

}  // namespace zol
