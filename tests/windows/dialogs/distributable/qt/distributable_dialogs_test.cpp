// The Distributable Program Setup and "Notice!" dialogs and the start-up
// picture on screen, driven through their widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "core/folders.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "files/distributable_model.h"
#include "platform/qt/qt_text.h"
#include "tests/support/fixture.h"
#include "tests/support/qt_application.h"
#include "tests/support/temp_folder.h"
#include "windows/dialogs/distributable/qt/library_notice_dialog.h"
#include "windows/dialogs/distributable/qt/standalone_dialog.h"
#include "windows/dialogs/distributable/qt/startup_picture.h"

namespace zol {
namespace {

namespace fs = std::filesystem;

// Runs act on the modal dialog of type Dialog once it stands.
template <typename Dialog, typename Act>
void WhenShown(Act act) {
  // The timer fires from the event loop that the modal dialog itself runs, so WhenShown has to be
  // called before the click that opens the dialog. The callback is captured by value because this
  // function has returned by then.
  QTimer::singleShot(0, [act] {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* dialog = dynamic_cast<Dialog*>(widget); dialog && dialog->isVisible()) {
        QTest::qWait(20);
        act(*dialog);
        // Stops at the first match, since act may have closed the dialog and changed the set of
        // windows.
        return;
      }
  });
}

// Fixture with two real model documents and a program folder holding one library folder, A. The
// documents are copied to a temporary folder, so nothing is written beside the originals.
class DistributableDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    // Qt needs its application object before the first widget is built, so this comes before all
    // else.
    test::EnsureQtApplication();
    fs::copy_file(ZOL_SOURCE_DIR "/tests/models/distributable_pump.zol",
                  folder.Path() / "pump.zol");
    fs::copy_file(ZOL_SOURCE_DIR "/tests/models/distributable_fan.zol", folder.Path() / "fan.zol");
    pump = folder.Text() + "/pump.zol";
    fan = folder.Text() + "/fan.zol";
    keptProgramFolder = ProgramFolder;
    ProgramFolder = folder.MakeFolder("zol");
    folder.Write("zol/USERLIB/A/a.lib", "a");
  }
  void TearDown() override {
    ProgramFolder = keptProgramFolder;
    // Cleared after each test, so a test that sets the override need not restore it even when an
    // assertion ends it early.
    ProgramFileOverride.clear();
  }
  test::TempFolder folder;
  std::string pump, fan, keptProgramFolder;
};

TEST_F(DistributableDialogs, SetupDialogFollowsTheUsersChoices) {
  TStandAloneDlg dialog(pump, {});
  test::ShowAndSettle(dialog);
  EXPECT_EQ(FromQString(dialog.EXEName->text()), folder.Text() + "/pump");
  EXPECT_EQ(dialog.TXBMenuName->text(), "Distributable Files");
  // The field stops at the same 75 characters at which the record cuts the menu name, so nothing
  // typed is lost later.
  EXPECT_EQ(dialog.TXBMenuName->maxLength(), 75);
  EXPECT_FALSE(dialog.StartupMessage->isVisible());
  // With no startup choice and no file field in focus, Browse has nothing to fill. Choosing a
  // figure enables it below.
  EXPECT_FALSE(dialog.BrowseBtn->isEnabled());
  test::ClickBox(dialog.MessageRB);
  EXPECT_TRUE(dialog.StartupMessage->isVisible());
  test::ClickBox(dialog.FigureRB);
  EXPECT_FALSE(dialog.StartupMessage->isVisible());
  EXPECT_TRUE(dialog.FigureNameEdit->isVisible());
  EXPECT_TRUE(dialog.BrowseBtn->isEnabled());
  test::ClickBox(dialog.NoneRB);
  EXPECT_FALSE(dialog.FigureNameEdit->isVisible());

  dialog.Tabs->setCurrentIndex(1);
  EXPECT_EQ(FromQString(dialog.FN1->text()), pump);
  EXPECT_EQ(dialog.MN1->text(), "pump");
  // By default boxes 4 and 5 are off and the others are on. Box 5 depends on box 4 and stays
  // disabled until that one is checked.
  for (int i = 0; i < SwitchBoxCount; ++i)
    EXPECT_EQ(dialog.CB[i]->isChecked(), i != 4 && i != 5) << SwitchBoxes[i].caption;
  EXPECT_FALSE(dialog.CB[5]->isEnabled());
  test::ClickBox(dialog.CB[4]);
  EXPECT_TRUE(dialog.CB[5]->isEnabled());
  // Box 5 is checked while it is available, so that unchecking box 4 must both clear and disable
  // it.
  test::ClickBox(dialog.CB[5]);
  test::ClickBox(dialog.CB[4]);
  EXPECT_FALSE(dialog.CB[5]->isEnabled());
  EXPECT_FALSE(dialog.CB[5]->isChecked());

  // Browse with the file name field in focus fills slots 2 and 3.
  dialog.FileSpin->setValue(2);
  dialog.FN1->setFocus();
  // Browse follows the keyboard focus, so the focus change has to be delivered before the button's
  // state is read.
  QApplication::processEvents();
  EXPECT_TRUE(dialog.BrowseBtn->isEnabled());
  test::FakeUI().fileAnswers.push_back({{fan, pump}});
  QTest::mouseClick(dialog.BrowseBtn, Qt::LeftButton);
  // The fill runs on to slot 3, but the spin box must come back to the slot where it started.
  EXPECT_EQ(dialog.FileSpin->value(), 2);
  EXPECT_EQ(dialog.MN1->text(), "fan");
  test::SaveScreenshot(dialog, "distributable-setup-browse");

  dialog.Tabs->setCurrentIndex(2);
  // The list now holds pump, fan and pump again, from slots 1, 2 and 3.
  ASSERT_EQ(dialog.ListBox->count(), 3);
  EXPECT_EQ(dialog.ListBox->item(1)->text(), "fan");
  EXPECT_TRUE(dialog.DeleteBtn->isEnabled());
  dialog.ListBox->setCurrentRow(1);
  QTest::mouseClick(dialog.DeleteBtn, Qt::LeftButton);
  dialog.Tabs->setCurrentIndex(1);
  // Deleting fan in row 1 moves the second pump from slot 3 to slot 2 and leaves slot 3 empty.
  EXPECT_EQ(dialog.Setup.Record.FileNames[1], pump);
  EXPECT_TRUE(dialog.Setup.Record.FileNames[2].empty());
}

