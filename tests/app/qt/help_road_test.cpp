// The Help menu and a textbook as a user meets them: F1 on a menu item, Help
// Index, Load Textbook with its book menu, a problem chosen, solved, and
// its help item.
#include <gtest/gtest.h>

#include <QMenuBar>
#include <QTest>
#include <filesystem>

#include "app/qt/book_menu.h"
#include "core/qt/alert_dialogs.h"
#include "app/textbook_menu.h"
#include "core/model_status.h"
#include "tests/app/qt/windowed_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_help.h"
#include "core/global_reset.h"
#include "windows/dialogs/about/qt/about_box.h"
#include "windows/dialogs/textbook/qt/textbook_dialogs.h"
#include "windows/help/qt/help_window.h"

namespace zol {
namespace {

// The program's help pages and a help window, before the program starts.
class HelpPagesAtHand : public test::WindowedProgram {
 protected:
  // The link is made inside DataFolder, so the base SetUp comes first. The help window has to be
  // registered before a test calls Start.
  void SetUp() override {
    WindowedProgram::SetUp();
    std::filesystem::create_directory_symlink(ZOL_BINARY_DIR "/data/help", DataFolder + "/help");
    window = std::make_unique<THelpWindow>();
    HelpWindow().Set(window.get());
  }
  // HelpWindow() is given a raw pointer while the fixture owns the window. It is cleared first, so
  // nothing can reach the window through it once the members are destroyed.
  void TearDown() override {
    HelpWindow().Set(nullptr);
    WindowedProgram::TearDown();
  }
  // Only the file name is compared, without folder or fragment; a test that cares about the place
  // in the page checks the fragment itself.
  QString Page() const { return window->Source().fileName(); }
  // A loaded textbook's menu is added at the end of the menu bar, so this is the book's menu when
  // there is one and Help otherwise.
  QAction* LastMenu() const { return main->menuBar()->actions().back(); }

  // Documents meant for the desktop are listed in opened, where the tests read their paths.
  test::RecordingDesktopOpener desktop;
  std::unique_ptr<THelpWindow> window;
};

// ... and the program started without its splash.
class HelpRoad : public HelpPagesAtHand {
 protected:
  void SetUp() override {
    HelpPagesAtHand::SetUp();
    Start();
    // An ASSERT failing in SetUp keeps the test body from running, so the tests can use main
    // without checking it.
    ASSERT_NE(main, nullptr);
  }
};

TEST_F(HelpRoad, F1OnAMenuItemAndHelpIndexOpenTheHelpWindow) {
  QMenu& file = *main->Menu().file;
  file.popup(main->mapToGlobal(QPoint(0, 0)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&file, 30000));
  // F1 asks about the highlighted item, so Open is made active without being triggered.
  file.setActiveAction(main->Menu().open);
  QTest::keyClick(&file, Qt::Key_F1);
  file.close();
  EXPECT_EQ(Page(), "file.html");
  EXPECT_EQ(window->Source().fragment(), "open");

  main->Menu().helpIndex->trigger();
  EXPECT_EQ(Page(), "index.html");
  // The signal stands in for a click on a link. Its relative address also puts a second page in
  // the history, which Back then leaves.
  emit window->Browser().anchorClicked(QUrl("calculate.html"));
  EXPECT_EQ(Page(), "calculate.html");
  window->Back();
  EXPECT_EQ(Page(), "index.html");

  // Opening the Help menu: Version Information always, the others by what
  // exists.
  emit main->Menu().help->aboutToShow();
  EXPECT_TRUE(main->Menu().versionInformation->isEnabled());
  EXPECT_FALSE(main->Menu().newFeatures->isEnabled());
  EXPECT_FALSE(main->Menu().manual->isEnabled());
  EXPECT_FALSE(main->Menu().libraryHelp->menuAction()->isEnabled());
  main->Menu().versionInformation->trigger();
  ASSERT_EQ(test::FakeUI().alerts.size(), 1u);
  // rfind with position 0 can match only at the very start, so this tests for a prefix and leaves
  // the rest of the text free.
  EXPECT_EQ(test::FakeUI().alerts[0].text.rfind("ZOL 9.068", 0), 0u);
  // The command's alert was only recorded, so a real message box is built from the same text for
  // the screenshot.
  MessageBoxDialog box(test::FakeUI().alerts[0].text, AlertIcon::Information, ButtonOK, 0, nullptr,
                       main.get());
  box.show();
  test::SaveScreenshot(box, "version-information");
}

TEST_F(HelpRoad, ATextbookProblemOpensSolvesAndShowsItsHelp) {
  // One ">" starts an item of the book's menu and ">>" an item below it, so this book gives Pumps
  // and a Fans submenu with Axial and Radial. A problem line holds its title, its model file and
  // its help file, parted by bars; Fan has no help file.
  const std::string book = root.Write(
      "books/book.txb",
      "Pump Book\n1\nChapter 1\nPumps\n\n\n>Pumps\nPump|pump.txt|pump.htm|\n>Fans\n>>Axial\n"
      ">>Radial\nFan|fan.txt|\n");
  root.Write("books/pump.txt", "H = 12 \"m\"\nP = 1000*9.81*H*Q\nQ = 0.01\n");
  root.Write("books/pump.htm", "<html><body>The pump</body></html>");
  // The queued path answers the file dialog that Load Textbook asks for.
  test::FakeUI().chosenFiles.push_back(book);
  const int menus = main->menuBar()->actions().size();
  main->Menu().loadTextbook->trigger();
  ASSERT_EQ(main->menuBar()->actions().size(), menus + 1);
  QAction* bookMenu = LastMenu();
  EXPECT_EQ(bookMenu->text(), "Pump Book");
  EXPECT_TRUE(bookMenu->isChecked());
  const QList<QAction*> items = bookMenu->menu()->actions();
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[0]->text(), "Pumps");
  ASSERT_NE(items[1]->menu(), nullptr);  // Fans with its two sub-items
  EXPECT_EQ(items[1]->menu()->actions().size(), 2);

