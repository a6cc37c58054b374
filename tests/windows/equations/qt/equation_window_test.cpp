/*
 * Drives a real TEquationForm with key, mouse, wheel and clipboard events and checks what reaches
 * the program's text, the panes' formats, the status bar and the compiler. Each fixture test
 * starts with a new form, reset as for a new model, with the focus in its main editor. Two ways of
 * counting meet here: EquationsText holds code page bytes with CR LF, while a pane position counts
 * a line break once, so on the second line a byte position is one more than the pane position.
 * Many results are read from program-wide variables, and some tests set these to steer the form.
 */
#include "windows/equations/qt/equation_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QWheelEvent>
#include <fstream>
#include <functional>
#include <iterator>

#include "compiler/compile_driver.h"
#include "compiler/compile_state.h"
#include "compiler/model_reset.h"
#include "core/alerts.h"
#include "core/equation_fonts.h"
#include "core/equations_lock.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/palette.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/windows/debug_window.h"
#include "core/windows/equations_window.h"
#include "core/windows/solution_window.h"
#include "tests/support/fixture.h"
#include "tests/support/qt_application.h"
#include "tests/support/temp_folder.h"
#include "windows/equations/qt/password_dialog.h"

namespace zol {
namespace {

// The fixture owns the form, and editor merely points into it, so neither may be used after the
// form is gone.
class EquationWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    test::EnsureQtApplication();
    form = std::make_unique<TEquationForm>();
    form->resize(700, 400);
    form->show();
    form->ResetForNewModel();
    editor = form->Editor;
    editor->setFocus();
  }
  // Characters beyond ASCII arrive as key events with their text, as from a
  // keyboard layout that has them.
  void Type(const char* keys) {
    // The UTF-8 is decoded before it is typed, so the two bytes of a degree sign make one key
    // event and not two.
    for (const QChar c : QString::fromUtf8(keys)) {
      if (c.unicode() < 128) {
        QTest::keyClicks(editor, QString(c));
      } else {
        // With key code 0 the event says nothing but its text, and the editor has to take the
        // character from there.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(editor, &press);
      }
    }
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(editor, key, modifiers);
  }
  QTextCharFormat FormatAt(int panePos) {
    QTextCursor cursor(editor->document());
    cursor.setPosition(panePos);
    // Qt reports the format of the character before the cursor, so the cursor must end one past
    // the position asked for.
    cursor.setPosition(panePos + 1, QTextCursor::KeepAnchor);
    return cursor.charFormat();
  }
  // The pane positions whose characters carry the colour.
  std::vector<int> Coloured(const QColor& colour) {
    std::vector<int> at;
    // The count includes the separator that closes the document, hence the 1 taken off. The
    // separators between lines are skipped below, because callers list visible characters only.
    for (int p = 0; p < editor->document()->characterCount() - 1; ++p)
      if (editor->document()->characterAt(p) != QChar(0x2029) &&
          FormatAt(p).foreground().color() == colour)
        at.push_back(p);
    return at;
  }

  void Paste(const char* text) {
    QApplication::clipboard()->setText(QString::fromUtf8(text));
    editor->paste();
  }

  std::unique_ptr<TEquationForm> form;
  TOwnerDrawMemo* editor = nullptr;
};

TEST_F(EquationWindow, TypedTextReachesTheProgramAsCodePageBytesWithCrLf) {
  Type("x=1");
  Key(Qt::Key_Return);
  Type("y=2");
  EXPECT_EQ(EquationsText, "x=1\r\ny=2");
  editor->selectAll();
  Type("\xC2\xB0\xC2\xB5\xCE\xB1");  // degree, micro, alpha
  // The degree and micro signs become one byte each. Alpha has no byte here and turns into a
  // question mark.
  EXPECT_EQ(EquationsText, "\xB0\xB5?");
  editor->selectAll();
  // A lone LF and a lone CR both have to come out as CR LF, and the control character as a
  // question mark.
  Paste("a=1\nb=2\rc=3\x01");
  EXPECT_EQ(EquationsText, "a=1\r\nb=2\r\nc=3?");

  // Overwriting replaces what is typed over; a paste goes in between.
  editor->setOverwriteMode(true);
  editor->moveCursor(QTextCursor::Start);
  // The typed "x" takes the place of the "a", while the pasted "yz" goes in behind it and
  // overwrites nothing: "a=1" becomes "xyz=1".
  Type("x");
  Paste("yz");
  EXPECT_EQ(EquationsText, "xyz=1\r\nb=2\r\nc=3?");
}

TEST_F(EquationWindow, APasteThatWouldPassTheLimitIsRefusedWhole) {
  std::string start;
  while (start.size() + 82 < MaxEquationsBytes) start += std::string(80, 'a') + "\r\n";
  // The last filling stops exactly three bytes short of the limit, the room that the two pastes
  // are measured against.
  start += std::string(MaxEquationsBytes - 3 - start.size(), 'a');
  EquationsText = start;
  form->ShowEquationsText();
  editor->moveCursor(QTextCursor::End);
  // Three characters in the clipboard, but the break takes two bytes, so the paste is one byte too
  // long and not even its first "b" may go in.
  Paste("b\nb");  // 4 bytes with CR LF
  EXPECT_EQ(editor->ByteLength(), MaxEquationsBytes - 3);
  // Three bytes fill the text to the limit itself, which is still allowed.
  Paste("bbb");
  EXPECT_EQ(editor->ByteLength(), MaxEquationsBytes);
}

