// The Edit and Search menus, the Find and Replace dialogs, the Equations
// window's pop-up menu and highlighting, on the real windows as a user
// meets them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QPainter>
#include <QTest>
#include <QTextBlock>
#include <cstdlib>
#include <functional>

#include "app/edit_menu.h"
#include "app/qt/highlight_button.h"
#include "core/bookmarks.h"
#include "core/clipboard_formats.h"
#include "core/drawing_state.h"
#include "core/error_state.h"
#include "core/highlight_colors.h"
#include "core/macro_recording.h"
#include "core/message_ids.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/palette.h"
#include "core/print_job.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/variable_lookup.h"
#include "tests/app/qt/road_steps.h"
#include "tests/app/qt/windowed_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_print_page.h"
#include "tests/support/recorded_macro_lines.h"
#include "windows/dialogs/find_replace/qt/find_dialog.h"
#include "windows/dialogs/find_replace/qt/replace_dialog.h"
#include "windows/residuals/qt/residual_form.h"

namespace zol {
namespace {

using test::FakeUI;

// The captions of a menu's items, "-" for a separator.
std::vector<std::string> Captions(const QMenu& menu) {
  std::vector<std::string> captions;
  // Captions keep their "&" mnemonic marks, so a moved mnemonic fails a comparison as surely as a
  // changed word does.
  for (const QAction* action : menu.actions())
    captions.push_back(action->isSeparator() ? "-" : action->text().toStdString());
  return captions;
}

class EditAndSearch : public test::WindowedEquations {
 protected:
  void SetUp() override {
    WindowedEquations::SetUp();
    // A fatal failure in the base SetUp returns from that function alone. Without this check the
    // lines below would go on to use windows that may not be there.
    if (HasFatalFailure()) return;
    SetText("x=1\ny=x+1\nz=x*2\n");
    // The editing items are worked out for FrontWindow, so it has to be set before Refresh.
    FrontWindow = equations;
    Refresh();
  }
  void TearDown() override {
    // Popup() leaves its menu up, and a failed ASSERT skips the test's own close(), so menus still
    // open are closed before the base takes the windows down.
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* menu = qobject_cast<QMenu*>(widget)) menu->close();
    WindowedEquations::TearDown();
  }
  TOwnerDrawMemo& Editor() { return *equations->Editor; }
  // Selects bytes start to end (end excluded) of the Equations text; the
  // menus follow at once, as after an idle pass.
  void Select(int start, int end) {
    TEquationForm::SetSelectionRange(Editor(), start, end);
    Refresh();
  }
  // Brings the Edit items and the Search menu up to date without opening either menu. A test that
  // changes the clipboard, FrontWindow or a mode flag does so before this runs, or the items still
  // show the earlier state.
  void Refresh() {
    main->UpdateEditingItems();
    main->Search1Click();
  }
  std::string Selected() {
    // TextRange takes a start and a length, not an end: a selection of bytes 5 to 9 is read as (5,
    // 5).
    return equations->Editor->TextRange(Sel(), equations->SelectionLength());
  }
  int Sel() { return equations->SelectionStart(); }
  // Runs act on the modal dialog that open shows, then closes it.
  void WithModal(const std::function<void(QWidget&)>& act, const std::function<void()>& open) {
    // The answerer has to exist before open() runs, because a modal dialog holds open() in its own
    // loop until it is closed. The dialog is closed after act, so act needn't end it.
    test::ModalAnswerer answerer([&](QWidget& modal) {
      act(modal);
      modal.close();
    });
    open();
    // If no dialog came up, act and its expectations would never have run and the test would pass
    // for nothing; a second dialog is caught as well.
    EXPECT_EQ(answerer.shown, 1);
  }
  // A right click in the editor, with the pop-up menu up.
  QMenu& Popup() {
    // The event is sent, not posted, so its handler has finished when the menu is returned, with
    // items set for the current selection, clipboard and modes. The menu stays up; the caller
    // closes it.
    const QPoint at = Editor().viewport()->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, Editor().viewport()->mapToGlobal(at));
    QApplication::sendEvent(Editor().viewport(), &event);
    return *equations->PopupMenu1;
  }
};

