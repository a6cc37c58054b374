// Making a distributable program as a new user would: pump.zol opened from
// the File menu, "Make Distributable Program" chosen there, the dialogs
// filled through their widgets, and the written program run as its user
// would run it.
#include <QMenu>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include "core/folders.h"
#include "core/program_flags.h"
#include "files/distributable_model.h"
#include "platform/qt/qt_text.h"
#include "tests/app/qt/windowed_fixture.h"
#include "tests/support/fixture.h"
#include "windows/dialogs/distributable/qt/library_notice_dialog.h"
#include "windows/dialogs/distributable/qt/standalone_dialog.h"

namespace zol {
namespace {

namespace fs = std::filesystem;

class DistributableSetupRoad : public test::WindowedProgram {
 protected:
  void SetUp() override {
    WindowedProgram::SetUp();
    const fs::path models = root.Path() / "models";
    fs::create_directories(models);
    fs::copy_file(ZOL_SOURCE_DIR "/tests/models/distributable_pump.zol", models / "pump.zol");
    fs::copy_file(ZOL_SOURCE_DIR "/tests/models/distributable_fan.zol", models / "fan.zol");
    // A library folder of zol's that the notice offers and the user leaves.
    root.Write("program/USERLIB/Steam/steam.lib", "library");
    // The written program is the real zol with the models behind it.
    ProgramFileOverride = ZOL_BINARY_DIR "/zol";
    Start();
  }
  void TearDown() override {
    WindowedProgram::TearDown();
    ProgramFileOverride.clear();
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
