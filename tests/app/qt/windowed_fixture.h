// The windowed program in the test process: its own runtime folder (so that
// parallel runs never see each other's copy locks) and a data folder with
// the units, the constants and HELLO.TXT.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "files/preferences_file.h"
#include "app/qt/main_window.h"
#include "app/qt/multiple_copies.h"
#include "app/qt/windowed_start.h"
#include "core/equations_text.h"
#include "core/model_status.h"
#include "core/folders.h"
#include "core/qt/qt_user_interface.h"
#include "tests/support/fixture.h"
#include "tests/support/qt_application.h"
#include "tests/support/temp_folder.h"
#include "windows/equations/qt/equation_form.h"

namespace zol::test {

inline constexpr const char* HelloText = "\"A first model\"\nx^2 + y^2 = 25\ny = x + 1\n";

class WindowedProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureQtApplication();
    const std::string runtime = root.MakeFolder("runtime");
    ::chmod(runtime.c_str(), 0700);
    runtimeBefore = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime));
    // A test's Exit writes the preferences (with its recent files): the next
    // test of the process starts from the defaults again.
    std::filesystem::remove(UserConfigFolder() + "/" + PreferencesLeafName);
    root.MakeFolder("program/data");
    UseProgramFolders();
    for (const char* name : {"UNITS.TXT", "Constants.txt"})
      std::filesystem::create_symlink(ZOL_BINARY_DIR "/data/" + std::string(name),
                                      DataFolder + "/" + name);
    root.Write("program/data/HELLO.TXT", HelloText);
  }
  // The start took a copy slot: the next test's start takes it again.
  // The sound system's client makes its folder in the runtime folder
  // whenever it is asked: after the test it goes to the run's own again, so
  // that nothing is made in the test's folder once it has gone.
  void TearDown() override {
    ReleaseCopySlot();
    main.reset();
    qputenv("XDG_RUNTIME_DIR", runtimeBefore);
  }

  // A window manager hands the input back to the main window once a dialog
  // of its own has gone; offscreen nobody does, and without an active window
  // no menu shortcut (F2) reaches its command.
  void ReturnInputToMainWindow() {
    QApplication::processEvents();
    if (QApplication::activeWindow() == nullptr) main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get(), 10000));
  }

  // The program and data folders of the test's program (again after a reset).
  void UseProgramFolders() {
    ProgramFolder = root.Text() + "/program";
    DataFolder = ProgramFolder + "/data";
  }

  // Without the splash screen unless a test asks for it: its wait would
  // hold every start for seconds.
  void Start(std::vector<std::string> args = {}, bool splash = false) {
    if (!splash) args.push_back("/NOSPLASH");
    main = StartWindowedProgram(args);
  }

  // Runs the message loop until it ends; action runs once it is running.
  int RunLoop(const std::function<void()>& action) {
    QTimer::singleShot(0, action);
    return QApplication::exec();
  }

  // What `zol path /SOLVE` prints without a display; empty when it fails.
  std::string HeadlessSolve(const std::string& path) {
    QProcess zol;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(root.MakeFolder("headless")));
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("DISPLAY");
    zol.setProcessEnvironment(environment);
    zol.start(ZOL_BINARY_DIR "/zol", {QString::fromStdString(path), "/SOLVE"});
    if (!zol.waitForFinished(60000) || zol.exitCode() != 0) return {};
    return zol.readAllStandardOutput().toStdString();
  }

  TempFolder root;
  QByteArray runtimeBefore;
  std::unique_ptr<TZOL_D> main;
};

// The windowed program started, in front, with the Equations editor focused;
// SetText puts a model into the editor as a user's file would.
class WindowedEquations : public WindowedProgram {
 protected:
  void SetUp() override {
    WindowedProgram::SetUp();
    Start();
    ASSERT_NE(main, nullptr);
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get(), 30000));
    equations = main->EquationForm();
    equations->Editor->setFocus();
  }
  void SetText(const std::string& text) {
    std::string crlf;
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EquationsText = crlf;
    equations->ShowEquationsText();
    ModelCompiled = false;
  }

  TEquationForm* equations = nullptr;
};

// The windowed program talking to the user through its own Qt interface
// (file dialogs, input boxes, alerts, the clipboard) in place of the
// recording fake; a test answers the dialogs as a user would
// (ModalAnswerer). UI may also note what it shows.
template <class UI = QtUserInterface>
class WindowedQtUI : public WindowedEquations {
 protected:
  void SetUp() override {
    WindowedEquations::SetUp();
    SetUserInterface(&ui);
  }
  void TearDown() override {
    SetUserInterface(CurrentFakeUI);
    WindowedEquations::TearDown();
  }

  UI ui;
};

// While it lives, answers every modal dialog that shows by calling answer
// with it (which must close it); counts the dialogs.
class ModalAnswerer {
 public:
  explicit ModalAnswerer(std::function<void(QWidget&)> answer) : answer_(std::move(answer)) {
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || !modal->isVisible()) return;
      ++shown;
      answer_(*modal);
    });
    poll_.start(5);
  }
  int shown = 0;

 private:
  std::function<void(QWidget&)> answer_;
  QTimer poll_;
};

}  // namespace zol::test