TEST_F(EditAndSearch, EditMenuStateReachesTheItems) {
  const MainMenu& menu = main->Menu();
  EXPECT_EQ(
      Captions(*menu.edit),
      (std::vector<std::string>{"&Undo", "Redo", "-", "C&ut", "&Copy", "Copy Table with Headers",
                                "&Paste", "&Delete", "&Select All", "-", "Array Editor"}));
  EXPECT_EQ(menu.redo->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  EXPECT_EQ(menu.copyWithHeaders->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
  // Gives Paste something to insert. It is set before Select, whose Refresh decides whether Paste
  // is on.
  FakeUI().clipboard = {"abc"};
  // Bytes 5 to 7 are "y=x", so the Delete further down leaves "+1" on the second line.
  Select(5, 8);
  menu.edit->popup(main->mapToGlobal(QPoint(40, 20)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu.edit, 30000));
  for (QAction* item : {menu.copy, menu.cut, menu.paste, menu.clear, menu.selectAll})
    EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
  EXPECT_EQ(menu.selectAll->text(), "&Select All");
  EXPECT_FALSE(menu.undo->isEnabled());
  test::SaveScreenshot(test::WithOpenMenu(*main, *menu.edit), "edit-menu");
  menu.edit->close();

  // Edit > Delete takes one snapshot: Undo brings the text back.
  menu.clear->trigger();
  EXPECT_EQ(EquationsText, "x=1\r\n+1\r\nz=x*2\r\n");
  // Undo was off before the deletion, and trigger() does nothing on a disabled action, so the
  // items are brought up to date first.
  main->UpdateEditingItems();
  ASSERT_TRUE(menu.undo->isEnabled());
  menu.undo->trigger();
  EXPECT_EQ(EquationsText, "x=1\r\ny=x+1\r\nz=x*2\r\n");

  // Nothing in front: the items are off.
  FrontWindow = nullptr;
  main->UpdateEditingItems();
  EXPECT_FALSE(menu.copy->isEnabled());
  EXPECT_FALSE(menu.selectAll->isEnabled());
}

TEST_F(EditAndSearch, CopyCutAndPasteOfTheEquationsWindow) {
  // Collects the macro lines written while MacroRecording is on; the flag goes off again before
  // the paste and cut steps.
  test::RecordedMacroLines recorded;
  MacroRecording = true;
  // A whole line with its break copies without it; the Copy line is the
  // one the corpus macro copy_equations.emf plays.
  Select(5, 12);
  main->Menu().copy->trigger();
  EXPECT_EQ(FakeUI().clipboard.back(), "y=x+1");
  EXPECT_EQ(recorded.lines, std::vector<std::string>{"COPY Equations L2 C1:L2 C5"});
  EXPECT_EQ(equations->SelectionLength(), 5);
  MacroRecording = false;

  // Text with HTML beside it: only the text goes in.
  FakeUI().clipboard = {"w=3"};
  FakeUI().clipboardData = {{HtmlClipboardFormat, "<b>w=3</b>"}};
  Select(0, 3);
  main->Menu().paste->trigger();
  EXPECT_EQ(EquationsText, "w=3\r\ny=x+1\r\nz=x*2\r\n");
  // Puts the starting text back, so the offsets used in the next step hold again.
  equations->Undo();
  EXPECT_EQ(EquationsText, "x=1\r\ny=x+1\r\nz=x*2\r\n");

  // Cut, and the pop-up Paste replacing a selection, each undone at once.
  Select(0, 5);
  main->Menu().cut->trigger();
  EXPECT_EQ(FakeUI().clipboard.back(), "x=1\r\n");
  EXPECT_EQ(EquationsText, "y=x+1\r\nz=x*2\r\n");
  equations->Undo();
  Select(5, 10);
  FakeUI().clipboard = {"q=2"};
  equations->Paste2Click();
  EXPECT_EQ(EquationsText, "x=1\r\nq=2\r\nz=x*2\r\n");
  equations->Undo();
  EXPECT_EQ(EquationsText, "x=1\r\ny=x+1\r\nz=x*2\r\n");
}

TEST_F(EditAndSearch, FindDialogWalksThroughTheMatches) {
  FormatInfo.Sounds[4] = 1;  // the bell: a failed search is heard
  // The caret stands at 0 with nothing selected, so the x at byte 0 is itself the first match.
  Select(0, 0);
  WithModal(
      [&](QWidget& modal) {
        auto& dialog = dynamic_cast<TFindDialog&>(modal);
        EXPECT_EQ(dialog.windowTitle(), "Find");
        EXPECT_EQ(dialog.FindWhatLabel->text(), "Fi&nd what:");
        EXPECT_EQ(dialog.WholeWord->text(), "Match &whole word only");
        EXPECT_EQ(dialog.MatchCase->text(), "Match &case");
        EXPECT_EQ(dialog.GroupBox1->title(), "Start at");
        EXPECT_TRUE(dialog.CursorPosRB->isChecked());
        EXPECT_EQ(dialog.TopRB->text(), "Top of file");
        EXPECT_EQ(dialog.FindNext->text(), "&Find Next");
        EXPECT_EQ(dialog.Cancel->text(), "Cancel");
        dialog.FindWhat->setText("x");
        const int wanted[] = {0, 7, 14};
        for (int at : wanted) {
          QTest::mouseClick(dialog.FindNext, Qt::LeftButton);
          EXPECT_EQ(Sel(), at);
          EXPECT_EQ(Selected(), "x");
        }
        EXPECT_EQ(dialog.Cancel->text(), "Done");
        // Sounds are counted just before the fourth Find Next, so the one heard belongs to that
        // failed search. The search doesn't wrap round: the x at 14 stays selected.
        const size_t sounds = FakeUI().sounds.size();
        QTest::mouseClick(dialog.FindNext, Qt::LeftButton);
        EXPECT_GT(FakeUI().sounds.size(), sounds);
        EXPECT_EQ(Sel(), 14);
        EXPECT_EQ(Selected(), "x");
        // From the top the first x again.
        QTest::mouseClick(dialog.TopRB, Qt::LeftButton);
        QTest::mouseClick(dialog.FindNext, Qt::LeftButton);
        EXPECT_EQ(Sel(), 0);
        test::SaveScreenshot(dialog, "find-dialog");
        // This text is never searched for. The Replace dialog opened next still shows it, so the
        // text is kept from the dialog as it closes and is shared by both dialogs.
        dialog.FindWhat->setText("abc");
      },
      [&] { main->Menu().find->trigger(); });

  WithModal(
      [&](QWidget& modal) {
        auto& dialog = dynamic_cast<TReplaceDialog&>(modal);
        EXPECT_EQ(dialog.FindWhat->text(), "abc");
        EXPECT_EQ(dialog.Label2->text(), "Re&place with:");
        dialog.FindWhat->setText("y");
      },
      [&] {
        // An empty selection: selected text would go into "Find what" in place of the remembered
        // "abc".
        Select(3, 3);
        main->Menu().replace->trigger();
      });
  WithModal(
      [&](QWidget& modal) { EXPECT_EQ(dynamic_cast<TFindDialog&>(modal).FindWhat->text(), "y"); },
      [&] { main->Menu().find->trigger(); });
}

TEST_F(EditAndSearch, ReplaceDialogReplacesAndNextRepeatsIt) {
  // The capital X shows that the search ignores case while "Match case" is left alone: looking for
  // "x" replaces it.
  SetText("X=1\ny=x+1\nz=x*2\n");
  Select(0, 1);
  WithModal(
      [&](QWidget& modal) {
        auto& dialog = dynamic_cast<TReplaceDialog&>(modal);
        EXPECT_EQ(dialog.windowTitle(), "Replace");
        dialog.FindWhat->setText("x");
        dialog.ReplaceWith->setText("w");
        QTest::mouseClick(dialog.Replace, Qt::LeftButton);
        EXPECT_EQ(EquationsText, "w=1\r\ny=x+1\r\nz=x*2\r\n");
        EXPECT_EQ(Sel(), 7);
        EXPECT_EQ(Selected(), "x");
        EXPECT_EQ(dialog.Cancel->text(), "Done");
        test::SaveScreenshot(dialog, "replace-dialog");
      },
      [&] { main->Menu().replace->trigger(); });
  // Next repeats the replacement.
  main->Menu().next->trigger();
  EXPECT_EQ(EquationsText, "w=1\r\ny=w+1\r\nz=x*2\r\n");

  SetText("x=1\ny=x+1\nz=x*2\n");
  FrontWindow = equations;
  Select(5, 5);
  WithModal(
      [&](QWidget& modal) {
        auto& dialog = dynamic_cast<TReplaceDialog&>(modal);
        EXPECT_EQ(dialog.FindWhat->text(), "x");
        QTest::mouseClick(dialog.ReplaceAll, Qt::LeftButton);
      },
      [&] { main->Menu().replace->trigger(); });
  EXPECT_EQ(EquationsText, "x=1\r\ny=w+1\r\nz=w*2\r\n");
  // One Undo takes the whole Replace All back, and Redo does it again.
  EXPECT_TRUE(equations->Ring.CanUndo());
  equations->EditCommandClick(EditCommand::Undo);
  // A length of 100 is more than the 19 bytes there are, so the whole text of the pane comes back.
  EXPECT_EQ(Editor().TextRange(0, 100), "x=1\r\ny=x+1\r\nz=x*2\r\n");
  equations->EditCommandClick(EditCommand::Redo);
  EXPECT_EQ(Editor().TextRange(0, 100), "x=1\r\ny=w+1\r\nz=w*2\r\n");
}

TEST_F(EditAndSearch, ResidualsWindowIsSearchedFromTheTop) {
  auto* residuals = dynamic_cast<TResidualForm*>(main->FormInSlot(ResidualsWindowSlot));
  ASSERT_NE(residuals, nullptr);
  // Positions here are those of a QTextCursor, which counts a line break as one: the b's stand at
  // 4 and 15, the latter after lines of 5 and 8 characters and two breaks.
  residuals->ResDisplay->setPlainText("a = b\nrate = 2\nb = rate\n");
  residuals->Show();
  main->ClientArea().setActiveSubWindow(residuals);
  FrontWindow = residuals;
  Refresh();
  // With the caret at the end, a search from the caret would find nothing; the match at 4 shows
  // that this window is searched from its start.
  QTextCursor end = residuals->ResDisplay->textCursor();
  end.movePosition(QTextCursor::End);
  residuals->ResDisplay->setTextCursor(end);
  main->Search1Click();
  EXPECT_TRUE(main->Menu().find->isEnabled());
  EXPECT_FALSE(main->Menu().replace->isEnabled());
  WithModal(
      [&](QWidget& modal) {
        auto& dialog = dynamic_cast<TFindDialog&>(modal);
        EXPECT_TRUE(dialog.WholeWord->isChecked());
        dialog.FindWhat->setText("b");
        QTest::mouseClick(dialog.FindNext, Qt::LeftButton);
      },
      [&] { main->Menu().find->trigger(); });
  EXPECT_EQ(residuals->ResDisplay->textCursor().selectionStart(), 4);
  // Next moves one character on and searches there.
  main->Menu().next->trigger();
  EXPECT_EQ(residuals->ResDisplay->textCursor().selectionStart(), 15);
}

TEST_F(EditAndSearch, SearchMenuListsTheBookmarks) {
  // The bookmarks go in as b, a and come out in the menu as a, b. Each item carries its bookmark's
  // line number as its data.
  BookMarkList = {{"b", 3}, {"a", 2}};
  main->Menu().search->popup(main->mapToGlobal(QPoint(80, 20)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main->Menu().search, 30000));
  const QList<QAction*> items = main->Menu().search->actions();
  // Three fixed commands, a separator and the two bookmarks. With no bookmarks the separator goes
  // too, which leaves the 3 counted at the end.
  ASSERT_EQ(items.size(), 6);
  EXPECT_TRUE(items[3]->isSeparator());
  EXPECT_EQ(items[4]->text(), "a");
  EXPECT_EQ(items[4]->data().toInt(), 2);
  EXPECT_EQ(items[5]->data().toInt(), 3);
  main->Menu().search->close();
  items[5]->trigger();
  EXPECT_EQ(Editor().textCursor().blockNumber(), 2);
  // Each opening makes the items anew.
  BookMarkList.clear();
  main->Search1Click();
  EXPECT_EQ(main->Menu().search->actions().size(), 3);
}

TEST_F(EditAndSearch, PopupMenuCommentsAndHighlights) {
  // The bookmark adds a separator and "here" at the end of the pop-up, and the clipboard text
  // turns Paste on. Nothing is selected, so Comment, Highlight, Cut, Copy and Print Selection are
  // off.
  BookMarkList = {{"here", 2}};
  FakeUI().clipboard = {"t"};
  QMenu& popup = Popup();
  EXPECT_EQ(Captions(popup), (std::vector<std::string>{
                                 "Comment {  }", "Comment \"  \"", "-", "Highlight", "Units List",
                                 "-", "Cut", "Copy", "Paste", "-", "Variable Info", "-",
                                 "Print Selection", "-", "Protected", "-", "here"}));
  EXPECT_EQ(equations->Comment1->shortcut(),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BracketLeft));
  EXPECT_EQ(equations->Comment2->shortcut(),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Apostrophe));
  // count() is the number of key strokes in the shortcut, 0 for an item without one;
  // PopupKeysRunTheirCommands checks which keys they are.
  for (QAction* item : {equations->Hilite1, equations->EnterUnits1, equations->VariableInfo1,
                        equations->Printselection1})
    EXPECT_EQ(item->shortcut().count(), 1) << item->text().toStdString();
  for (QAction* item : {equations->Comment1, equations->Comment2, equations->Hilite1,
                        equations->Cut1, equations->Copy1, equations->Printselection1})
    EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
  EXPECT_TRUE(equations->Paste1->isEnabled());
  EXPECT_FALSE(equations->ProtectIt->isChecked());
  test::SaveScreenshot(test::WithOpenMenu(*main, popup), "equations-popup");
  popup.close();

  SetText("{x=1}\ny=x+1\nz=x*2\n");
  // The selection takes in both braces, which is what turns the first item into "Undo Comment {
  // }". The captions are set as the menu opens, so the selection has to come before Popup().
  Select(0, 5);
  Popup();
  EXPECT_EQ(equations->Comment1->text(), "Undo Comment { }");
  EXPECT_EQ(equations->Comment2->text(), "Comment \" \"");
  popup.close();
  equations->Comment1->trigger();
  EXPECT_EQ(EquationsText, "x=1\r\ny=x+1\r\nz=x*2\r\n");
  // The first fragment of the line carries its colour: with the braces gone the text has to be
  // black again, not left in the comment colour.
  EXPECT_EQ(Editor()
                .document()
                ->findBlockByNumber(0)
                .begin()
                .fragment()
                .charFormat()
                .foreground()
                .color(),
            QColor(Qt::black));
  Select(0, 3);
  equations->Comment1->trigger();
  EXPECT_EQ(EquationsText, "{x=1}\r\ny=x+1\r\nz=x*2\r\n");
  const QTextCharFormat comment =
      Editor().document()->findBlockByNumber(0).begin().fragment().charFormat();
  // The wanted colour is looked up from the settings in force, so the check doesn't depend on a
  // fixed shade.
  const RgbColor first = ColorNoToRGB(FormatInfo.CommentColorNo[0]);
  EXPECT_EQ(comment.foreground().color(), QColor(first.Red, first.Green, first.Blue));

  // Highlight, then Remove Highlight.
  HiliteColorIndex = 4;
  Select(5, 10);
  equations->Hilite1Click();
  // The same range is selected again, so that the answer doesn't rest on what highlighting left
  // selected.
  Select(5, 10);
  EXPECT_TRUE(equations->CheckUnhilite());
  Popup();
  EXPECT_EQ(equations->Hilite1->text(), "Remove Highlight");
  popup.close();
  equations->Hilite1->trigger();
  Select(5, 10);
  EXPECT_FALSE(equations->CheckUnhilite());

  // Protected text: the item is ticked.
  EquationsReadOnly = true;
  Popup();
  EXPECT_TRUE(equations->ProtectIt->isChecked());
  popup.close();
  // Put back before the next step, so that DistributableMode alone accounts for Paste being off,
  // with the clipboard text still there.
  EquationsReadOnly = false;
  DistributableMode = true;
  Popup();
  EXPECT_FALSE(equations->Paste1->isEnabled());
  popup.close();
  DistributableMode = false;
}

