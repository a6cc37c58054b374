/*
 * Runs CheckMultipleCopies while a helper process holds slot locks, then looks at the name taken,
 * the warning raised and whether the program goes on. Both the helper and the ModalAnswerer have
 * to exist before the check, because the warning is modal and is answered from inside the call. A
 * slot taken by the check stays with this process until ReleaseCopySlot, and a ticked box can
 * leave a marker file, so the fixture clears both after a test.
 */
#include "app/qt/multiple_copies.h"

#include <sys/wait.h>
#include <unistd.h>

#include <QCheckBox>
#include <QLabel>
#include <QLockFile>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <fstream>

#include "app/shell_state.h"
#include "core/startup_settings.h"
#include "core/windows/window_slots.h"
#include "tests/app/qt/windowed_fixture.h"
#include "tests/support/fixture.h"

namespace zol {
namespace {

// Another running copy: a process that holds the locks of the given slots.
class OtherCopy {
 public:
  explicit OtherCopy(const QStringList& slotNumbers) {
    process_.start(QStringLiteral(ZOL_BINARY_DIR "/tests/copy_slot_holder"), slotNumbers);
    // The helper's first output is the sign to go on; without this wait the check could run before
    // the locks are taken and find the slots free.
    EXPECT_TRUE(process_.waitForReadyRead(10000));
    EXPECT_EQ(process_.readAll().trimmed(), "ready");
  }
  ~OtherCopy() {
    // The end of its input tells the helper to finish. Waiting for that keeps its locks from
    // reaching into the next case of a loop.
    process_.closeWriteChannel();
    process_.waitForFinished(10000);
  }