TEST_F(DistributableDialogs, NoticeCopiesTheCheckedFolders) {
  TStdAloneMsgDlg dialog(folder.Text() + "/out/app");
  test::ShowAndSettle(dialog);
  ASSERT_EQ(dialog.FileList->count(), 1);
  EXPECT_EQ(dialog.FileList->item(0)->text(), "A");
  dialog.FileList->item(0)->setCheckState(Qt::Checked);
  test::SaveScreenshot(dialog, "distributable-notice-folders");
  QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_TRUE(fs::exists(folder.Path() / "out/UserLib/A/a.lib"));
}

TEST_F(DistributableDialogs, StartupPictureIsSizedAndPlaced) {
  QImage image(300, 200, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  QByteArray bmp;
  // The picture is encoded in memory, because StartupPicture takes the raw bytes as they are cut
  // out of a program and not a file name.
  QBuffer buffer(&bmp);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  const std::vector<std::uint8_t> bytes(bmp.begin(), bmp.end());
  const QImage picture = StartupPicture(StartupKind::Bmp, bytes);
  ASSERT_FALSE(picture.isNull());
  EXPECT_TRUE(StartupPicture(StartupKind::Bmp, {'n', 'o', 't'}).isNull());
  TSAStartup window(picture, "pumpapp");
  test::ShowAndSettle(window);
  // Called directly, so that the placement checked below does not depend on the platform
  // activating the window.
  window.FormActivate();
  EXPECT_EQ(window.windowTitle(), "pumpapp");
  // The window is as wide as the picture and 41 taller: 200 + 41 = 241.
  EXPECT_EQ(window.size(), QSize(300, 241));
  const QRect screen = window.screen()->geometry();
  const QRect frame = window.frameGeometry();
  EXPECT_EQ(frame.left(), (screen.width() - frame.width()) / 2);
  // The frame, with its title bar, is what gets centred. On a screen 768 high a frame of 241 would
  // stand at (768 - 241 - 48) / 2 = 239, and a frame too tall for that stays at 48.
  EXPECT_EQ(frame.top(), std::max(48, (screen.height() - frame.height() - 48) / 2));
  test::SaveScreenshot(window, "distributable-startup");
}

// A start-up picture that does not load is heard, and no window stands.
TEST_F(DistributableDialogs, StartupPictureThatDoesNotLoadOnlySounds) {
  // Ten bytes of program come first, then text that no picture reader accepts, then room for the
  // record and marker. PictureOffset 10 points at that text.
  const std::string program =
      folder.Write("app", std::string(10, 'p') + "not a picture" +
                              std::string(DistributableRecordSize + 4, '\0'));
  DistributableRec record;
  record.StartupMode = static_cast<std::uint8_t>(StartupKind::Bmp);
  record.PictureOffset = 10;
  FormatInfo.Sounds[UnexpectedEventSound] = 1;  // the bell, heard by the fake
  test::FakeUI().sounds.clear();
  bool shown = false;
  {
    // Closes a window that should not have stood; gone with the scope.
    QObject scope;
    // Tying the timer to scope cancels it when the block ends. If the call below never runs an
    // event loop, the timer cannot fire later and write to shown.
    QTimer::singleShot(0, &scope, [&shown] {
      for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = dynamic_cast<TSAStartup*>(widget); window && window->isVisible()) {
          shown = true;
          // Closing the window ends its modal loop, so a wrongly shown window fails the test and
          // does not hang it.
          window->reject();
        }
    });
    ShowDistributableStartup(record, program, nullptr);
  }
  EXPECT_FALSE(shown);
  EXPECT_EQ(test::FakeUI().sounds.size(), 1U);
}

// A program name in a folder that cannot be made: the error names it and
// the dialog stays open for another name.
TEST_F(DistributableDialogs, ProgramInAFolderThatCannotBeMadeKeepsTheDialogOpen) {
  ProgramFileOverride = folder.Write("zol/zol", "program");
  // Since w is a file, the folder w/out cannot be created beneath it, and writing the program has
  // to fail.
  const std::string exeName = folder.Write("w", "a file, not a folder") + "/out/pump";
  TStandAloneDlg dialog(pump, {});
  test::ShowAndSettle(dialog);
  dialog.EXEName->setText(ToQString(exeName));
  test::FakeUI().alerts.clear();
  bool noticed = false;
  // Prepared before the click on OK, which does not return until the notice has been answered.
  WhenShown<TStdAloneMsgDlg>([&noticed](TStdAloneMsgDlg& notice) {
    noticed = true;
    QTest::mouseClick(notice.OKBtn, Qt::LeftButton);
  });
  QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
  EXPECT_TRUE(noticed);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_NE(dialog.result(), QDialog::Accepted);
  ASSERT_EQ(test::FakeUI().alerts.size(), 1U);
  // The alert must carry the full program name in parentheses, so the user can see which path
  // failed.
  EXPECT_NE(test::FakeUI().alerts[0].text.find("(" + exeName + ")"), std::string::npos)
      << test::FakeUI().alerts[0].text;
}

}  // namespace
}  // namespace zol