// In a distributable program Copy and Paste are off for the Equations
// window, and so are their keys: the editor's own copy and paste never run.
TEST_F(EditAndSearch, DistributableCopyAndPasteKeysStayOff) {
  // Shortcuts reach a window's actions only while it is active, so the keys below would prove
  // nothing without this wait.
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main.get(), 30000));
  Editor().setFocus();
  DistributableMode = true;
  // The system clipboard and the test's own hold different texts. A paste from either would show
  // in the editor as "q=9" or "w=3", and a copy would overwrite one of them with "x=1".
  QApplication::clipboard()->setText(QStringLiteral("q=9"));
  FakeUI().clipboard = {"w=3"};
  // Comes after DistributableMode is set, because the Refresh within Select is what turns Copy and
  // Paste off.
  Select(0, 3);
  ASSERT_FALSE(main->Menu().copy->isEnabled());
  ASSERT_FALSE(main->Menu().paste->isEnabled());
  const std::string before = Editor().TextRange(0, 100);
  QTest::keyClick(&Editor(), Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(&Editor(), Qt::Key_V, Qt::ControlModifier);
  DistributableMode = false;
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("q=9"));
  EXPECT_EQ(FakeUI().clipboard, std::vector<std::string>{"w=3"});
  EXPECT_EQ(Editor().TextRange(0, 100), before);
}

