// The Solve command (F2's menu item) in the main window, offscreen, against the headless
// solve of "/SOLVE", on one generated model of 1,000 coupled equations:
// x_(i-1) - 3 x_i + x_(i+1) + 0.1 x_i^2 = -1 with x_0 = x_1001 = 0.  The
// difference is the window arrangement, the Compiling and progress windows
// and the polls that let input through.  The progress window's closing
// summary waits for its Continue button, which the benchmark presses the
// moment it shows.  Goal: the ratio at most 1.2.
//
// The machine may be shared, so the roads are measured in rounds: each round
// solves the same model once by every road, in an order that turns from round
// to round, after warm-up rounds that are not counted.  The figures are the
// medians with their spread; the ratio is the median of the ratios within the
// rounds, which a load that comes and goes disturbs least (the ratio of the
// medians is shown beside it).  The headless road runs with the
// window table empty, as "/SOLVE" does.  A second figure times each road
// until its result is out as well: the windows drawn after F2, the text of
// the Solution that "/SOLVE" prints.  The set-up with the windows (the
// Compiling and progress windows, the polls) without the command's window
// arrangement splits the difference.
#include <benchmark/benchmark.h>
#include <time.h>

#include <QApplication>
#include <QAction>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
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
#include "compiler/compile_state.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/headless_user_interface.h"
#include "core/model_status.h"
#include "core/progress_window.h"
#include "core/qt/progress_dialog.h"
#include "core/qt/qt_user_interface.h"
#include "core/user_interrupt.h"
#include "core/window_commands.h"
#include "core/windows/window_slots.h"
#include "files/solution_text.h"
#include "platform/codepage.h"
#include "core/model.h"
#include "windows/equations/qt/equation_form.h"

namespace {

int argc = 1;
char name[] = "solve_command_bench";
char* argv[] = {name, nullptr};

constexpr int Equations = 1000;
constexpr int WarmUpRounds = 3;
constexpr int Rounds = 31;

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
  zol::CheckOnlyMode = false;
  // The new text is drawn before the clock runs: F2 is pressed on a model
  // that is already on the screen, after a pause in which nothing polled
  // for a stop request.
  QCoreApplication::processEvents();
  zol::LastInterruptPoll = 0;
}

enum Road { SolveCommand, SetUpWithWindows, Headless, RoadCount };

const char* const RoadNames[RoadCount] = {"Solve command (F2)", "set-up with the windows",
                                          "headless solve"};

bool RunSolveCommand() {
  static zol::QtUserInterface ui;
  zol::SetUserInterface(&ui);
  zol::HiddenRun = false;
  Main().Menu().solve->trigger();
  return zol::SolveSucceeded;
}

bool RunSetUp() {
  const zol::CalculationScope calculation;
  zol::SetUpEquations(false, false);
  return zol::SolveSucceeded;
}

bool RunSetUpWithWindows() {
  static zol::QtUserInterface ui;
  zol::SetUserInterface(&ui);
  zol::HiddenRun = false;
  return RunSetUp();
}

// As "/SOLVE": no windows, the headless user interface.
bool RunHeadless() {
  static zol::HeadlessUserInterface ui;
  zol::SetUserInterface(&ui);
  zol::HiddenRun = true;
  const auto windows = zol::WindowTable;
  zol::WindowTable.fill(nullptr);
  const bool solved = RunSetUp();
  zol::WindowTable = windows;
  return solved;
}

// The result reaches the user: the windows draw what the solve left, and
// "/SOLVE" makes the text of the Solution that it prints.
void PutResultOut(bool windowed) {
  if (windowed) {
    QCoreApplication::processEvents();
    return;
  }
  zol::SolutionTextFilter filter = zol::CurrentSolutionTextFilter();
  filter.writeArrayElements = true;
  std::string text = zol::SolutionText(*zol::MainBlock, filter);
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  benchmark::DoNotOptimize(zol::Cp1252ToUtf8(text));
}

double ProcessCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The wall-clock and processor milliseconds of each counted solve, and the
// wall-clock milliseconds of the solve with its result out, by road.
struct Samples {
  std::array<std::vector<double>, RoadCount> wallMs, cpuMs, withResultMs;
};
Samples Measured;

bool RunRoad(Road road, bool counted) {
  PrepareModel();
  const auto wallStart = std::chrono::steady_clock::now();
  const double cpuStart = ProcessCpuMs();
  bool solved = false;
  switch (road) {
    case SolveCommand: solved = RunSolveCommand(); break;
    case SetUpWithWindows: solved = RunSetUpWithWindows(); break;
    case Headless: solved = RunHeadless(); break;
    case RoadCount: break;
  }
  const double cpuMs = ProcessCpuMs() - cpuStart;
  const auto solvedAt = std::chrono::steady_clock::now();
  PutResultOut(road != Headless);
  const auto outAt = std::chrono::steady_clock::now();
  if (counted) {
    Measured.wallMs[road].push_back(
        std::chrono::duration<double, std::milli>(solvedAt - wallStart).count());
    Measured.cpuMs[road].push_back(cpuMs);
    Measured.withResultMs[road].push_back(
        std::chrono::duration<double, std::milli>(outAt - wallStart).count());
  }
  return solved;
}

// One iteration is one round of every road; its time is that of F2.
void BM_SolveCommandAgainstHeadless(benchmark::State& state) {
  const ContinuePresser user;
  for (int round = 0; round < WarmUpRounds; ++round)
    for (int road = 0; road < RoadCount; ++road) RunRoad(static_cast<Road>(road), false);
  int round = 0;
  for (auto _ : state) {
    for (int step = 0; step < RoadCount; ++step) {
      const auto road = static_cast<Road>((round + step) % RoadCount);
      if (!RunRoad(road, true)) state.SkipWithError("a solve failed");
    }
    state.SetIterationTime(Measured.wallMs[SolveCommand].back() / 1e3);
    ++round;
  }
}
BENCHMARK(BM_SolveCommandAgainstHeadless)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(Rounds);

void PrintClock(const char* clock, const std::array<std::vector<double>, RoadCount>& ms) {
  std::printf("%s, median (spread) of %zu rounds:\n", clock, ms[SolveCommand].size());
  for (int road = 0; road < RoadCount; ++road)
    std::printf("  %-24s %6.2f ms (%s)\n", RoadNames[road], Median(ms[road]),
                Spread(ms[road], "%.2f-%.2f").c_str());
  const double headless = Median(ms[Headless]);
  if (headless <= 0) return;
  const std::vector<double> ratios = RoundRatios(ms[SolveCommand], ms[Headless]);
  std::printf("  F2 against headless within the rounds: %.2f (%s); of the medians: %.2f\n",
              Median(ratios), Spread(ratios, "%.2f-%.2f").c_str(),
              Median(ms[SolveCommand]) / headless);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = UsePrivateFolders();
  QApplication application(::argc, ::argv);
  TheMain = StartBenchProgram();
  if (!TheMain) return 1;
  RatioReporter reporter([](const RatioReporter&) {
    PrintClock("Wall clock", Measured.wallMs);
    PrintClock("Processor time of the process", Measured.cpuMs);
    PrintClock("Wall clock with the result out (windows drawn, Solution text made)",
               Measured.withResultMs);
    const std::vector<double> ratios =
        RoundRatios(Measured.wallMs[SolveCommand], Measured.wallMs[Headless]);
    if (!ratios.empty())
      std::printf("F2 against headless, median within the rounds: %.2f (goal: at most 1.2)\n",
                  Median(ratios));
  });
  const int status = RunBenchmarks(argc, argv, reporter);
  TheMain.reset();
  zol::SetUserInterface(nullptr);
  std::filesystem::remove_all(folder);
  return status;
}
