// The Open command in the main window, offscreen, against the headless road
// (OpenModelFile and the same compile with the window table empty), on one
// model document of 1,000 equations.  The difference is the editor's text,
// the windows around the opening and the question-free dialog seam.  The
// least any window can do beyond the headless road is to take the text into
// an editor and paint it once: the third road adds a bare QPlainTextEdit's
// setPlainText of the same text and one paint.
// Goal: the document drawn within 50 ms, or within 1.2 times the headless
// road with the bare editor.
//
// The machine may be shared, so the roads are measured in rounds: each round
// opens the document once by each road, in an order that turns from round to
// round, after warm-up rounds that are not counted.  The figures are the
// medians with their spread; the ratio is the median of the ratios within the
// rounds (the ratio of the medians is shown beside it).  The Open command's
// time runs until the windows have drawn what changed; the time of the
// command alone, before that drawing, is shown as well.
#include <benchmark/benchmark.h>
#include <time.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/file_commands.h"
#include "app/qt/main_window.h"
#include "bench/qt/bench_program.h"
#include "bench/qt/private_folders.h"
#include "bench/ratio_reporter.h"
#include "bench/rounds.h"
#include "compiler/compile_driver.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/headless_user_interface.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/qt/qt_user_interface.h"
#include "core/windows/window_slots.h"
#include "files/document_reader.h"
#include "files/document_writer.h"
#include "platform/qt/qt_text.h"

