// The File menu's commands driven as a user drives them: the real file
// dialog, the question before a changed document goes, the recent files and
// the auto-save dialog.
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>

#include "app/file_commands.h"
#include "files/preferences_file.h"
#include "app/qt/auto_save_dialog.h"
#include "core/equation_fonts.h"
#include "core/folders.h"
#include "core/main_window_shell.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/printer_orientation.h"
#include "core/program_flags.h"
#include "core/qt/alert_dialogs.h"
#include "core/variable_lookup.h"
#include "tests/app/qt/road_steps.h"
#include "tests/app/qt/windowed_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/recorded_macro_lines.h"

namespace zol {
namespace {

// Tests type into the live Equations editor, Type for text and Press for shortcuts, so the key
// handling and menu shortcuts run as they do for a user.
class FileCommandsWindow : public test::WindowedQtUI<> {
 protected:
  // The settings file goes first, while the fixture's folders still stand, so recent files written
  // by one test do not reach the next. A missing file is no error: remove then just returns false.
  void TearDown() override {
    std::filesystem::remove(UserConfigFolder() + "/ZOL.ini");
    WindowedQtUI::TearDown();
  }
  void Type(const char* line) { QTest::keyClicks(equations->Editor, line); }
  void Press(QKeyCombination key) {
    QTest::keyClick(equations->Editor, key.key(), key.keyboardModifiers());
  }
  // The number from FindVariable indexes MainBlock's table, so CurrentBlock is set to MainBlock
  // before the lookup. The global stays changed afterwards, and the name has to be a variable of
  // the main block.
  Extended Value(const char* name) {
    CurrentBlock = MainBlock;
    return MainBlock->Variable[FindVariable(name)]->Value;
  }
  test::TempFolder models;
};

TEST_F(FileCommandsWindow, ANewUserSavesStartsAgainAndOpensTheRecentFile) {
  const std::string pump = models.Text() + "/pump.ZOL";
  std::vector<std::string> shown;
  // The answerer runs while the key press that opened the dialog is still waiting for it. It
  // records each file dialog and message box in order, and the test later compares that list as a
  // whole.
  test::ModalAnswerer answerer([&](QWidget& modal) {
    if (auto* dialog = qobject_cast<QFileDialog*>(&modal)) {
      shown.push_back("file dialog " + dialog->windowTitle().toStdString());
      dialog->setDirectory(QString::fromStdString(models.Text()));
      // The name is given without an extension, while the test looks for pump.ZOL, so the save has
      // to add it.
      dialog->selectFile(QStringLiteral("pump"));
      // QFileDialog declares accept protected and QDialog has it public. The call is virtual, so
      // the file dialog's own accept still runs.
      static_cast<QDialog*>(dialog)->accept();
    } else if (auto* box = dynamic_cast<MessageBoxDialog*>(&modal)) {
      std::string text;
      // Labels without text, such as one that holds only an icon, are skipped; the last label with
      // text gives the message.
      for (const QLabel* label : box->findChildren<QLabel*>())
        if (!label->text().isEmpty()) text = label->text().toStdString();
      shown.push_back(box->windowTitle().toStdString() + ": " + text);
      EXPECT_TRUE(test::SaveScreenshot(*box, "file-changed"));
      box->Button(ButtonYes)->click();
    } else {
      // An unexpected modal is closed rather than left open, since it would block the test for
      // good.
      modal.close();
    }
  });

  // The start opened HELLO.TXT: a new model first.
  Press(Qt::CTRL | Qt::Key_N);
  // The name must be empty here, or Ctrl+S would save to the existing file and never show Save As.
  ASSERT_TRUE(DocumentFileName.empty());
  Type("x=2");
  Press(Qt::Key_Return);
  Type("y=x^2");
  Press(Qt::CTRL | Qt::Key_S);
  ASSERT_TRUE(std::filesystem::exists(pump)) << (shown.empty() ? "no dialog" : shown.back());
  EXPECT_EQ(DocumentFileName, pump);
  EXPECT_EQ(main->windowTitle().toStdString(), "ZOL:  " + pump);
  EXPECT_EQ(InstanceName, "pump");

  // The dialog gave the main window back.
  main->activateWindow();
  // Activation arrives from the window system later than the call, and the shortcuts below need an
  // active window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(main.get(), 30000));
  QTextCursor end = equations->Editor->textCursor();
  // Without this move the next line could be typed into the middle of the model instead of after
  // y=x^2.
  end.movePosition(QTextCursor::End);
  equations->Editor->setTextCursor(end);
  Press(Qt::Key_Return);
  Type("z=y+1");
  // The model now has a name and an unsaved line. The question is answered Yes, the file is
  // written without a second file dialog, and only then is the text emptied, so the list holds
  // exactly two entries.
  Press(Qt::CTRL | Qt::Key_N);
  EXPECT_EQ(shown, (std::vector<std::string>{"file dialog Save As", "File Changed: File " + pump +
                                                                        " has changed.  Save?"}));
  EXPECT_EQ(EquationsText, "");
  EXPECT_TRUE(equations->Editor->Text().empty());
  EXPECT_NE(test::ReadFileBytes(pump).find("z=y+1"), std::string::npos);

  // The File menu lists the start's HELLO.TXT and pump.ZOL, newest first.
  QMenu& file = *main->Menu().file;
  const QPoint below = main->menuBar()->actionGeometry(file.menuAction()).bottomLeft();
  // popup returns at once, unlike exec, and emits aboutToShow on the way, so the menu is brought
  // up to date before its actions are read.
  file.popup(main->menuBar()->mapToGlobal(below));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&file, 30000));
  EXPECT_TRUE(test::SaveScreenshot(test::WithOpenMenu(*main, file), "file-menu"));
  QAction* newest = nullptr;
  // The number is part of the item's text, so only pump.ZOL in first place matches; listed second
  // it would begin with "2. ".
  for (QAction* item : file.actions())
    if (item->text().toStdString() == "1. " + pump) newest = item;
  file.close();
  ASSERT_NE(newest, nullptr);
  EXPECT_GE(file.actions().size(), main->Menu().fixedFileItems + 3);
  newest->trigger();
  QTest::qWait(50);
  // Lines typed with Return come back from the file joined by CR LF, with none after the last
  // line.
  EXPECT_EQ(EquationsText, "x=2\r\ny=x^2\r\nz=y+1");
  EXPECT_EQ(equations->Editor->Text(), EquationsText);
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main.get(), 30000));
  Press(Qt::Key_F2);
  ASSERT_TRUE(SolveSucceeded);
  // x is 2, so y = 2^2 = 4 and z = 4 + 1 = 5.
  EXPECT_EQ(Value("z"), 5);
}

