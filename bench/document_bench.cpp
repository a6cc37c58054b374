// Saving and opening a model document of 12,000 main variables and a
// 1,000,000-byte Equations text: building it in memory, writing it to disk,
// loading and parsing it, against writing and reading as many bytes with
// plain file calls.  Target: saving and opening each under 100 ms.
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
#include "files/document_writer.h"

namespace {

const std::filesystem::path Folder = std::filesystem::temp_directory_path() / "zol_document_bench";
const std::string DocumentName = (Folder / "big.zol").string();
const std::string PlainName = (Folder / "plain.bin").string();
const std::string CompressedName = (Folder / "big.zoz").string();

// 12,000 equations v_i = i, padded with a comment to 1,000,000 bytes.
void BuildModel() {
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
  text += "{" + std::string(1000000 - text.size() - 2, 'c') + "}";
  zol::EquationsText = text;
  zol::ErrorState = 0;
  zol::CheckOnlyMode = true;
  zol::SetUpEquations(false, false);
}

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
  const std::vector<std::uint8_t> bytes = zol::WriteDocument(false);
  for (auto _ : state) {
    std::FILE* file = std::fopen(PlainName.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fflush(file);
    ::fsync(fileno(file));
    std::fclose(file);
  }
}
BENCHMARK(PlainWrite)->Unit(benchmark::kMillisecond);

void LoadFromDisk(benchmark::State& state) {
  BuildModel();
  zol::SaveDocument(DocumentName);
  for (auto _ : state) benchmark::DoNotOptimize(ReadAll(DocumentName));
}
BENCHMARK(LoadFromDisk)->Unit(benchmark::kMillisecond);

void ParseInMemory(benchmark::State& state) {
  BuildModel();
  const std::vector<std::uint8_t> bytes = zol::WriteDocument(false);
  for (auto _ : state) {
    zol::ResetModel();
    zol::OpenModelBytes(false, "big.zol", bytes);
  }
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
  for (auto _ : state) {
    std::vector<char> bytes(std::filesystem::file_size(DocumentName));
    std::FILE* file = std::fopen(DocumentName.c_str(), "rb");
    benchmark::DoNotOptimize(std::fread(bytes.data(), 1, bytes.size(), file));
    std::fclose(file);
  }
}
BENCHMARK(PlainRead)->Unit(benchmark::kMillisecond);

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

}  // namespace

BENCHMARK_MAIN();
