// Reading a lookup file from an equation: the compiled equations
// "y = Interpolate('big.txt','y','x',x=x0)" and "y = Lookup('big.txt',r0,2)"
// evaluated through EvaluateEquation, on a file of N rows of x = k and
// y = sin(k/1000), with x0 (or the fractional row r0) moving over the table.
// Each has a baseline in plain C++ over std::vector<long double>: the same
// bracket found by std::upper_bound and the same 4-point polynomial (or the
// same blend of two rows).  The closing lines give the ratios to the
// baselines and of the 100,000-row times to the 1,000-row times.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/compiled_call.h"
#include "bench/ratio_reporter.h"
#include "core/folders.h"

namespace {

using namespace zol;

constexpr std::int32_t SmallRows = 1000;
constexpr std::int32_t LargeRows = 100000;

// The folder of the N-row "big.txt", written once.
std::string TableFolder(std::int32_t rows) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zol_table_lookup_bench_" + std::to_string(rows));
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "big.txt";
  if (!std::filesystem::exists(file)) {
    std::ofstream out(file);
    out << "-" << rows << " -2\nA3 x\nA3 y\n";
    char line[64];
    for (std::int32_t k = 1; k <= rows; ++k) {
      std::snprintf(line, sizeof line, "%d %.19Lg\n", k, std::sin(k / 1000.0L));
      out << line;
    }
  }
  return folder.string();
}

std::string Folder;
void UseTableFolder() { CurrentFolder = Folder; }

struct Columns {
  std::vector<long double> X, Y;
};

Columns ColumnsOf(std::int32_t rows) {
  Columns c;
  for (std::int32_t k = 1; k <= rows; ++k) {
    c.X.push_back(k);
    c.Y.push_back(std::sin(k / 1000.0L));
  }
  return c;
}

// The cubic through the 4 rows around x0, chosen as the evaluator chooses
// them: from the row before the bracket, moved back at the table's end.
long double BaselineInterpolate(const Columns& c, long double x0) {
  const auto n = static_cast<std::ptrdiff_t>(c.X.size());
  const auto above = std::upper_bound(c.X.begin(), c.X.end(), x0) - c.X.begin();
  const std::ptrdiff_t a = std::clamp<std::ptrdiff_t>(above, 1, n - 1);  // 1-based row
  std::ptrdiff_t s = std::max<std::ptrdiff_t>(1, a - 1);
  if (n - a < 3) s = n - 3;
  const long double* x = &c.X[s - 1];
  const long double* y = &c.Y[s - 1];
  long double p[4] = {y[0], y[1], y[2], y[3]};
  for (int m = 1; m < 4; ++m)
    for (int i = 0; i < 4 - m; ++i)
      p[i] = ((x0 - x[i + m]) * p[i] + (x[i] - x0) * p[i + 1]) / (x[i] - x[i + m]);
  return p[0];
}

long double BaselineLookup(const Columns& c, long double r0) {
  const auto n = static_cast<std::ptrdiff_t>(c.Y.size());
  const std::ptrdiff_t r = std::clamp<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(r0), 1, n);
  const long double v = c.Y[r - 1];
  const long double fr = r0 - r;
  return fr > 1E-9L && r < n ? v + fr * (c.Y[r] - v) : v;
}

// The equation compiled against the N-row file, evaluated with its input
// (x0 or r0) taking the next of 1024 values spread over [1, N].
void Equation(benchmark::State& state, const std::string& equation, const char* input) {
  const auto rows = static_cast<std::int32_t>(state.range(0));
  Folder = TableFolder(rows);
  EquationRec* eqn = CompileAlone(equation, UseTableFolder);
  VariableRec& x = *MainBlock->Variable[FindVariable(input)];
  MainBlock->Variable[FindVariable("y")]->Value = 1;
  const std::array<Extended, 1024> inputs = Spread(1, rows);
  x.Value = inputs[0];
  EvaluateEquation(eqn, 0);
  size_t next = 0;
  for (auto _ : state) {
    x.Value = inputs[next++ % inputs.size()];
    benchmark::DoNotOptimize(EvaluateEquation(eqn, 0));
  }
  if (ErrorState > 0) state.SkipWithError("the evaluation failed");
}

template <long double (*Baseline)(const Columns&, long double)>
void Plain(benchmark::State& state) {
  const auto rows = static_cast<std::int32_t>(state.range(0));
  const Columns c = ColumnsOf(rows);
  const std::array<Extended, 1024> inputs = Spread(1, rows);
  size_t next = 0;
  for (auto _ : state) benchmark::DoNotOptimize(Baseline(c, inputs[next++ % inputs.size()]));
}

void BM_Interpolate(benchmark::State& state) {
  Equation(state, "y = Interpolate('big.txt','y','x',x=x0)", "x0");
}
void BM_InterpolateBaseline(benchmark::State& state) { Plain<BaselineInterpolate>(state); }
void BM_Lookup(benchmark::State& state) { Equation(state, "y = Lookup('big.txt',r0,2)", "r0"); }
void BM_LookupBaseline(benchmark::State& state) { Plain<BaselineLookup>(state); }

BENCHMARK(BM_Interpolate)->Arg(SmallRows)->Arg(LargeRows);
BENCHMARK(BM_InterpolateBaseline)->Arg(SmallRows)->Arg(LargeRows);
BENCHMARK(BM_Lookup)->Arg(SmallRows)->Arg(LargeRows);
BENCHMARK(BM_LookupBaseline)->Arg(SmallRows)->Arg(LargeRows);

std::string Sized(const char* name, std::int32_t rows) {
  return std::string(name) + "/" + std::to_string(rows);
}

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter([](const RatioReporter& times) {
    for (const char* name : {"BM_Interpolate", "BM_Lookup"}) {
      const std::string base = std::string(name) + "Baseline";
      const double small = times.NsPerCall(Sized(name, SmallRows));
      const double smallBase = times.NsPerCall(Sized(base.c_str(), SmallRows));
      if (small > 0 && smallBase > 0)
        std::printf("%s / baseline, 1,000 rows: %.2f\n", name, small / smallBase);
      const std::string large = std::string(name) + " / baseline, 100,000 rows";
      times.PrintRatio(large.c_str(), Sized(name, LargeRows), Sized(base.c_str(), LargeRows), 5);
      const std::string growth = std::string(name) + ", 100,000 rows / 1,000 rows";
      times.PrintRatio(growth.c_str(), Sized(name, LargeRows), Sized(name, SmallRows), 2);
    }
  });
  return RunBenchmarks(argc, argv, reporter);
}
