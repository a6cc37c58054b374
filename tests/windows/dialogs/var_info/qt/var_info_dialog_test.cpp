// The Variable Information dialog on screen, tried as a user would: F9 in the
// windowed program, the display columns' menus, a key mark, Save, OK, the
// Solution window and the saved document's report; a model with a Module
// and a Function for the block box, the keys, the wheel, the fill handle's
// cursor, Cancel and the size kept for the next opening; the Equations
// window's pop-up on a selected name; a grid region against its golden.
#include "windows/dialogs/var_info/qt/var_info_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "core/model.h"
#include "core/print_job.h"
#include "core/qt/print_targets.h"
#include "core/qt/qt_user_interface.h"
#include "core/model_status.h"
#include "core/variable_lookup.h"
#include "files/model_document.h"
#include "info/var_info_file.h"
#include "tests/app/qt/windowed_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/golden_image.h"
#include "tests/support/poppler.h"
#include "tests/support/qt_application.h"
#include "tests/support/solve_text.h"
#include "windows/solution/qt/solution_form.h"

namespace zol {
namespace {

class VarInfoDialogRoad : public test::WindowedEquations {
 protected:
  void ReturnInputToEditor() {
    ReturnInputToMainWindow();
    equations->Editor->setFocus();
  }
  void Press(QKeyCombination key) {
    QTest::keyClick(equations->Editor, key.key(), key.keyboardModifiers());
  }
  // Chooses the menu item with that text from the menu a press in the cell
  // opened.
  static void Choose(TVarInfoDlg& dialog, int row, int col, const char* item) {
    dialog.GridMouseDown(row, col, Qt::LeftButton);
    QMenu* menu = dialog.MenuOf(current_->MenuOfCell(col, row));
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions())
      if (action->text() == item) action->trigger();
    menu->hide();
  }
  // Presses F9 and hands the dialog that opens to use, which closes it;
  // false when no dialog showed.
  bool WithDialog(const std::function<void(TVarInfoDlg&)>& use) {
    bool shown = false;
    test::ModalAnswerer answer([&](QWidget& modal) {
      auto* dialog = dynamic_cast<TVarInfoDlg*>(&modal);
      if (dialog == nullptr) {
        modal.close();
        return;
      }
      shown = true;
      current_ = &dynamic_cast<VarInfoModel&>(VarInfoDialog().Get());
      use(*dialog);
    });
    Press(Qt::Key_F9);
    return shown;
  }
  static inline VarInfoModel* current_ = nullptr;
};

TEST_F(VarInfoDialogRoad, ANewUserSetsAFormatAndAKeyVariable) {
  const std::string var = root.Text() + "/pump.var";
  test::FakeUI().chosenFiles.push_back(var);
  QTest::keyClicks(equations->Editor, "T_in = 300");
  Press(Qt::Key_Return);
  QTest::keyClicks(equations->Editor, "T_out = T_in + 20");
  ASSERT_TRUE(WithDialog([&](TVarInfoDlg& shown) {
    TVarInfoDlg* dialog = &shown;
    EXPECT_EQ(dialog->windowTitle(), "Variable Information");
    EXPECT_FALSE(dialog->BlocksBox->isVisible());
    EXPECT_EQ(current_->ColumnCount(), 10);
    const int in = current_->RowOfVariable(FindVariable("T_in"));
    const int out = current_->RowOfVariable(FindVariable("T_out"));
    ASSERT_GE(in, 0);
    ASSERT_GE(out, 0);
    Choose(*dialog, out, StyleColumn, "&Fixed decimal");
    Choose(*dialog, out, DigitsColumn, "1");
    dialog->GridMouseDown(in, KeyColumn, Qt::LeftButton);
    EXPECT_EQ(current_->Cell(KeyColumn, in).text, "X");
    EXPECT_EQ(current_->Cell(StyleColumn, out).text, "F");
    EXPECT_EQ(current_->Cell(DigitsColumn, out).text, "1");
    // Keys: Tab from the upper limit to the units, on to the comment; back.
    dialog->Grid->SetCurrent(in, UpperColumn);
    QTest::keyClick(dialog->Grid, Qt::Key_Tab);
    EXPECT_EQ(dialog->Grid->CurrentColumn(), UnitsColumn);
    QTest::keyClick(dialog->Grid, Qt::Key_Right);
    EXPECT_EQ(dialog->Grid->CurrentColumn(), CommentColumn);
    QTest::keyClick(dialog->Grid, Qt::Key_Left);
    QTest::keyClick(dialog->Grid, Qt::Key_Left);
    EXPECT_EQ(dialog->Grid->CurrentColumn(), UpperColumn);
    QTest::keyClick(dialog->Grid, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "infinity");
    QTest::mouseClick(dialog->SaveVarInfoFile, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(test::SaveScreenshot(*dialog, "variable-info"));
    QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
  }));
  ASSERT_EQ(test::FakeUI().saveRequests.size(), 1u);
  EXPECT_EQ(test::FakeUI().saveRequests[0].title, "Save Variable Information");

  // The solve shows the new format and the key variable's tab.
  ReturnInputToEditor();
  Press(Qt::Key_F2);
  QApplication::processEvents();
  auto* solution = dynamic_cast<TSolutionForm*>(main->FormInSlot(SolutionWindowSlot));
  ASSERT_NE(solution, nullptr);
  std::string texts;
  for (const SolutionItem& item : solution->View.Items) texts += item.Text + "|";
  EXPECT_NE(texts.find("|out| = 320.0 |"), std::string::npos) << texts;  // T_out: "out" subscript
  ASSERT_GE(solution->TabControl->count(), 2);
  EXPECT_EQ(solution->TabControl->tabText(1), "Key Variables");

  // The document, saved and reported without a display, lists the key
  // variable in a Key Variables section.
  const std::string document = root.Text() + "/pump.zol";
  ASSERT_TRUE(SaveModelDocument(document));
  QProcess zol;
  zol.setWorkingDirectory(QString::fromStdString(root.Text()));
  zol.start(QStringLiteral(ZOL_BINARY_DIR "/zol"),
            {QString::fromStdString(document), QStringLiteral("/LATEX")});
  ASSERT_TRUE(zol.waitForFinished(30000));
  EXPECT_EQ(zol.exitCode(), 0) << zol.readAllStandardError().toStdString();
  QFile tex(QString::fromStdString(root.Text() + "/pump.tex"));
  ASSERT_TRUE(tex.open(QIODevice::ReadOnly));
  const std::string report = tex.readAll().toStdString();
  const std::size_t keys = report.find("\\subsubsection*{Key Variables}");
  ASSERT_NE(keys, std::string::npos) << report;
  EXPECT_NE(report.find("T_{in}=300", keys), std::string::npos) << report.substr(keys);
  EXPECT_EQ(report.find("T_{out}", keys), std::string::npos) << report.substr(keys);

  // The file gives a fresh model of the same equations the same settings.
  test::CheckLines({"T_in = 300", "T_out = T_in + 20"});
  CurrentBlock = MainBlock;
  const std::int32_t out = FindVariable("T_out");
  const std::int32_t in = FindVariable("T_in");
  MainBlock->Var(out)->DisplayF = {Auto, 4};
  MainBlock->Var(in)->KeyVarNo = 0;
  ASSERT_TRUE(ReadVarInfoFile(var, true, false));
  EXPECT_EQ(MainBlock->Var(out)->DisplayF, (DecForm{FixedDecimal, 1}));
  EXPECT_GT(MainBlock->Var(in)->KeyVarNo, 0);
}

TEST_F(VarInfoDialogRoad, ANewUserRenamesAVariable) {
  SetText("x = 2*y\ny = 3 {y is the input}");
  // The question is the real one, as the program shows it.
  QtUserInterface qtUi;
  QString question;
  QStringList buttons;
  auto answerQuestion = [&](QWidget& alert) {
    for (const QLabel* label : alert.findChildren<QLabel*>())
      if (label->text().startsWith("Change every")) question = label->text();
    QPushButton* yes = nullptr;
    for (QPushButton* button : alert.findChildren<QPushButton*>()) {
      if (!button->isVisibleTo(&alert)) continue;
      buttons << button->text();
      if (button->text() == "Yes") yes = button;
    }
    EXPECT_TRUE(test::SaveScreenshot(alert, "variable-info-rename-question"));
    if (yes != nullptr) {
      yes->click();
    } else {
      alert.close();
    }
  };
  ASSERT_TRUE(WithDialog([&](TVarInfoDlg& shown) {
    TVarInfoDlg* dialog = &shown;
    const int y = current_->RowOfVariable(FindVariable("y"));
    ASSERT_GE(y, 0);
    // Typing over the name opens the cell's editor with what was typed.
    ASSERT_TRUE(dialog->Grid->SetCurrent(y, NameColumn));
    QTest::keyClick(dialog->Grid, 'h');
    QTest::keyClicks(dialog->Grid->Editor(), "eight");
    ASSERT_TRUE(dialog->Grid->Editing());
    EXPECT_EQ(dialog->Grid->Editor()->text(), "height");
    QApplication::processEvents();
    EXPECT_TRUE(test::SaveScreenshot(*dialog, "variable-info-rename-typed"));
    QTest::keyClick(dialog->Grid->Editor(), Qt::Key_Return);
    // The question opens over the dialog, inside this answer: an answerer
    // of its own meets it.
    test::ModalAnswerer questions([&](QWidget& modal) {
      if (dynamic_cast<TVarInfoDlg*>(&modal) == nullptr) answerQuestion(modal);
    });
    SetUserInterface(&qtUi);
    QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
    SetUserInterface(test::CurrentFakeUI);
  }));
  EXPECT_EQ(question, "Change every occurrence of variable y to height?");
  EXPECT_EQ(buttons, (QStringList{"Yes", "No", "All"}));
  EXPECT_EQ(EquationsText, "x = 2*height\r\nheight = 3 {y is the input}");
  ReturnInputToEditor();
  Press(Qt::Key_F2);
  QApplication::processEvents();
  CurrentBlock = MainBlock;
  EXPECT_EQ(MainBlock->Var(FindVariable("x"))->Value, 6);
}

TEST_F(VarInfoDialogRoad, TypedGuessesAndTheFillHandle) {
  std::string text = "a = 1\nb = 2\nc = 3\nd = 4\ne = a+b+c+d\n";
  for (int i = 10; i < 40; ++i) text += "z" + std::to_string(i) + " = " + std::to_string(i) + "\n";
  SetText(text);
  ASSERT_TRUE(WithDialog([&](TVarInfoDlg& shown) {
    TVarInfoDlg* dialog = &shown;
    TVarInfoGrid& grid = *dialog->Grid;
    ASSERT_TRUE(grid.SetCurrent(1, UnitsColumn));
    QTest::keyClick(&grid, 'k');
    QTest::keyClicks(grid.Editor(), "Pa");
    QTest::keyClick(grid.Editor(), Qt::Key_Return);
    EXPECT_EQ(grid.CurrentRow(), 2);
    // Drag the units of row 1 down to row 3 by the fill handle.
    ASSERT_TRUE(grid.SetCurrent(1, UnitsColumn));
    QApplication::processEvents();
    const QPoint handle = grid.FillHandleRect().center();
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, handle);
    ASSERT_TRUE(grid.Dragging());
    const QPoint target = grid.CellRect(3, UnitsColumn).center();
    QMouseEvent move(QEvent::MouseMove, target, grid.viewport()->mapToGlobal(target), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &move);
    EXPECT_EQ(grid.DragTarget(), 3);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, target);
    for (int row = 1; row <= 3; ++row) EXPECT_EQ(current_->Units(row), "kPa") << row;
    EXPECT_EQ(current_->Units(4), "");
    // A name the block lacks rejects the cell; leaving it plays the error
    // sound and comes back.
    ASSERT_TRUE(grid.SetCurrent(0, GuessColumn));
    QTest::keyClick(&grid, 'Q');
    QTest::keyClick(grid.Editor(), Qt::Key_Escape);
    test::FakeUI().sounds.clear();
    EXPECT_FALSE(grid.SetCurrent(2, GuessColumn));
    EXPECT_EQ(grid.CurrentRow(), 0);
    EXPECT_FALSE(test::FakeUI().sounds.empty());
    // A number is taken.
    QTest::keyClick(&grid, '7');
    QTest::keyClick(grid.Editor(), Qt::Key_Return);
    CurrentBlock = MainBlock;
    EXPECT_EQ(MainBlock->Var(FindVariable("a"))->Guess, 7);
    // Below the grid the drag scrolls one row at a time, at most every 40 ms.
    ASSERT_TRUE(grid.SetCurrent(0, UnitsColumn));
    grid.SetTopRow(0);
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, grid.FillHandleRect().center());
    ASSERT_TRUE(grid.Dragging());
    const QPoint below(grid.CellRect(0, UnitsColumn).center().x(), grid.viewport()->height() + 5);
    grid.FillHandleDrag(below, 1000);
    grid.FillHandleDrag(below, 1020);
    EXPECT_EQ(grid.TopRow(), 1);
    grid.FillHandleDrag(below, 1041);
    EXPECT_EQ(grid.TopRow(), 2);
    EXPECT_EQ(grid.DragTarget(), grid.TopRow() + grid.VisibleRows() - 1);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, below);
    EXPECT_FALSE(grid.Dragging());
    // A release before any target row: from half a row above the grid's
    // bottom on it takes the last listed row, above that it copies nothing.
    const int last = current_->NVarNoArray() - 1;
    current_->SetUnits(1, "m");
    for (const bool low : {false, true}) {
      ASSERT_TRUE(grid.SetCurrent(1, UnitsColumn));
      QApplication::processEvents();
      QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, grid.FillHandleRect().center());
      ASSERT_TRUE(grid.Dragging());
      const int halfRow = grid.CellRect(1, UnitsColumn).height() / 2;
      grid.FillHandleRelease({grid.FillHandleRect().center().x(),
                              grid.viewport()->height() - halfRow + (low ? 1 : -1)});
      EXPECT_FALSE(grid.Dragging());
      EXPECT_EQ(current_->Units(last), low ? "m" : "") << low;
      EXPECT_EQ(current_->Units(2), low ? "m" : "") << low;
    }
    QTest::mouseClick(dialog->ApplyBtn, Qt::LeftButton);
    EXPECT_TRUE(dialog->isVisible());
    QTest::mouseClick(dialog->CancelBtn, Qt::LeftButton);
  }));
}

