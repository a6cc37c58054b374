// Writing a distributable program of 100 slots, each a 1 MB model document,
// against copying the same bytes with std::filesystem::copy_file.  Target:
// within 1.5 times the plain copy (the Equations text is complemented in
// blocks, not byte by byte).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/binary_io.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "files/distributable_program.h"
#include "ratio_reporter.h"

namespace {

namespace fs = std::filesystem;

const fs::path Folder = fs::temp_directory_path() / "zol_distributable_bench";
constexpr int DocumentBytes = 1 << 20;

// The stand-in program, the 100 documents (a header, the text's length and
// the text) and the same bytes in one file for the plain copy.
zol::DistributableRec BuildFiles() {
  static zol::DistributableRec record;
  static bool built = false;
  if (built) return record;
  built = true;
  fs::create_directories(Folder / "data");
  zol::ResetAllGlobalState();
  std::ofstream(Folder / "zol", std::ios::binary) << std::string(4 << 20, 'p');
  std::ofstream plain(Folder / "plain.bin", std::ios::binary);
  plain << std::string(4 << 20, 'p');
  for (int i = 0; i < zol::DistributableSlots; ++i) {
    zol::ByteWriter document;
    document.PutShortString("X9.000", 15);
    document.PutInt32(DocumentBytes - 20);
    document.PutBytes(std::string(DocumentBytes - 20, 'e').data(), DocumentBytes - 20);
    const std::string name = (Folder / ("m" + std::to_string(i) + ".zol")).string();
    std::ofstream(name, std::ios::binary)
        .write(reinterpret_cast<const char*>(document.Bytes().data()), DocumentBytes);
    plain.write(reinterpret_cast<const char*>(document.Bytes().data()), DocumentBytes);
    record.FileNames[static_cast<std::size_t>(i)] = name;
  }
  return record;
}

void WriteProgram(benchmark::State& state) {
  const zol::DistributableRec record = BuildFiles();
  zol::ProgramFileOverride = (Folder / "zol").string();
  zol::DataFolder = (Folder / "data").string();
  std::string path;
  for (auto _ : state)
    benchmark::DoNotOptimize(
        zol::WriteDistributableProgram(record, (Folder / "out/app").string(), {}, path));
}
BENCHMARK(WriteProgram)->Unit(benchmark::kMillisecond);

void PlainCopy(benchmark::State& state) {
  BuildFiles();
  for (auto _ : state)
    fs::copy_file(Folder / "plain.bin", Folder / "copy.bin", fs::copy_options::overwrite_existing);
}
BENCHMARK(PlainCopy)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter([](const RatioReporter& times) {
    times.PrintRatio("program against plain copy", "WriteProgram", "PlainCopy", 1.5);
  });
  return RunBenchmarks(argc, argv, reporter);
}