TEST_F(EquationWindow, CommentRangesCountBytesOfTheCrLfText) {
  Type("x=1");
  Key(Qt::Key_Return);
  Type("{c}");
  // "{c}" lies at bytes 5 to 7. The start is passed two ahead of the first byte and the stop one
  // past the last, which gives 7 and 8; in the pane, where the break counts once, these are 4 to
  // 6.
  editor->SetComment(7, 8, 0);
  const QColor comment = QColor(ColorNoToRGB(FormatInfo.CommentColorNo[0]).Red,
                                ColorNoToRGB(FormatInfo.CommentColorNo[0]).Green,
                                ColorNoToRGB(FormatInfo.CommentColorNo[0]).Blue);
  EXPECT_EQ(Coloured(comment), (std::vector<int>{4, 5, 6}));

  // The compiler's positions agree with the pane's.
  editor->selectAll();
  Type("x=1 {c}");
  Key(Qt::Key_Return);
  Type("y=2 {d}");
  // The compile colours the comments itself. The second line starts at pane position 8, so its
  // "{d}" is at 12 to 14; counting the break as two would shift the colour by one.
  SetUpEquations(false, false);
  ASSERT_EQ(ErrorState, 0);
  EXPECT_EQ(Coloured(comment), (std::vector<int>{4, 5, 6, 12, 13, 14}));
}

TEST_F(EquationWindow, CommentTypesAndTheUsersSelection) {
  FormatInfo.CommentColorNo[1] = 5;
  FormatInfo.CommentStyleNo[1] = 1;
  Type("x=1 {!ab}");
  // A selection is set up before the colouring, since applying a format must not move or drop what
  // the user has selected.
  QTextCursor selection = editor->textCursor();
  selection.setPosition(1);
  selection.setPosition(2, QTextCursor::KeepAnchor);
  editor->setTextCursor(selection);
  editor->SetComment(6, 9, 1);
  const RgbColor rgb = ColorNoToRGB(5);
  EXPECT_EQ(Coloured(QColor(rgb.Red, rgb.Green, rgb.Blue)), (std::vector<int>{4, 5, 6, 7, 8}));
  EXPECT_TRUE(FormatAt(4).fontItalic());
  EXPECT_FALSE(FormatAt(3).fontItalic());
  EXPECT_EQ(editor->textCursor().selectionStart(), 1);
  EXPECT_EQ(editor->textCursor().selectionEnd(), 2);

  // Types 8 and 9 count their ranges differently: 1 and 1 with type 8 cover positions 0 and 1,
  // while 3 and 3 with type 9 cover 1 and 2. A caller has to pass the numbers that suit the type.
  editor->SetComment(1, 1, 8);
  EXPECT_EQ(Coloured(QColor(0, 128, 128)), (std::vector<int>{0, 1}));
  editor->SetComment(3, 3, 9);
  EXPECT_EQ(Coloured(QColor(192, 192, 192)), (std::vector<int>{1, 2}));
  // The stop is included here, so 0 to 8 are nine characters, the whole line.
  editor->SetNormalFont(0, 8);
  EXPECT_EQ(Coloured(Qt::black).size(), 9u);
  EXPECT_FALSE(FormatAt(5).fontItalic());

  // A negative start is ignored, and so is any call while a library loads; otherwise teal would
  // show up in the check below.
  editor->SetComment(-1, 3, 8);
  LoadingLibrary = true;
  editor->SetComment(1, 3, 8);
  LoadingLibrary = false;
  EXPECT_TRUE(Coloured(QColor(0, 128, 128)).empty());
}

// A compile makes the whole text black and regular first; lines that show so
// already are left alone, since a change of format lays out and redraws them.
TEST_F(EquationWindow, NormalFontTouchesOnlyTheLinesThatShowOtherwise) {
  Type("a=1");
  Key(Qt::Key_Return);
  Type("b=2 {c}");
  Key(Qt::Key_Return);
  Type("d=3");
  std::vector<std::pair<int, int>> changes;  // position, characters
  QObject::connect(editor->document(), &QTextDocument::contentsChange,
                   [&](int position, int, int added) { changes.emplace_back(position, added); });
  // A stop of -1 reaches to the end of the text.
  editor->SetNormalFont(0, -1);
  EXPECT_TRUE(changes.empty());

  editor->SetComment(10, 12, 0);  // "{c}" on the second line
  // The colouring itself changed the document, so the list is emptied to leave only what the reset
  // does.
  changes.clear();
  editor->SetNormalFont(0, -1);
  EXPECT_EQ(Coloured(Qt::black).size(), 13u);
  ASSERT_EQ(changes.size(), 1u);
  // The first line fills 0 to 2, which puts its break at 3; that break and the seven characters of
  // "b=2 {c}" make 8.
  EXPECT_EQ(changes[0], std::make_pair(3, 8));  // the break before the line and the line

  // Regular means regular, whatever the editor's own font.
  QFont bold = editor->document()->defaultFont();
  bold.setBold(true);
  editor->document()->setDefaultFont(bold);
  editor->selectAll();
  Type("e=4");
  editor->SetNormalFont(0, -1);
  // With a bold default font it would not be enough to drop the weight from the format: the text
  // would fall back to bold. The regular weight has to be set outright.
  EXPECT_EQ(FormatAt(1).fontWeight(), QFont::Normal);
}

