/*
 * Adds Calculate buttons to a Diagram window and edits them in their dialog. MakeCalcButtonClick
 * may first ask which control is wanted, then AddCalcButton builds, places and lists the record.
 * EditCalcButton fills the dialog, shows it through CalcButtonDialogRunners and applies the
 * result. Both mark the document changed when they alter a button.
 */
#include "windows/diagram/calc_button.h"

#include <algorithm>
#include <memory>

#include "core/program_flags.h"
#include "diagram/diagram_items.h"
#include "windows/diagram/button_dialog_fill.h"
#include "windows/diagram/calc_button_dialog.h"
#include "windows/diagram/diagram_controls.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/plot_button.h"

namespace zol {

namespace {

constexpr const char* CalcCaption = "Calculate";
constexpr std::int32_t FirstCalcPlace = 25;
constexpr std::int32_t CalcPlaceStep = 10;
constexpr std::int32_t ButtonHeight = 25;

DiagramButtonRec& AddCalcButton(DiagramModel& model, DiagramWindowState& window) {
  model.DisposeBackup();
  // Kept out of ButtonList until it is placed, so the search for earlier buttons below does not
  // meet it. Moving the pointer into the list later leaves the reference valid.
  auto made = std::make_unique<DiagramButtonRec>();
  DiagramButtonRec& button = *made;
  button.ButtonType = TButtonType::CalcBButton;
  button.WindowNo = window.DiagramWindowNo();
  button.Visible = true;
  button.Tag = 0;
  button.Caption = CalcCaption;
  button.ShowsGlyph = true;
  button.Width = SizeButtonCaption(model.Metrics(window), CalcCaption, true);
  button.Height = ButtonHeight;
  std::int32_t left = FirstCalcPlace;
  std::int32_t top = FirstCalcPlace;
  // The last Calculate button in the list sets the place: the first lands at 25, 25, the next at
  // 35, 35, if the first was not moved.
  for (const DiagramButtonRec* earlier : ButtonsOf(window)) {
    if (earlier->ButtonType != TButtonType::CalcBButton) continue;
    left = earlier->HoldLeft + CalcPlaceStep;
    top = earlier->HoldTop + CalcPlaceStep;
  }
  // A top below the client area is lifted by the button's height from the bottom edge: with a
  // client height of 300, a top of 305 becomes 275.
  if (window.ClientHeight() < top) top = window.ClientHeight() - button.Height;
  PlaceAt(window, button, left, top);
  Diagram.ButtonList.push_back(std::move(made));
  DocumentSaved = false;
  return button;
}

}  // namespace

// Without a registered override the dialog counts as cancelled, so EditCalcButton leaves the
// button's settings alone.
int CalcButtonDialogs::ShowCalcButtonDialog(TCalcButtonDlg& /*dialog*/) {
  return ButtonDialogCancel;
}

HandlerSlot<CalcButtonDialogs>& CalcButtonDialogRunners() {
  static HandlerSlot<CalcButtonDialogs> slot;
  return slot;
}

// Null means that no button was made, either because the animation bar was shown instead or
// because the question was cancelled.
DiagramButtonRec* MakeCalcButtonClick(DiagramModel& model, DiagramWindowState& window) {
  // In the main window the tool also places the animation bar, while it is
  // hidden.
  if (window.IsMain && !model.AnimationBarVisible) {
    switch (CalcButtonDialogRunners().Get().AskCalcStartType()) {
      case CalcStartChoice::CalculationButton: break;
      case CalcStartChoice::AnimationControlBar: model.ShowAnimationBar(); return nullptr;
      case CalcStartChoice::Cancel: return nullptr;
    }
  }
  DiagramButtonRec& button = AddCalcButton(model, window);
  model.InvalidateAllWindows();
  return &button;
}

void EditCalcButton(DiagramModel& model, DiagramWindowState& window, DiagramButtonRec& button) {
  // Cleared ahead of the mode test, so it is reset even when no dialog opens.
  button.MoveButton = false;
  if (DistributableMode || !window.DesignMode()) return;
  TCalcButtonDlg dialog;
  FillButtonDialog(dialog, button);
  // Keeps the action within 0 to CalcActionCount - 1, so a Tag of -1 is shown as 0. The button's
  // own Tag changes just on OK.
  dialog.theAction = std::clamp(button.Tag, 0, CalcActionCount - 1);
  dialog.SkipConfirms = button.SkipCalcButtonConfirms;
  dialog.TableID = button.CalcButtonTableID;
  dialog.FormActivate();
  const int result = CalcButtonDialogRunners().Get().ShowCalcButtonDialog(dialog);
  // Removal is tested first, so nothing is written to a button that is gone.
  if (!RemoveOnDelete(button, result, TCalcButtonDlg::DeleteResult) && result == ButtonDialogOK) {
    button.Tag = dialog.theAction;
    button.CalcButtonTableID = dialog.TableID;
    button.SkipCalcButtonConfirms = dialog.SkipConfirms;
    TakeButtonDialog(model, window, button, dialog, true);
  }
  model.InvalidateAllWindows();
}

}  // namespace zol
