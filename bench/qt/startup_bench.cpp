// The windowed start-up, offscreen: from the application's construction to
// the main window shown with its hidden document windows created and the
// first model compiled, against a bare main window with an empty client
// area.  Goals: the full start under 0.5 s and within 1.5 times the bare
// window.  Closing, the shared objects the process maps after the starts
// (goal: at most 100 in a windowed start; this process links the views
// beside the benchmark library).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "app/qt/main_window.h"
#include "app/qt/windowed_start.h"
#include "bench/qt/private_folders.h"
#include "bench/ratio_reporter.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/model_status.h"

namespace {

int argc = 1;
char name[] = "startup_bench";
char* argv[] = {name, nullptr};

std::string ModelFile() {
  static const std::string file = [] {
    const std::string path = std::filesystem::temp_directory_path().string() + "/zol_bench_" +
                             std::to_string(::getpid()) + ".txt";
    std::ofstream(path) << "x^2 + y^2 = 25\ny = x + 1\n";
    return path;
  }();
  return file;
}

// The shared objects mapped into this process now.
std::size_t MappedSharedObjects() {
  std::ifstream maps("/proc/self/maps");
  std::set<std::string> objects;
  for (std::string line; std::getline(maps, line);) {
    const std::size_t path = line.find('/');
    if (path != std::string::npos && line.find(".so", path) != std::string::npos)
      objects.insert(line.substr(path));
  }
  return objects.size();
}

void WaitUntilExposed(QWidget& window) {
  while (window.windowHandle() == nullptr || !window.windowHandle()->isExposed())
    QCoreApplication::processEvents();
}

void BM_FullStart(benchmark::State& state) {
  for (auto _ : state) {
    zol::ResetAllGlobalState();
    zol::ProgramFolder = ZOL_BINARY_DIR;
    zol::DataFolder = ZOL_BINARY_DIR "/data";
    QApplication application(argc, argv);
    // Without the splash, whose wait for a key or its timeout is no work.
    std::unique_ptr<zol::TZOL_D> main =
        zol::StartWindowedProgram({ModelFile(), "/MULT", "/NOSPLASH"});
    WaitUntilExposed(*main);
    if (!zol::ModelCompiled) std::abort();
    state.PauseTiming();
    main.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FullStart)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_BareMainWindow(benchmark::State& state) {
  for (auto _ : state) {
    QApplication application(argc, argv);
    QMainWindow main;
    main.setCentralWidget(new QMdiArea);
    main.showMaximized();
    WaitUntilExposed(main);
  }
}
BENCHMARK(BM_BareMainWindow)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = UsePrivateFolders();
  // Both benchmarks report milliseconds.
  RatioReporter reporter([](const RatioReporter& r) {
    std::printf("full start %.1f ms, bare main window %.1f ms, ratio %.2f\n",
                r.NsPerCall("BM_FullStart"), r.NsPerCall("BM_BareMainWindow"),
                r.NsPerCall("BM_FullStart") / r.NsPerCall("BM_BareMainWindow"));
    std::printf("goal: within 1.5 times; shared objects mapped: %zu (goal: at most 100)\n",
                MappedSharedObjects());
  });
  const int status = RunBenchmarks(argc, argv, reporter);
  std::filesystem::remove_all(folder);
  std::filesystem::remove(ModelFile());
  return status;
}