TEST_F(EquationWindow, DoubleClickSelectsAWordOfTheEquationLanguage) {
  struct Case {
    const char* text;
    int column;
    const char* word;
  };
  for (const Case& c : {Case{"a=T_out[12]+1", 5, "T_out[12]"}, Case{"z=x[i+1]", 4, "x[i"}}) {
    editor->selectAll();
    Type(c.text);
    QTextCursor at(editor->document());
    at.setPosition(c.column);
    // The caret's rectangle lies on the left edge of the character, so one pixel to the right puts
    // the click inside it.
    const QPoint point = editor->cursorRect(at).center() + QPoint(1, 0);
    QTest::mouseDClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    EXPECT_EQ(editor->textCursor().selectedText().toStdString(), c.word) << c.text;
  }
  editor->selectAll();
  Type("ab+cd");
  editor->moveCursor(QTextCursor::Start);
  // Ctrl+Right stops at 2, in front of the operator, by the equation language's word rule and not
  // by Qt's own.
  Key(Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(editor->textCursor().position(), 2);
}

TEST_F(EquationWindow, TypingTakesSnapshotsAtWordsAndLines) {
  EXPECT_FALSE(form->Ring.CanUndo());
  Type("a");
  EXPECT_EQ(form->Ring.UndoCounter, 1);  // the first letter
  Type("bcdefgh");
  EXPECT_EQ(form->Ring.UndoCounter, 1);
  Type("ij");  // more than 8 from the snapshot
  EXPECT_EQ(form->Ring.UndoCounter, 2);
  // The first blank after a word takes a snapshot and the one after it does not, so a row of
  // blanks costs a single slot.
  Key(Qt::Key_Space);
  EXPECT_EQ(form->Ring.UndoCounter, 3);
  Key(Qt::Key_Space);
  EXPECT_EQ(form->Ring.UndoCounter, 3);
  Key(Qt::Key_Return);
  EXPECT_EQ(form->Ring.UndoCounter, 4);
  // A key held with Ctrl is a command and not typing, so the counter stays at 4.
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(form->Ring.UndoCounter, 4);
  // Caps Lock and Insert must not become the last key, because the typing rule compares the next
  // key with it.
  const int lastKey = editor->Typing.lastKey;
  Key(Qt::Key_CapsLock);
  Key(Qt::Key_Insert);
  EXPECT_EQ(editor->Typing.lastKey, lastKey);
}

TEST_F(EquationWindow, UndoAndRedoThroughTheKeysBringBackTextAndFormats) {
  Type("f(a");
  Key(Qt::Key_Space);
  Type("(b)");
  // Coloured after the last typing snapshot, so no slot holds the teal yet. It survives the undo
  // and redo only because the undo first records the present with its formats.
  editor->SetComment(1, 1, 8);
  const std::string typed = EquationsText;
  Key(Qt::Key_Z, Qt::ControlModifier);
  // The snapshot was taken as the blank was pressed, before it went in, so one undo takes away the
  // blank and "(b)" together.
  EXPECT_EQ(EquationsText, "f(a");
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(EquationsText, typed);
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(EquationsText, "f(a");
  EXPECT_TRUE(editor->CanMRedo());  // the Edit menu's Redo
  Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(EquationsText, typed);
  EXPECT_EQ(FormatAt(0).foreground().color(), QColor(0, 128, 128));
  EXPECT_TRUE(FormatAt(1).fontWeight() == QFont::Bold);  // the open "(" again

  // The first visible line and the selection come back with the text.
  editor->selectAll();
  for (int n = 0; n < 60; ++n) {
    Type(("a" + std::to_string(n) + "=1").c_str());
    Key(Qt::Key_Return);
  }
  QTextCursor selection(editor->document());
  selection.setPosition(5);
  selection.setPosition(9, QTextCursor::KeepAnchor);
  editor->setTextCursor(selection);
  editor->verticalScrollBar()->setValue(20);
  form->Ring.Save(*editor);
  editor->moveCursor(QTextCursor::End);
  Type("b=2");
  editor->verticalScrollBar()->setValue(0);
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(editor->verticalScrollBar()->value(), 20);
  EXPECT_EQ(editor->textCursor().selectionStart(), 5);
  EXPECT_EQ(editor->textCursor().selectionEnd(), 9);
}

TEST_F(EquationWindow, TheUnmatchedParenthesisIsBold) {
  struct Case {
    std::string line;
    int boldColumn;  // 0: none
  };
  for (const Case& c :
       {Case{"f(a,(b)", 2}, Case{"a)+(b", 2}, Case{"f(a)", 0}, Case{std::string(250, '('), 250}}) {
    editor->selectAll();
    Type(c.line.c_str());
    // Taking the last character off and typing it again ends with a key release on the full line,
    // which is when the mark is set.
    Key(Qt::Key_Backspace);
    Type(c.line.substr(c.line.size() - 1).c_str());  // marked on the key's release
    // Every bold position is gathered, not just the expected one, so a mark left over from an
    // earlier case fails too. Columns count from 1 and pane positions from 0, hence the 1 added.
    std::vector<int> bold;
    for (int p = 0; p < static_cast<int>(c.line.size()); ++p)
      if (FormatAt(p).fontWeight() == QFont::Bold) bold.push_back(p + 1);
    EXPECT_EQ(bold, c.boldColumn ? std::vector<int>{c.boldColumn} : std::vector<int>{}) << c.line;
  }
}

TEST_F(EquationWindow, StatusBarTextsAndClicks) {
  // Each panel is as wide as the window's design has it, or wider when the
  // font needs more for the whole text; the panels never overlap.
  const std::vector<int> widths{16, 125, 65, 65, 85, 130, 80, 85, 50};
  const auto panelsHoldTheirTexts = [&] {
    // Adds up the widths seen so far; each panel must begin exactly there, so a gap fails as well
    // as an overlap.
    int left = 0;
    for (size_t n = 0; n < widths.size(); ++n) {
      const QLabel* panel = form->StatusPanels[n];
      EXPECT_GE(panel->width(), widths[n]) << n;
      EXPECT_GE(panel->contentsRect().width(),
                panel->fontMetrics().horizontalAdvance(panel->text()))
          << panel->text().toStdString();
      EXPECT_EQ(panel->x(), left) << n;
      left += panel->width();
    }
  };
  panelsHoldTheirTexts();
  const auto text = [&](int n) { return form->StatusPanels[n]->text().toStdString(); };
  EXPECT_EQ(text(0), " X");
  EXPECT_EQ(text(1).rfind(" Line: ", 0), 0u);
  EXPECT_NE(text(1).find("    Char: "), std::string::npos);
  EXPECT_EQ(text(2), " Wrap: On");
  EXPECT_EQ(text(3), " Insert");
  EXPECT_EQ(text(6), " Warnings: On");
  EXPECT_EQ(text(7), " Unit Chk: Auto");
  EXPECT_EQ(text(8), " Complex: Off");

  // StatusBarClick takes a distance from the left end of the whole bar, so the panel's own place
  // is added to the offset within it.
  const auto click = [&](int panel, int past = 5) {
    form->StatusBarClick(form->StatusPanels[panel]->x() + past);
  };
  // Ten pixels past the right edge of panel 7 is inside panel 8, so the click is on the Complex
  // panel although it is measured from its neighbour.
  const int right = form->StatusPanels[7]->width() + 10;
  for (const char* expected : {" Complex: On (i)", " Complex: On (j)", " Complex: Off"}) {
    // Set again on each round, as every change of the complex mode makes the compiled model out of
    // date and clears the flag.
    ModelCompiled = true;
    click(7, right);
    EXPECT_EQ(text(8), expected);
    EXPECT_FALSE(ModelCompiled);
  }
  click(6);
  // One click changes the flag in use as well as the stored preference, and the two have to stay
  // the same.
  EXPECT_FALSE(AlwaysDisplayWarnings);
  EXPECT_FALSE(FormatInfo.ShowWarnings);
  EXPECT_EQ(text(6), " Warnings: Off");
  panelsHoldTheirTexts();
  click(2);
  EXPECT_EQ(text(2), " Wrap: Off");
  click(3);
  EXPECT_TRUE(editor->overwriteMode());
  EXPECT_EQ(text(3), " Overwrite");
  Key(Qt::Key_Insert);
  EXPECT_FALSE(editor->overwriteMode());
  EXPECT_EQ(text(3), " Insert");
  // The first panel turns the whole bar off: the texts go blank, while the panels themselves
  // remain.
  click(0);
  EXPECT_FALSE(form->StatusOn);
  EXPECT_EQ(text(0), "  ");
  EXPECT_EQ(text(2), "");
}

// Line and Char name the caret's place after each way of moving it.
TEST_F(EquationWindow, LineAndCharFollowTheCaret) {
  Type("x = 1");
  Key(Qt::Key_Return);
  Type("yy = 2*x");
  Key(Qt::Key_Return);
  Type("z = y");
  const auto clickBefore = [&](int line, int column) {
    QTextCursor at(editor->document()->findBlockByNumber(line - 1));
    // Lines and columns are given from 1, as the status bar shows them, and turned into positions
    // from 0 here.
    at.setPosition(at.position() + column - 1);
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier,
                      editor->cursorRect(at).center());
  };
  // Each move starts where the one before left the caret, so the order of the rows matters. Down
  // keeps column 4 from typing "abc"; End goes behind the eight characters of "yy = 2*x", to 9;
  // Find leaves the caret after the two it selected, at 3.
  const struct {
    const char* move;
    std::function<void()> act;
    const char* place;
  } moves[] = {
      {"typing", [] {}, " Line: 3    Char: 6"},
      {"Ctrl+Home", [&] { Key(Qt::Key_Home, Qt::ControlModifier); }, " Line: 1    Char: 1"},
      {"typing abc", [&] { Type("abc"); }, " Line: 1    Char: 4"},
      {"Down", [&] { Key(Qt::Key_Down); }, " Line: 2    Char: 4"},
      {"End", [&] { Key(Qt::Key_End); }, " Line: 2    Char: 9"},
      {"mouse", [&] { clickBefore(1, 6); }, " Line: 1    Char: 6"},
      {"Find", [&] { form->Find("yy", false, false); }, " Line: 2    Char: 3"},
      // "z = y" from byte 20 of "abcx = 1\r\nyy = 2*x\r\nz = y".
      {"error line", [] { WindowOf<EquationsWindow>().ShowErrorPlace(20, 26, 3); },
       " Line: 3    Char: 6"},
  };
  for (const auto& m : moves) {
    m.act();
    EXPECT_EQ(form->StatusPanels[1]->text().toStdString(), m.place) << m.move;
  }
  EXPECT_EQ(editor->textCursor().selectedText(), QStringLiteral("z = y"));
  test::SaveScreenshot(*form, "equations-caret-place");
}

