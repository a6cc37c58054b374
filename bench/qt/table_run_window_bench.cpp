// A Parametric table run of 1,000 runs with the table's window on the
// screen, against the same run headless.  The model is that of the table
// run benchmark: x^2 + y^2 = r^2 and y = x + 1 (a Newton block of two
// unknowns) and area = x*y, with r entered as 2 + 4k/N in run k.  The
// windowed road runs with the windowed program's user interface (its
// progress window, the polls that let input through) and ends when the
// window has drawn the new values; the headless road runs with the window
// table empty, as "/SOLVE" does.  Goal: the ratio at most 1.1 (the view
// costs a run no more than a deferred repaint).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/qt/main_window.h"
#include "bench/qt/bench_program.h"
#include "bench/qt/private_folders.h"
#include "bench/ratio_reporter.h"
#include "bench/rounds.h"
#include "compiler/compile_driver.h"
#include "compiler/table_run.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/headless_user_interface.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/qt/progress_dialog.h"
#include "core/qt/qt_user_interface.h"
#include "core/variable_lookup.h"
#include "core/windows/window_slots.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "tables/table_windows.h"
#include "windows/tables/qt/table_window.h"

namespace {

using namespace zol;

int argc = 1;
char name[] = "table_run_window_bench";
char* argv[] = {name, nullptr};

constexpr std::int32_t Runs = 1000;
constexpr int WarmUpRounds = 3;
constexpr int Rounds = 51;

std::unique_ptr<TZOL_D> TheMain;

// The compiled model with its Parametric table over r, x, y and area, made
// by the windowed program, so the table has its window.
TTableForm& MakeTable() {
  EquationsText = "x^2 + y^2 = r^2\r\ny = x + 1\r\narea = x*y";
  ModelCompiled = false;
  CheckOnlyMode = true;
  SetUpEquations(false, false);
  CheckOnlyMode = false;
  CurrentBlock = MainBlock;
  ParametricColumnVars.clear();
  for (const char* variable : {"r", "x", "y", "area"})
    ParametricColumnVars.push_back(static_cast<SmallInt>(FindVariable(variable)));
  ParametricColumnCount = 4;
  CreateParametricTable(Runs, "Table 1");
  TableForm& table = *TableWindows[ParametricKind];
  for (std::int32_t k = 1; k <= Runs; ++k)
    table.SetmyCell(0, 2 + 4.0L * k / Runs, ParametricKind, k, 1, 1);
  ErrorState = 0;
  return *dynamic_cast<TTableForm*>(table.Screen);
}

// Presses the progress window's Continue button whenever it shows, so the
// wait for the user adds nothing to the figures.
class ContinuePresser {
 public:
  ContinuePresser() {
    QObject::connect(&timer_, &QTimer::timeout, [] {
      QPushButton* button = TheProgressDialog().continueButton;
      if (button->isVisible()) button->click();
    });
    timer_.start(0);
  }

 private:
  QTimer timer_;
};

enum Road { WindowShown, WindowWithoutProgress, Headless, RoadCount };
const char* const RoadNames[RoadCount] = {"Parametric window shown", "window, no progress window",
                                          "headless"};
std::array<std::vector<double>, RoadCount> WallMs;

bool RunRoad(Road road, bool counted) {
  static QtUserInterface windowed;
  static HeadlessUserInterface headless;
  for (std::int32_t k = 1; k <= Runs; ++k) TableWindows[ParametricKind]->ClearTableRun(k);
  QCoreApplication::processEvents();
  ErrorState = 0;
  const auto start = std::chrono::steady_clock::now();
  if (road != Headless) {
    SetUserInterface(road == WindowShown ? static_cast<UserInterface*>(&windowed) : &headless);
    HiddenRun = false;
    FirstRun = 1;
    LastRun = Runs;
    SolveParametricTable();
    // The run's values reach the screen.
    QCoreApplication::processEvents();
  } else {
    SetUserInterface(&headless);
    HiddenRun = true;
    const auto windows = WindowTable;
    WindowTable.fill(nullptr);
    FirstRun = 1;
    LastRun = Runs;
    SolveParametricTable();
    WindowTable = windows;
  }
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  if (counted) WallMs[road].push_back(ms);
  return ErrorState <= 0;
}

// One iteration is one round of both roads, in turns; its time is that of
// the windowed road.
void BM_TableRunWithWindow(benchmark::State& state) {
  const ContinuePresser user;
  TTableForm& form = MakeTable();
  form.ShowFocus();
  QCoreApplication::processEvents();
  for (int round = 0; round < WarmUpRounds; ++round)
    for (int road = 0; road < RoadCount; ++road) RunRoad(static_cast<Road>(road), false);
  int round = 0;
  for (auto _ : state) {
    for (int step = 0; step < RoadCount; ++step)
      if (!RunRoad(static_cast<Road>((round + step) % RoadCount), true))
        state.SkipWithError("a table run failed");
    state.SetIterationTime(WallMs[WindowShown].back() / 1e3);
    ++round;
  }
}
BENCHMARK(BM_TableRunWithWindow)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(Rounds);

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = UsePrivateFolders();
  QApplication application(::argc, ::argv);
  TheMain = StartBenchProgram();
  if (!TheMain) return 1;
  RatioReporter reporter([](const RatioReporter&) {
    std::printf("Wall clock of a %d-run table run, median (spread) of %zu rounds:\n", Runs,
                WallMs[Headless].size());
    for (int road = 0; road < RoadCount; ++road)
      std::printf("  %-24s %8.2f ms (%s)\n", RoadNames[road], Median(WallMs[road]),
                  Spread(WallMs[road], "%.2f-%.2f").c_str());
    const std::vector<double> ratios = RoundRatios(WallMs[WindowShown], WallMs[Headless]);
    if (!ratios.empty())
      std::printf(
          "Window shown against headless, median within the rounds: %.2f (%s; goal: at "
          "most 1.1)\n",
          Median(ratios), Spread(ratios, "%.2f-%.2f").c_str());
  });
  const int status = RunBenchmarks(argc, argv, reporter);
  TheMain.reset();
  SetUserInterface(nullptr);
  std::filesystem::remove_all(folder);
  return status;
}