// The pop-up's shortcuts reach their commands from the editor; Print
// Selection follows the selection before the menu was ever opened.
TEST_F(EditAndSearch, PopupKeysRunTheirCommands) {
  // The steps below pick their keys by index: 0 Comment, 2 Highlight, 5 Print Selection. A new row
  // belongs at the end.
  const std::pair<QAction*, QKeySequence> keys[] = {
      {equations->Comment1, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BracketLeft)},
      {equations->Comment2, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Apostrophe)},
      {equations->Hilite1, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H)},
      {equations->EnterUnits1, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U)},
      {equations->VariableInfo1, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)},
      {equations->Printselection1, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)},
  };
  for (const auto& [item, key] : keys)
    EXPECT_EQ(item->shortcut(), key) << item->text().toStdString();

  test::RecordedPrint record;
  test::RecordingPrintTargets targets{record};
  PrintFileName = "selection.pdf";
  // Popup() hasn't run in this test, so the item's state must come from the change of selection
  // itself.
  Select(3, 3);
  EXPECT_FALSE(equations->Printselection1->isEnabled());
  Select(5, 10);
  EXPECT_TRUE(equations->Printselection1->isEnabled());
  Editor().setFocus();
  QTest::keySequence(&Editor(), keys[5].second);
  // Cleared before the ASSERT below, which can leave the test early.
  PrintFileName.clear();
  ASSERT_EQ(record.Jobs, 1);
  EXPECT_EQ(record.Texts(0).back(), "y=x+1");

  // Ctrl+Shift+H highlights in the chosen colour; an index outside 0 to 8
  // counts as 1.
  for (const int index : {4, 12}) {
    SCOPED_TRACE(index);
    HiliteColorIndex = index;
    Select(5, 10);
    QTest::keySequence(&Editor(), keys[2].second);
    // charFormat() describes the character before the cursor, so a cursor at byte 7 reads the "="
    // at byte 6, well inside the highlighted bytes 5 to 9.
    QTextCursor inside(Editor().document());
    inside.setPosition(Editor().ToPane(7));
    // Index 4 gives its own colour; 12 is out of range and gives that of entry 1.
    const RgbColor want = HiliteColors[index == 4 ? 4 : 1];
    EXPECT_EQ(inside.charFormat().background().color(), QColor(want.Red, want.Green, want.Blue));
    // Highlighting a highlighted range removes it. Without this step the next round's key would
    // take the colour off instead of putting the new one on.
    Select(5, 10);
    equations->Hilite1Click();  // Remove Highlight
    inside.setPosition(Editor().ToPane(7));
    EXPECT_NE(inside.charFormat().background().color(), QColor(want.Red, want.Green, want.Blue));
  }

  // Ctrl+Shift+[ comments the selection out.
  Select(0, 3);
  QTest::keySequence(&Editor(), keys[0].second);
  EXPECT_EQ(Editor().TextRange(0, 5), "{x=1}");
}