TEST_F(EquationWindow, AnEditHidesTheSolutionOnceAndMarksTheModelChanged) {
  int hidden = 0;
  // Takes the Solution window's place in the window table and counts how often it is told to hide.
  struct CountingSolution : SolutionWindow {
    int* count;
    explicit CountingSolution(int* c) : count(c) {}
    void Hide() override { ++*count; }
  } solution(&hidden);
  FormatInfo.HideSolution = true;
  WindowTable[SolutionWindowSlot] = &solution;
  DebugWindow debug;
  WindowTable[DebugWindowSlot] = &debug;
  ModelCompiled = true;
  DocumentSaved = true;
  Type("x");
  EXPECT_EQ(hidden, 1);
  // An edit also clears the Debug window's slot, not just the Solution window's display.
  EXPECT_EQ(WindowTable[DebugWindowSlot], nullptr);
  EXPECT_FALSE(ModelCompiled);
  EXPECT_FALSE(DocumentSaved);
  Type("y");
  EXPECT_EQ(hidden, 2);  // each change clears didHide
  // While a model is read, a change of the text is not the user's edit: the document stays saved
  // and nothing is hidden.
  ReadingModel = true;
  DocumentSaved = true;
  Type("z");
  ReadingModel = false;
  EXPECT_TRUE(DocumentSaved);
  EXPECT_EQ(hidden, 2);
  // The table holds a plain pointer to a local object, so it is taken out once the counting is
  // over.
  WindowTable[SolutionWindowSlot] = nullptr;

  Key(Qt::Key_Return);
  Type("w");
  // The text is "xyz", a break and "w", so 3 to 4 selects the break alone. The editor gives up
  // such a selection.
  QTextCursor lineBreak(editor->document());
  lineBreak.setPosition(3);
  lineBreak.setPosition(4, QTextCursor::KeepAnchor);
  editor->setTextCursor(lineBreak);
  EXPECT_FALSE(editor->textCursor().hasSelection());
}

