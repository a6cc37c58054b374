/*
 * Drives the Warnings window through real widgets: how it colours warnings, follows the mouse to
 * their equations, copies a selection and opens links. Warnings enter through AddWarning, which
 * ties them to the equation in EvalEquationHndl at that moment, and the dialog's text is then read
 * back from HelpMemo. The display settings, the main block and the window table are globals shared
 * with the dialog, so the order in which a test sets them matters.
 */
#include "windows/warnings/qt/warnings_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QTest>
#include <QTextBlock>

#include "core/model.h"
#include "core/program_flags.h"
#include "core/warning_list.h"
#include "core/windows/equations_window.h"
#include "tests/support/qt_application.h"

namespace zol {
namespace {

// Stands in for the Equations window and keeps the start of each selection asked for, which is
// enough to tell the equations apart.
struct SelectingEquations : EquationsWindow {
  std::vector<std::int32_t> selected;
  void SelectEquation(std::int32_t selBeg, std::int32_t, std::int32_t) override {
    selected.push_back(selBeg);
  }
};

// The colour at the start of a line, lines counted from zero. At the start of a block the cursor
// reports the format of the block's first character.
QColor LineColour(TAddHelpDlg& dialog, int line) {
  const QTextBlock block = dialog.HelpMemo->document()->findBlockByNumber(line);
  return QTextCursor(block).charFormat().foreground().color();
}

TEST(WarningsDialog, GreysOldWarningsAndFollowsTheMouse) {
  test::EnsureQtApplication();
  // Both settings are set before the dialog is made, because its boxes take their first state from
  // them.
  AlwaysDisplayWarnings = true;
  ScrollToWarningLine = false;
  TAddHelpDlg dialog;
  EXPECT_EQ(QStringLiteral("Warnings"), dialog.windowTitle());
  EXPECT_TRUE(dialog.WarningCB->isChecked());
  EXPECT_FALSE(dialog.WarningCB2->isChecked());

  // Raised in iteration 3 of an equation used 7 times, and in the last one.
  if (!MainBlock) CreateMainBlock();
  EquationRec& old = *new EquationRec;
  EquationRec& current = *new EquationRec;
  old.NextEqn = &current;
  MainBlock->FirstEqnHndl = &old;
  old.PEqn = "x=1";
  old.SelBeg = 10;
  // The warning keeps the iteration it was raised in. With 3 of 7 uses it counts as old and turns
  // grey; the other, raised in 7 of 7, stays black.
  old.IterationNo = 3;
  current.PEqn = "y=2";
  current.IterationNo = current.CountUse = 7;
  EvalEquationHndl = &old;
  AddWarning("The old warning.");
  EvalEquationHndl = &current;
  AddWarning("The current warning.");
  EvalEquationHndl = nullptr;
  // The count is set after the warning was raised but before the dialog is shown, as if the
  // equation had been used four more times since.
  old.CountUse = 7;
  dialog.show();
  // Two warnings and the note that explains the grey ones.
  ASSERT_EQ(3, dialog.HelpMemo->document()->blockCount());
  EXPECT_EQ(QColor(192, 192, 192), LineColour(dialog, 0));
  EXPECT_EQ(QColor(Qt::black), LineColour(dialog, 1));
  EXPECT_EQ(QString::fromLatin1(GrayWarningsNote),
            dialog.HelpMemo->document()->findBlockByNumber(2).text());
  EXPECT_EQ(QColor(0, 0, 255), LineColour(dialog, 2));
  test::SaveScreenshot(dialog, "warnings-window");

  // Either box sets the display setting; OK keeps the scroll setting.
  dialog.WarningCB2->setChecked(true);
  dialog.WarningCB->setChecked(false);
  EXPECT_FALSE(AlwaysDisplayWarnings);
  dialog.OKBtn->click();
  EXPECT_TRUE(ScrollToWarningLine);

  SelectingEquations equations;
  SetWindow<EquationsWindow>(&equations);
  dialog.MouseOverLine(0);
  dialog.MouseOverLine(0);
  dialog.MouseOverLine(2);  // the note has no equation
  EXPECT_EQ(std::vector<std::int32_t>{10}, equations.selected);
  // The window is a local object, so it has to leave the table before it goes out of scope.
  SetWindow<EquationsWindow>(nullptr);

  EXPECT_FALSE(dialog.CopyB->isEnabled());
  QTextCursor cursor(dialog.HelpMemo->document()->findBlockByNumber(1));
  // Keeping the anchor at the start of the line makes the move select it whole, and that selection
  // enables Copy.
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  dialog.HelpMemo->setTextCursor(cursor);
  ASSERT_TRUE(dialog.CopyB->isEnabled());
  dialog.CopyB->click();
  EXPECT_EQ(QStringLiteral("The current warning."), QApplication::clipboard()->text());
}

TEST(WarningsDialog, OpensLinksOfTheText) {
  test::EnsureQtApplication();
  TAddHelpDlg dialog;
  AddWarning("Data: see https://example.org/tables for the range.");
  dialog.show();
  std::vector<std::string> opened;
  dialog.OpenLink = [&](const std::string& link) { opened.push_back(link); };
  // A position in the middle of the link: LinkAt has to find both ends from there. Position 2 lies
  // in "Data:" and gives none.
  const int at = dialog.HelpMemo->toPlainText().indexOf(QStringLiteral("example"));
  EXPECT_EQ("https://example.org/tables", dialog.LinkAt(at));
  EXPECT_EQ("", dialog.LinkAt(2));
  const QRect place = dialog.HelpMemo->cursorRect([&] {
    QTextCursor cursor(dialog.HelpMemo->document());
    cursor.setPosition(at);
    return cursor;
  }());
  QTest::mouseClick(dialog.HelpMemo->viewport(), Qt::LeftButton, {}, place.center());
  EXPECT_EQ(std::vector<std::string>{"https://example.org/tables"}, opened);
  // A selection dragged onto the link does not open it.
  QWidget& port = *dialog.HelpMemo->viewport();
  const QPointF start(2, place.center().y());
  QTest::mousePress(&port, Qt::LeftButton, {}, start.toPoint());
  // The event carries the left button as held, which makes the move a drag; it starts at the left
  // edge of the link's own row.
  QMouseEvent drag(QEvent::MouseMove, QPointF(place.center()), port.mapToGlobal(start),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&port, &drag);
  QTest::mouseRelease(&port, Qt::LeftButton, {}, place.center());
  EXPECT_EQ(1u, opened.size());
}

}  // namespace
}  // namespace zol
