// The Macro window and the help viewer over large texts, offscreen and
// shown at their real sizes so that layout and painting count, each against
// its bare baseline in one run: 10,000 lines recorded through MacroMemoAdd
// into an open Macro window against the same lines appended to a bare
// QPlainTextEdit of the same size (the events processed once the lines are
// in, so that the layout and the painting of the grown text count; painting
// after every line would measure the painting alone, which even the bare
// editor cannot do in 0.2 ms offscreen), and a 20 MB library file listed in the
// viewer and painted against reading the file into a string.  Goals: a
// recorded line under 0.2 ms, the listing under 1 s.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/ratio_reporter.h"
#include "core/folders.h"
#include "core/macro_recording.h"
#include "core/program_flags.h"
#include "windows/macro/qt/macro_window_form.h"
#include "windows/warnings/qt/warnings_dialog.h"

namespace {

int argc = 1;
char name[] = "macro_window_bench";
char* argv[] = {name, nullptr};

constexpr int RecordedLines = 10000;
// The Macro window docked along the bottom of the main window.
constexpr int MacroWidth = 900, MacroHeight = 250;

std::string Line(int i) { return "SolveTable 'Table 1' Runs=1.." + std::to_string(i); }

void RecordIntoMacroWindow(benchmark::State& state) {
  static zol::TMacroWindow* window = [] {
    auto* shown = new zol::TMacroWindow;
    shown->resize(MacroWidth, MacroHeight);
    shown->show();
    QApplication::processEvents();
    return shown;
  }();
  for (auto _ : state) {
    window->MacroMemo->clear();
    for (int i = 0; i < RecordedLines; ++i) {
      zol::MacroMemoAdd(Line(i));
    }
    QApplication::processEvents();
  }
}

void AppendToBareEditor(benchmark::State& state) {
  static QPlainTextEdit* editor = [] {
    auto* shown = new QPlainTextEdit;
    shown->resize(MacroWidth, MacroHeight);
    shown->show();
    QApplication::processEvents();
    return shown;
  }();
  for (auto _ : state) {
    editor->clear();
    for (int i = 0; i < RecordedLines; ++i) {
      editor->appendPlainText(QString::fromStdString(Line(i)));
    }
    QApplication::processEvents();
  }
}

const std::string& LibraryFolder() {
  static const std::string folder = [] {
    const auto path = std::filesystem::temp_directory_path() / "zol-macro-window-bench";
    std::filesystem::create_directories(path);
    std::string text;
    while (text.size() < (20u << 20))
      text += "PROCEDURE p(x : y)\r\n  y := x * 2 + sin(x)\r\nEND\r\n";
    text += "FUNCTION last(x)\r\n  last := x\r\nEND\r\n";
    std::ofstream(path / "big.lib", std::ios::binary) << text;
    return path.string();
  }();
  return folder;
}

void ListLibrary(benchmark::State& state) {
  zol::CurrentFolder = LibraryFolder();
  for (auto _ : state) {
    zol::TAddHelpDlg viewer(nullptr, false);
    viewer.SetupWindow({"big.lib", "LAST", "function last", false, true});
    viewer.show();
    viewer.repaint();
    benchmark::DoNotOptimize(viewer.ViewerMemo->LineCount());
  }
}

void ReadLibrary(benchmark::State& state) {
  const std::string file = LibraryFolder() + "/big.lib";
  for (auto _ : state) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    benchmark::DoNotOptimize(bytes.data());
  }
}

BENCHMARK(RecordIntoMacroWindow)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(AppendToBareEditor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ListLibrary)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(ReadLibrary)->Unit(benchmark::kMillisecond)->Iterations(3);

// The times are in the benchmarks' unit, milliseconds.  The ratio goals:
// the window's own work at most doubles what the bare editor costs, and
// the listing stays within ten readings of the file (near the 1 s goal on
// a machine that reads the 20 MB in 0.1 s).
void Summary(const RatioReporter& times) {
  const double perLine = times.NsPerCall("RecordIntoMacroWindow") / RecordedLines;
  std::printf("recorded line: %.4f ms (goal: under 0.2 ms)\n", perLine);
  times.PrintRatio("recording / bare editor", "RecordIntoMacroWindow", "AppendToBareEditor", 2);
  std::printf("listing of 20 MB: %.0f ms (goal: under 1000 ms)\n", times.NsPerCall("ListLibrary"));
  times.PrintRatio("listing / reading the file", "ListLibrary", "ReadLibrary", 10);
}

}  // namespace

int main(int count, char** args) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  RatioReporter reporter(Summary);
  RunBenchmarks(count, args, reporter);
  std::filesystem::remove_all(LibraryFolder());
  return 0;
}