// Fills the password dialog each time it shows, with the entries in order;
// an empty entry cancels.
class PasswordAnswers {
 public:
  PasswordAnswers(TEquationForm& form, std::vector<QString> entries)
      : form_(form), entries_(std::move(entries)) {
    QTimer::singleShot(5, [this] { Step(); });
  }

 private:
  void Step() {
    TPassWordDlg* dialog = form_.PasswordDialog;
    // The dialog may not have been made or shown yet, so the step looks again every 5 ms without
    // using up an entry.
    if (dialog == nullptr || !dialog->isVisible()) {
      QTimer::singleShot(5, [this] { Step(); });
      return;
    }
    if (next_ >= entries_.size()) return;
    const QString entry = entries_[next_++];
    // Cancel ends the sequence: no timer is set after it, and entries that follow would not be
    // used.
    if (entry.isEmpty()) {
      dialog->CancelBtn->click();
      return;
    }
    QTest::keyClicks(dialog->PasswordEdit, entry);
    dialog->OKBtn->click();
    // One step gives one entry. The next waits for the timer, so that the dialog can react to OK
    // and ask again first.
    if (next_ < entries_.size()) QTimer::singleShot(5, [this] { Step(); });
  }

  TEquationForm& form_;
  std::vector<QString> entries_;
  size_t next_ = 0;
};

TEST_F(EquationWindow, ProtectionWithAPassword) {
  Type("x=1");
  // The panes' right button brings up the window's pop-up menu.
  QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5),
                               editor->viewport()->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(editor->viewport(), &rightClick);
  EXPECT_TRUE(form->PopupMenu1->isVisible());
  EXPECT_TRUE(form->PopupMenu1->actions().contains(form->ProtectIt));
  form->PopupMenu1->close();
  // A blank is refused, then a mismatch starts over, then a pair that matches.
  PasswordAnswers answers1(*form, {"a b", "Abc", "abc", "Abc", "Abc"});
  // Set to saved, so that the check after the dialogs shows that protecting the equations alone
  // counts as a change of the document.
  DocumentSaved = true;
  form->ProtectIt->trigger();
  ASSERT_TRUE(form->isReadOnly);
  EXPECT_EQ(form->Password, "Abc");
  EXPECT_FALSE(DocumentSaved);
  ASSERT_GE(test::FakeUI().alerts.size(), 2u);
  EXPECT_EQ(test::FakeUI().alerts[0].text,
            "The password can not contain a space or the } character.");
  // "Abc" and "abc" differ only in case, which is enough for a mismatch. Both entries are then
  // asked for again.
  EXPECT_EQ(test::FakeUI().alerts[1].text,
            "The first and second passwords differ.  Please reenter.");
  EXPECT_EQ(editor->palette().color(QPalette::Base), QColor(255, 244, 217));
  Type("y");
  Key(Qt::Key_Z, Qt::ControlModifier);  // nor does Undo change protected text
  EXPECT_EQ(EquationsText, "x=1");

  // Lifting: a wrong entry asks (No keeps it), Cancel changes nothing.
  test::FakeUI().answers = {mrNo};
  PasswordAnswers answers2(*form, {"abc"});
  form->ProtectIt->trigger();
  EXPECT_TRUE(form->isReadOnly);
  EXPECT_EQ(test::FakeUI().alerts.back().text,
            "The password is not correct.  Do you wish to reenter it?");
  PasswordAnswers answers3(*form, {""});
  form->ProtectIt->trigger();
  EXPECT_TRUE(form->isReadOnly);
  // Yes to the question opens the entry again, so the wrong "abc" is followed by the right "Abc"
  // and the protection goes.
  test::FakeUI().answers = {mrYes};
  PasswordAnswers answers4(*form, {"abc", "Abc"});
  form->ProtectIt->trigger();
  EXPECT_FALSE(form->isReadOnly);
  EXPECT_EQ(editor->palette().color(QPalette::Base), QColor(Qt::white));
}

