// The whole road of a model with property calls: the built zol program,
// started as a child process on a model this benchmark writes, compiles and
// solves it (zol MODEL /SOLVE).  The model: 5,000 lines
//   h[k] = Enthalpy(Steam_IAPWS, T=T_k, P=1000)
// each followed by
//   T[k] = Temperature(Steam_IAPWS, P=1000, h=h[k] + 10)
// with T_k = 150 + 0.05 k written out, so that no state repeats.  Baseline:
// the same 10,000 lines with plain algebra.  Run with repetitions and
// random interleaving (the defaults below); reports the ratio of the minima
// and of the medians (goal: at most 2).
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int Lines = 5000;

std::string Number(double x) {
  char text[40];
  std::snprintf(text, sizeof text, "%.10g", x);
  return text;
}

std::string PropertyModel() {
  std::string text;
  for (int k = 1; k <= Lines; ++k) {
    const std::string K = std::to_string(k), T = Number(150 + 0.05 * k);
    text += "h[" + K + "] = Enthalpy(Steam_IAPWS, T=" + T + ", P=1000)\r\n";
    text += "T[" + K + "] = Temperature(Steam_IAPWS, P=1000, h=h[" + K + "] + 10)\r\n";
  }
  return text;
}

std::string AlgebraModel() {
  std::string text;
  for (int k = 1; k <= Lines; ++k) {
    const std::string K = std::to_string(k), T = Number(150 + 0.05 * k);
    text += "h[" + K + "] = 2000 + 3*" + T + " + sin(" + K + ")\r\n";
    text += "T[" + K + "] = (h[" + K + "] + 10 - 2000)/3 + cos(" + K + ")\r\n";
  }
  return text;
}

std::filesystem::path WorkFolder() {
  static const std::filesystem::path folder = [] {
    char pattern[] = "/tmp/zol_whole_road_XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) std::abort();
    std::filesystem::create_directory(std::filesystem::path(made) / "config");
    return std::filesystem::path(made);
  }();
  return folder;
}

std::string WriteModel(const char* name, const std::string& text) {
  const std::filesystem::path file = WorkFolder() / name;
  std::ofstream(file, std::ios::binary) << text;
  return file.string();
}

// Runs zol on the model, its output discarded; false when it fails.
bool RunZol(const std::string& model) {
  const pid_t child = fork();
  if (child == 0) {
    setenv("XDG_CONFIG_HOME", (WorkFolder() / "config").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) _exit(127);
    const std::string zol = std::string(ZOL_BINARY_DIR) + "/zol";
    execl(zol.c_str(), zol.c_str(), model.c_str(), "/SOLVE", static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

void Solve(benchmark::State& state, const std::string& model) {
  for (auto _ : state) {
    if (!RunZol(model)) {
      state.SkipWithError("zol failed on the model");
      return;
    }
  }
}

void BM_PropertyRoad(benchmark::State& state) {
  static const std::string model = WriteModel("property_road.txt", PropertyModel());
  Solve(state, model);
}
BENCHMARK(BM_PropertyRoad)->Iterations(1)->Repetitions(7)->Unit(benchmark::kMillisecond);

void BM_AlgebraRoad(benchmark::State& state) {
  static const std::string model = WriteModel("algebra_road.txt", AlgebraModel());
  Solve(state, model);
}
BENCHMARK(BM_AlgebraRoad)->Iterations(1)->Repetitions(7)->Unit(benchmark::kMillisecond);

// Keeps the minimum and the median of each benchmark's repetitions.
class RoadReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const std::string name = run.run_name.function_name;
      if (run.run_type == Run::RT_Iteration) {
        double& least = minimum_[name];
        const double t = run.GetAdjustedRealTime();
        if (least == 0 || t < least) least = t;
      } else if (run.aggregate_name == "median") {
        median_[name] = run.GetAdjustedRealTime();
      }
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const char* road = "BM_PropertyRoad";
    const char* base = "BM_AlgebraRoad";
    if (minimum_[base] <= 0) return;
    std::printf("5,000 T-P and 5,000 P-h lines: %.0f ms (minimum), %.0f ms (median)\n",
                minimum_[road], median_[road]);
    std::printf("plain algebra: %.0f ms (minimum), %.0f ms (median)\n", minimum_[base],
                median_[base]);
    std::printf("ratio of the minima %.2f, of the medians %.2f (goal: at most 2)\n",
                minimum_[road] / minimum_[base],
                median_[base] > 0 ? median_[road] / median_[base] : 0.0);
  }

 private:
  std::map<std::string, double> minimum_, median_;
};

}  // namespace

int main(int argc, char** argv) {
  // Random interleaving unless the command line says otherwise.
  std::vector<char*> args(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave.data());
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  RoadReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  std::filesystem::remove_all(WorkFolder());
  return 0;
}
