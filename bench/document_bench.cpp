// Saving and opening a model document of 12,000 main variables and a
// 1,000,000-byte Equations text: building it in memory, writing it to disk,
// loading and parsing it, against writing and reading as many bytes with
// plain file calls.  Target: saving and opening each under 100 ms.
// Then a document with a Parametric table of 1,000 rows and 100 columns: the
// tables section's share of saving and opening it, against writing and
// reading the section's bytes with plain file calls.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "compiler/compile_driver.h"
#include "compiler/model_reset.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/settings.h"
#include "files/compressed_document.h"
#include "files/document_reader.h"
#include "files/document_tables.h"
#include "files/document_variables.h"
#include "files/document_writer.h"
#include "allocation_counter.h"
#include "plain_file_calls.h"
#include "ratio_reporter.h"
#include "tables/table_form.h"
#include "tables/table_store.h"

namespace {

// Times each stage of saving and opening a document separately, so that building, disk access,
// parsing and compression can be told apart. The benchmarks work on one global model, and the
// files go to a folder under the system's temporary directory. The first group shares a model that
// BuildModel makes once; the table group replaces it through BuildTableModel, so it has to be
// registered after the first. When the runs are over, PrintTableFigures sets the section times
// against the whole documents and the plain file calls.
const std::filesystem::path Folder = std::filesystem::temp_directory_path() / "zol_document_bench";
const std::string DocumentName = (Folder / "big.zol").string();
const std::string PlainName = (Folder / "plain.bin").string();
// Saving and opening use the same calls for both formats; only the file name passed to them
// differs.
const std::string CompressedName = (Folder / "big.zoz").string();

// 12,000 equations v_i = i, padded with a comment to 1,000,000 bytes.
void BuildModel() {
  // The library may call a benchmark function several times while it settles the iteration count,
  // and many benchmarks start here, so the model is built on the first call only. The flag is
  // never cleared: once another model has replaced this one, a further call does not bring it
  // back.
  static bool built = false;
  if (built) return;
  built = true;
  std::filesystem::create_directories(Folder);
  zol::ResetAllGlobalState();
  zol::SetFactoryDefaults();
  zol::ResetModel();
  std::string text;
  for (int i = 1; i <= 12000; ++i)
    text += "v_" + std::to_string(i) + " = " + std::to_string(i) + "\r\n";
  // The equations take 181,788 bytes, so 818,210 letters and the two braces make up exactly
  // 1,000,000. The equations must not exceed 999,998 bytes, or the unsigned subtraction would wrap
  // round to a huge count.
  text += "{" + std::string(1000000 - text.size() - 2, 'c') + "}";
  zol::EquationsText = text;
  zol::ErrorState = 0;
  zol::CheckOnlyMode = true;
  // The variables that the documents store come from this compilation, so it has to follow the
  // assignment of the text.
  zol::SetUpEquations(false, false);
}

// The stream iterators do not tell the vector the length in advance, so it grows as it reads; that
// cost is part of LoadFromDisk. A file that cannot be opened gives an empty vector.
std::vector<std::uint8_t> ReadAll(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void BuildInMemory(benchmark::State& state) {
  BuildModel();
  for (auto _ : state) benchmark::DoNotOptimize(zol::WriteDocument(false));
  state.counters["variables"] = zol::MainBlock->NVars;
}
BENCHMARK(BuildInMemory)->Unit(benchmark::kMillisecond);

void SaveToDisk(benchmark::State& state) {
  BuildModel();
  for (auto _ : state) zol::SaveDocument(DocumentName);
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(DocumentName));
}
BENCHMARK(SaveToDisk)->Unit(benchmark::kMillisecond);

void PlainWrite(benchmark::State& state) {
  BuildModel();
  // The document is built before the loop and so is not timed; only the file call is.
  const std::vector<std::uint8_t> bytes = zol::WriteDocument(false);
  for (auto _ : state) PlainWriteFile(PlainName, bytes.data(), bytes.size());
}
BENCHMARK(PlainWrite)->Unit(benchmark::kMillisecond);

void LoadFromDisk(benchmark::State& state) {
  BuildModel();
  // Saving first lets this benchmark run alone under a filter, with no need for SaveToDisk to have
  // left the file behind.
  zol::SaveDocument(DocumentName);
  for (auto _ : state) benchmark::DoNotOptimize(ReadAll(DocumentName));
}
BENCHMARK(LoadFromDisk)->Unit(benchmark::kMillisecond);

void ParseInMemory(benchmark::State& state) {
  BuildModel();
  const std::vector<std::uint8_t> bytes = zol::WriteDocument(false);
  for (auto _ : state) {
    // The reset is inside the timed loop, so its cost counts as parsing.
    zol::ResetModel();
    zol::OpenModelBytes(false, "big.zol", bytes);
  }
  // Read after the loop, this is the number of variables the last parse produced, not the number
  // BuildModel made.
  state.counters["variables"] = zol::MainBlock->NVars;
}
BENCHMARK(ParseInMemory)->Unit(benchmark::kMillisecond);

void OpenFromDisk(benchmark::State& state) {
  BuildModel();
  zol::SaveDocument(DocumentName);
  for (auto _ : state) zol::OpenModelFile(false, DocumentName);
}
BENCHMARK(OpenFromDisk)->Unit(benchmark::kMillisecond);

void PlainRead(benchmark::State& state) {
  BuildModel();
  zol::SaveDocument(DocumentName);
  // The size is asked for on each pass, so the timed work includes that query as well as the read.
  for (auto _ : state) PlainReadFile(DocumentName, std::filesystem::file_size(DocumentName));
}
BENCHMARK(PlainRead)->Unit(benchmark::kMillisecond);

// The variables section alone, read into a block of its own: the heap
// allocations per variable (the goal is one, the record itself).
void ReadVariables(benchmark::State& state) {
  BuildModel();
  zol::ByteWriter out;
  zol::WriteBlockVariables(out, *zol::MainBlock, false);
  const std::vector<std::uint8_t> bytes = out.Bytes();
  const int n = zol::MainBlock->NVars;
  long allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // A new block for every pass keeps the reader from finding records of the pass before. Its
    // arrays are allocated while the timer is paused and before the counter is sampled, so they
    // count neither as time nor as allocations of the read.
    auto block = std::make_unique<zol::BlockRec>();
    block->Variable.resize(1);
    block->Tag = 1;
    zol::AllocateBlockArrays(block.get());
    zol::ByteReader in(bytes);
    state.ResumeTiming();
    const long before = Allocations.load();
    benchmark::DoNotOptimize(zol::ReadBlockVariables(in, *block, 9.0681));
    allocations += Allocations.load() - before;
    // Freeing the records is kept off the clock. The timer has to run again before the pass ends,
    // because the next one begins by pausing it.
    state.PauseTiming();
    block.reset();
    state.ResumeTiming();
  }
  state.counters["variables"] = n;
  // With 12,000 variables, 120,000 allocations over 10 iterations would give 1.
  state.counters["allocations_per_variable"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations()) / n;
}
BENCHMARK(ReadVariables)->Unit(benchmark::kMillisecond);