// Delete takes its undo snapshot also without a selection.
TEST_F(EditAndSearch, DeleteWithoutASelectionTakesASnapshot) {
  // Nothing is selected, so Delete leaves the text as it is, without taking the character after
  // the caret, yet the undo counter goes up by one.
  Select(3, 3);
  const int before = equations->Ring.UndoCounter;
  const std::string text = Editor().TextRange(0, 100);
  equations->Delete1Click();
  EXPECT_EQ(equations->Ring.UndoCounter, before + 1);
  EXPECT_EQ(Editor().TextRange(0, 100), text);
}

// During a calculation the commands that change the text only ask it to
// stop; during a print job they do nothing.
TEST_F(EditAndSearch, TextChangesWaitForACalculationOrAPrintJob) {
  const std::string text = "x=1\ny=x+1\nz=x*2\n";
  // The handlers are called directly, past the enabled state of their menu items, so it is the
  // commands themselves that have to hold back.
  const std::vector<std::pair<const char*, std::function<void()>>> commands = {
      {"Comment", [&] { equations->Comment1Click(); }},
      {"Highlight", [&] { equations->Hilite1Click(); }},
      {"Cut", [&] { equations->Cut1Click(); }},
      {"Delete", [&] { equations->Delete1Click(); }},
      {"Paste", [&] { equations->Paste2Click(); }},
      {"Replace", [&] { equations->Replace("x", "w", false, false, true); }},
      {"Edit menu Cut", [&] { RunEditCommand(EditCommand::Cut, main->Front()); }},
  };
  // The first round runs the commands with CalcInProgress set, the second with Printing set, never
  // both. Text, selection and ErrorState are set anew for each command, so one failure doesn't
  // spoil the next.
  for (bool calculating : {true, false}) {
    for (const auto& [what, command] : commands) {
      SetText(text);
      Select(0, 3);
      // Gives Paste a text that differs from the selected "x=1", so a paste that went through
      // would show.
      FakeUI().clipboard = {"t"};
      const std::string before = Editor().TextRange(0, 100);
      ErrorState = 0;
      // The flags are up only around the command, so preparing the text and reading it back happen
      // in the normal state.
      CalcInProgress = calculating;
      Printing = !calculating;
      command();
      CalcInProgress = false;
      Printing = false;
      EXPECT_EQ(Editor().TextRange(0, 100), before) << what;
      EXPECT_EQ(ErrorState, calculating ? ErrUserCancelled : 0) << what;
      // Highlighting leaves the characters alone, so the comparison of texts can't catch it; the
      // background of the first character does.
      QTextCursor first(Editor().document());
      first.setPosition(1);
      EXPECT_EQ(first.charFormat().background().style(), Qt::NoBrush) << what;
    }
  }
  ErrorState = 0;
}

