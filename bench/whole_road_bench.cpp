// The whole road of a run without a display: the built zol started as a child
// process on a model file (start, compile, solve, print the Solution), with
// the Solution thrown away.  The models are written into a temporary folder:
//   OneLine: "x = 1", the process start and little more;
//   HelloWorld: a C++ program that links only the C++ library and prints one
//     line, the floor of any process start;
//   Chain/N: X[k] = X[k-1] + 0.001*sin(X[k-1]) + 1/k, N single-unknown
//     equations (X is dimensionless: one unit finding per equation);
//   Block/N: U[k-1] - 2*U[k] + U[k+1] = h^2*exp(U[k]), U[0] = U[N+1] = 0, one
//     Newton block of N unknowns (newton_bench's system);
//   PropertyRoad: 5,000 lines h[k] = Enthalpy(Steam_IAPWS, T=T_k, P=1000),
//     each followed by T[k] = Temperature(Steam_IAPWS, P=1000, h=h[k] + 10),
//     with T_k = 150 + 0.05 k written out so that no state repeats;
//   AlgebraRoad: the same 10,000 lines with plain algebra, its baseline.
// Each case runs with repetitions, interleaved at random with the others, and
// the closing lines give the minimum / median of each ratio: the 8,000-block
// against the process start and the hello-world process, the process start
// against the hello-world process, t(8,000)/t(1,000), t(12,000)/t(1,000)
// of the chain and the block, and the property road against its baseline
// (goal: at most 2).  A case whose run fails is reported as an error and left
// out of the ratios.  --benchmark_filter picks a group.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace {

const std::filesystem::path Folder =
    std::filesystem::temp_directory_path() / ("zol_whole_road_" + std::to_string(getpid()));
const std::string Zol = ZOL_BINARY_DIR "/zol";
const std::string HelloWorld = ZOL_BINARY_DIR "/bench/hello_world";

// N variables, as many as a block may hold: X[0] = 0 is written into the
// first equation.
std::string ChainModel(int n) {
  std::string text = "X[1] = 0 + 0.001*sin(0) + 1/1\n";
  for (int k = 2; k <= n; ++k) {
    const std::string previous = "X[" + std::to_string(k - 1) + "]";
    text += "X[" + std::to_string(k) + "] = " + previous + " + 0.001*sin(" + previous + ") + 1/" +
            std::to_string(k) + "\n";
  }
  return text;
}

// N variables: U[0] = U[N+1] = 0 and h = 1/(N+1) are written into the
// equations.
std::string BlockModel(int n) {
  const std::string h2 = "(1/" + std::to_string(n + 1) + ")^2";
  std::string text;
  for (int k = 1; k <= n; ++k) {
    const std::string u = "U[" + std::to_string(k) + "]";
    const std::string before = k > 1 ? "U[" + std::to_string(k - 1) + "]" : "0";
    const std::string after = k < n ? "U[" + std::to_string(k + 1) + "]" : "0";
    text += before + " - 2*" + u + " + " + after + " = " + h2 + "*exp(" + u + ")\n";
  }
  return text;
}

std::string Number(double x) {
  char text[40];
  std::snprintf(text, sizeof text, "%.10g", x);
  return text;
}

constexpr int RoadLines = 5000;

std::string PropertyRoadModel() {
  std::string text;
  for (int k = 1; k <= RoadLines; ++k) {
    const std::string K = std::to_string(k), T = Number(150 + 0.05 * k);
    text += "h[" + K + "] = Enthalpy(Steam_IAPWS, T=" + T + ", P=1000)\n";
    text += "T[" + K + "] = Temperature(Steam_IAPWS, P=1000, h=h[" + K + "] + 10)\n";
  }
  return text;
}

std::string AlgebraRoadModel() {
  std::string text;
  for (int k = 1; k <= RoadLines; ++k) {
    const std::string K = std::to_string(k), T = Number(150 + 0.05 * k);
    text += "h[" + K + "] = 2000 + 3*" + T + " + sin(" + K + ")\n";
    text += "T[" + K + "] = (h[" + K + "] + 10 - 2000)/3 + cos(" + K + ")\n";
  }
  return text;
}

std::string WriteModel(const std::string& name, const std::string& text) {
  std::filesystem::create_directories(Folder);
  const std::string path = (Folder / name).string();
  std::ofstream(path) << text;
  return path;
}

// Runs the program to its end with standard output and error thrown away;
// false when it could not start or did not exit with 0.
bool RunChild(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) return false;
  int status = 0;
  if (waitpid(child, &status, 0) != child) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Time(benchmark::State& state, const std::vector<std::string>& args) {
  for (auto _ : state) {
    if (!RunChild(args)) {
      state.SkipWithError(("the run failed: " + args[0]).c_str());
      return;
    }
  }
}

