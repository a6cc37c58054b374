// Brine property calls through the evaluator (Density and Viscosity of EG and
// LiCl) and JANAF procedure calls (N2, and ZRO2, the last record of the
// file), against a T-P call of Steam_IAPWS through the evaluator as the
// baseline.  Goals: a brine call at most 0.2 of the baseline (one 18-term
// polynomial against a density solve); a JANAF call for the last record
// under 1 ms (the file is read on every call).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/compiled_call.h"
#include "bench/ratio_reporter.h"
#include "core/folders.h"
#include "properties/refrigerants_brines/janaf.h"

namespace {

using namespace zol;

constexpr int Calls = 20000;

void BM_DensityEG(benchmark::State& state) { Evaluate(state, "Density(EG, T=x, C=40)", -20, 90); }
BENCHMARK(BM_DensityEG)->Iterations(Calls)->Unit(benchmark::kNanosecond);

void BM_ViscosityEG(benchmark::State& state) {
  Evaluate(state, "Viscosity(EG, T=x, C=40)", -20, 90);
}
BENCHMARK(BM_ViscosityEG)->Iterations(Calls)->Unit(benchmark::kNanosecond);

void BM_DensityLiCl(benchmark::State& state) {
  Evaluate(state, "Density(LiCl, T=x, C=20)", -20, 40);
}
BENCHMARK(BM_DensityLiCl)->Iterations(Calls)->Unit(benchmark::kNanosecond);

void BM_ViscosityLiCl(benchmark::State& state) {
  Evaluate(state, "Viscosity(LiCl, T=x, C=20)", -20, 40);
}
BENCHMARK(BM_ViscosityLiCl)->Iterations(Calls)->Unit(benchmark::kNanosecond);

// Liquid and vapour states at z = 101.325 kPa.
void BM_SteamIapwsTP(benchmark::State& state) {
  Evaluate(state, "Density(Steam_IAPWS, T=x, P=z)", 20, 300);
}
BENCHMARK(BM_SteamIapwsTP)->Iterations(Calls)->Unit(benchmark::kNanosecond);

void Janaf(benchmark::State& state, const char* species) {
  CurrentFolder = std::string(ZOL_BINARY_DIR) + "/data/USERLIB";
  ExtValueNode in;
  ExtValueNode out[3];
  out[0].Next = &out[1];
  out[1].Next = &out[2];
  double T = 300;
  for (auto _ : state) {
    in.Value = T;
    T = T < 4900 ? T + 7 : 300;
    std::string buffer = species;
    JanafProcedure(buffer, 0, &in, out);
    if (!buffer.empty()) state.SkipWithError(buffer.c_str());
    benchmark::DoNotOptimize(out[2].Value);
  }
}

void BM_JanafN2(benchmark::State& state) { Janaf(state, "N2"); }
BENCHMARK(BM_JanafN2)->Iterations(2000)->Unit(benchmark::kNanosecond);

void BM_JanafLastRecord(benchmark::State& state) { Janaf(state, "ZRO2"); }
BENCHMARK(BM_JanafLastRecord)->Iterations(2000)->Unit(benchmark::kNanosecond);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter([](const RatioReporter& times) {
    for (const char* brine :
         {"BM_DensityEG", "BM_ViscosityEG", "BM_DensityLiCl", "BM_ViscosityLiCl"}) {
      times.PrintRatio(brine, brine, "BM_SteamIapwsTP", 0.2);
    }
    const double base = times.NsPerCall("BM_SteamIapwsTP");
    for (const char* janaf : {"BM_JanafN2", "BM_JanafLastRecord"}) {
      const double ns = times.NsPerCall(janaf);
      std::printf("%s: %.1f us (goal for the last record: under 1000 us)", janaf, ns / 1000);
      if (base > 0) std::printf(", %.2f times the baseline", ns / base);
      std::printf("\n");
    }
  });
  return RunBenchmarks(argc, argv, reporter);
}
