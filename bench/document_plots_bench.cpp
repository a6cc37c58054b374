// Saving and opening a model document of 10 plots with 5 curves of 32,766
// points each (about 33 MB of values), against writing the same number of
// bytes with one buffered write and reading them with one read.  Target:
// each within 3 times its plain file call.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "compiler/model_reset.h"
#include "core/global_reset.h"
#include "core/settings.h"
#include "files/document_reader.h"
#include "files/document_writer.h"
#include "plot/plot_list.h"
#include "plain_file_calls.h"
#include "plot_curves.h"
#include "ratio_reporter.h"

namespace {

using namespace zol;

// Times saving and opening a document full of plot data, each against a plain file call that moves
// the same number of bytes. Each benchmark rebuilds the plots in global state through BuildPlots,
// and the plain ones also save the document first, because its size on disk sets their workload.
// The reporter in main then prints the two ratios.
constexpr int Plots = 10;
constexpr int Curves = 5;
// Together 10 * 5 * 32,766 = 1,638,300 points, or about 20 bytes a point in the 33 MB.
constexpr int Points = MaxCurvePoints;

const std::filesystem::path Folder = std::filesystem::temp_directory_path() / "zol_plots_bench";
const std::string DocumentName = (Folder / "plots.zol").string();
const std::string PlainName = (Folder / "plain.bin").string();

void BuildPlots() {
  std::filesystem::create_directories(Folder);
  ResetAllGlobalState();
  SetFactoryDefaults();
  ResetModel();
  for (int p = 0; p < Plots; ++p)
    CreateMPRPtr()->PlotWInfo.FirstPlotInfo = NewCurveChain(Curves, Points);
}

// Call it only once the document has been saved: file_size throws when the file does not exist.
std::uintmax_t DocumentBytes() { return std::filesystem::file_size(DocumentName); }

void SaveDocumentOfPlots(benchmark::State& state) {
  BuildPlots();
  for (auto _ : state) SaveDocument(DocumentName);
  state.counters["bytes"] = static_cast<double>(DocumentBytes());
}

void OpenDocumentOfPlots(benchmark::State& state) {
  BuildPlots();
  SaveDocument(DocumentName);
  for (auto _ : state) OpenModelFile(false, DocumentName);
  state.counters["plots"] = static_cast<double>(PlotList.size());
}

void PlainWrite(benchmark::State& state) {
  BuildPlots();
  SaveDocument(DocumentName);
  // The parentheses matter: they make a buffer as long as the document with every byte 7, where
  // braces would make a list of two values.
  const std::vector<char> bytes(DocumentBytes(), 7);
  for (auto _ : state) PlainWriteFile(PlainName, bytes.data(), bytes.size());
}

void PlainRead(benchmark::State& state) {
  BuildPlots();
  SaveDocument(DocumentName);
  // Reads the saved document itself, so the plain read and OpenDocumentOfPlots work on the same
  // file.
  for (auto _ : state) PlainReadFile(DocumentName, DocumentBytes());
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("SaveDocumentOfPlots", SaveDocumentOfPlots)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("PlainWrite", PlainWrite)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("OpenDocumentOfPlots", OpenDocumentOfPlots)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("PlainRead", PlainRead)->Unit(benchmark::kMillisecond);
  // The names must equal the registered ones, and 3 is the target ratio for both lines.
  RatioReporter reporter([](const RatioReporter& times) {
    times.PrintRatio("save / plain write", "SaveDocumentOfPlots", "PlainWrite", 3);
    times.PrintRatio("open / plain read", "OpenDocumentOfPlots", "PlainRead", 3);
  });
  const int result = RunBenchmarks(argc, argv, reporter);
  std::filesystem::remove_all(Folder);
  return result;
}
