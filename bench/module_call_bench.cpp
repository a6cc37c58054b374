// Compiling and solving a main program that calls a 10-equation Module N
// times in a chain (the output of one call is the input of the next), each
// call merged into the main program, beside the same equations written out
// by hand with their own names.  The closing lines give how the merged model
// grows from 100 to 1,000 calls (linear is 10) and what the merging costs
// over the written-out equations.
#include <benchmark/benchmark.h>

#include <cctype>
#include <string>
#include <vector>

#include "bench/model_solve.h"
#include "bench/ratio_reporter.h"

namespace {

using namespace zol;

// The Module's equations over u (input) and w (output).
const std::vector<std::string> Body = {
    "v1 = u + 1", "v2 = v1^2/(1 + v1)", "v3 = sqrt(v2 + 1)", "v4 = v3 + v2", "v5 = exp(-v4/10)",
    "v6 = v5*v4", "v7 = v6 + u",        "v8^3 + v8 = v7",    "v9 = v8 + v1", "w = v9/(2 + v9/100)"};

std::string X(int i) { return "x" + std::to_string(i); }

// The first call's input is a constant, so that 1,000 calls stay within a
// block's 12,000 variables (11 copies a call and its output).
std::string Input(int i) { return i == 1 ? "1" : X(i - 1); }

std::string ModuleModel(int calls) {
  std::string text = "MODULE P(u : w)\r\n";
  for (const std::string& line : Body) text += line + "\r\n";
  text += "END\r\n";
  for (int i = 1; i <= calls; ++i) text += "CALL P(" + Input(i) + " : " + X(i) + ")\r\n";
  return text;
}

// Each name of the body gets the call's number; u and w become the chain.
std::string WrittenOutModel(int calls) {
  std::string text;
  for (int i = 1; i <= calls; ++i) {
    for (std::string line : Body) {
      std::string out;
      for (size_t p = 0; p < line.size(); ++p) {
        const char c = line[p];
        const bool name = (c == 'u' || c == 'v' || c == 'w') &&
                          (p == 0 || !std::isalpha(static_cast<unsigned char>(line[p - 1])));
        if (!name) {
          out += c;
        } else if (c == 'u') {
          out += Input(i);
        } else if (c == 'w') {
          out += X(i);
        } else {
          out += "v" + std::string(1, line[++p]) + "_" + std::to_string(i);
        }
      }
      text += out + "\r\n";
    }
  }
  return text;
}

void BM_Module100(benchmark::State& state) { SolveModelText(state, ModuleModel(100)); }
void BM_Module1000(benchmark::State& state) { SolveModelText(state, ModuleModel(1000)); }
void BM_WrittenOut100(benchmark::State& state) { SolveModelText(state, WrittenOutModel(100)); }
void BM_WrittenOut1000(benchmark::State& state) { SolveModelText(state, WrittenOutModel(1000)); }

BENCHMARK(BM_Module100)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_Module1000)->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(BM_WrittenOut100)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_WrittenOut1000)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter([](const RatioReporter& times) {
    times.PrintRatio("Module calls, time(1000)/time(100)", "BM_Module1000", "BM_Module100", 10);
    times.PrintRatio("Written out, time(1000)/time(100)", "BM_WrittenOut1000", "BM_WrittenOut100",
                     10);
    times.PrintRatio("Module calls / written out, 100 calls", "BM_Module100", "BM_WrittenOut100",
                     2);
    times.PrintRatio("Module calls / written out, 1000 calls", "BM_Module1000", "BM_WrittenOut1000",
                     2);
  });
  return RunBenchmarks(argc, argv, reporter);
}
