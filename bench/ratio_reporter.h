// The console report of a benchmark run that compares its benchmarks: it
// keeps each one's time per call, and after the table a closing function
// prints the ratios from them.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <utility>
#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(std::function<void(const RatioReporter&)> closing)
      : closing_(std::move(closing)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // With repetitions, the median stands for them.
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      nsPerCall_[run.run_name.function_name] = run.GetAdjustedRealTime();
      nsPerCall_[run.run_name.str()] = run.GetAdjustedRealTime();  // with its arguments
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    closing_(*this);
  }

  // The ns per call of a benchmark function, or of one run of it named with
  // its arguments ("BM_F/1000"); 0 when it did not run.
  double NsPerCall(const std::string& function) const {
    const auto found = nsPerCall_.find(function);
    return found == nsPerCall_.end() ? 0 : found->second;
  }

  // Prints "what: ratio (goal: at most goal)" of two benchmark functions.
  void PrintRatio(const char* what, const std::string& call, const std::string& base,
                  double goal) const {
    if (NsPerCall(base) > 0) {
      std::printf("%s: %.2f (goal: at most %g)\n", what, NsPerCall(call) / NsPerCall(base), goal);
    }
  }

 private:
  std::function<void(const RatioReporter&)> closing_;
  std::map<std::string, double> nsPerCall_;
};

// Runs the benchmarks the command line selects, reported by reporter.
inline int RunBenchmarks(int argc, char** argv, RatioReporter& reporter) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
