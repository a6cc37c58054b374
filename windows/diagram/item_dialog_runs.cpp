/*
 * Runs the Diagram's text item and hot-area dialogs through whatever runner is registered in
 * DiagramItemDialogRunners. Adding and editing a text item meet in RunTextItemDialog, which gets a
 * null item for a new one. The dialog object lives on the stack for one run, and the runner only
 * shows it. While it is open, it reaches the same runner again for the new-variable question and
 * the strings dialog.
 */
#include "windows/diagram/item_dialog_runs.h"

#include "diagram/diagram_items.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/hot_area_dialog.h"
#include "windows/diagram/text_item_dialog.h"
#include "windows/pending_dialogs.h"

namespace zol {

namespace {

void RunTextItemDialog(DiagramModel& model, DiagramWindowState& window, DiagramTextRec* item) {
  auto& runner = DiagramItemDialogRunners().Get();
  if (!runner.Available()) return;
  TDiagTextDlg dialog(model, window, item);
  dialog.FormActivate();
  runner.RunTextItemDialog(dialog);
  // A run that returns with Closed still false counts as Cancel.
  if (!dialog.Closed) dialog.CancelBtnClick();
}

class AddDiagramTextOpener : public DialogOpener {
 public:
  void Open(const DialogRequest& /*request*/) override {
    DiagramModel& model = TheDiagramModel();
    model.AddTextItem(model.FrontWindow ? *model.FrontWindow : model.MainWindow());
  }
};

}  // namespace

HandlerSlot<DiagramItemDialogs>& DiagramItemDialogRunners() {
  static HandlerSlot<DiagramItemDialogs> runners;
  return runners;
}

void RegisterAddDiagramTextOpener() {
  // Static, so the pointer handed over stays valid after this call returns.
  static AddDiagramTextOpener opener;
  RegisterDialogOpener(PendingDialog::DiagramText, &opener);
}

std::optional<std::string> TDiagTextDlg::AskNewStringVariable() {
  return DiagramItemDialogRunners().Get().AskNewStringVariable();
}

bool TDiagTextDlg::ShowStringsDialog(TGetDiagramStrings& dialog) {
  return DiagramItemDialogRunners().Get().ShowStringsDialog(dialog);
}

void DiagramModel::EditTextItem(DiagramWindowState& window, DiagramTextRec& item) {
  RunTextItemDialog(*this, window, &item);
}

void DiagramModel::OpenTextItemDialog(DiagramWindowState& window, DiagramTextRec& item) {
  if (item.TextType == DiagTextType::inputvar) UnloadHide(window);
  EditTextItem(window, item);
}

void DiagramModel::AddTextItem(DiagramWindowState& window) {
  RunTextItemDialog(*this, window, nullptr);
}

void DiagramModel::ModifyHotArea(DiagramWindowState& /*window*/, std::int32_t areaNo) {
  auto& runner = DiagramItemDialogRunners().Get();
  // An area number without a child window opens nothing and repaints nothing.
  if (!runner.Available() || ChildWindowRecord(areaNo) == nullptr) return;
  TModifyHotAreaDlg dialog(*this, areaNo);
  dialog.FormActivate();
  runner.RunHotAreaDialog(dialog);
  InvalidateAllWindows();
}

}  // namespace zol
