// "Correct Problem with Lookup File", offscreen: asked by the lookup-file
// reader on a file whose first line names its columns, answered as a user
// answers it.
#include "windows/tables/qt/lookup_file_problem_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <functional>

#include "core/error_state.h"
#include "core/folders.h"
#include "core/message_ids.h"
#include "core/recording_user_interface.h"
#include "tables/lookup_file_io.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "tests/support/qt_application.h"
#include "tests/support/temp_folder.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace {

// The reader's question goes to the dialog.
class DialogUserInterface : public RecordingUserInterface {
 public:
  // The dialog's result goes straight back to the reader, which is how a Cancel reaches it as an
  // aborted read.
  bool CorrectLookupFileProblem(LookupFileProblem& problem) override {
    return AskLookupFileProblem(problem);
  }
};

// Lets the real lookup-file reader meet a file it must ask about. Open starts the read and hands
// the dialog to the test's answer; the test then looks at ErrorState and the table store for the
// outcome.
class LookupFileProblemDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    test::EnsureQtApplication();
    SetUserInterface(&ui);
    CurrentFolder = folder.Text();
    // The first line holds names where numbers are expected, which makes the reader ask; five rows
    // of two tab-separated numbers follow.
    folder.Write("pump.txt", "flow\thead\r\n1\t10\r\n2\t20\r\n3\t30\r\n4\t40\r\n5\t50\r\n");
  }
  // ui is a member and dies with the fixture, so the global user interface must be pointed
  // elsewhere before that.
  void TearDown() override { SetUserInterface(test::CurrentFakeUI); }

  // Opens pump.txt; answer gets the dialog when it shows and closes it.
  void Open(const std::function<void(TFileErrDlg&)>& answer) {
    bool shown = false;
    // OpenLookupFile does not return while the dialog is open, so the answer has to come from a
    // timer that fires inside the dialog's own event loop.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* dialog = dynamic_cast<TFileErrDlg*>(QApplication::activeModalWidget());
      // The timer goes on firing while answer handles events of its own; shown keeps the dialog
      // from being answered a second time.
      if (!dialog || !dialog->isVisible() || shown) return;
      shown = true;
      answer(*dialog);
    });
    poll.start(5);
    // Cleared so that the code a test finds afterwards comes from this read.
    ErrorState = 0;
    OpenLookupFile("pump.txt", "", false);
    // Fails when the reader finished without asking.
    EXPECT_TRUE(shown);
  }

  static std::vector<std::string> Titles(const TableForm& table) {
    std::vector<std::string> titles;
    // Follows the chain of columns from the first link, so the titles come in that order.
    for (const TDataLink* link = table.FirstDataLink; link; link = link->Next)
      titles.push_back(DataLinkColumnName(link));
    return titles;
  }

  DialogUserInterface ui;
  test::TempFolder folder;
};

TEST_F(LookupFileProblemDialog, ReadingTheHeadersGivesTheNamedColumns) {
  Open([](TFileErrDlg& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Correct Problem with Lookup File  pump.txt");
    EXPECT_EQ(dialog.MessageLabel->text(),
              "A non-numeric character was encountered while attempting to read file: ");
    EXPECT_EQ(dialog.FileL->text(), "pump.txt");
    EXPECT_TRUE(dialog.REdit->isReadOnly());
    // The file's CR LF line ends appear as plain line feeds in the editor's text.
    EXPECT_EQ(dialog.REdit->toPlainText(), "flow\thead\n1\t10\n2\t20\n3\t30\n4\t40\n5\t50\n");
    EXPECT_EQ(dialog.DelimBox->currentText(), "Tab");
    // A click on line 3, column 5 ("2\t20" has its 5th place at its end)
    // puts the caret there; the mouse moving on, over line 1, shows the
    // caret's place, not its own.
    QTextCursor place(dialog.REdit->document()->findBlockByNumber(2));
    // Four steps from the start of "2\t20" pass the 2, the tab, the 2 and the 0; the caret then
    // stands in column 5.
    place.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 4);
    const auto at = [&dialog](const QTextCursor& cursor) {
      return dialog.REdit->cursorRect(cursor).center() + QPoint(1, 0);
    };
    // Sent straight to the viewport with no button held, so it counts as a passing mouse and not
    // as a drag.
    const auto move = [&dialog](QPoint to) {
      QMouseEvent event(QEvent::MouseMove, to, dialog.REdit->viewport()->mapToGlobal(to),
                        Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(dialog.REdit->viewport(), &event);
    };
    move(at(place));
    EXPECT_EQ(dialog.Label3->text(), "Line:1   Col:1");
    QTest::mouseClick(dialog.REdit->viewport(), Qt::LeftButton, Qt::NoModifier, at(place));
    move(at(QTextCursor(dialog.REdit->document())));
    EXPECT_EQ(dialog.Label3->text(), "Line:3   Col:5");
    dialog.ReadHeadersCB->setChecked(true);
    EXPECT_TRUE(test::SaveScreenshot(dialog, "lookup-file-problem"));
    dialog.OKBtn->click();
  });
  EXPECT_EQ(0, ErrorState);
  const TableForm* table = TableWindows[LookupKind];
  ASSERT_NE(table, nullptr);
  EXPECT_EQ("pump", table->TableName);
  // The line of names is not counted as a row.
  EXPECT_EQ(5, TableNR[LookupKind]);
  EXPECT_EQ((std::vector<std::string>{"flow", "head"}), Titles(*table));
  EXPECT_EQ(50, table->theDataLink(2)->Data[5]);
}