TEST_F(VarInfoDialogRoad, BlocksKeysWheelCancelAndTheKeptSize) {
  // The caret stands in the main program's lines.
  std::string text =
      "FUNCTION F(x)\nF = x^2\nEND\nMODULE M(a : b)\nb = a*2\nc = 3\nEND\nCALL M(3 : y)\nz = "
      "F(2)\n";
  for (int i = 1; i <= 40; ++i)
    text += "v" + std::to_string(100 + i) + " = " + std::to_string(i) + "\n";
  SetText(text + "s$ = 'a'\n");
  equations->Editor->moveCursor(QTextCursor::End);
  int openings = 0;
  test::ModalAnswerer answer([&](QWidget& modal) {
    auto* dialog = dynamic_cast<TVarInfoDlg*>(&modal);
    if (dialog == nullptr) {
      modal.close();
      return;
    }
    ++openings;
    current_ = &dynamic_cast<VarInfoModel&>(VarInfoDialog().Get());
    if (openings == 2) {
      // What OK kept: the size and the check box.
      EXPECT_EQ(dialog->width(), VarInfoDlgWidth);
      EXPECT_EQ(dialog->height(), VarInfoDlgHeight);
      EXPECT_TRUE(dialog->ShowStringVarsCB->isChecked());
      QTest::mouseClick(dialog->CancelBtn, Qt::LeftButton);
      return;
    }
    ASSERT_TRUE(dialog->BlocksBox->isVisible());
    ASSERT_EQ(dialog->BlocksBox->count(), 3);
    EXPECT_EQ(dialog->BlocksBox->itemText(1), "Module M");
    const int mainWidth = dialog->width();
    // The wheel scrolls the grid, over the dialog and over the grid alike;
    // turning down takes along a current row that left the visible rows.
    const int top = dialog->Grid->TopRow();
    ASSERT_GT(current_->NVarNoArray(), dialog->Grid->VisibleRows()) << dialog->Grid->height();
    dialog->Grid->SetCurrent(top, GuessColumn);
    QWheelEvent wheel(QPointF(50, 50), dialog->mapToGlobal(QPointF(50, 50)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(dialog, &wheel);
    EXPECT_GT(dialog->Grid->TopRow(), top);
    EXPECT_EQ(dialog->Grid->CurrentRow(), dialog->Grid->TopRow());
    // The dialog's focus widget, whether or not its window is active yet.
    EXPECT_EQ(dialog->Grid->window()->focusWidget(), dialog->Grid);
    const int down = dialog->Grid->TopRow();
    QApplication::sendEvent(dialog->Grid->viewport(), &wheel);
    EXPECT_GT(dialog->Grid->TopRow(), down);
    EXPECT_EQ(dialog->Grid->CurrentRow(), dialog->Grid->TopRow());
    // Turning up leaves the current row where it is.
    const int row = dialog->Grid->CurrentRow();
    QWheelEvent up(QPointF(50, 50), dialog->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, 120),
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(dialog->Grid->viewport(), &up);
    EXPECT_EQ(dialog->Grid->TopRow(), down);
    EXPECT_EQ(dialog->Grid->CurrentRow(), row);
    // The pointer over the current cell's fill handle is a vertical-resize
    // cursor, elsewhere an arrow.
    const auto moveTo = [&](QPoint at) {
      QMouseEvent move(QEvent::MouseMove, at, dialog->Grid->viewport()->mapToGlobal(at),
                       Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(dialog->Grid->viewport(), &move);
      return dialog->Grid->viewport()->cursor().shape();
    };
    EXPECT_EQ(moveTo(dialog->Grid->FillHandleRect().center()), Qt::SizeVerCursor);
    EXPECT_EQ(moveTo(dialog->Grid->FillHandleRect().center() - QPoint(20, 0)), Qt::ArrowCursor);
    // Enter moves to the next row.
    dialog->Grid->SetCurrent(0, GuessColumn);
    QTest::keyClick(dialog->Grid, Qt::Key_Return);
    EXPECT_EQ(dialog->Grid->CurrentRow(), 1);
    // The Module: 8 columns at the narrowest width; a change Cancel undoes.
    dialog->BlocksBox->setCurrentIndex(1);
    emit dialog->BlocksBox->activated(1);
    EXPECT_EQ(current_->ColumnCount(), 8);
    EXPECT_EQ(dialog->width(), dialog->minimumWidth());
    Choose(*dialog, 0, ModeColumn, "Bold");
    EXPECT_EQ(current_->Cell(ModeColumn, 0).text, "B");
    QApplication::processEvents();
    EXPECT_TRUE(test::SaveScreenshot(*dialog, "variable-info-module"));
    dialog->BlocksBox->setCurrentIndex(0);
    emit dialog->BlocksBox->activated(0);
    EXPECT_EQ(dialog->width(), mainWidth);
    dialog->ShowStringVarsCB->click();
    QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
  });
  Press(Qt::Key_F9);
  ASSERT_EQ(openings, 1);
  CurrentBlock = BlockList[1];
  EXPECT_EQ(BlockList[1]->Var(FindVariable("a"))->Show, 3);
  CurrentBlock = MainBlock;
  ReturnInputToEditor();
  Press(Qt::Key_F9);
  EXPECT_EQ(openings, 2);
}

TEST_F(VarInfoDialogRoad, ThePopUpOnANameOfALongBlockOpensOnItsRow) {
  // Not compiled yet, so T_out is no variable the format dialog could show.
  std::string text = "T_in = 300\nT_out = T_in + 20\n";
  for (int i = 1; i <= 20; ++i)
    text += "v" + std::to_string(100 + i) + " = " + std::to_string(i) + "\n";
  SetText(text);
  QTextCursor cursor = equations->Editor->textCursor();
  const int at = equations->Editor->toPlainText().indexOf(QStringLiteral("T_out"));
  cursor.setPosition(at);
  cursor.setPosition(at + 5, QTextCursor::KeepAnchor);
  equations->Editor->setTextCursor(cursor);
  int shown = 0;
  int others = 0;
  test::ModalAnswerer answer([&](QWidget& modal) {
    auto* dialog = dynamic_cast<TVarInfoDlg*>(&modal);
    if (dialog == nullptr) {
      ++others;
      modal.close();
      return;
    }
    ++shown;
    current_ = &dynamic_cast<VarInfoModel&>(VarInfoDialog().Get());
    const int out = current_->RowOfVariable(FindVariable("T_out"));
    ASSERT_GT(out, 0);
    EXPECT_EQ(dialog->Grid->CurrentRow(), out);
    EXPECT_EQ(dialog->Grid->TopRow(), out);
    EXPECT_EQ(dialog->Grid->CurrentColumn(), GuessColumn);
    QTest::mouseClick(dialog->CancelBtn, Qt::LeftButton);
  });
  equations->VariableInfo1->trigger();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(others, 0);  // no format dialog before it
}

// The Debug window's constrained variable: the dialog opens with its row
// current and at the top, in the limit's column that the caller chose.
TEST(VarInfoStartCell, TheCallersRowIsCurrentAndAtTheTop) {
  test::EnsureQtApplication();
  std::vector<std::string> lines;
  for (int i = 1; i <= 40; ++i)
    lines.push_back("v" + std::to_string(100 + i) + " = " + std::to_string(i));
  test::SolveText(test::JoinLines(lines));
  CurrentBlock = MainBlock;
  const std::int32_t chosen = FindVariable("v120");
  for (const int column : {LowerColumn, UpperColumn}) {
    SCOPED_TRACE(column);
    int shown = 0;
    test::ModalAnswerer answer([&](QWidget& modal) {
      auto* dialog = dynamic_cast<TVarInfoDlg*>(&modal);
      if (dialog == nullptr) {
        modal.close();
        return;
      }
      ++shown;
      const auto& model = dynamic_cast<VarInfoModel&>(VarInfoDialog().Get());
      const int row = model.RowOfVariable(chosen);
      EXPECT_EQ(row, 19);
      EXPECT_EQ(dialog->Grid->CurrentRow(), row);
      EXPECT_EQ(dialog->Grid->TopRow(), row);
      EXPECT_EQ(dialog->Grid->CurrentColumn(), column);
      dialog->CancelBtn->click();
    });
    ShowVariableInformation(nullptr, {}, {MainBlock->Tag, chosen, column});
    EXPECT_EQ(shown, 1);
  }
}

// The drawing of a grid region, once as pixels: a solved value in bold, a
// key mark, a fixed format shown underlined with units set automatically
// (purple), a time format, and the current cell's box with its fill handle.
TEST(VarInfoGrid, DrawsLikeTheGolden) {
  test::EnsureQtApplication();
  test::SolveText(test::JoinLines({"a = 2", "b = a + 1", "c = b/2"}));
  VarInfoDlgWidth = VarInfoDlgHeight = 0;
  VarInfoModel model;
  TVarInfoDlg dialog(model);
  CurrentBlock = MainBlock;
  const int a = model.RowOfVariable(FindVariable("a"));
  const int b = model.RowOfVariable(FindVariable("b"));
  const int c = model.RowOfVariable(FindVariable("c"));
  ASSERT_EQ((std::vector<int>{a, b, c}), (std::vector<int>{0, 1, 2}));
  model.ToggleKey(a);
  model.ChooseStyle(b, 2);
  model.ChooseDigits(b, 1);
  model.ChooseDisplayMode(b, 2);
  model.SetUnits(b, "m");
  MainBlock->Var(FindVariable("b"))->AutoSetUnits = true;
  model.ChooseStyle(c, 5);
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, 10000));
  dialog.Grid->setFocus();
  dialog.Grid->SetCurrent(b, UnitsColumn);
  QApplication::processEvents();
  QWidget& grid = *dialog.Grid->viewport();
  const QImage region =
      grid.grab(QRect(0, 0, grid.width(), 3 * (dialog.Grid->RowHeight() + 1))).toImage();
  EXPECT_TRUE(test::SaveScreenshot(region, "variable-info-grid"));
  EXPECT_TRUE(test::MatchesGolden(region, "variable-info-grid"));
  dialog.CancelBtn->click();
}

// Print applies the dialog and prints its list into the PDF file: the
// headings, then every listed name in order, with its units.
TEST(VarInfoPrintPdf, TheListReadBack) {
  if (test::PopplerMissing()) GTEST_SKIP() << "poppler-utils is not installed";
  test::EnsureQtApplication();
  test::SolveText(test::JoinLines({"T_out = T_in + dT", "T_in = 300", "dT = 25", "flow = 2"}));
  VarInfoModel model;
  TVarInfoDlg dialog(model);
  model.GridSetEditText(UnitsColumn, 0, "K");
  QtPrintTargets targets;
  PrintTargets().Set(&targets);
  QTemporaryDir folder;
  const QString pdf = folder.filePath("variables.pdf");
  PrintFileName = pdf.toStdString();
  dialog.PrintBtn->click();
  PrintFileName.clear();
  PrintTargets().Set(nullptr);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);

  const QString words = test::Poppler("pdftotext", {"-layout", pdf, "-"});
  ASSERT_FALSE(words.isEmpty());
  const QStringList headings = {"Variable", "Guess", "Lower", "Upper", "Units", "Comment"};
  qsizetype at = words.indexOf(QRegularExpression(headings.join("\\s+")));
  ASSERT_GE(at, 0) << words.toStdString();
  for (const char* name : {"dT", "flow", "T_in", "T_out"}) {
    const qsizetype next = words.indexOf(QRegularExpression(QString("\\n\\s*") + name + "\\s"), at);
    EXPECT_GT(next, at) << name << "\n" << words.toStdString();
    at = std::max(at, next);
  }
  EXPECT_TRUE(words.contains(QRegularExpression("dT\\s.*\\sK\\s*\\n"))) << words.toStdString();
}

}  // namespace
}  // namespace zol