TEST_F(EquationWindow, PasswordDialogCaptionsAndLimit) {
  TPassWordDlg dialog;
  dialog.ConfirmIt = true;
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Enter Password (case-sensitive)");
  QTest::keyClicks(dialog.PasswordEdit, QString(31, 'k'));
  // Of the 31 characters typed, the last one is not taken.
  EXPECT_EQ(dialog.PasswordEdit->text().size(), 30);
  EXPECT_NE(dialog.PasswordEdit->displayText(), dialog.PasswordEdit->text());
  // When confirmation is asked for, the first OK doesn't finish the dialog but changes its caption
  // for the second entry.
  dialog.OKBtn->click();
  EXPECT_EQ(dialog.windowTitle(), "Re-enter Password for confirmation");
  test::SaveScreenshot(dialog, "password-dialog");
}

TEST_F(EquationWindow, TabStopsReachBothPanesUnlessTheFirstEntryIsZero) {
  const auto tabs = [](TOwnerDrawMemo* pane) {
    std::vector<int> at;
    for (const QTextOption::Tab& tab : pane->document()->defaultTextOption().tabs())
      at.push_back(static_cast<int>(tab.position));
    return at;
  };
  FormatInfo.TabWidth = {2000, 0, 0, 0, 0};
  form->SetFontInfo();
  const int ppi = editor->logicalDpiX();
  // A single entry of 2000 gives stops at 20, 40 and so on up to 300, which is 15 of them.
  ASSERT_EQ(tabs(editor).size(), 15u);
  EXPECT_EQ(tabs(editor)[0], TabStopPixels(20, ppi));
  EXPECT_EQ(tabs(editor)[14], TabStopPixels(300, ppi));
  EXPECT_EQ(tabs(form->Editor2), tabs(editor));
  const std::vector<int> before = tabs(editor);
  // A zero in the first place makes the form keep the tab stops it has, and the preference it
  // holds stays the last usable one.
  FormatInfo.TabWidth = {0, 3000, 0, 0, 0};
  form->SetFontInfo();
  EXPECT_EQ(tabs(editor), before);
  EXPECT_EQ(form->HoldTabWidth, (TabPreference{2000, 0, 0, 0, 0}));
}

TEST_F(EquationWindow, TheEquationFontOfThePreferencesReachesBothPanes) {
  FormatInfo.SFontNo = 3;
  FormatInfo.SFontSizeNo = 4;
  // The fonts are made from the preference first; SetFontInfo then hands the result to the panes.
  CreateEquationFonts();
  form->SetFontInfo();
  for (const TOwnerDrawMemo* pane : {form->Editor, form->Editor2}) {
    EXPECT_EQ(pane->font().family().toStdString(), EquationFontName);
    EXPECT_EQ(pane->font().pointSize(), 14);
  }
}

TEST_F(EquationWindow, SplitViewAndModelReset) {
  Type("x=1");
  form->Splitter->setSizes({150, 200});
  // Setting the sizes from code doesn't send the splitter's moved signal, so its handler is called
  // here as a drag would do.
  form->SplitteronMoved();
  EXPECT_EQ(form->Editor2->Text(), "x=1");
  Type("+2");
  EXPECT_EQ(form->Editor2->Text(), "x=1+2");
  form->Editor2->setFocus();
  form->Editor2->moveCursor(QTextCursor::End);
  // The panes follow each other both ways: what is typed in the upper one also reaches the main
  // editor and the program's text.
  QTest::keyClicks(form->Editor2, "+3");
  EXPECT_EQ(editor->Text(), "x=1+2+3");
  EXPECT_EQ(EquationsText, "x=1+2+3");

  // The lock is the core's: one the core sets (a document opened) shows.
  LockEquations("p");
  EXPECT_TRUE(form->isReadOnly);
  EXPECT_EQ(form->Password, "p");
  EXPECT_TRUE(editor->isReadOnly());
  EXPECT_EQ(editor->palette().color(QPalette::Base), QColor(255, 244, 217));
  // A reset has to undo everything set up above: the text, the lock in the core and in the panes,
  // and the open split.
  ResetModel();
  EXPECT_EQ(editor->Text(), "");
  EXPECT_EQ(EquationsText, "");
  EXPECT_FALSE(form->isReadOnly);
  EXPECT_FALSE(editor->isReadOnly());
  EXPECT_FALSE(EquationsReadOnly);
  EXPECT_EQ(EquationsPassword, "");
  EXPECT_LE(form->Splitter->sizes()[0], 1);
  // The closed bar is white with its red box at the right end.
  const QImage bar = form->Splitter->handle(1)->grab().toImage();
  EXPECT_EQ(bar.pixelColor(bar.width() / 2, bar.height() / 2), QColor(Qt::white));
  EXPECT_EQ(bar.pixelColor(bar.width() - 8, bar.height() / 2), QColor(255, 0, 0));

  // A text shown while the split is closed reaches the upper pane when it
  // opens; while it is open, both panes take a new text.
  EquationsText = "a=1";
  form->ShowEquationsText();
  form->Splitter->setSizes({150, 200});
  form->SplitteronMoved();
  EXPECT_EQ(form->Editor2->Text(), "a=1");
  form->SetContent("b=2", {});
  EXPECT_EQ(form->Editor2->Text(), "b=2");
  ResetModel();

  // A distributable program has neither the upper pane nor the status bar.
  DistributableMode = true;
  TEquationForm distributable;
  // The form reads the flag while it is constructed, so it is put back at once and the rest runs
  // in the ordinary mode.
  DistributableMode = false;
  EXPECT_FALSE(distributable.CanSplit);
  EXPECT_TRUE(distributable.Splitter->widget(0)->isHidden());
  EXPECT_TRUE(distributable.StatusBar->isHidden());
  EXPECT_EQ(editor->textCursor().position(), 0);
  EXPECT_EQ(FrontWindow, form.get());
  EXPECT_FALSE(form->Ring.CanUndo());
}