  // The chapter of one problem opens with it selected: OK opens it.
  test::ModalAnswerer answerer([](QWidget& modal) {
    auto* dialog = qobject_cast<QDialog*>(&modal);
    if (auto* index = dynamic_cast<TIndexDlg*>(dialog)) index->OKBtn->click();
  });
  // trigger returns only after the problem dialog has been answered, so the document is already
  // open at the next checks.
  items[0]->trigger();
  EXPECT_EQ(answerer.shown, 1);
  EXPECT_EQ(std::filesystem::path(DocumentFileName).filename(), "pump.txt");
  // H = 12 and Q = 0.01 give P = 1000*9.81*12*0.01 = 1177.2, so the model can be solved as it
  // stands.
  main->Solve1Click();
  EXPECT_TRUE(SolveSucceeded);
  // The problem's help is added at the end of the Help menu, after the fixed items.
  QAction* problemHelp = main->Menu().help->actions().back();
  EXPECT_EQ(problemHelp->text(), "Help for Pump");
  problemHelp->trigger();
  ASSERT_EQ(desktop.opened.size(), 1u);
  EXPECT_EQ(std::filesystem::path(desktop.opened[0]).filename(), "pump.htm");

  // A second textbook replaces the first menu and the problem's help item.
  test::FakeUI().chosenFiles.push_back(
      root.Write("books/other.txb", "Other Book\n1\nA\nB\nC\n\n>Only\n"));
  main->Menu().loadTextbook->trigger();
  // The count is still one above the start, so the second book took the first one's place instead
  // of standing beside it.
  EXPECT_EQ(main->menuBar()->actions().size(), menus + 1);
  EXPECT_EQ(LastMenu()->text(), "Other Book");
  // helpItems is the number of fixed entries; equality means that the item "Help for Pump" is
  // gone.
  EXPECT_EQ(main->Menu().help->actions().size(), main->Menu().helpItems);
}

// A new user's first steps: the splash, a textbook of the user library, a
// problem solved, its help, then the help's contents.
TEST_F(HelpPagesAtHand, ANewUserSolvesABookProblemAndReadsTheHelp) {
  // The book lies in the user library before Start, so it is found during the start and no file
  // dialog has to be answered.
  root.Write("program/USERLIB/book/book.txb",
             "Pump Book\n1\nChapter 1\nPumps\n\n\n>Pumps\nPump|pump.txt|pump.htm|\n");
  root.Write("program/USERLIB/book/pump.txt", "H = 12\nP = 1000*9.81*H*Q\nQ = 0.01\n");
  root.Write("program/USERLIB/book/pump.htm", "<html><body>The pump</body></html>");
  std::vector<std::string> answered;
  test::ModalAnswerer answerer([&](QWidget& modal) {
    if (auto* box = dynamic_cast<TAboutBox*>(&modal)) {
      answered.push_back("about");
      QTest::keyClick(box, Qt::Key_Return);
    } else if (auto* index = dynamic_cast<TIndexDlg*>(&modal)) {
      answered.push_back("problem");
      index->OKBtn->click();
    }
  });
  // The second argument asks for the splash, which the other tests of the help leave out. Start
  // returns after the answerer has closed it.
  Start({}, true);
  ASSERT_NE(main, nullptr);
  QAction* book = main->menuBar()->actions().back();
  ASSERT_EQ(book->text(), "Pump Book");
  book->menu()->actions().front()->trigger();
  // The order counts: the splash is answered first, and the problem list appears only once the
  // book's menu is used.
  EXPECT_EQ(answered, (std::vector<std::string>{"about", "problem"}));
  EXPECT_EQ(std::filesystem::path(DocumentFileName).filename(), "pump.txt");
  main->Solve1Click();
  EXPECT_TRUE(SolveSucceeded);
  main->Menu().help->actions().back()->trigger();
  ASSERT_EQ(desktop.opened.size(), 1u);
  EXPECT_EQ(std::filesystem::path(desktop.opened[0]).filename(), "pump.htm");
  main->Menu().helpIndex->trigger();
  EXPECT_EQ(Page(), "index.html");
  emit window->Browser().anchorClicked(QUrl("calculate.html"));
  EXPECT_EQ(Page(), "calculate.html");
}

// Two textbooks found where no library-manager list can be kept (the
// settings folder cannot be written): the user picks one as the splash
// closes.
TEST_F(HelpPagesAtHand, TwoTextbooksFoundAreOfferedWhenTheSplashCloses) {
  root.Write("program/USERLIB/a/Thermo.txb", "Thermo Book\n1\nA\nB\nC\n\n>One\n");
  root.Write("program/USERLIB/b/Fluids.txb", "Fluids Book\n1\nA\nB\nC\n\n>One\n");
  const std::string keptConfig = qEnvironmentVariable("XDG_CONFIG_HOME").toStdString();
  // A file where the settings folder would be: nothing can be written there.
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(root.Write("not-a-folder")));
  for (bool ok : {true, false}) {
    SCOPED_TRACE(ok);
    QStringList listed;
    int selected = -1;
    test::ModalAnswerer answerer([&](QWidget& modal) {
      if (auto* box = dynamic_cast<TAboutBox*>(&modal)) {
        QTest::keyClick(box, Qt::Key_Return);
      } else if (auto* choice = dynamic_cast<TSelTXB*>(&modal)) {
        for (int row = 0; row < choice->ListBox1->count(); ++row)
          listed << choice->ListBox1->item(row)->text();
        selected = choice->ListBox1->currentRow();
        (ok ? choice->OKBtn : choice->CancelBtn)->click();
      }
    });
    // Each pass needs a fresh program. The old one gives up its copy slot and is destroyed before
    // the global state is reset; the folders are set again after the reset, and only then does the
    // next start run.
    ReleaseCopySlot();
    main.reset();
    ResetAllGlobalState();
    UseProgramFolders();
    Start({}, true);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(listed, (QStringList{"Thermo", "Fluids"}));
    // The second row is selected beforehand, so OK without a choice opens Fluids. After Cancel no
    // book menu is added and Help stays last.
    EXPECT_EQ(selected, 1);
    const QString last = main->menuBar()->actions().back()->text();
    if (ok) {
      EXPECT_EQ(last, "Fluids Book");
    } else {
      EXPECT_EQ(last, "&Help");
    }
  }
  // The variable belongs to the whole process, so later tests would otherwise also start without a
  // usable settings folder.
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(keptConfig));
}

using SplashStart = test::WindowedProgram;

TEST_F(SplashStart, TheAboutBoxStandsUntilEnterUnlessTheStartSkipsIt) {
  int boxes = 0;
  test::ModalAnswerer answerer([&](QWidget& modal) {
    auto* box = dynamic_cast<TAboutBox*>(&modal);
    // Other modal windows are neither counted nor answered.
    if (box == nullptr) return;
    ++boxes;
    // When the box waits for the user it has finished loading: the loading note is hidden and OK
    // is there to be pressed.
    EXPECT_FALSE(box->Loading->isVisible());
    EXPECT_TRUE(box->OKButton->isVisible());
    QTest::keyClick(box, Qt::Key_Return);
  });
  Start({}, true);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(boxes, 1);
  for (const char* skip : {"/NOSPLASH", "/HIDE"}) {
    ReleaseCopySlot();
    main.reset();
    ResetAllGlobalState();
    UseProgramFolders();
    // The splash is asked for again, so only the switch can suppress it. The count runs on across
    // the restarts and has to stay at 1.
    Start({skip}, true);
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(boxes, 1) << skip;
  }
}

}  // namespace
}  // namespace zol