namespace {

int argc = 1;
char name[] = "open_command_bench";
char* argv[] = {name, nullptr};

constexpr int Equations = 1000;
constexpr int WarmUpRounds = 3;
constexpr int Rounds = 41;

std::string DocumentPath;
std::unique_ptr<zol::TZOL_D> TheMain;

// The Open dialog answers with the document at once.
class ChoosingUI : public zol::QtUserInterface {
 public:
  std::optional<zol::FileDialogAnswer> OpenFileDialog(const zol::FileDialogRequest&) override {
    return zol::FileDialogAnswer{{DocumentPath}, 1};
  }
};

void WriteDocument(const std::string& folder) {
  std::string text = "x0 = 0\r\n";
  for (int i = 1; i <= Equations; ++i)
    text += "x" + std::to_string(i) + " = x" + std::to_string(i - 1) + " + sin(" +
            std::to_string(i) + ")\r\n";
  zol::EquationsText = text;
  DocumentPath = folder + "/thousand.ZOL";
  zol::SaveDocument(DocumentPath);
}

enum Road { OpenCommand, Headless, HeadlessWithEditor, RoadCount };

const char* const RoadNames[RoadCount] = {"Open command (drawn)", "headless open",
                                          "headless, bare editor"};

// The bare editor of the third road, shown beside the main window.
std::unique_ptr<QPlainTextEdit> BareEditor;

double ProcessCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double MsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// The wall-clock and processor milliseconds of each counted opening, by
// road, and the wall clock of the Open command before the windows draw.
struct Samples {
  std::array<std::vector<double>, RoadCount> wallMs, cpuMs;
  std::vector<double> commandOnlyMs;
};
Samples Measured;

// The menu item, as the user runs it; the windows draw what changed.
bool RunOpenCommand(double& commandOnlyMs) {
  static ChoosingUI ui;
  zol::SetUserInterface(&ui);
  zol::DocumentSaved = true;
  const auto start = std::chrono::steady_clock::now();
  TheMain->Menu().open->trigger();
  commandOnlyMs = MsSince(start);
  QCoreApplication::processEvents();
  return zol::ModelCompiled;
}

bool RunHeadless() {
  static zol::HeadlessUserInterface ui;
  zol::SetUserInterface(&ui);
  const auto windows = zol::WindowTable;
  zol::WindowTable.fill(nullptr);
  zol::OpenModelFile(false, DocumentPath);
  zol::ErrorState = 0;
  zol::CompileOnlyMode = true;
  zol::CompileIfChanged(true);
  zol::CompileOnlyMode = false;
  zol::WindowTable = windows;
  return zol::ModelCompiled;
}

bool RunHeadlessWithEditor() {
  const bool compiled = RunHeadless();
  BareEditor->setPlainText(zol::ToQString(zol::EquationsText));
  BareEditor->repaint();
  return compiled;
}

bool RunRoad(Road road, bool counted) {
  // Each road starts from the drawn windows of the last opening.
  QCoreApplication::processEvents();
  const auto wallStart = std::chrono::steady_clock::now();
  const double cpuStart = ProcessCpuMs();
  double commandOnlyMs = 0;
  bool compiled = false;
  switch (road) {
    case OpenCommand: compiled = RunOpenCommand(commandOnlyMs); break;
    case Headless: compiled = RunHeadless(); break;
    default: compiled = RunHeadlessWithEditor(); break;
  }
  const double cpuMs = ProcessCpuMs() - cpuStart;
  const double wallMs = MsSince(wallStart);
  if (counted) {
    Measured.wallMs[road].push_back(wallMs);
    Measured.cpuMs[road].push_back(cpuMs);
    if (road == OpenCommand) Measured.commandOnlyMs.push_back(commandOnlyMs);
  }
  return compiled;
}

// One iteration is one round of the roads; its time is that of the Open
// command.
void BM_OpenCommandAgainstHeadless(benchmark::State& state) {
  for (int round = 0; round < WarmUpRounds; ++round)
    for (int road = 0; road < RoadCount; ++road) RunRoad(static_cast<Road>(road), false);
  int round = 0;
  for (auto _ : state) {
    for (int step = 0; step < RoadCount; ++step) {
      const auto road = static_cast<Road>((round + step) % RoadCount);
      if (!RunRoad(road, true)) state.SkipWithError("the document did not compile");
    }
    state.SetIterationTime(Measured.wallMs[OpenCommand].back() / 1e3);
    ++round;
  }
  zol::SetUserInterface(nullptr);
}
BENCHMARK(BM_OpenCommandAgainstHeadless)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(Rounds);

void PrintClock(const char* clock, const std::array<std::vector<double>, RoadCount>& ms) {
  std::printf("%s, median (spread) of %zu rounds:\n", clock, ms[OpenCommand].size());
  for (int road = 0; road < RoadCount; ++road)
    std::printf("  %-24s %6.2f ms (%s)\n", RoadNames[road], Median(ms[road]),
                Spread(ms[road], "%.2f-%.2f").c_str());
  for (const Road base : {Headless, HeadlessWithEditor}) {
    const double baseMs = Median(ms[base]);
    if (baseMs <= 0) continue;
    const std::vector<double> ratios = RoundRatios(ms[OpenCommand], ms[base]);
    std::printf("  Open against %s within the rounds: %.2f (%s); of the medians: %.2f\n",
                RoadNames[base], Median(ratios), Spread(ratios, "%.2f-%.2f").c_str(),
                Median(ms[OpenCommand]) / baseMs);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = UsePrivateFolders();
  QApplication application(::argc, ::argv);
  TheMain = StartBenchProgram();
  if (!TheMain) return 1;
  WriteDocument(folder);
  BareEditor = std::make_unique<QPlainTextEdit>();
  BareEditor->resize(TheMain->size());
  BareEditor->show();
  RatioReporter reporter([](const RatioReporter&) {
    PrintClock("Wall clock", Measured.wallMs);
    PrintClock("Processor time of the process", Measured.cpuMs);
    std::printf("Open command before the windows draw: %.2f ms (%s)\n",
                Median(Measured.commandOnlyMs),
                Spread(Measured.commandOnlyMs, "%.2f-%.2f").c_str());
    const std::vector<double> ratios =
        RoundRatios(Measured.wallMs[OpenCommand], Measured.wallMs[HeadlessWithEditor]);
    if (!ratios.empty())
      std::printf(
          "Open command drawn in %.2f ms (goal: at most 50 ms), or against headless with a bare "
          "editor, median within the rounds: %.2f (goal: at most 1.2)\n",
          Median(Measured.wallMs[OpenCommand]), Median(ratios));
  });
  const int status = RunBenchmarks(argc, argv, reporter);
  BareEditor.reset();
  TheMain.reset();
  zol::SetUserInterface(nullptr);
  std::filesystem::remove_all(folder);
  return status;
}
