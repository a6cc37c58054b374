// Distributable programs with windows in the test process: one made from
// the main window's menu, and a written one started: its greeting, its menus
// and the models it opens from its own file.
#include "app/qt/distributable_windows.h"

#include <QMenuBar>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include "app/qt/about_command.h"
#include "app/qt/main_menu.h"
#include "app/qt/speedbar.h"
#include "core/distributable_switches.h"
#include "core/folders.h"
#include "core/program_flags.h"
#include "files/distributable_model.h"
#include "files/distributable_program.h"
#include "info/constants_file.h"
#include "platform/qt/qt_text.h"
#include "tests/app/qt/windowed_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/units_table.h"
#include "windows/dialogs/distributable/qt/help_dist_dialog.h"
#include "windows/dialogs/distributable/qt/library_notice_dialog.h"
#include "windows/dialogs/distributable/qt/standalone_dialog.h"
#include "windows/warnings/qt/warnings_dialog.h"

namespace zol {
namespace {

namespace fs = std::filesystem;

// The pump and fan models in "models", ready to go into a program.
class DistributableModelsAtHand : public test::WindowedProgram {
 protected:
  void SetUp() override {
    WindowedProgram::SetUp();
    modelFolder = root.Path() / "models";
    fs::create_directories(modelFolder);
    fs::copy_file(ZOL_SOURCE_DIR "/tests/models/distributable_pump.zol", modelFolder / "pump.zol");
    fs::copy_file(ZOL_SOURCE_DIR "/tests/models/distributable_fan.zol", modelFolder / "fan.zol");
  }
  void TearDown() override {
    WindowedProgram::TearDown();
    ProgramFileOverride.clear();
  }
  fs::path modelFolder;
};

class DistributableStart : public DistributableModelsAtHand {
 protected:
  // Writes "out/pumpapp" with Pump (and its help), a separator and Fan
  // behind a stand-in program, as the setup dialog would.
  void SetUp() override {
    DistributableModelsAtHand::SetUp();
    root.Write("models/pump.htm", "<p>Pump</p>");
    ProgramFileOverride = root.Write("standin", "stand-in program");
    test::LoadShippedUnitsTable();
    LoadConstants(DataFolder);
    DistributableRec record;
    record.StartupMode = 1;
    record.StartupText = "Hello";
    record.SplashLines = {"Pump sizing", "by the plant team", "Free to copy"};
    record.FileNames[0] = (modelFolder / "pump.zol").string();
    record.MenuTexts[0] = "Pump";
    record.HelpFiles[0] = (modelFolder / "pump.htm").string();
    // Pump: its Equations window in front, protected (the default).
    Switch(record, 0, SwitchRow::DiagramForemost, 0);
    record.FileNames[1] = "-";
    record.FileNames[2] = (modelFolder / "fan.zol").string();
    record.MenuTexts[2] = "Fan";
    // Fan: the Diagram window in front, no equations, no calculations.
    for (SwitchRow row :
         {SwitchRow::EquationsVisible, SwitchRow::FormattedVisible, SwitchRow::CalculateMenu})
      Switch(record, 2, row, 0);
    std::string written;
    ASSERT_TRUE(WriteDistributableProgram(record, root.Text() + "/out/pumpapp", {}, written));
    program = written;
    ProgramFileOverride = program;
    test::FakeUI().alerts.clear();
    test::FakeUI().sounds.clear();
  }
  static void Switch(DistributableRec& record, int slot, SwitchRow row, std::uint8_t on) {
    record.Switches[static_cast<std::size_t>(slot)][static_cast<std::size_t>(row)] = on;
  }
  QMenu* ModelsMenu() { return main->menuBar()->actions().back()->menu(); }
  std::vector<std::string> HelpItems() {
    std::vector<std::string> items;
    const QList<QAction*> actions = main->Menu().help->actions();
    for (qsizetype n = main->Menu().helpItems; n < actions.size(); ++n)
      items.push_back(FromQString(actions[n]->text()));
    return items;
  }
  std::string program;
};

TEST_F(DistributableStart, GreetsOffersItsModelsAndOpensThem) {
  Start();
  ASSERT_TRUE(main);
  EXPECT_TRUE(DistributableMode);
  ASSERT_FALSE(test::FakeUI().alerts.empty());
  EXPECT_EQ(test::FakeUI().alerts[0].text, "Hello");
  EXPECT_EQ(test::FakeUI().alerts[0].icon, AlertIcon::Information);
  EXPECT_TRUE(test::FakeUI().sounds.empty());
  EXPECT_FALSE(main->Menu().options->isEnabled());
  EXPECT_FALSE(main->Speedbar()->isVisible());
  // No band is left where the tool bar was.
  EXPECT_EQ(main->ClientArea().geometry().top(), main->menuBar()->geometry().bottom() + 1);

  QMenu* models = ModelsMenu();
  ASSERT_NE(models, nullptr);
  EXPECT_EQ(models->title(), "Distributable Files");
  const QList<QAction*> items = models->actions();
  ASSERT_EQ(items.size(), 3);
  EXPECT_EQ(items[0]->text(), "Pump");
  EXPECT_TRUE(items[1]->isSeparator());
  EXPECT_EQ(items[2]->text(), "Fan");
  for (int tag = 0; tag < 3; ++tag) EXPECT_EQ(items[tag]->data().toInt(), tag);
  EXPECT_EQ(HelpItems(), (std::vector<std::string>{"Help for Pump", "View startup message"}));
  EXPECT_NE(EquationsText.find("x = 2"), std::string::npos);
  const AboutTexts about = MakeAboutTexts(CurrentAboutFacts());
  EXPECT_EQ(about.id1, "Pump sizing");
  EXPECT_EQ(about.id2, "by the plant team");
  EXPECT_EQ(about.id3, "Free to copy");

  // Pump's switches: its equations in front, both panes protected.
  TEquationForm& equations = *main->EquationForm();
  EXPECT_TRUE(equations.IsVisible);
  EXPECT_TRUE(equations.Editor->isReadOnly());
  EXPECT_TRUE(equations.Editor2->isReadOnly());
  EXPECT_TRUE(main->Menu().calculate->isEnabled());
  EXPECT_TRUE(main->Menu().formattedEquations->isEnabled());
  test::SaveScreenshot(*main, "distributable-program");

  items[2]->trigger();
  EXPECT_EQ(DistributableFileIndex, 3);
  EXPECT_NE(EquationsText.find("z = 3"), std::string::npos);
  EXPECT_EQ(FromQString(main->windowTitle()), "ZOL Distributable  " + program + ":  fan");
  EXPECT_EQ(HelpItems(), std::vector<std::string>{"View startup message"});
  // Fan's switches: the Diagram window alone, no Equations, Formatted or
  // Calculate to reach.
  EXPECT_FALSE(equations.IsVisible);
  EXPECT_TRUE(main->FormInSlot(DiagramWindowSlot)->IsVisible);
  EXPECT_FALSE(main->Menu().calculate->isEnabled());
  EXPECT_FALSE(main->Menu().formattedEquations->isEnabled());
  EXPECT_FALSE(main->Menu().equations->isEnabled());
  // Brought back some other way, the window hides itself once activated.
  equations.ShowInFront();
  ASSERT_TRUE(equations.IsVisible);
  Q_EMIT equations.aboutToActivate();
  EXPECT_FALSE(equations.IsVisible);
  EXPECT_FALSE(equations.isVisible());
}

// Help Index and "Help for Pump" show the help file placed beside the
// program; once it has gone both say where it was looked for (374).
TEST_F(DistributableStart, HelpOfAModelWithAHelpFileShowsIt) {
  Start();
  ASSERT_TRUE(main);
  QAction* helpFor = main->Menu().help->actions()[main->Menu().helpItems];
  ASSERT_EQ(helpFor->text(), "Help for Pump");
  for (QAction* item : {main->Menu().helpIndex, helpFor}) {
    SCOPED_TRACE(FromQString(item->text()));
    std::string caption, text;
    {
      const test::ModalAnswerer answerer([&](QWidget& modal) {
        if (auto* viewer = dynamic_cast<TAddHelpDlg*>(&modal)) {
          caption = FromQString(viewer->windowTitle());
          text = FromQString(viewer->ViewerMemo->Text());
        }
        static_cast<QDialog&>(modal).reject();
      });
      item->trigger();
    }
    EXPECT_EQ(caption, "Help for pump.zol");
    EXPECT_EQ(text, "<p>Pump</p>\n");
  }
  const std::string beside = root.Text() + "/out/pump.htm";
  ASSERT_TRUE(fs::remove(beside));
  test::FakeUI().alerts.clear();
  main->Menu().helpIndex->trigger();
  helpFor->trigger();
  ASSERT_EQ(test::FakeUI().alerts.size(), 2U);
  for (const auto& alert : test::FakeUI().alerts)
    EXPECT_EQ(alert.text, "File " + beside + " was not found.");
}

// Help Index of a model without a help file says what the program is.
TEST_F(DistributableStart, HelpIndexWithoutAHelpFileSaysItIsADistributableVersion) {
  Start({"/3"});
  ASSERT_TRUE(main);
  ASSERT_EQ(DistributableFileIndex, 3);
  std::string said;
  {
    const test::ModalAnswerer answerer([&said](QWidget& modal) {
      if (auto* dialog = dynamic_cast<THelpDistDlg*>(&modal)) {
        said = FromQString(dialog->Label1->text());
        test::SaveScreenshot(*dialog, "distributable-help-index");
      }
      static_cast<QDialog&>(modal).accept();
    });
    main->Menu().helpIndex->trigger();
  }
  EXPECT_EQ(said, "This is a distributable version of ZOL");
}

// Making a program as a new user would: pump.zol opened from the File menu,
// "Make Distributable Program" chosen there, the dialogs filled through
// their widgets, and the written program run as its user would run it.
class DistributableSetupRoad : public DistributableModelsAtHand {
 protected:
  void SetUp() override {
    DistributableModelsAtHand::SetUp();
    // A library folder of zol's that the notice offers and the user leaves.
    root.Write("program/USERLIB/Steam/steam.lib", "library");
    // The written program is the real zol with the models behind it.
    ProgramFileOverride = ZOL_BINARY_DIR "/zol";
    Start();
  }
  // Opens the File menu and chooses item with the keyboard, as a user does.
  void Choose(QAction* item) {
    QMenu& file = *main->Menu().file;
    file.popup(main->mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&file, 30000));
    file.setActiveAction(item);
    QTest::keyClick(&file, Qt::Key_Return);
  }
  // What the written program prints for args without a display.
  std::string Run(const std::string& program, const QStringList& args) {
    QProcess run;
    run.setWorkingDirectory(ToQString(root.Text()));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", ToQString(root.MakeFolder("config")));
    environment.remove("DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    run.setProcessEnvironment(environment);
    run.start(ToQString(program), args);
    EXPECT_TRUE(run.waitForFinished(60000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    return "\n" + run.readAllStandardOutput().toStdString();
  }
};

TEST_F(DistributableSetupRoad, ANewUserMakesAProgramThatSolvesItsModels) {
  ASSERT_NE(main, nullptr);
  const std::string pump = root.Text() + "/models/pump.zol";
  const std::string fan = root.Text() + "/models/fan.zol";
  test::FakeUI().chosenFiles.push_back(pump);
  Choose(main->Menu().open);
  ASSERT_EQ(DocumentFileName, pump);

  int setups = 0;
  int noticeLines = -1;  // the notice's folder lines, once it showed
  {
    const test::ModalAnswerer answerer([&](QWidget& modal) {
      auto* setup = dynamic_cast<TStandAloneDlg*>(&modal);
      ASSERT_NE(setup, nullptr) << FromQString(modal.windowTitle());
      ++setups;
      test::ClickBox(setup->MessageRB);
      QTest::keyClicks(setup->StartupMessage, "Hello");
      setup->Tabs->setCurrentIndex(1);
      QTest::keyClick(setup->FileSpin, Qt::Key_Up);
      setup->FN1->setFocus();
      QApplication::processEvents();
      test::FakeUI().fileAnswers.push_back({{fan}});
      QTest::mouseClick(setup->BrowseBtn, Qt::LeftButton);
      EXPECT_EQ(setup->MN1->text(), "fan");
      test::SaveScreenshot(*setup, "distributable-setup");
      // The notice comes up within OK; its own loop answers it.
      QTimer::singleShot(0, [&noticeLines] {
        auto* notice = dynamic_cast<TStdAloneMsgDlg*>(QApplication::activeModalWidget());
        if (notice == nullptr) return;
        noticeLines = notice->FileList->count();
        test::SaveScreenshot(*notice, "distributable-notice");
        QTest::mouseClick(notice->OKBtn, Qt::LeftButton);
      });
      // The first OK leads back to "Startup"; the second writes.
      QTest::mouseClick(setup->OKBtn, Qt::LeftButton);
      QTest::mouseClick(setup->OKBtn, Qt::LeftButton);
      if (setup->isVisible()) setup->reject();
    });
    Choose(main->Menu().distributable);
  }
  EXPECT_EQ(setups, 1);
  EXPECT_EQ(noticeLines, 1);
  EXPECT_FALSE(fs::exists(root.Path() / "models/UserLib"));

  const std::string program = root.Text() + "/models/pump";
  const std::optional<DistributableRec> record = ReadProgramRecord(program);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->StartupText, "Hello");
  EXPECT_EQ(record->MenuTexts[0], "pump");
  EXPECT_EQ(record->MenuTexts[1], "fan");
  // Pump: x given, y = x^2; Fan: z given, w = 10*g# (g# = 9.80665).
  struct Case {
    QStringList args;
    std::vector<std::string> lines;
  };
  for (const Case& c :
       {Case{{"/SOLVE"}, {"\nx=2 ", "\ny=4 "}}, Case{{"/2", "/SOLVE"}, {"\nz=3 ", "\nw=98.07"}}}) {
    SCOPED_TRACE(FromQString(c.args.join(' ')));
    const std::string out = Run(program, c.args);
    for (const std::string& line : c.lines) EXPECT_NE(out.find(line), std::string::npos) << out;
  }
}

}  // namespace
}  // namespace zol
