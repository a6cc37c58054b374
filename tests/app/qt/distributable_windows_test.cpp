// A written distributable program started with windows in the test process:
// its greeting, its menus and the models it opens from its own file.
#include "app/qt/distributable_windows.h"

#include <QMenuBar>

#include "app/qt/main_menu.h"
#include "app/qt/speedbar.h"
#include "core/program_flags.h"
#include "files/distributable_program.h"
#include "info/constants_file.h"
#include "platform/qt/qt_text.h"
#include "tests/app/qt/windowed_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/units_table.h"

namespace zol {
namespace {

namespace fs = std::filesystem;

class DistributableStart : public test::WindowedProgram {
 protected:
  // Writes "out/pumpapp" with Pump (and its help), a separator and Fan
  // behind a stand-in program, as the setup dialog would.
  void SetUp() override {
    WindowedProgram::SetUp();
    const fs::path models = root.Path() / "models";
    fs::create_directories(models);
    fs::copy_file(ZOL_SOURCE_DIR "/tests/models/distributable_pump.zol", models / "pump.zol");
    fs::copy_file(ZOL_SOURCE_DIR "/tests/models/distributable_fan.zol", models / "fan.zol");
    root.Write("models/pump.htm", "<p>Pump</p>");
    ProgramFileOverride = root.Write("standin", "stand-in program");
    test::LoadShippedUnitsTable();
    LoadConstants(DataFolder);
    DistributableRec record;
    record.StartupMode = 1;
    record.StartupText = "Hello";
    record.FileNames[0] = (models / "pump.zol").string();
    record.MenuTexts[0] = "Pump";
    record.HelpFiles[0] = (models / "pump.htm").string();
    record.FileNames[1] = "-";
    record.FileNames[2] = (models / "fan.zol").string();
    record.MenuTexts[2] = "Fan";
    std::string written;
    ASSERT_TRUE(WriteDistributableProgram(record, root.Text() + "/out/pumpapp", {}, written));
    program = written;
    ProgramFileOverride = program;
    test::FakeUI().alerts.clear();
    test::FakeUI().sounds.clear();
  }
  void TearDown() override {
    WindowedProgram::TearDown();
    ProgramFileOverride.clear();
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

  items[2]->trigger();
  EXPECT_EQ(DistributableFileIndex, 3);
  EXPECT_NE(EquationsText.find("z = 3"), std::string::npos);
  EXPECT_EQ(FromQString(main->windowTitle()), "ZOL Distributable  " + program + ":  fan");
  EXPECT_EQ(HelpItems(), std::vector<std::string>{"View startup message"});
  test::SaveScreenshot(*main, "distributable-program");
}

}  // namespace
}  // namespace zol