 private:
  QProcess process_;
};

class MultipleCopies : public test::WindowedProgram {
 protected:
  void TearDown() override {
    ReleaseCopySlot();
    std::filesystem::remove(NoWarningFile());
    WindowedProgram::TearDown();
  }
  static std::string NoWarningFile() { return UserConfigFolder() + "/ZOL.NWM"; }
};

// The answers a user gives the warning: Yes or No, with the box ticked or not.
std::function<void(QWidget&)> Answer(bool yes, bool tick) {
  return [yes, tick](QWidget& warning) {
    // The tick comes first, since pressing a button ends the warning.
    if (tick) warning.findChild<QCheckBox*>()->setChecked(true);
    QTest::mouseClick(warning.findChild<QPushButton*>(yes ? "yes" : "no"), Qt::LeftButton);
  };
}

TEST_F(MultipleCopies, NamesTheCopyAfterTheSlotsOthersHold) {
  struct Case {
    QStringList held;
    std::string name;
    int questions;
  };
  // The number is one past the highest slot held, not the lowest free one: with only 2 held the
  // name is ZOL(3). With 1 to 10 held it falls back to ZOL(2).
  const Case cases[] = {
      {{}, "ZOL", 0},
      {{"1"}, "ZOL(2)", 1},
      {{"1", "2"}, "ZOL(3)", 1},
      // The first copy ended, a later one still runs.
      {{"2"}, "ZOL(3)", 1},
      {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, "ZOL(2)", 1},
  };
  for (const Case& c : cases) {
    OtherCopy other(c.held);
    test::ModalAnswerer answerer(Answer(true, false));
    EXPECT_TRUE(CheckMultipleCopies({}));
    EXPECT_EQ(InstanceName, c.name) << c.held.join(" ").toStdString();
    EXPECT_EQ(answerer.shown, c.questions) << c.held.join(" ").toStdString();
    // A slot kept from this case could be one that the next helper has to lock.
    ReleaseCopySlot();
  }
}

TEST_F(MultipleCopies, WarningAsksWhetherToStartAnotherCopy) {
  OtherCopy other({"1"});
  test::ModalAnswerer answerer([](QWidget& warning) {
    EXPECT_EQ(warning.windowTitle(), "Warning");
    EXPECT_TRUE(DialogActive);
    EXPECT_EQ(warning.findChild<QLabel*>()->text(),
              "ZOL is currently running.  Start up another copy?");
    EXPECT_EQ(warning.findChild<QCheckBox*>()->text(), "Do not show this dialog next time");
    EXPECT_TRUE(test::SaveScreenshot(warning, "multiple-copy-warning"));
    // The answer comes last, as the checks above need the warning still open.
    Answer(true, false)(warning);
  });
  EXPECT_TRUE(CheckMultipleCopies({}));
  EXPECT_EQ(answerer.shown, 1);
  EXPECT_FALSE(DialogActive);
}

TEST_F(MultipleCopies, NoEndsTheProgramBeforeAnyDocumentWindow) {
  OtherCopy other({"1"});
  test::ModalAnswerer answerer(Answer(false, false));
  // The settings file is put there beforehand, so its absence at the end shows that it was
  // removed.
  std::ofstream(UserConfigFolder() + "/ZOL.ini") << "1\n0 10 20 300 200\n";
  DefaultsWritable = true;
  Start();
  EXPECT_EQ(main, nullptr);
  for (WindowModel* window : WindowTable) EXPECT_EQ(window, nullptr);
  // The main window never showed: it ends in its maximized default.
  EXPECT_FALSE(std::filesystem::exists(UserConfigFolder() + "/ZOL.ini"));
}

TEST_F(MultipleCopies, TickedBoxWritesTheMarkerOnlyWhereSettingsMayBeWritten) {
  for (const bool writable : {true, false}) {
    // The writable pass leaves a marker, which would suppress the question in the second pass.
    std::filesystem::remove(NoWarningFile());
    DefaultsWritable = writable;
    OtherCopy other({"1"});
    test::ModalAnswerer answerer(Answer(true, true));
    EXPECT_TRUE(CheckMultipleCopies({}));
    EXPECT_EQ(test::ReadFileBytes(NoWarningFile()), writable ? "N\n" : "") << writable;
    ReleaseCopySlot();
  }
  // With the marker there is no question.
  DefaultsWritable = true;
  std::ofstream(NoWarningFile()) << "N\n";
  OtherCopy other({"1"});
  test::ModalAnswerer answerer(Answer(false, false));
  EXPECT_TRUE(CheckMultipleCopies({}));
  EXPECT_EQ(answerer.shown, 0);
  EXPECT_EQ(InstanceName, "ZOL(2)");
}

TEST_F(MultipleCopies, MultSwitchOrAltSkipsTheCheck) {
  OtherCopy other({"1"});
  test::ModalAnswerer answerer(Answer(false, false));
  // The switch counts in mixed case and after a document name. The name stays plain ZOL although
  // slot 1 is held.
  EXPECT_TRUE(CheckMultipleCopies({"model.txt", "/MuLt"}));
  EXPECT_EQ(InstanceName, "ZOL");
  test::FakeUI().altDown = true;
  EXPECT_TRUE(CheckMultipleCopies({}));
  EXPECT_EQ(InstanceName, "ZOL");
  EXPECT_EQ(answerer.shown, 0);
}

TEST_F(MultipleCopies, LockOfADeadCopyIsFree) {
  // The child ends at once and is waited for, so its number belongs to no running process;
  // unwaited, it would linger as a zombie and still seem alive.
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  // QLockFile keeps process number, program name and host name on separate lines. The host has to
  // be this machine, as a process number from another one cannot be checked here.
  std::ofstream(CopySlotLockPath(1).toStdString())
      << child << "\ncopy_slot_holder\n"
      << QSysInfo::machineHostName().toStdString() << "\n";
  test::ModalAnswerer answerer(Answer(false, false));
  EXPECT_TRUE(CheckMultipleCopies({}));
  EXPECT_EQ(InstanceName, "ZOL");
  EXPECT_EQ(answerer.shown, 0);
}

}  // namespace
}  // namespace zol