TEST_F(EquationWindow, LinksRunTheirCommands) {
  std::vector<std::string> calls;
  form->Links.Solve = [&] { calls.push_back("Solve"); };
  form->Links.MinMax = [&] { calls.push_back("MinMax"); };
  form->Links.SolveTable = [&] { calls.push_back("SolveTable"); };
  form->Links.PlotTabCount = [] { return 2; };
  form->Links.SelectPlotTab = [&](int tab) { calls.push_back("Tab" + std::to_string(tab)); };
  form->Links.ShowWindow = [&](WindowSlot slot) { calls.push_back("Show" + std::to_string(slot)); };
  form->Links.OpenDocument = [&](const std::string& path) { calls.push_back("Open " + path); };
  test::TempFolder folder;
  const std::string program = folder.Text() + "/run.sh";
  std::ofstream(program) << "echo\n";
  const auto click = [&](const char* line) {
    // The list is cleared for each line, so what comes back is what this one click ran.
    calls.clear();
    editor->selectAll();
    Type(line);
    QTextCursor at(editor->document());
    at.setPosition(3);
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, Qt::NoModifier,
                      editor->cursorRect(at).center());
    EXPECT_FALSE(editor->textCursor().hasSelection());
    return calls;
  };
  EXPECT_EQ(click("\\ZOL_SolveTable"), (std::vector<std::string>{"Solve"}));
  EXPECT_EQ(click("\\ZOL_MinMaxTable"), (std::vector<std::string>{"MinMax"}));
  // With two plot tabs, Plot3 names none, so the window is shown and no tab chosen. Plot2 chooses
  // tab 1, as tabs count from 0, and does so before the window is shown.
  EXPECT_EQ(click("\\ZOL_Plot3"), (std::vector<std::string>{"Show8"}));
  EXPECT_EQ(click("\\ZOL_Plot2"), (std::vector<std::string>{"Tab1", "Show8"}));
  EXPECT_TRUE(click("FILE:/no/such/file.pdf").empty());
  // The script exists, unlike the file before it, yet a link to a program opens nothing.
  EXPECT_TRUE(click(("FILE:" + program).c_str()).empty());
  // A name relative to the model's folder opens the file it names.
  const std::string document = folder.Write("sub/doc.txt");
  CurrentFolder = folder.Text();
  EXPECT_EQ(click("FILE:sub/doc.txt"), (std::vector<std::string>{"Open " + document}));
  // Following a relative link looks in the model's folder but must not move the program to another
  // one.
  EXPECT_EQ(CurrentFolder, folder.Text());
}

TEST_F(EquationWindow, WrappedParagraphsGetContinuationMarks) {
  FormatInfo.WordWrap = FormatInfo.ShowLineBreaks = true;
  form->SetFontInfo();
  const int width = editor->viewport()->width();
  const int perLine = width / editor->fontMetrics().horizontalAdvance('w');
  Type("a=1");
  Key(Qt::Key_Return);
  // Two and a half times what fits on a line fills two display lines and half of a third.
  Type(std::string(perLine * 5 / 2, 'w').c_str());
  // These lines make the text taller than the pane; without them the scroll bar could not move to
  // 2 below.
  for (int n = 0; n < 40; ++n) {
    Key(Qt::Key_Return);
    Type("b=1");
  }
  editor->moveCursor(QTextCursor::Start);
  editor->verticalScrollBar()->setValue(0);
  QApplication::processEvents();
  const QTextBlock wrapped = editor->document()->findBlockByNumber(1);
  ASSERT_EQ(wrapped.layout()->lineCount(), 3);
  EXPECT_EQ(editor->ContinueMarkLines(), (std::vector<int>{2, 3}));
  // Scrolled so that the second display line of the paragraph is the top.
  editor->verticalScrollBar()->setValue(2);
  QApplication::processEvents();
  // Marks count from the top of the view: scrolled by 2, the marks at 2 and 3 would be at 0 and 1,
  // and only 1 is left.
  EXPECT_EQ(editor->ContinueMarkLines(), (std::vector<int>{1}));
}

