// The Equations text of a large document through the rich-text codec: a
// 1,310,720-byte text of 40,000 lines with 1,000 highlight runs written and
// read back, against copying the same bytes into a std::string.  Goal:
// reading under 20 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "core/rich_text.h"

namespace {

constexpr size_t TextSize = 1'310'720;
constexpr size_t LineCount = 40'000;
constexpr size_t RunCount = 1'000;

// Lines of equations with comments and braces, CR LF between them.
const std::string& LargeText() {
  static const std::string text = [] {
    const size_t breaks = LineCount - 1;
    const size_t characters = TextSize - 2 * breaks;
    std::string out;
    out.reserve(TextSize);
    for (size_t line = 0; line < LineCount; ++line) {
      const size_t length = characters / LineCount + (line < characters % LineCount ? 1 : 0);
      std::string body = "T[" + std::to_string(line) + "]=T_0+\xB0q*{\\ rate}\tx^2";
      while (body.size() < length) body += ' ';
      body.resize(length);
      out += body;
      if (line + 1 < LineCount) out += "\r\n";
    }
    return out;
  }();
  return text;
}

const std::vector<zol::HighlightRun>& Runs() {
  static const std::vector<zol::HighlightRun> runs = [] {
    std::vector<zol::HighlightRun> out;
    const auto step = static_cast<std::int32_t>(TextSize / RunCount);
    for (std::int32_t k = 0; k < static_cast<std::int32_t>(RunCount); ++k)
      out.push_back({k * step + 3, k * step + 20, {255, 255, k % 2 ? 0 : 128}});
    return out;
  }();
  return runs;
}

void BM_CopyText(benchmark::State& state) {
  const std::string& text = LargeText();
  for (auto _ : state) {
    std::string copy(text.data(), text.size());
    benchmark::DoNotOptimize(copy.data());
  }
}
BENCHMARK(BM_CopyText)->Unit(benchmark::kMillisecond);

void BM_WriteRichText(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(zol::WriteRichText(LargeText(), Runs()));
}
BENCHMARK(BM_WriteRichText)->Unit(benchmark::kMillisecond);

void BM_ReadRichText(benchmark::State& state) {
  const std::string stream = zol::WriteRichText(LargeText(), Runs());
  for (auto _ : state) {
    const zol::RichTextContent read = zol::ReadRichText(stream);
    if (read.Text != LargeText() || read.Highlights.size() != RunCount) {
      state.SkipWithError("the text did not come back");
      break;
    }
  }
}
BENCHMARK(BM_ReadRichText)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter([](const RatioReporter& run) {
    // The benchmarks report milliseconds.
    const double copy = run.NsPerCall("BM_CopyText");
    const double write = run.NsPerCall("BM_WriteRichText");
    const double read = run.NsPerCall("BM_ReadRichText");
    if (copy > 0 && read > 0)
      std::printf(
          "read %.2f ms (goal: under 20), write %.2f ms; over the copy: read %.1f, write %.1f\n",
          read, write, read / copy, write / copy);
  });
  return RunBenchmarks(argc, argv, reporter);
}