TEST_F(LookupFileProblemDialog, SkippingTheFirstRowGivesTheSameRowsUnnamed) {
  Open([](TFileErrDlg& dialog) {
    // Setting the count also ticks the skip box, as the next line checks.
    dialog.SpinRows->setValue(1);
    EXPECT_TRUE(dialog.SkipRowsCB->isChecked());
    dialog.OKBtn->click();
  });
  const TableForm* table = TableWindows[LookupKind];
  ASSERT_NE(table, nullptr);
  // The skipped line was the line of names, so all five rows of numbers remain.
  EXPECT_EQ(5, TableNR[LookupKind]);
  EXPECT_EQ(1, table->theDataLink(1)->Data[1]);
  EXPECT_EQ((std::vector<std::string>{"Column1", "Column2"}), Titles(*table));
}

TEST_F(LookupFileProblemDialog, CancelAbortsTheRead) {
  Open([](TFileErrDlg& dialog) { dialog.CancelBtn->click(); });
  EXPECT_EQ(ErrLookupReadAborted, ErrorState);
  // Either no Lookup window was made or it has no tables; both mean that nothing was read.
  EXPECT_TRUE(TableWindows[LookupKind] == nullptr || TableLists[LookupKind].empty());
}

TEST_F(LookupFileProblemDialog, TheAnswersFollowTheControls) {
  struct Case {
    char given;
    std::string shown;
  };
  // A separator the list does not offer, such as '|', falls to "Any above".
  for (const Case& c : {Case{'\t', "Tab"}, Case{' ', "Space"}, Case{',', "Comma (,)"},
                        Case{';', "Semicolon (;)"}, Case{'|', "Any above"}}) {
    LookupFileProblem problem;
    problem.FileName = "missing.txt";  // unreadable: an empty view
    problem.DelimChar = c.given;
    TFileErrDlg dialog(problem);
    EXPECT_EQ(dialog.DelimBox->currentText().toStdString(), c.shown);
    EXPECT_TRUE(dialog.REdit->toPlainText().isEmpty());
    // "Any above" is answered with the character 1 in place of a separator; the other choices give
    // back the character they were given.
    EXPECT_EQ(c.shown == "Any above" ? '\1' : c.given, dialog.Answer().DelimChar);
  }
  LookupFileProblem problem;
  problem.FileName = "pump.txt";
  problem.SkipRows = 2;
  TFileErrDlg dialog(problem);
  dialog.show();
  // The skip count counts only with its box ticked; a negative one is 0.
  EXPECT_EQ(2, dialog.Answer().SkipRows);
  dialog.SpinRows->setValue(-3);
  // The control itself holds the value at 0, so the answer never sees the -3.
  EXPECT_EQ(0, dialog.SpinRows->value());
  EXPECT_TRUE(dialog.SkipRowsCB->isChecked());
  EXPECT_EQ(0, dialog.Answer().SkipRows);
  // Entering the separator list offers the strings.
  EXPECT_FALSE(dialog.StringCB->isChecked());
  QFocusEvent enter(QEvent::FocusIn);
  // The event is sent directly, so the test does not depend on the window really getting the
  // focus.
  QApplication::sendEvent(dialog.DelimBox, &enter);
  EXPECT_TRUE(dialog.StringCB->isChecked());
  const LookupFileProblem answer = dialog.Answer();
  // Entering the list ticked the strings alone; headers and units stay off until they are asked
  // for.
  EXPECT_TRUE(answer.ConvertToStrings);
  EXPECT_FALSE(answer.ReadHeaders);
  EXPECT_FALSE(answer.ReadUnits);
}

}  // namespace
}  // namespace zol
