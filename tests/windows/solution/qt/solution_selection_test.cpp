// The Solution window driven as a user does: clicks select and deselect,
// the double click, the right click and Enter open "Format Selected
// Variables" for the variable, Undo and Select All come from the Edit menu,
// Copy puts the text, a metafile and a PNG on the clipboard, a key variable
// is dragged to another place, and the keys and the wheel scroll.
#include "windows/solution/qt/solution_form.h"

#include <gtest/gtest.h>

#include <fstream>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

#include "core/equation_fonts.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/variable_lookup.h"
#include "core/windows/solution_window.h"
#include "plot/qt/picture_player.h"
#include "tests/app/qt/windowed_fixture.h"
#include "tests/support/fixture.h"
#include "windows/solution/format_variables_dialog.h"
#include "windows/solution/qt/format_variables_dialog.h"

namespace zol {
namespace {

// Each test starts from the main window with x = 3, y = 4 and z = 7 solved and shown in the
// Solution window. The helpers turn a variable name into a point on the canvas by way of its
// SolnRect, so a change that moves cells must be followed by a new layout before the next click.
class SolutionClicks : public test::WindowedEquations {
 protected:
  void SetUp() override {
    WindowedEquations::SetUp();
    // The cast gives null when the slot holds no Solution form, and the assertion then ends the
    // set-up before the pointer is used.
    solution = dynamic_cast<TSolutionForm*>(main->FormInSlot(SolutionWindowSlot));
    ASSERT_NE(solution, nullptr);
    SetText("x = 3\ny = 4\nz = x + y");
    // F2 in the equations editor starts the solve, so the model takes the same path as for a user.
    // The checks below stop a test whose model did not solve or whose window did not open.
    QTest::keyClick(equations->Editor, Qt::Key_F2);
    QApplication::processEvents();
    ASSERT_TRUE(SolveSucceeded);
    ASSERT_TRUE(solution->isVisible());
    solution->Relayout();
    QTest::qWait(120);  // clicks right after the activation are ignored
  }
  // FindVariable takes only a name, so the current block is set to the main block first; the
  // number it returns is then an index into that block. The name must exist, since the result is
  // dereferenced.
  VariableRec& Var(const std::string& name) {
    CurrentBlock = MainBlock;
    return *MainBlock->Var(FindVariable(name));
  }
  // The centre of the cell in canvas coordinates, from the rectangle the last layout stored. Left
  // 10 and Right 61 give x = 35 by integer division.
  QPoint At(const std::string& name) {
    const TRect& r = Var(name).SolnRect;
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
  // Pending events are run before returning, so a check right after a click sees its full effect.
  void Click(const QPoint& at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(solution->Canvas, button, Qt::NoModifier, at);
    QApplication::processEvents();
  }
  // The units edit of each "Format Selected Variables" dialog shown, which
  // is then cancelled.
  std::vector<std::string> Dialogs(const std::function<void()>& action) {
    std::vector<std::string> shown;
    // The answerer has to exist before the action runs, because a modal dialog holds the caller
    // until something closes it. Modal windows of another kind are passed over and add nothing to
    // the list.
    test::ModalAnswerer answer([&](QWidget& modal) {
      auto* dialog = dynamic_cast<TFormatSolnDlg*>(&modal);
      if (!dialog) return;
      EXPECT_EQ("Format Selected Variables", dialog->windowTitle());
      shown.push_back(dialog->Unitstr->text().toStdString());
      // Cancelling closes the dialog without applying anything, so the same variable can be opened
      // again with its format unchanged.
      dialog->reject();
    });
    action();
    QApplication::processEvents();
    return shown;
  }
  // A negative Show marks a selected variable. Variables are numbered from 1, so the loop runs
  // from 1 up to and including NVars.
  bool NothingSelected() {
    for (std::int32_t n = 1; n <= MainBlock->NVars; ++n)
      if (MainBlock->Var(n)->Show < 0) return false;
    return true;
  }

  TSolutionForm* solution = nullptr;
};

// A click toggles one variable and leaves the others as they are: after y and x both are selected,
// and a second click on y leaves only x. A click on no cell clears the whole selection and the
// remembered number.
TEST_F(SolutionClicks, ClickSelectsAndDeselects) {
  Click(At("y"));
  EXPECT_LT(Var("y").Show, 0);
  EXPECT_EQ(FindVariable("y"), solution->Selection.LastSelVarNo);
  Click(At("x"));
  solution->resize(420, 260);
  QApplication::processEvents();
  EXPECT_TRUE(test::SaveScreenshot(*solution, "solution-selected"));

  // The point is worked out anew, since the resize may have moved the cell.
  Click(At("y"));
  EXPECT_GT(Var("y").Show, 0);
  EXPECT_LT(Var("x").Show, 0);
  Click(At("y") + QPoint(0, 200));  // empty space
  EXPECT_TRUE(NothingSelected());
  EXPECT_EQ(0, solution->Selection.LastSelVarNo);

  // Right after an activation a click does nothing.
  solution->FormActivate();
  // FormActivate has just run and there is no wait, so this click falls in the period in which
  // clicks are ignored and y stays unselected.
  Click(At("y"));
  EXPECT_GT(Var("y").Show, 0);
}

TEST_F(SolutionClicks, DoubleClickRightClickAndEnterOpenTheFormat) {
  // The units serve as a mark: each dialog reports its units edit, so "kg" proves that it was
  // opened for y. The new layout follows because units widen the cell.
  Var("y").Units = "kg";
  solution->Relayout();
  // A click and a double click are sent, yet exactly one dialog may appear. A list with two
  // entries would mean that the single click had opened one too.
  EXPECT_EQ(std::vector<std::string>{"kg"}, Dialogs([&] {
              Click(At("y"));
              QTest::mouseDClick(solution->Canvas, Qt::LeftButton, Qt::NoModifier, At("y"));
            }));
  EXPECT_TRUE(NothingSelected());
  // Closing the dialog can activate the window again, and a click right after an activation is
  // ignored, so the test waits before the next one.
  QTest::qWait(120);
  EXPECT_EQ(std::vector<std::string>{"kg"}, Dialogs([&] { Click(At("y"), Qt::RightButton); }));
  EXPECT_TRUE(NothingSelected());

  QTest::qWait(120);
  Click(At("y"));
  ASSERT_LT(Var("y").Show, 0);
  EXPECT_EQ(std::vector<std::string>{"kg"},
            Dialogs([&] { QTest::keyClick(solution->Canvas, Qt::Key_Return); }));
  EXPECT_TRUE(NothingSelected());
  // Enter falls back on the last selected number even when nothing is selected any more. Setting
  // it to 0 removes that last target, so no dialog opens.
  solution->Selection.LastSelVarNo = 0;
  EXPECT_TRUE(Dialogs([&] { QTest::keyClick(solution->Canvas, Qt::Key_Return); }).empty());
}

// Undo exchanges the stored format with the present one, so a second Undo works as a redo: fixed
// with 2 digits, then automatic, then fixed with 2 digits again.
TEST_F(SolutionClicks, UndoAndSelectAllFromTheEditMenu) {
  // A format change as the dialog's Apply leaves it, undone and redone.
  FormatSolnForm form;
  CurrentBlock = MainBlock;
  // The variable number is set before Activate, and the style and digits are chosen after it. Only
  // Apply writes them to the variable.
  form.VarNo = FindVariable("y");
  form.Activate();
  form.StyleMenuClick(FixedDecimal);
  form.DigitMenuClick(2);
  form.Apply();
  EXPECT_EQ((DecForm{FixedDecimal, 2}), Var("y").DisplayF);
  WindowModel& window = WindowOf<SolutionWindow>();
  window.Edit(EditCommand::Undo);
  EXPECT_EQ(Auto, Var("y").DisplayF.Style);
  window.Edit(EditCommand::Undo);
  EXPECT_EQ((DecForm{FixedDecimal, 2}), Var("y").DisplayF);

  // Selecting all works without a click and must reach every variable of the model, hence the
  // check by name.
  window.Edit(EditCommand::SelectAll);
  for (const char* name : {"x", "y", "z"}) EXPECT_LT(Var(name).Show, 0) << name;
}

TEST_F(SolutionClicks, CopyPutsTextAndPictureOnTheClipboard) {
  // What the last copy put under a type.
  const auto last = [](const std::string& type) {
    // Later entries overwrite earlier ones, so the newest data of the type is returned. A type
    // that was not copied gives an empty string, which the Ctrl case below relies on.
    std::string bytes;
    for (const auto& [t, b] : test::FakeUI().clipboardData)
      if (t == type) bytes = b;
    return bytes;
  };
  Var("y").Units = "\xB1m";  // a code page 1252 character leaves as Unicode
  Click(At("y"));
  // Emptying the recorded clipboard first makes sure that what is found comes from this copy.
  test::FakeUI().clipboardData.clear();
  WindowOf<SolutionWindow>().Edit(EditCommand::Copy);
  // With y selected only its line is copied, without the heading of the tab. The byte B1 becomes
  // the two UTF-8 bytes C2 B1.
  EXPECT_EQ("y=4 [\xC2\xB1m]\r\n", last("text/plain"));
  EXPECT_TRUE(last("image/png").starts_with("\x89PNG"));
  std::ofstream(ZOL_BINARY_DIR "/screenshots/solution-copy.png", std::ios::binary)
      << last("image/png");
  // The metafile: its header record (type 1) and " EMF" at byte 40.
  const std::string metafile = last("image/x-emf");
  // The signature takes bytes 40 to 43, so a shorter metafile must stop the test before substr is
  // called. The first byte is the low byte of the record type, 1.
  ASSERT_GT(metafile.size(), 44u);
  EXPECT_EQ('\x01', metafile[0]);
  EXPECT_EQ(" EMF", metafile.substr(40, 4));
  // The metafile played back, for a look.
  QImage played(solution->Scroller->viewport()->width(), 30, QImage::Format_RGB32);
  // A new QImage has undefined pixels, so it is filled before the metafile is drawn over it.
  played.fill(Qt::white);
  {
    // The inner block ends the painter before the image is saved.
    QPainter painter(&played);
    DrawPicture(painter, played.rect(),
                std::vector<std::uint8_t>(metafile.begin(), metafile.end()));
  }
  played.save(ZOL_BINARY_DIR "/screenshots/solution-copy-metafile.png");
  // Copying a selection also clears it, so the next copy takes the whole tab with its heading.
  EXPECT_TRUE(NothingSelected());

  WindowOf<SolutionWindow>().Edit(EditCommand::Copy);
  EXPECT_TRUE(last("text/plain").starts_with("Variables in Main\r\nx=3 \r\n"));

  // With Ctrl held only the text goes.
  test::FakeUI().clipboardData.clear();
  // Ctrl is pressed and released as separate events so that it is still down while Edit runs. The
  // picture types must then be missing, not just empty of content.
  QTest::keyPress(solution->Canvas, Qt::Key_Control, Qt::ControlModifier);
  WindowOf<SolutionWindow>().Edit(EditCommand::Copy);
  QTest::keyRelease(solution->Canvas, Qt::Key_Control);
  EXPECT_FALSE(last("text/plain").empty());
  EXPECT_TRUE(last("image/png").empty());
  EXPECT_TRUE(last("image/x-emf").empty());
}

// The variable is marked through the dialog, and the effects are followed from there: number 1, a
// second tab, its cell, its own format dialog and its text on the clipboard.
TEST_F(SolutionClicks, KeyVariableMarkedInTheDialogGetsItsTab) {
  SetText("L = 2\nW = 3\nA = L*W");
  // The equations window is made active again before F2 is sent, as the first solve has shown the
  // Solution window.
  main->ClientArea().setActiveSubWindow(equations);
  QTest::keyClick(equations->Editor, Qt::Key_F2);
  QApplication::processEvents();
  ASSERT_TRUE(SolveSucceeded);
  solution->Relayout();
  QTest::qWait(120);
  // A marked as a key variable with the comment "area".
  auto answer = std::make_unique<test::ModalAnswerer>([&](QWidget& modal) {
    auto* dialog = dynamic_cast<TFormatSolnDlg*>(&modal);
    if (!dialog) return;
    EXPECT_TRUE(dialog->KeyVariableCB->isVisible());
    dialog->KeyVariableCB->setChecked(true);
    dialog->Memo1->setPlainText("area");
    QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
  });
  QTest::mouseDClick(solution->Canvas, Qt::LeftButton, Qt::NoModifier, At("A"));
  QApplication::processEvents();
  // Exactly one modal window may have been shown; a second would mean that the double click was
  // handled twice.
  ASSERT_EQ(1, answer->shown);
  // The first answerer is held by pointer so that it can end here. Otherwise it would also answer
  // the dialog opened below and mark the variable again.
  answer.reset();
  EXPECT_EQ(1, Var("A").KeyVarNo);
  ASSERT_EQ(2, solution->TabControl->count());
  EXPECT_EQ("Key Variables", solution->TabControl->tabText(1));
  // Changing the tab lays out its cells, so from here SolnRect of A is its place on the key
  // variable tab and At aims there.
  solution->TabControl->setCurrentIndex(1);
  QApplication::processEvents();
  std::vector<std::string> cells;
  for (const SolutionCell& cell : solution->View.Cells) cells.push_back(cell.Text);
  EXPECT_EQ(std::vector<std::string>{"A = 6"}, cells);
  solution->resize(420, 200);
  QApplication::processEvents();
  EXPECT_TRUE(test::SaveScreenshot(*solution, "solution-key-variables"));

  // A double click on A opens its format, captioned with its name: two
  // fixed digits, then Undo brings the automatic format back.
  QTest::qWait(120);
  std::string caption;
  test::ModalAnswerer digits([&](QWidget& modal) {
    auto* dialog = dynamic_cast<TFormatSolnDlg*>(&modal);
    if (!dialog) return;
    caption = dialog->windowTitle().toStdString();
    // The menus are opened by a click as a user would, but the entry is triggered directly and the
    // popup hidden by hand. Entry 2 of the digits menu gives two digits, as the format checked
    // below shows.
    QTest::mouseClick(dialog->Stylebox, Qt::LeftButton);
    dialog->StylePopUp->actions()[1]->trigger();  // Fixed decimal
    dialog->StylePopUp->hide();
    QTest::mouseClick(dialog->DigitBox, Qt::LeftButton);
    dialog->DigitPopUp->actions()[2]->trigger();
    dialog->DigitPopUp->hide();
    QTest::mouseClick(dialog->OKBtn, Qt::LeftButton);
  });
  QTest::mouseDClick(solution->Canvas, Qt::LeftButton, Qt::NoModifier, At("A"));
  QApplication::processEvents();
  EXPECT_EQ("Format A", caption);
  EXPECT_EQ((DecForm{FixedDecimal, 2}), Var("A").DisplayF);
  WindowOf<SolutionWindow>().Edit(EditCommand::Undo);
  EXPECT_EQ(Auto, Var("A").DisplayF.Style);

  test::FakeUI().clipboardData.clear();
  WindowOf<SolutionWindow>().Edit(EditCommand::Copy);
  ASSERT_FALSE(test::FakeUI().clipboardData.empty());
  // The text is the first entry put on the clipboard. A key variable's line ends with a tab
  // character and its comment, here "area" from the dialog.
  EXPECT_EQ("Key Variables\r\nA=6 \tarea\r\n", test::FakeUI().clipboardData.front().second);
}

TEST_F(SolutionClicks, DraggingAKeyVariableReordersThem) {
  // The letters give the order: x becomes 1, y 2 and z 3.
  for (const char* name : {"x", "y", "z"}) Var(name).KeyVarNo = 1 + (name[0] - 'x');
  // Activation makes the tabs anew, so the key variable tab exists before it is chosen. It also
  // starts the period of ignored clicks, which the wait below lets pass.
  solution->FormActivate();
  solution->TabControl->setCurrentIndex(1);
  QApplication::processEvents();
  QTest::qWait(120);
  // Mouse events are built by hand so that each move reports the left button as held, without
  // which it would be no drag.
  const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, solution->Canvas->mapToGlobal(at), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(solution->Canvas, &event);
  };
  // z dragged above x.
  const QPoint from = At("z");
  // Two pixels below the top of x, the drop point lies in the upper part of its cell, so z goes
  // before x and not after it.
  const QPoint to(from.x(), Var("x").SolnRect.Top + 2);
  send(QEvent::MouseButtonPress, from, Qt::LeftButton);
  // The drag begins with this first move, halfway to the goal; the press alone does not prove one.
  send(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
  EXPECT_TRUE(solution->Selection.DraggingKeyVar);
  EXPECT_FALSE(solution->LastFocusRect.isNull());
  send(QEvent::MouseMove, to, Qt::LeftButton);
  // Repainting at once puts the drag mark on the canvas before the picture is taken.
  solution->Canvas->repaint();
  EXPECT_TRUE(test::SaveScreenshot(*solution, "solution-key-variable-drag"));
  send(QEvent::MouseButtonRelease, to, Qt::NoButton);
  QApplication::processEvents();
  // The dropped variable takes number 1 and those behind it move down by one, so x, y, z becomes
  // z, x, y with no gap or duplicate.
  EXPECT_EQ(1, Var("z").KeyVarNo);
  EXPECT_EQ(2, Var("x").KeyVarNo);
  EXPECT_EQ(3, Var("y").KeyVarNo);
  EXPECT_TRUE(NothingSelected());
  std::vector<std::string> cells;
  for (const SolutionCell& cell : solution->View.Cells) cells.push_back(cell.Text);
  EXPECT_EQ((std::vector<std::string>{"z = 7", "x = 3", "y = 4"}), cells);
}

TEST_F(SolutionClicks, KeysAndWheelScroll) {
  std::string text;
  // Eighty lines in a window 200 pixels high need scrolling. The check on the maximum below guards
  // this, since with no range every position would be 0.
  for (int i = 0; i < 80; ++i) text += "v" + std::to_string(i) + " = " + std::to_string(i) + "\n";
  SetText(text);
  main->ClientArea().setActiveSubWindow(equations);
  QTest::keyClick(equations->Editor, Qt::Key_F2);
  QApplication::processEvents();
  ASSERT_TRUE(SolveSucceeded);
  solution->resize(300, 200);
  solution->Relayout();
  QApplication::processEvents();
  QScrollBar* v = solution->Scroller->verticalScrollBar();
  ASSERT_GT(v->maximum(), 0);
  // A page is the visible height less one line, so the last line stays in view as the first. With
  // 180 pixels and lines of 16 it is 164.
  const int page = solution->Scroller->viewport()->height() - solution->View.LineHeight;
  QTest::keyClick(solution->Canvas, Qt::Key_PageDown);
  // The scroll bar stops at its maximum, so the smaller of the two is expected.
  EXPECT_EQ(std::min(page, v->maximum()), v->value());
  QTest::keyClick(solution->Canvas, Qt::Key_Home);
  EXPECT_EQ(0, v->value());
  QTest::keyClick(solution->Canvas, Qt::Key_Down);
  EXPECT_EQ(solution->View.LineHeight, v->value());
  QTest::keyClick(solution->Canvas, Qt::Key_End);
  EXPECT_EQ(v->maximum(), v->value());
  QTest::keyClick(solution->Canvas, Qt::Key_Home);
  // A wheel turn of -120 moves the content 120 pixels down from the top, unless the range is
  // shorter.
  solution->FormMouseWheel(-120);
  EXPECT_EQ(std::min(120, v->maximum()), v->value());
}

}  // namespace
}  // namespace zol