// The same document as a compressed archive: packing and unpacking in
// memory, and saving and opening it against the ".ZOL" above.
void PackInMemory(benchmark::State& state) {
  BuildModel();
  const std::vector<std::uint8_t> bytes = zol::WriteDocument(false);
  for (auto _ : state) benchmark::DoNotOptimize(zol::CompressDocument(CompressedName, bytes));
}
BENCHMARK(PackInMemory)->Unit(benchmark::kMillisecond);

void UnpackInMemory(benchmark::State& state) {
  BuildModel();
  const std::vector<std::uint8_t> archive =
      zol::CompressDocument(CompressedName, zol::WriteDocument(false));
  std::vector<std::uint8_t> document;
  for (auto _ : state) zol::UnpackCompressedDocument(CompressedName, archive, document);
  // This is the size of the packed archive, to be held against the bytes that SaveToDisk reports.
  state.counters["bytes"] = static_cast<double>(archive.size());
}
BENCHMARK(UnpackInMemory)->Unit(benchmark::kMillisecond);

void CompressedSaveToDisk(benchmark::State& state) {
  BuildModel();
  for (auto _ : state) zol::SaveDocument(CompressedName);
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(CompressedName));
}
BENCHMARK(CompressedSaveToDisk)->Unit(benchmark::kMillisecond);

void CompressedOpenFromDisk(benchmark::State& state) {
  BuildModel();
  zol::SaveDocument(CompressedName);
  for (auto _ : state) zol::OpenModelFile(false, CompressedName);
}
BENCHMARK(CompressedOpenFromDisk)->Unit(benchmark::kMillisecond);

// --- the Parametric table of 1,000 rows and 100 columns

const std::string TableDocumentName = (Folder / "table.zol").string();
const std::string TablePlainName = (Folder / "table_plain.bin").string();
constexpr int TableRows = 1000;
constexpr int TableColumns = 100;

// Every benchmark below starts from this model (the ones above have run).
void BuildTableModel() {
  // Nothing is kept between calls: the model is rebuilt every time, since some of the benchmarks
  // below destroy the table or open a document over it.
  std::filesystem::create_directories(Folder);
  zol::ResetAllGlobalState();
  zol::SetFactoryDefaults();
  zol::ResetModel();
  std::string text;
  for (int i = 1; i <= TableColumns; ++i) text += "p_" + std::to_string(i) + " = 1\r\n";
  zol::EquationsText = text;
  zol::ErrorState = 0;
  zol::CheckOnlyMode = true;
  zol::SetUpEquations(false, false);
  zol::ParametricColumnVars.clear();
  // The columns stand for variables 1 to 100, which exist only after the compilation above. The
  // list and its count must agree and be in place before CreateParametricTable, which is given
  // just the rows and the title.
  for (int i = 1; i <= TableColumns; ++i)
    zol::ParametricColumnVars.push_back(static_cast<zol::SmallInt>(i));
  zol::ParametricColumnCount = TableColumns;
  zol::CreateParametricTable(TableRows, "Table 1");
  for (zol::TDataLink* link = zol::TableWindows[zol::ParametricKind]->FirstDataLink; link;
       link = link->Next) {
    // Rows count from 1. In the link whose Column is 100, row 1000 holds 1000*0.5 + 100 = 600.
    for (int r = 1; r <= TableRows; ++r) {
      link->Data[r] = r * 0.5L + link->Column;
      link->TableConst[r] = 1;
    }
  }
}