TEST_F(FileCommandsWindow, AutoSaveOfAnUntitledModelAsksForAName) {
  SetText("");
  Type("x=1");
  // Without a file name the auto-save has nowhere to write, which is what brings up the dialog.
  DocumentFileName.clear();
  ASSERT_TRUE(WindowOf<EquationsWindow>().Modified());
  // A minute is far longer than the test takes, so the timer counts as active but does not fire by
  // itself; the handler is called directly below.
  main->AutoSaveTimer().start(60000);
  int dialogs = 0;
  test::ModalAnswerer answerer([&](QWidget& modal) {
    auto* dialog = dynamic_cast<TAutoSaveDlg*>(&modal);
    // A failed ASSERT inside the lambda leaves only the lambda; the count of dialogs then fails
    // the test itself.
    ASSERT_NE(dialog, nullptr);
    ++dialogs;
    EXPECT_EQ(dialog->windowTitle(), "Message from  AutoSave");
    EXPECT_TRUE(test::SaveScreenshot(*dialog, "autosave-dialog"));
    dialog->DisableButton->click();
  });
  AutoSaveTimerTimer();
  EXPECT_EQ(dialogs, 1);
  EXPECT_FALSE(main->AutoSaveTimer().isActive());
}

TEST_F(FileCommandsWindow, FileMenuEnablesItsCommands) {
  MacroRecording = true;
  // Emitting the signal refreshes the items' state without putting a menu on the screen.
  emit main->Menu().file->aboutToShow();
  EXPECT_EQ(main->Menu().makeMacro->text(), "Close Macro");
  MacroRecording = false;
  // Save stays available, ticked while the document is saved, whatever the
  // idle pass finds.
  for (const bool saved : {true, false}) {
    DocumentSaved = saved;
    // The idle pass runs before the menu opens, so anything it did to Save would show in the
    // checks below.
    main->Idle();
    emit main->Menu().file->aboutToShow();
    EXPECT_TRUE(main->Menu().save->isEnabled());
    EXPECT_EQ(main->Menu().save->isChecked(), saved);
  }
  EXPECT_EQ(main->Menu().makeMacro->text(), "Open or Create Macro");
  for (QAction* item :
       {main->Menu().open, main->Menu().newItem, main->Menu().merge, main->Menu().saveAs,
        main->Menu().loadLibrary, main->Menu().printSetup, main->Menu().print,
        main->Menu().latexReport, main->Menu().makeMacro, main->Menu().distributable})
    EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
  DistributableMode = true;
  emit main->Menu().file->aboutToShow();
  EXPECT_FALSE(main->Menu().open->isEnabled());
  EXPECT_FALSE(main->Menu().distributable->isEnabled());
  EXPECT_FALSE(main->Menu().save->isEnabled());
  EXPECT_FALSE(main->Menu().latexReport->isEnabled());
  EXPECT_TRUE(main->Menu().print->isEnabled());
  // The flag is global and outlives the window. The checks above are all EXPECTs, which go on
  // after a failure, so this reset is reached.
  DistributableMode = false;
}

