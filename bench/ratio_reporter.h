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
      for (const std::string& name : {run.run_name.function_name, run.run_name.str()}) {
        times_[name].Add(run);  // by function, and with its arguments
      }
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    closing_(*this);
  }

  // The ns per call of a benchmark function, or of one run of it named with
  // its arguments ("BM_F/1000"): with repetitions their median; 0 when it
  // did not run.
  double NsPerCall(const std::string& function) const {
    const auto found = times_.find(function);
    return found == times_.end() ? 0 : found->second.Median();
  }
  // The least ns per call of the repetitions (the one run without).
  double LeastNsPerCall(const std::string& function) const {
    const auto found = times_.find(function);
    return found == times_.end() ? 0 : found->second.least;
  }

  // Prints "what: ratio (goal: at most goal)" of two benchmark functions,
  // with repetitions the ratio of the medians and that of the minima;
  // nothing when either did not run.
  void PrintRatio(const char* what, const std::string& call, const std::string& base,
                  double goal) const {
    if (NsPerCall(base) <= 0 || NsPerCall(call) <= 0) return;
    const auto found = times_.find(base);
    if (found->second.median > 0) {
      std::printf("%s: %.2f from the medians, %.2f from the minima (goal: at most %g)\n", what,
                  NsPerCall(call) / NsPerCall(base), LeastNsPerCall(call) / LeastNsPerCall(base),
                  goal);
    } else {
      std::printf("%s: %.2f (goal: at most %g)\n", what, NsPerCall(call) / NsPerCall(base), goal);
    }
  }

  // The times of one benchmark: the least of its runs and, with
  // repetitions, their median (the other aggregates are not times).
  struct Times {
    double least = 0, median = 0;
    void Add(const Run& run) {
      const double t = run.GetAdjustedRealTime();
      if (run.run_type != Run::RT_Aggregate) {
        if (least == 0 || t < least) least = t;
      } else if (run.aggregate_name == "median") {
        median = t;
      }
    }
    double Median() const { return median > 0 ? median : least; }
  };

 private:
  std::function<void(const RatioReporter&)> closing_;
  std::map<std::string, Times> times_;
};

// Runs the benchmarks the command line selects, reported by reporter.
inline int RunBenchmarks(int argc, char** argv, RatioReporter& reporter) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