TEST_F(EditAndSearch, HighlightColours) {
  THiliteButton& button = *main->HiliteButton;
  ASSERT_EQ(button.HiliteColorsMenu->actions().size(), 9);
  const QImage picture = HiliteColorsPicture();
  test::SaveScreenshot(picture, "highlight-colours");
  const QImage golden(QString::fromStdString(test::FixturePath("highlight_colours.png")));
  ASSERT_FALSE(golden.isNull());
  // Sizes must agree before the loops, which read the same coordinates from both pictures.
  ASSERT_EQ(golden.size(), picture.size());
  int differing = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QColor a = picture.pixelColor(x, y), b = golden.pixelColor(x, y);
      // A pixel counts as different once one channel is off by more than 48, which leaves room for
      // small differences in drawing text and edges.
      if (std::abs(a.red() - b.red()) > 48 || std::abs(a.green() - b.green()) > 48 ||
          std::abs(a.blue() - b.blue()) > 48)
        ++differing;
    }
  // At most one pixel in 200 may differ, written as a product to avoid rounding: of 18000 pixels
  // 90 pass (90 * 200 = 18000) and 91 don't.
  EXPECT_LE(differing * 200, picture.width() * picture.height());
  // The first and last items' colours.
  EXPECT_EQ(picture.pixelColor(10, 9), QColor(255, 255, 255));
  EXPECT_EQ(picture.pixelColor(10, picture.height() - 9), QColor(206, 238, 255));

  // Aqua with the Solution window in front: the Equations selection takes it.
  TGForm* solution = main->FormInSlot(SolutionWindowSlot);
  solution->Show();
  FrontWindow = solution;
  Select(5, 10);
  button.ColorItems[3]->trigger();
  EXPECT_EQ(HiliteColorIndex, 3);
  // Block 1 is the second line, whose bytes 5 to 9 were selected.
  const QTextCharFormat aqua =
      Editor().document()->findBlockByNumber(1).begin().fragment().charFormat();
  EXPECT_EQ(aqua.background().color(), QColor(0, 255, 255));
  EXPECT_EQ(button.icon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(0, 255, 255));
  // The preferences file keeps the index.
  ASSERT_TRUE(WritePreferencesFile());
  // Another value is put in first, so the 3 can only have come back from the file.
  HiliteColorIndex = 1;
  ASSERT_TRUE(ReadPreferencesFile(UserConfigFolder() + "/" + PreferencesLeafName));
  EXPECT_EQ(HiliteColorIndex, 3);
  // The button alone acts on the Equations window in front only.
  Select(0, 3);
  FrontWindow = solution;
  button.doHiliteBtnClick();
  Select(0, 3);
  EXPECT_FALSE(equations->CheckUnhilite());
}

