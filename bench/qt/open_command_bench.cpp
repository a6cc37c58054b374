// The Open command in the main window, offscreen, against the headless road
// (OpenModelFile and the same compile with the window table empty), on one
// model document of 1,000 equations.  The difference is the editor's text,
// the windows around the opening and the question-free dialog seam.
// Goal: the ratio at most 1.2.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <memory>
#include <string>

#include "app/file_commands.h"
#include "app/qt/main_window.h"
#include "bench/qt/bench_program.h"
#include "bench/qt/private_folders.h"
#include "bench/ratio_reporter.h"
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

namespace {

int argc = 1;
char name[] = "open_command_bench";
char* argv[] = {name, nullptr};

constexpr int Equations = 1000;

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

void BM_OpenCommand(benchmark::State& state) {
  ChoosingUI ui;
  zol::SetUserInterface(&ui);
  for (auto _ : state) {
    zol::DocumentSaved = true;
    // The menu item, as the user runs it; the windows draw what changed.
    TheMain->Menu().open->trigger();
    QCoreApplication::processEvents();
    if (!zol::ModelCompiled) state.SkipWithError("the document did not compile");
  }
  zol::SetUserInterface(nullptr);
}
BENCHMARK(BM_OpenCommand)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_OpenHeadless(benchmark::State& state) {
  zol::HeadlessUserInterface ui;
  zol::SetUserInterface(&ui);
  const auto windows = zol::WindowTable;
  zol::WindowTable.fill(nullptr);
  for (auto _ : state) {
    zol::OpenModelFile(false, DocumentPath);
    zol::ErrorState = 0;
    zol::CompileOnlyMode = true;
    zol::CompileIfChanged(true);
    zol::CompileOnlyMode = false;
    if (!zol::ModelCompiled) state.SkipWithError("the document did not compile");
  }
  zol::WindowTable = windows;
  zol::SetUserInterface(nullptr);
}
BENCHMARK(BM_OpenHeadless)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = UsePrivateFolders();
  QApplication application(::argc, ::argv);
  TheMain = StartBenchProgram();
  if (!TheMain) return 1;
  WriteDocument(folder);
  RatioReporter reporter([](const RatioReporter& times) {
    times.PrintRatio("Open command against headless", "BM_OpenCommand", "BM_OpenHeadless", 1.2);
  });
  const int status = RunBenchmarks(argc, argv, reporter);
  TheMain.reset();
  zol::SetUserInterface(nullptr);
  std::filesystem::remove_all(folder);
  return status;
}
