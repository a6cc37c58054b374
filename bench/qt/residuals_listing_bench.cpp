// The Residuals listing of a large model against its solve, in one run: a
// generated model of 10,000 coupled equations
// x[i-1] - 3 x[i] + x[i+1] + 0.1 x[i]^2 = -1 with x[0] = x[10001] = 0 is
// solved headless, then its listing is built as text (the headless form of
// the window) and drawn into the Residuals window offscreen.  Goal: the
// listing, view included, takes less time than the solve.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/model_solve.h"
#include "bench/qt/offscreen_benchmarks.h"
#include "windows/residuals/residual_listing_services.h"
#include "windows/residuals/qt/residual_form.h"

namespace {

constexpr int Equations = 10000;

std::string ModelText() {
  std::string text = "x[0] = 0\r\nx[" + std::to_string(Equations + 1) + "] = 0\r\n";
  for (int i = 1; i <= Equations; ++i) {
    const std::string n = std::to_string(i);
    text += "x[" + std::to_string(i - 1) + "] - 3*x[" + n + "] + x[" + std::to_string(i + 1) +
            "] + 0.1*x[" + n + "]^2 = -1\r\n";
  }
  return text;
}

void Solve(benchmark::State& state) { SolveModelText(state, ModelText()); }

// The model of the last solve stays for the listings.
void Listing(benchmark::State& state) {
  zol::CompiledModelResiduals services;
  for (auto _ : state) {
    zol::ResidualListing listing;
    listing.Build(services);
    benchmark::DoNotOptimize(listing.PlainText());
  }
}

void View(benchmark::State& state) {
  static zol::TResidualForm* form = [] {
    auto* made = new zol::TResidualForm;
    made->resize(630, 400);
    return made;
  }();
  for (auto _ : state) form->SetupDisplay();
}

BENCHMARK(Solve)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Listing)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(View)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int count, char** args) { return RunOffscreenBenchmarks(count, args); }