// Serialises the tables section alone, with an empty renumbering, so its cost can be separated
// from that of the whole document.
std::vector<std::uint8_t> TablesSection() {
  zol::ByteWriter out;
  zol::WriteTableWindowsSection(out, zol::VariableRenumbering{});
  return out.Bytes();
}

void TableDocumentSave(benchmark::State& state) {
  BuildTableModel();
  for (auto _ : state) zol::SaveDocument(TableDocumentName);
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(TableDocumentName));
}
BENCHMARK(TableDocumentSave)->Unit(benchmark::kMillisecond);

void TablesSectionWrite(benchmark::State& state) {
  BuildTableModel();
  std::size_t size = 0;
  for (auto _ : state) size = TablesSection().size();
  state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(TablesSectionWrite)->Unit(benchmark::kMillisecond);

void TablesPlainWrite(benchmark::State& state) {
  BuildTableModel();
  const std::vector<std::uint8_t> bytes = TablesSection();
  for (auto _ : state) PlainWriteFile(TablePlainName, bytes.data(), bytes.size());
}
BENCHMARK(TablesPlainWrite)->Unit(benchmark::kMillisecond);

// The section's bytes copied in memory: what building them costs at least.
void TablesPlainCopy(benchmark::State& state) {
  BuildTableModel();
  const std::vector<std::uint8_t> bytes = TablesSection();
  for (auto _ : state) {
    std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
    benchmark::DoNotOptimize(copy.data());
  }
}
BENCHMARK(TablesPlainCopy)->Unit(benchmark::kMillisecond);

void TableDocumentOpen(benchmark::State& state) {
  BuildTableModel();
  zol::SaveDocument(TableDocumentName);
  for (auto _ : state) zol::OpenModelFile(false, TableDocumentName);
}
BENCHMARK(TableDocumentOpen)->Unit(benchmark::kMillisecond);

void TablesSectionRead(benchmark::State& state) {
  BuildTableModel();
  const std::vector<std::uint8_t> bytes = TablesSection();
  for (auto _ : state) {
    // Each pass removes the table left by the setup or by the pass before, so the section is read
    // with no Parametric window present. The removal is timed along with the read.
    zol::DestroyTableWindow(zol::ParametricKind);
    zol::ByteReader in(bytes);
    benchmark::DoNotOptimize(zol::ReadTableWindowsSection(in, 10.0));
  }
}
BENCHMARK(TablesSectionRead)->Unit(benchmark::kMillisecond);

void TablesPlainRead(benchmark::State& state) {
  BuildTableModel();
  const std::vector<std::uint8_t> section = TablesSection();
  std::FILE* out = std::fopen(TablePlainName.c_str(), "wb");
  std::fwrite(section.data(), 1, section.size(), out);
  // Closing flushes the buffered bytes, so the file is complete before the first timed read.
  std::fclose(out);
  for (auto _ : state) PlainReadFile(TablePlainName, section.size());
}
BENCHMARK(TablesPlainRead)->Unit(benchmark::kMillisecond);

// The reporter's times are in each benchmark's unit: milliseconds here.
void PrintTableFigures(const RatioReporter& times) {
  auto share = [&](const char* what, const char* part, const char* whole, const char* plain) {
    const double section = times.NsPerCall(part);
    const double document = times.NsPerCall(whole);
    const double bytes = times.NsPerCall(plain);
    // Nothing is printed unless all three times are positive, which also keeps zero out of the
    // divisions. A section of 2 ms in a document of 8 ms, against a plain 0.5 ms, prints 25% and a
    // ratio of 4.0.
    if (section <= 0 || document <= 0 || bytes <= 0) return;
    std::printf("%s: tables section %.2f ms of %.2f ms (%.0f%%); plain %.2f ms; ratio %.1f\n", what,
                section, document, 100 * section / document, bytes, section / bytes);
  };
  share("save", "TablesSectionWrite", "TableDocumentSave", "TablesPlainWrite");
  // The same section and document times as for saving, but measured against a copy in memory,
  // which leaves the disk out of the ratio.
  share("build in memory", "TablesSectionWrite", "TableDocumentSave", "TablesPlainCopy");
  share("open", "TablesSectionRead", "TableDocumentOpen", "TablesPlainRead");
  const double open = times.NsPerCall("OpenFromDisk");
  const double plain = times.NsPerCall("PlainRead");
  if (open > 0 && plain > 0)
    std::printf("open %.2f ms; plain read %.3f ms; ratio %.0f\n", open, plain, open / plain);
}

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter(PrintTableFigures);
  return RunBenchmarks(argc, argv, reporter);
}
