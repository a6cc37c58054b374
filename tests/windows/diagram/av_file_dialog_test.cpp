// "Audio-Visual File properties" on files the tests write: the frame size
// of an AVI, a sound file, a file that is no video, and the place fields.
#include "windows/diagram/av_file_dialog.h"

#include <gtest/gtest.h>

#include "core/dialog_state.h"
#include "core/model.h"
#include "core/sounds.h"
#include "core/ticks.h"
#include "tests/support/fixture.h"
#include "tests/support/media_fixtures.h"
#include "tests/support/temp_folder.h"

namespace zol::test {
namespace {

class AVFileDialogTest : public ::testing::Test {
 protected:
  // The dialog can create variables in the main block, as X1 in the last test, so each test begins
  // with an emptied block list and a new main block.
  void SetUp() override {
    BlockList.clear();
    CreateMainBlock();
    avi = folder.Text() + "/clip.avi";
    WriteBytes(avi, SolidColourAvi(640, 480, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00}));
    // The extension is in capitals, so the case that turns the aspect lock off for a sound file
    // also covers that spelling.
    wav = folder.Text() + "/beep.WAV";
    WriteBytes(wav, SilentWav());
    mpg = folder.Write("notes.mpg", "not a movie");
  }
  TempFolder folder;
  std::string avi, wav, mpg;
};

TEST_F(AVFileDialogTest, NewButtonsDefaults) {
  TDiagAVIDlg dialog;
  // The flag is already up after construction, before FormActivate has run.
  EXPECT_TRUE(DialogActive);
  dialog.FormActivate();
  EXPECT_FALSE(dialog.DeleteVisible());
  EXPECT_TRUE(dialog.SoundCB);
  EXPECT_TRUE(dialog.LockAspectCB);
  EXPECT_EQ("25", dialog.LeftE);
  EXPECT_EQ("25", dialog.TopE);
  EXPECT_EQ("0", dialog.WidthE);
}

TEST_F(AVFileDialogTest, FileSizesAndTheAspectLock) {
  // The mpg holds plain text, so its 352 by 240 cannot have been read from the file; unlike the
  // AVI's size, it leaves the lock disabled.
  const struct {
    const std::string& file;
    SmallInt nativeW, nativeH;
    bool lockEnabled;
  } cases[] = {{avi, 640, 480, true}, {wav, 0, 0, false}, {mpg, 352, 240, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    TDiagAVIDlg dialog;
    dialog.FormActivate();
    dialog.AVIFileEditChange(c.file);
    EXPECT_EQ(c.lockEnabled, dialog.LockAspectEnabled);
    ASSERT_TRUE(dialog.OKBtnClick());
    EXPECT_EQ(c.nativeW, dialog.NativeW);
    EXPECT_EQ(c.nativeH, dialog.NativeH);
  }
  TDiagAVIDlg locked;
  locked.FormActivate();
  locked.AVIFileEditChange(avi);
  EXPECT_EQ("640", locked.WidthE);
  locked.WidthE = "320";
  // Leaving the width box works out the other side: 320 * 480 / 640 = 240.
  locked.WidthEExit();
  EXPECT_EQ("240", locked.HeightE);
}

TEST_F(AVFileDialogTest, PlacesAndRefusals) {
  TDiagAVIDlg dialog;
  dialog.FormActivate();
  dialog.AVIFileEditChange(avi);
  // X1 is a new name and takes the place the dialog held, 25. With no width or height the
  // rectangle ends where it starts, at 25.
  dialog.LeftE = "X1";
  dialog.WidthE = "0";
  dialog.HeightE = "0";
  ASSERT_TRUE(dialog.OKBtnClick());
  ASSERT_GT(dialog.VarNo[0], 0);
  EXPECT_EQ("X1", MainBlock->Variable[dialog.VarNo[0]]->Name);
  EXPECT_EQ(25, MainBlock->Variable[dialog.VarNo[0]]->Value);
  EXPECT_EQ(25, dialog.theRect.Right);
  EXPECT_EQ(25, dialog.theRect.Bottom);

  const std::size_t sounds = FakeUI().sounds.size();
  dialog.TopE = "-5";
  EXPECT_FALSE(dialog.OKBtnClick());
  EXPECT_EQ(TDiagAVIDlg::Field::Top, dialog.ErrorField);
  EXPECT_EQ(sounds + 1, FakeUI().sounds.size());

  // A missing sound file beeps, at most once a second.
  LastBeepTime = TickCount() + 5000;
  // TopE still holds the refused -5, yet the File entry is reported: the file is checked before
  // the places.
  dialog.AVIFileEdit = folder.Text() + "/missing.avi";
  EXPECT_FALSE(dialog.OKBtnClick());
  EXPECT_EQ(TDiagAVIDlg::Field::File, dialog.ErrorField);
  EXPECT_EQ(sounds + 2, FakeUI().sounds.size());
}

}  // namespace
}  // namespace zol::test