TEST_F(EditAndSearch, ANewUsersRoad) {
  // Typed from empty, the text ends without a line break, so Select All copies 17 bytes and the
  // last line is bytes 12 to 16.
  SetText("");
  QTest::keyClicks(&Editor(), "x=1");
  QTest::keyClick(&Editor(), Qt::Key_Return);
  QTest::keyClicks(&Editor(), "y=x+1");
  QTest::keyClick(&Editor(), Qt::Key_Return);
  QTest::keyClicks(&Editor(), "z=x*2");
  ASSERT_EQ(EquationsText, "x=1\r\ny=x+1\r\nz=x*2");
  // Select "x" and press F10: the dialog has it; Find Next selects the next.
  Select(0, 1);
  WithModal(
      [&](QWidget& modal) {
        auto& dialog = dynamic_cast<TFindDialog&>(modal);
        EXPECT_EQ(dialog.FindWhat->text(), "x");
        QTest::mouseClick(dialog.FindNext, Qt::LeftButton);
        // With the x at 0 selected the search goes on to the next one, at 7, whereas from a bare
        // caret at 0 it finds the first.
        EXPECT_EQ(Sel(), 7);
      },
      [&] { QTest::keyClick(main.get(), Qt::Key_F10); });

  // Ctrl+A, then Edit > Copy: the clipboard holds the three lines.
  Editor().setFocus();
  QTest::keyClick(&Editor(), Qt::Key_A, Qt::ControlModifier);
  // Ctrl+A changes the selection without passing through Select(), so Copy has to be brought up to
  // date before it is triggered.
  main->UpdateEditingItems();
  main->Menu().copy->trigger();
  EXPECT_EQ(FakeUI().clipboard.back(), "x=1\r\ny=x+1\r\nz=x*2");
  // Ctrl+C in the editor is the Edit menu's Copy too: it records its line.
  test::RecordedMacroLines recorded;
  MacroRecording = true;
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main.get(), 30000));
  Editor().setFocus();
  Select(0, 3);
  QTest::keyClick(&Editor(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(recorded.lines, std::vector<std::string>{"COPY Equations L1 C1:L1 C3"});
  MacroRecording = false;

  // Comment the last line out from the pop-up menu: F2 no longer solves it.
  Select(12, 17);
  Popup();
  equations->PopupMenu1->close();
  equations->Comment1->trigger();
  EXPECT_EQ(EquationsText, "x=1\r\ny=x+1\r\n{z=x*2}");
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main.get(), 30000));
  Editor().setFocus();
  QTest::keyClick(&Editor(), Qt::Key_F2);
  // On failure the message gives the first alert's text and the tag of the window in front, or 0
  // if there is none.
  EXPECT_TRUE(SolveSucceeded) << (FakeUI().alerts.empty() ? "" : FakeUI().alerts[0].text)
                              << " front " << (FrontWindow ? FrontWindow->Tag() : 0);
  // The lookup goes by the current block, so the main one is chosen first. A result below 1 means
  // there is no such variable: z now stands only inside a comment.
  CurrentBlock = MainBlock;
  EXPECT_LT(FindVariable("z"), 1);

  // The second line in yellow through the drop-down.
  FrontWindow = equations;
  Select(5, 10);
  main->HiliteButton->ColorItems[1]->trigger();
  Select(5, 10);
  EXPECT_TRUE(equations->CheckUnhilite());
}

}  // namespace
}  // namespace zol
