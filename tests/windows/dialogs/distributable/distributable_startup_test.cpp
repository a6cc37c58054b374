// A distributable program's greeting and help without windows: where the
// picture block ends, where its window stands, the Help menu's items and
// the help file of a model.
#include "windows/dialogs/distributable/distributable_startup.h"

#include <gtest/gtest.h>

#include "core/folders.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"
#include "windows/warnings/help_viewer.h"

namespace zol {
namespace {

TEST(DistributableStartup, PictureRunsUpToTheNextBlock) {
  test::TempFolder folder;
  // 10 bytes of program, 4 of picture, 6 of a model, then the record and marker.
  const std::string program =
      folder.Write("app", std::string(10, 'p') + "PICT" + std::string(6, 'm') +
                              std::string(DistributableRecordSize + 4, '\0'));
  DistributableRec record;
  record.StartupMode = static_cast<std::uint8_t>(StartupKind::Bmp);
  record.PictureOffset = 10;
  record.ModelOffsets[0] = 14;
  record.UnitListOffset = 5;  // below the picture: not its end
  const std::vector<std::uint8_t> bytes = StartupPictureBytes(record, program);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "PICT");
  record.ModelOffsets[0] = 0;
  EXPECT_EQ(StartupPictureBytes(record, program).size(), 10U);
  record.StartupMode = static_cast<std::uint8_t>(StartupKind::Message);
  EXPECT_TRUE(StartupPictureBytes(record, program).empty());
}

TEST(DistributableStartup, PictureWindowStandsCentredAndAtLeast48FromTheTop) {
  struct Case {
    int height, top;
  };
  // A window 144 lower than the screen stands at half the rest; taller ones at 48.
  for (const Case& c : {Case{241, (768 - 241 - 48) / 2}, Case{768 - 144, 48}, Case{760, 48}}) {
    const WindowPlace place = StartupWindowPlace(1024, 768, 300, c.height);
    EXPECT_EQ(place.left, 362);
    EXPECT_EQ(place.top, c.top) << c.height;
  }
  EXPECT_EQ(StartupWindowPlace(200, 768, 300, 241).left, 0);
}

TEST(DistributableStartup, HelpMenuItemsFollowTheModel) {
  DistributableRec record;
  record.StartupMode = 1;
  record.MenuTexts[0] = "Group\\Pump";
  record.HelpFiles[0] = "..\\pump.htm";
  record.MenuTexts[2] = "Fan";
  const std::vector<HelpMenuItem> pump = DistributableHelpItems(record, 1);
  ASSERT_EQ(pump.size(), 2U);
  EXPECT_EQ(pump[0].caption, "Help for Pump");
  EXPECT_EQ(pump[1].caption, "View startup message");
  ASSERT_EQ(DistributableHelpItems(record, 3).size(), 1U);
  record.StartupMode = 0;
  EXPECT_TRUE(DistributableHelpItems(record, 3).empty());
}

class RecordingViewer : public HelpViewerDialog {
 public:
  void Show(const HelpViewerRequest& request) override { shown.push_back(request.FileName); }
  std::vector<std::string> shown;
};

TEST(DistributableStartup, HelpOpensBesideTheProgramOr374WithThePath) {
  test::TempFolder folder;
  ProgramFileOverride = folder.Write("out/pumpapp", "program");
  folder.Write("out/pump.htm", "<p>Pump</p>");
  RecordingViewer viewer;
  HelpViewerDialogs().Set(&viewer);
  DistributableRec record;
  record.FileNames[0] = "pump.zol";
  record.HelpFiles[0] = "..\\pump.htm";
  record.HelpFiles[1] = "..\\gone.htm";
  ShowDistributableHelp(record, 1);
  EXPECT_EQ(viewer.shown, std::vector<std::string>{folder.Text() + "/out/pump.htm"});
  test::FakeUI().alerts.clear();
  ShowDistributableHelp(record, 2);
  ASSERT_EQ(test::FakeUI().alerts.size(), 1U);
  EXPECT_EQ(test::FakeUI().alerts[0].text,
            "File " + folder.Text() + "/out/gone.htm was not found.");
  HelpViewerDialogs().Set(nullptr);
  ProgramFileOverride.clear();
}

}  // namespace
}  // namespace zol
