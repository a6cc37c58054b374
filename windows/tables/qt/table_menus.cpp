// The table window's pop-up menus, its answers to the Edit menu and the
// dialogs its commands open.
#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QPixmap>

#include "core/main_window_shell.h"
#include "core/desktop.h"
#include "core/program_flags.h"
#include "core/user_interface.h"
#include "core/window_commands.h"
#include "platform/qt/qt_text.h"
#include "windows/tables/qt/alter_values_dialogs.h"
#include "windows/tables/qt/format_column_dialog.h"
#include "windows/tables/qt/lookup_paste_dialog.h"
#include "windows/tables/qt/sort_dialog.h"
#include "windows/tables/qt/table_dialogs.h"
#include "windows/tables/qt/table_window.h"
#include "windows/tables/table_clipboard.h"
#include "windows/tables/table_editing.h"
#include "windows/tables/table_formats.h"
#include "windows/tables/table_print.h"
#include "windows/tables/table_sort.h"
#include "windows/tables/table_window_commands.h"

namespace zol {

namespace {

QKeySequence Shortcut(const std::string& text) {
  return QKeySequence(QString::fromStdString(text));
}

// A colour item's swatch: the colour's fill with a thin frame.
QIcon Swatch(int colorNo) {
  QPixmap pixmap(16, 16);
  const RgbColor c = RowColor(colorNo);
  pixmap.fill(QColor(c.Red, c.Green, c.Blue));
  QPainter painter(&pixmap);
  painter.setPen(Qt::black);
  // drawRect covers one pixel more than the width it is given, so 16 - 1 = 15 keeps the right and
  // lower edges inside the picture.
  painter.drawRect(0, 0, pixmap.width() - 1, pixmap.height() - 1);
  return QIcon(pixmap);
}

}  // namespace

// Runs a command that changes the table. The cell editor is closed first so that it does not stay
// open over a cell the command alters. The command may remove the window's table, in which case
// RemoveView has set table_ to null; hence the second test before the window is fitted and
// repainted.
void TTableForm::Command(const std::function<void()>& command) {
  if (!table_) return;
  Grid->CloseEditor();
  RunWindowCommand(CommandEffect::ChangesModel, command);
  if (!table_) return;
  FitSize(size(), true);
  Repaint();
}

EditFacts TTableForm::EditState() {
  EditFacts facts;
  if (!table_) return facts;
  const TRect& s = table_->Grid.Selection;
  GridSelection& g = facts.grid;
  g.left = s.Left;
  g.top = s.Top;
  g.right = s.Right;
  g.bottom = s.Bottom;
  g.columnCount = table_->Grid.ColCount - 1;
  g.rowCount = table_->Grid.RowCount;
  // The editor is a separate widget inside the grid, so typing in a cell has to count as the grid
  // having the focus.
  g.focused = Grid->hasFocus() || Grid->Editor->hasFocus();
  g.undoCopy = table_->UndoInfo.FirstDataLink != nullptr;
  // An open editor holding nothing but blanks counts as having no text.
  g.editingCellWithText = Grid->Editor->isVisible() && !Grid->Editor->text().trimmed().isEmpty();
  return facts;
}

// Changes go through Command, which also refits the window. Copying and selecting all leave the
// table's contents alone, so they close the editor and repaint without a refit.
void TTableForm::Edit(EditCommand command) {
  if (!table_) return;
  switch (command) {
    case EditCommand::Undo: Command([this] { Undo(*table_); }); break;
    case EditCommand::Cut: Command([this] { CutSelection(*table_); }); break;
    case EditCommand::Copy:
    case EditCommand::CopyWithHeaders:
      Grid->CloseEditor();
      RunWindowCommand(CommandEffect::ReadsModel, [&] {
        CopyTtoClip(*table_, command == EditCommand::CopyWithHeaders, false);
      });
      Repaint();
      break;
    case EditCommand::Paste: Command([this] { Paste(*table_); }); break;
    case EditCommand::Delete:
      Command([this] {
        // ClearSelection is reached only when Clear answers false.
        if (!Clear(*table_)) ClearSelection(*table_);
      });
      break;
    case EditCommand::SelectAll:
      Grid->CloseEditor();
      SelectAll(*table_);
      Repaint();
      break;
    default: break;
  }
}

void TTableForm::GridContextPopup(QPoint at, bool fromKeyboard) {
  if (!table_) return;
  if (FrontWindow != this) ShowInFront();
  // A menu key carries no useful mouse point, so the cursor's place is used instead, raised by 20
  // pixels.
  if (fromKeyboard) at = Grid->viewport()->mapFromGlobal(QCursor::pos()) - QPoint(0, 20);
  const TableHit hit = layout_->HitTest(at.x(), at.y());
  if (hit.Kind == TableHitKind::Outside) return;
  // The qualified name calls the free function that picks the menu; unqualified, it would find
  // this method.
  const TablePopup popup =
      zol::GridContextPopup(*table_, hit.Col, hit.Row, Grid->Editor->isVisible());
  Grid->viewport()->update();
  if (popup.Kind == TablePopupKind::None) return;
  if (popup.Kind == TablePopupKind::ColumnFormat) return FormatColumn1Click();
  // The previous menu may still be finishing its own event, so it is deleted later rather than at
  // once. A closed menu is kept until the next one replaces it, so Popup stays a valid pointer.
  if (Popup) Popup->deleteLater();
  Popup = new QMenu(this);
  Popup->setAttribute(Qt::WA_DeleteOnClose, false);
  AddPopupItems(*Popup, popup);
  Popup->popup(Grid->viewport()->mapToGlobal(at));
}

void TTableForm::AddPopupItems(QMenu& menu, const TablePopup& popup) {
  for (const TablePopupItem& item : popup.Items) {
    if (item.Caption == BackgroundColorCaption) {
      QMenu* colors = menu.addMenu(ToQString(item.Caption));
      // Opening the submenu and drawing its swatches changes nothing.
      for (const RowColorItem& color : RowColorItems) {
        // A negative ColorNo has no colour to show, so RowColor is not asked for a swatch.
        QAction* action = color.ColorNo < 0 ? colors->addAction(QString::fromLatin1(color.Caption))
                                            : colors->addAction(Swatch(color.ColorNo),
                                                                QString::fromLatin1(color.Caption));
        const int number = color.ColorNo;
        connect(action, &QAction::triggered, this,
                [this, number] { Command([this, number] { SetRowColor(*table_, number); }); });
      }
      continue;
    }
    QAction* action = menu.addAction(ToQString(item.Caption));
    if (!item.Shortcut.empty()) action->setShortcut(Shortcut(item.Shortcut));
    action->setEnabled(item.Usable());
    // The caption is copied because popup() returns at once: the TablePopup and its items are gone
    // by the time the user picks an action.
    const std::string caption = item.Caption;
    connect(action, &QAction::triggered, this, [this, caption] { RunPopupItem(caption); });
  }
}

// The caption is the key that ties a menu item to its command, so a caption changed where the menu
// is built must be changed here as well. A caption that matches nothing is ignored. The table is
// tested again because it may have gone while the menu was open.
void TTableForm::RunPopupItem(const std::string& caption) {
  if (!table_) return;
  TableForm& t = *table_;
  if (caption == "Cut") return Edit(EditCommand::Cut);
  if (caption == "Copy") return Edit(EditCommand::Copy);
  if (caption == "Copy with Headers") return Edit(EditCommand::CopyWithHeaders);
  if (caption == "Copy (E-format)") {
    RunWindowCommand(CommandEffect::ReadsModel, [&] { CopyTtoClip(t, false, true); });
    return Repaint();
  }
  if (caption == "Paste") return Edit(EditCommand::Paste);
  if (caption == "Sort") return Sort1Click();
  if (caption == "Properties") return FormatColumn1Click();
  if (caption == "Alter Values") return AlterValues1Click(t.TableChangeColumn);
  if (caption == "Print Selection") return PrintSelection1Click();
  // Both captions of a pair lead to the same call, which is given no direction of its own.
  if (caption == "Add Border" || caption == "Remove Border") return Command([&t] { SetBorder(t); });
  if (caption == "Show Sum" || caption == "Hide Sum") return Command([&t] { ShowSumClick(t); });
  if (caption.starts_with("Clear ")) return Command([&t] { ClearRows(t); });
  if (caption == "Delete column") return Command([&t] { DeleteColumnCommand(t); });
  if (caption == "Insert Runs" || caption == "Insert Rows") return InsertRowAbove1Click();
  if (caption == "Delete Runs" || caption == "Delete Rows") return DeleteRows1Click();
  // This test must stay ahead of the two below, which match the same captions. In a Parametric
  // table "Insert Column to the Right" ends here with right = true; in another kind it falls
  // through to InsertLookupColumn.
  if (t.TN == ParametricKind && caption.starts_with("Insert Column to the "))
    return InsertParametricColumn(caption.ends_with("Right"));
  if (caption == "Insert Column to the Left")
    return Command([&t] { InsertLookupColumn(t, false); });
  if (caption == "Insert Column to the Right")
    return Command([&t] { InsertLookupColumn(t, true); });
}

void TTableForm::FormatColumn1Click() {
  if (!table_) return;
  Grid->CloseEditor();
  QtFormatTableDialog dialog(this);
  // The command releases the window when it deletes the last column.
  if (doFormat(*table_, dialog) || !table_) return;
  FitSize(size(), true);
  Repaint();
}

void TTableForm::AlterValues1Click(std::int32_t column) {
  if (!table_ || (table_->TN != ParametricKind && table_->TN != LookupKind)) return;
  Grid->CloseEditor();
  OpenTableChange(*table_, column, this);
  // The dialog runs its own event loop, during which the table can be removed.
  if (!table_) return;
  Repaint();
}

void TTableForm::InsertRowAbove1Click() {
  // Stays 0 when there is no table or the dialog reports no inserted row, and then the grid is not
  // scrolled. The -1 passed to ShowCell leaves the columns where they are.
  std::int32_t inserted = 0;
  if (table_) OpenRowMenuDialog(*table_, this, true, &inserted);
  if (!table_) return;
  // The window keeps its size: the rows inserted are scrolled into view.
  if (inserted > 0) Grid->ShowCell(inserted, -1);
  Repaint();
}

void TTableForm::DeleteRows1Click() {
  if (table_) OpenRowMenuDialog(*table_, this, false);
  if (table_) Repaint();
}

// New variables go left of the selection's left column or right of its
// right column, in the shown table only.
void TTableForm::InsertParametricColumn(bool right) {
  if (!table_) return;
  // With columns 2 to 3 selected, inserting right gives after = 3 and inserting left gives 1. With
  // column 1 selected, left gives 0, which puts the new variables before the first column.
  const TRect& s = table_->Grid.Selection;
  Grid->CloseEditor();
  // The main window's command also empties the editor's undo history.
  const std::int32_t after = right ? s.Right : s.Left - 1;
  // When the main window answers false, the dialog is opened directly, with the table name box
  // disabled.
  if (!MainShell().InsertDeleteVars(after)) OpenInsertDeleteVariables(this, false, after);
  if (!table_) return;
  table_->MultipleTableRefresh();
  Repaint();
}

void TTableForm::Sort1Click() {
  if (!table_) return;
  SortForm form;
  // SortDialogFor prepares the form and can refuse. The dialog writes its fields back into the
  // same form, which SortColumn then reads.
  if (!SortDialogFor(*table_, form)) return;
  TSortForm dialog(form, this);
  if (dialog.exec() != QDialog::Accepted || !table_) return;
  SortColumn(*table_, form);
  Repaint();
}

void TTableForm::PrintSelection1Click() {
  if (!table_) return;
  Grid->CloseEditor();
  RunWindowCommand(CommandEffect::ReadsModel, [this] { PrintTableSelection(*table_); });
}

void TTableForm::SortButtonMouseUp() {
  if (!table_ || table_->TN != ArraysKind) return;
  Command([this] { SortArraysColumns(*table_); });
}

void TTableForm::PasteSpecialClick() {
  if (!table_ || table_->TN != LookupKind || !UI().ClipboardHasText()) return;
  TLookupTablePaste dialog(this);
  if (dialog.exec() != QDialog::Accepted) return;
  // The choice is taken out of the dialog before the command starts. Capturing it by reference
  // works because Command finishes before this method returns.
  const LookupTablePaste choice = dialog.Choice();
  Command([&] { PasteSpecial(*table_, choice); });
}

void TTableForm::GridDragDrop(std::int32_t dragCol, std::int32_t col) {
  if (!table_) return;
  Command([&] { DropColumn(*table_, dragCol, col); });
}

}  // namespace zol