TEST_F(FileCommandsWindow, AnOpenedDocumentShowsWholeLinesOnly) {
  equations->ShowInFront();
  // The lower limit of 1 keeps the remainders below from dividing by zero.
  const int lineHeight = std::max(EquationLineHeight, 1);
  equations->resize(400, 10 * lineHeight + 40);
  QCoreApplication::processEvents();
  // The window must start with a cut-off line, or the test would pass without any adjustment. With
  // lines of 20 pixels and a client height of 208, (208 - 8) % 20 is 0; growing by 20 / 2 + 1 = 11
  // leaves a remainder of 11.
  if ((equations->widget()->height() - 8) % lineHeight == 0) {
    equations->resize(400, equations->height() + lineHeight / 2 + 1);
    QCoreApplication::processEvents();
  }
  main->ReadaFile(models.Write("lines.txt", "x=1\r\ny=2"));
  QCoreApplication::processEvents();
  const int client = equations->widget()->height();
  EXPECT_EQ((client - 8) % lineHeight, 0) << client << " pixels, lines of " << lineHeight;
}

TEST_F(FileCommandsWindow, PrintSetupStartsFromThePrinterAndRecordsOnlyARealOne) {
  test::RecordedMacroLines recorded;
  MacroRecording = true;
  // Three copies differ from the usual one, so seeing 3 in the dialog shows that it took its
  // settings from the current printer.
  CurrentPrinter().Choose(CurrentPrinter().PrinterName(), 3);
  int copiesShown = 0;
  test::ModalAnswerer answerer([&](QWidget& modal) {
    if (auto* dialog = qobject_cast<QPrintDialog*>(&modal)) {
      copiesShown = dialog->printer()->copyCount();
      EXPECT_EQ(dialog->windowTitle(), "Print Setup");
      EXPECT_TRUE(test::SaveScreenshot(*dialog, "print-setup"));
      dialog->accept();
    } else if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
      // Qt's question about its PDF output's file.
      box->accept();
    }
  });
  main->Menu().printSetup->trigger();
  MacroRecording = false;
  EXPECT_GT(answerer.shown, 0);
  EXPECT_EQ(copiesShown, 3);
  // The expected result depends on the machine: with no printer installed, accepting the dialog
  // must record no macro line.
  if (QPrinterInfo::availablePrinterNames().isEmpty()) {
    // Qt's PDF output is no printer.
    EXPECT_TRUE(recorded.lines.empty());
  } else {
    ASSERT_EQ(recorded.lines.size(), 1u);
    EXPECT_TRUE(recorded.lines[0].starts_with("PRINTSETUP  PRINTER='"));
  }
  // The current printer is shared by the whole process, so the copies go back to 1 for later
  // tests.
  CurrentPrinter().Choose(CurrentPrinter().PrinterName(), 1);
}

}  // namespace
}  // namespace zol
