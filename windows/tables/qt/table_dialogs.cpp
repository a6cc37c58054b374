/*
 * Opens the table dialogs modally, each over a form object that lives on the stack for the length
 * of the call. An opener first checks that its command can run, then builds the form, then the
 * dialog on it, and answers whether it closed with OK. The openers that change tables go through
 * RunTableDialog, which wraps the dialog in one window command, sets the changed mark and repaints
 * the table windows.
 */
#include "windows/tables/qt/table_dialogs.h"

#include "core/program_flags.h"
#include "core/window_commands.h"
#include "windows/tables/qt/delete_tables_dialog.h"
#include "windows/tables/qt/insert_rows_dialog.h"
#include "windows/tables/qt/new_table_dialog.h"
#include "windows/tables/qt/solve_table_dialog.h"
#include "windows/tables/table_dialog_windows.h"
#include "windows/tables/table_window_commands.h"

namespace zol {

namespace {

// When a table command marks the document changed.
enum class ChangedMark { OnOK, Always, Never };

// Shows the dialog as a command that changes the tables and marks the
// document changed as the command asks.
bool RunTableDialog(QDialog& dialog, ChangedMark mark = ChangedMark::OnOK) {
  // The whole modal loop runs inside the command, so whatever the dialog changes while open
  // belongs to it. After Cancel, Always still clears DocumentSaved, while OnOK leaves it alone.
  bool accepted = false;
  RunWindowCommand(CommandEffect::ChangesModel,
                   [&] { accepted = dialog.exec() == QDialog::Accepted; });
  if (mark == ChangedMark::Always || (mark == ChangedMark::OnOK && accepted)) DocumentSaved = false;
  RepaintTableWindows();
  return accepted;
}

}  // namespace

bool OpenNewParametricTable(QWidget* parent) {
  if (!CompileForNewTable()) return false;
  NewTableForm form;
  TNewTableDlg dialog(form, parent);
  return RunTableDialog(dialog);
}

bool OpenInsertDeleteVariables(QWidget* parent, bool tableNameBoxEnabled,
                               std::int32_t addAfterColumn) {
  // The window test comes first, so nothing is compiled when there is no Parametric window.
  if (!ParametricWindowExists() || !CompileForNewTable()) return false;
  NewTableForm form;
  form.InsertVars = true;
  form.TableNameBoxEnabled = tableNameBoxEnabled;
  form.AddAfterColumn = addAfterColumn;
  TNewTableDlg dialog(form, parent);
  return RunTableDialog(dialog);
}

bool OpenSolveTable(QWidget* parent, bool& showUnitWarnings) {
  SolveTableForm form;
  TSolveTableDlg dialog(form, parent);
  // This dialog runs without RunTableDialog: no changed mark and no repaint come from here.
  const bool accepted = dialog.exec() == QDialog::Accepted;
  // The box is read after Cancel too, so the caller's flag is overwritten either way.
  showUnitWarnings = dialog.ShowUnitWarningsCB->isChecked();
  return accepted;
}

bool OpenInsertDeleteRows(QWidget* parent, int kind) {
  InsertRunsForm form(kind);
  if (!form.WindowExists()) return false;
  TInsertRunsDlg dialog(form, parent);
  return RunTableDialog(dialog);
}

bool OpenRowMenuDialog(TableForm& table, QWidget* parent, bool insert,
                       std::int32_t* lastInsertedRow) {
  InsertRunsForm form(table, insert);
  TInsertRunsDlg dialog(form, parent);
  const bool accepted = RunTableDialog(dialog);
  // Handed out whether or not the dialog was accepted.
  if (lastInsertedRow) *lastInsertedRow = form.LastInsertedRow;
  return accepted;
}

bool OpenInsertDeleteLookupColumns(QWidget* parent) {
  if (!LookupWindowExists()) return false;
  InsertColsForm form;
  TInsertColsDlg dialog(form, parent);
  return RunTableDialog(dialog, ChangedMark::Always);
}

bool OpenDeleteTables(QWidget* parent, int kind) {
  DeleteTableForm form(kind);
  if (!form.FormActivate()) return false;
  TDeleteTableDlg dialog(form, parent);
  // Deleting marks the document changed; closing the list does not.
  return RunTableDialog(dialog, kind == LookupKind ? ChangedMark::Never : ChangedMark::OnOK);
}

bool OpenNewLookupTable(QWidget* parent) {
  NewLookupForm form;
  TNewLookupDlg dialog(form, parent);
  return RunTableDialog(dialog);
}

}  // namespace zol