void OneLine(benchmark::State& state) {
  static const std::string model = WriteModel("one_line.txt", "x = 1\n");
  Time(state, {Zol, model, "/SOLVE"});
}

void HelloWorldProcess(benchmark::State& state) { Time(state, {HelloWorld}); }

void Chain(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string model = WriteModel("chain" + std::to_string(n) + ".txt", ChainModel(n));
  Time(state, {Zol, model, "/SOLVE"});
}

void Block(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const std::string model = WriteModel("block" + std::to_string(n) + ".txt", BlockModel(n));
  Time(state, {Zol, model, "/SOLVE"});
}

void PropertyRoad(benchmark::State& state) {
  static const std::string model = WriteModel("property_road.txt", PropertyRoadModel());
  Time(state, {Zol, model, "/SOLVE"});
}

void AlgebraRoad(benchmark::State& state) {
  static const std::string model = WriteModel("algebra_road.txt", AlgebraRoadModel());
  Time(state, {Zol, model, "/SOLVE"});
}

void Options(benchmark::internal::Benchmark* b) {
  b->Repetitions(7)->ReportAggregatesOnly(false)->UseRealTime()->Unit(benchmark::kMillisecond);
  b->ComputeStatistics("min", [](const std::vector<double>& v) {
    double least = v.empty() ? 0 : v[0];
    for (double x : v) least = std::min(least, x);
    return least;
  });
}

BENCHMARK(OneLine)->Apply(Options);
BENCHMARK(HelloWorldProcess)->Apply(Options);
BENCHMARK(Chain)->Arg(1000)->Arg(8000)->Arg(12000)->Apply(Options);
BENCHMARK(Block)->Arg(1000)->Arg(8000)->Arg(12000)->Apply(Options);
BENCHMARK(PropertyRoad)->Apply(Options);
BENCHMARK(AlgebraRoad)->Apply(Options);

// Keeps the minimum and the median of each benchmark (milliseconds).
class RoadReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Aggregate) continue;
      if (run.aggregate_name == "min") min_[run.run_name.str()] = run.GetAdjustedRealTime();
      if (run.aggregate_name == "median") median_[run.run_name.str()] = run.GetAdjustedRealTime();
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    Ratio("8,000-block / one-line /SOLVE", "Block/8000", "OneLine");
    Ratio("8,000-block / hello-world process", "Block/8000", "HelloWorldProcess");
    Ratio("one-line /SOLVE / hello-world process", "OneLine", "HelloWorldProcess");
    Ratio("chain t(8,000)/t(1,000)", "Chain/8000", "Chain/1000");
    Ratio("chain t(12,000)/t(1,000)", "Chain/12000", "Chain/1000");
    Ratio("block t(8,000)/t(1,000)", "Block/8000", "Block/1000");
    Ratio("block t(12,000)/t(1,000)", "Block/12000", "Block/1000");
    Ratio("5,000 T-P + 5,000 P-h lines / plain algebra (goal: at most 2)", "PropertyRoad",
          "AlgebraRoad");
  }

 private:
  static double Find(const std::map<std::string, double>& times, const std::string& name) {
    // Run names carry the options ("Block/8000/repeats:7/real_time").
    for (const auto& [run, time] : times)
      if (run == name || run.starts_with(name + "/")) return time;
    return 0;
  }

  void Ratio(const char* what, const std::string& top, const std::string& bottom) const {
    const double minTop = Find(min_, top), minBottom = Find(min_, bottom);
    const double medTop = Find(median_, top), medBottom = Find(median_, bottom);
    if (minBottom <= 0 || medBottom <= 0 || minTop <= 0) return;
    std::printf("%s: %.3f / %.3f ms against %.3f / %.3f ms: ratio %.2f / %.2f\n", what, minTop,
                medTop, minBottom, medBottom, minTop / minBottom, medTop / medBottom);
  }

  std::map<std::string, double> min_, median_;
};

}  // namespace

int main(int argc, char** argv) {
  // The children keep their settings apart from the user's and need no display.
  std::filesystem::create_directories(Folder / "config");
  setenv("XDG_CONFIG_HOME", (Folder / "config").c_str(), 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Interleaved at random unless the command line says otherwise.
  std::vector<char*> args(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave.data());
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  RoadReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // Also after a listing or a filter that ran nothing.
  std::filesystem::remove_all(Folder);
  return 0;
}
