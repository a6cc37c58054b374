// The Solve command (F2's menu item) in the main window, offscreen, against the headless
// solve of "/SOLVE", on one generated model of 1,000 coupled equations:
// x_(i-1) - 3 x_i + x_(i+1) + 0.1 x_i^2 = -1 with x_0 = x_1001 = 0.  The
// difference is the window arrangement, the progress window and the polls
// that let input through.  The progress window's closing summary waits for
// its Continue button, which the benchmark presses the moment it shows.  Goal: the ratio at
// most 1.2.  The set-up with the windows (the Compiling and progress windows, the polls) without
// the command's window arrangement splits the difference.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QAction>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/qt/main_window.h"
#include "app/qt/windowed_start.h"
#include "bench/qt/private_folders.h"
#include "bench/ratio_reporter.h"
#include "compiler/compile_driver.h"
#include "compiler/compile_state.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/headless_user_interface.h"
#include "core/model_status.h"
#include "core/progress_window.h"
#include "core/qt/progress_dialog.h"
#include "core/qt/qt_user_interface.h"
#include "core/window_commands.h"
#include "windows/equations/qt/equation_form.h"

namespace {

int argc = 1;
char name[] = "solve_command_bench";
char* argv[] = {name, nullptr};

constexpr int Equations = 1000;

std::string Name(int i) { return "x" + std::to_string(i); }

const std::string& ModelText() {
  static const std::string text = [] {
    std::string made = "x0 = 0\r\n" + Name(Equations + 1) + " = 0\r\n";
    for (int i = 1; i <= Equations; ++i)
      made += Name(i - 1) + " - 3*" + Name(i) + " + " + Name(i + 1) + " + 0.1*" + Name(i) +
              "^2 = -1\r\n";
    return made;
  }();
  return text;
}

std::unique_ptr<zol::TZOL_D> TheMain;

zol::TZOL_D& Main() { return *TheMain; }

// Presses the progress window's Continue button at the first pass of the
// event loop that finds it shown, so the wait for the user adds nothing to
// the figures.  (The summary forgets a press made before its wait begins,
// so the press is repeated while the button shows.)
class ContinuePresser {
 public:
  ContinuePresser() {
    QObject::connect(&timer_, &QTimer::timeout, [] {
      QPushButton* button = zol::TheProgressDialog().continueButton;
      if (button->isVisible()) button->click();
    });
    timer_.start(0);
  }

 private:
  QTimer timer_;
};

// The model text in the Equations window, not compiled.
void PrepareModel() {
  zol::EquationsText = ModelText();
  Main().EquationForm()->ShowEquationsText();
  zol::ModelCompiled = false;
  zol::ErrorState = 0;
  // The new text is drawn before the clock runs: F2 is pressed on a model
  // that is already on the screen.
  QCoreApplication::processEvents();
}

void BM_SolveCommand(benchmark::State& state) {
  static zol::QtUserInterface ui;
  zol::SetUserInterface(&ui);
  zol::HiddenRun = false;
  const ContinuePresser user;
  for (auto _ : state) {
    state.PauseTiming();
    PrepareModel();
    state.ResumeTiming();
    Main().Menu().solve->trigger();
    if (!zol::SolveSucceeded) state.SkipWithError("the Solve command failed");
  }
}
BENCHMARK(BM_SolveCommand)->Unit(benchmark::kMillisecond)->Iterations(20);

// Each iteration sets up and solves the model as "/SOLVE" does, with the
// user interface ui.
void TimeSetUp(benchmark::State& state, zol::UserInterface& ui) {
  zol::SetUserInterface(&ui);
  for (auto _ : state) {
    state.PauseTiming();
    PrepareModel();
    zol::CheckOnlyMode = false;
    state.ResumeTiming();
    {
      const zol::CalculationScope calculation;
      zol::SetUpEquations(false, false);
    }
    if (!zol::SolveSucceeded) state.SkipWithError("the solve failed");
  }
}

void BM_SetUpWithWindows(benchmark::State& state) {
  static zol::QtUserInterface ui;
  zol::HiddenRun = false;
  const ContinuePresser user;
  TimeSetUp(state, ui);
}
BENCHMARK(BM_SetUpWithWindows)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_HeadlessSolve(benchmark::State& state) {
  static zol::HeadlessUserInterface ui;
  zol::HiddenRun = true;
  TimeSetUp(state, ui);
}
BENCHMARK(BM_HeadlessSolve)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = UsePrivateFolders();
  QApplication application(::argc, ::argv);
  zol::ResetAllGlobalState();
  zol::ProgramFolder = ZOL_BINARY_DIR;
  zol::DataFolder = ZOL_BINARY_DIR "/data";
  TheMain = zol::StartWindowedProgram({"/MULT"});
  if (!TheMain) return 1;
  RatioReporter reporter([](const RatioReporter& r) {
    std::printf(
        "Solve command (F2) %.1f ms, set-up with the windows %.1f ms, headless solve %.1f ms\n",
        r.NsPerCall("BM_SolveCommand"), r.NsPerCall("BM_SetUpWithWindows"),
        r.NsPerCall("BM_HeadlessSolve"));
    r.PrintRatio("F2 against headless", "BM_SolveCommand", "BM_HeadlessSolve", 1.2);
  });
  const int status = RunBenchmarks(argc, argv, reporter);
  TheMain.reset();
  zol::SetUserInterface(nullptr);
  std::filesystem::remove_all(folder);
  return status;
}