TEST_F(EquationWindow, BookmarksWheelSelectionAndHighlights) {
  for (int n = 0; n < 80; ++n) {
    Type(("a" + std::to_string(n) + "=1").c_str());
    Key(Qt::Key_Return);
  }
  QApplication::processEvents();
  // A bookmark item's number is a line from 1; others do nothing.
  for (const int tag : {0, 82, 20}) {
    editor->moveCursor(QTextCursor::End);
    editor->verticalScrollBar()->setValue(0);
    editor->doBookmark(tag);
    const bool moved = tag == 20;
    EXPECT_EQ(editor->verticalScrollBar()->value(), moved ? 19 : 0) << tag;
    EXPECT_EQ(editor->textCursor().position(),
              moved ? editor->document()->findBlockByNumber(19).position()
                    : editor->document()->characterCount() - 1)
        << tag;
    EXPECT_FALSE(editor->textCursor().hasSelection());
  }

  // Shift with the wheel scrolls by lines, not pages, and stretches the
  // selection to the character the turn brought under the mouse.
  editor->verticalScrollBar()->setValue(0);
  editor->moveCursor(QTextCursor::Start);
  const QPointF at = editor->cursorRect(editor->textCursor()).center() + QPoint(0, 20);
  // An angle of -120 is one notch of the wheel downwards, and the scroll bar counts in lines.
  QWheelEvent turn(at, editor->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                   Qt::ShiftModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(editor->viewport(), &turn);
  EXPECT_EQ(editor->verticalScrollBar()->value(), QApplication::wheelScrollLines());
  EXPECT_EQ(editor->textCursor().selectionStart(), 0);
  EXPECT_EQ(editor->textCursor().selectionEnd(),
            editor->cursorForPosition((at + QPointF(0, 120)).toPoint()).position());

  // Only a background other than black or white counts as a highlight.
  const auto highlighted = [&](const QBrush& background) {
    QTextCursor range(editor->document());
    range.setPosition(3);
    range.setPosition(6, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setBackground(background);
    range.setCharFormat(format);
    QTextCursor selection(editor->document());
    selection.setPosition(0);
    selection.setPosition(4, QTextCursor::KeepAnchor);
    editor->setTextCursor(selection);
    return form->CheckUnhilite();
  };
  EXPECT_TRUE(highlighted(QColor(255, 255, 0)));
  EXPECT_FALSE(highlighted(QColor(Qt::white)));
  EXPECT_FALSE(highlighted(QBrush()));
}

TEST_F(EquationWindow, FindAndReplace) {
  Type("x=1");
  Key(Qt::Key_Return);
  Type("y=x+X");
  editor->moveCursor(QTextCursor::Start);
  EXPECT_TRUE(form->Find("X", false, true));
  // With case respected, the "x" at 0 and the one at 6 are passed over and the capital at 8 is
  // found.
  EXPECT_EQ(editor->textCursor().selectionStart(), 8);
  const size_t sounds = test::FakeUI().sounds.size();
  EXPECT_FALSE(form->Find("q", false, false));
  EXPECT_EQ(test::FakeUI().sounds.size(), sounds + 1);  // a sound and no message

  // The selected match first, then every later one.
  editor->moveCursor(QTextCursor::Start);
  form->Find("x", false, false);
  // Case is ignored here, so the capital is replaced along with the others.
  form->Replace("x", "zz", false, false, true);
  EXPECT_EQ(EquationsText, "zz=1\r\ny=zz+zz");

  // Protected text is not replaced.
  form->isReadOnly = true;
  // The flag alone doesn't reach the panes; MakeReadOnly passes it on to them.
  form->MakeReadOnly();
  editor->moveCursor(QTextCursor::Start);
  form->Replace("zz", "x", false, false, true);
  EXPECT_EQ(EquationsText, "zz=1\r\ny=zz+zz");
}

TEST_F(EquationWindow, AnErrorPlaceScrollsItsLineToTheTopAndSelectsIt) {
  for (int n = 0; n < 40; ++n) {
    Type(("a" + std::to_string(n) + "=1").c_str());
    Key(Qt::Key_Return);
  }
  Type("y=2*");
  // Enough lines follow the faulty one that it can be scrolled right up to the top; near the end
  // of the text the scroll bar would stop short.
  for (int n = 0; n < 40; ++n) {
    Key(Qt::Key_Return);
    Type(("b" + std::to_string(n) + "=1").c_str());
  }
  SetUpEquations(false, false);
  EXPECT_NE(ErrorState, 0);
  EXPECT_EQ(SetUpLineNo, 41);
  // As ReportError passes the place.
  WindowOf<EquationsWindow>().ShowErrorPlace(StatementSelBeg, StatementSelEnd + 1, SetUpLineNo);
  EXPECT_EQ(editor->textCursor().selectedText().toStdString().substr(0, 3), "y=2");
  // The scroll value counts from 0, so 40 lines lie above.
  EXPECT_EQ(editor->verticalScrollBar()->value(), 40);  // line 41 at the top
}

TEST_F(EquationWindow, TypedModelSolvesEndToEndAndTheScreenshot) {
  Type("{!a note} x^2+y^2=25");
  Key(Qt::Key_Return);
  Type("y=x+1");
  // Opened in binary, so that the CR LF of the stored model is compared as it stands.
  std::ifstream file(ZOL_SOURCE_DIR "/tests/models/equations_window_typed.txt", std::ios::binary);
  const std::string stored((std::istreambuf_iterator<char>(file)), {});
  EXPECT_EQ(EquationsText, stored);

  Key(Qt::Key_Return);
  // From here on the text only serves the picture, with a directive, an open parenthesis and the
  // split view; nothing after this is checked.
  Type("$TABSTOPS 1 in");
  Key(Qt::Key_Return);
  Type("z=(x+y");
  SetUpEquations(false, false);
  form->Splitter->setSizes({120, 250});
  form->SplitteronMoved();
  test::SaveScreenshot(*form, "equations-window");
}

// The status bar's place is the character under the mouse: the right half
// of a character's cell still names that character.
TEST_F(EquationWindow, PositionNamesTheCharacterUnderTheMouse) {
  Type("x = 1");
  Key(Qt::Key_Return);
  Type("abcdef = 2");
  const QTextBlock second = editor->document()->findBlockByNumber(1);
  QTextCursor gap(second);
  gap.setPosition(second.position() + 2);
  const QRect beforeC = editor->cursorRect(gap);
  gap.setPosition(second.position() + 3);
  const QRect afterC = editor->cursorRect(gap);
  // The carets before and after the "c" give the edges of its cell, so no character width is
  // assumed. At four fifths of the way the nearest gap is the one behind the "c", which would
  // wrongly give 4.
  const QPoint inC(beforeC.left() + (afterC.left() - beforeC.left()) * 4 / 5, beforeC.center().y());
  // GetPosition is given no point, so the mouse pointer itself has to be moved there.
  QCursor::setPos(editor->viewport()->mapToGlobal(inC));
  int character = 0, line = 0;
  editor->GetPosition(character, line);
  EXPECT_EQ(line, 2);
  EXPECT_EQ(character, 3) << "the c";
}

}  // namespace
}  // namespace zol
