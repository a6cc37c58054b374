// The console report of a benchmark that compares with a baseline: it keeps
// the real time per iteration of each benchmark, by function name, and
// hands them to a summary that prints the ratios at the end.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zol::bench {

using NsPerCall = std::map<std::string, double>;

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(std::function<void(NsPerCall&)> summary) : summary_(std::move(summary)) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) nsPerCall_[run.run_name.function_name] = run.GetAdjustedRealTime();
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    summary_(nsPerCall_);
  }

 private:
  std::function<void(NsPerCall&)> summary_;
  NsPerCall nsPerCall_;
};

// Runs the benchmarks of the program with that summary.
inline int RunWithRatios(int argc, char** argv, std::function<void(NsPerCall&)> summary) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter(std::move(summary));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace zol::bench
