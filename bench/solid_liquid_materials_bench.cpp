// The material list of one solid-liquid property: every ".LKT" file of the
// folder is asked whether it holds a column of that name, reading only the
// titles and passing over the values.  300 files of 2,000 rows and 6
// columns (the property in the last column) against 3 such files, in one
// run.  Counters: ms per list and the time per file of each, whose ratio
// shows whether the list grows with the files alone.  Target: under 200 ms
// for 300 files.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/binary_io.h"
#include "core/global_reset.h"
#include "core/types.h"
#include "windows/dialogs/function_info/solid_liquid_tables.h"

namespace {

using namespace zol;

constexpr int Rows = 2000;
constexpr int Columns = 6;

// A lookup file as the program writes it: header, counts, then per column
// its title, values, flags and format.
std::string LookupFileBytes() {
  ByteWriter out;
  out.PutShortString("ZOL lookup", 15);
  out.PutInt16(Columns);
  out.PutInt16(Rows);
  const char* titles[Columns] = {"T\r[K]",        "rho\r[kg/m3]", "c\r[kJ/kg-K]",
                                 "alpha\r[m2/s]", "e\r[-]",       "k\r[W/m-K]"};
  std::vector<Extended> values(Rows);
  for (int r = 0; r < Rows; ++r) values[static_cast<std::size_t>(r)] = 200 + r * 0.5L;
  for (const char* title : titles) {
    out.PutShortString(title, 30);
    out.PutExtendedArray(values.data(), values.size());
    out.PutZeros(Rows);
    out.PutDecForm(DecForm{Auto, 4});
  }
  const std::vector<std::uint8_t>& bytes = out.Bytes();
  return std::string(bytes.begin(), bytes.end());
}

// A folder of count material files, made once per size.
std::string MaterialFolder(int count) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zol_solid_liquid_bench_" + std::to_string(count));
  std::filesystem::create_directories(folder);
  const std::string bytes = LookupFileBytes();
  for (int n = 0; n < count; ++n) {
    const std::filesystem::path file = folder / ("Material" + std::to_string(n) + ".lkt");
    if (!std::filesystem::exists(file)) std::ofstream(file, std::ios::binary) << bytes;
  }
  return folder.string();
}

void BM_MaterialList(benchmark::State& state) {
  ResetAllGlobalState();
  const int files = static_cast<int>(state.range(0));
  const std::string folder = MaterialFolder(files);
  std::size_t found = 0;
  for (auto _ : state) {
    const std::vector<std::string> materials = ScanSolidLiquidFolders(folder, "K", std::nullopt);
    found = materials.size();
    benchmark::DoNotOptimize(found);
  }
  if (found != static_cast<std::size_t>(files)) state.SkipWithError("a material was missed");
  state.counters["files"] = files;
  state.counters["per_file"] = benchmark::Counter(
      files, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MaterialList)->Arg(3)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
