// The Equations text of a large document through the rich-text codec: a
// 1,310,720-byte text of 40,000 lines with 1,000 highlight runs written and
// read back, against copying the same bytes into a std::string.  Goal:
// reading under 20 ms.  A report-like formatted text of about 1 MB (10,000
// paragraphs of formatted runs, 100 pictures) read into the model and
// written, against the Equations' text-only reading of the same bytes.
// Goal: reading under 200 ms.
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

// A report: paragraphs of plain, bold, coloured, hidden and raised runs,
// a tab stop and a picture every 100 paragraphs.
const std::string& ReportStream() {
  static const std::string stream = [] {
    constexpr int Paragraphs = 10'000;
    constexpr int Pictures = 100;
    std::string png;
    for (int i = 0; i < 62; ++i) png += "89504e470d0a1a0a";
    std::string out =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
        "{\\f1\\froman\\fcharset2 Symbol;}}{\\colortbl ;\\red255\\green0\\blue0;}\r\n";
    for (int p = 0; p < Paragraphs; ++p) {
      out += "\\pard\\tx720\\f0\\fs20 " + std::to_string(p) +
             "\\tab\\b T\\b0 =\\cf1 25.3\\cf0\\v ##99\\v0  \\f1 a\\f0 x\\super 2\\nosupersub "
             "\\'e9\\u945?\\par\r\n";
      if (p % (Paragraphs / Pictures) == 0)
        out += "{\\pict\\pngblip\\picw10\\pich10\\picwgoal150\\pichgoal150 " + png + "}\r\n";
    }
    return out + "}";
  }();
  return stream;
}

void BM_ReadFormatted(benchmark::State& state) {
  const std::string& stream = ReportStream();
  for (auto _ : state) benchmark::DoNotOptimize(zol::ReadRichDocument(stream));
  state.counters["bytes"] = static_cast<double>(stream.size());
}
BENCHMARK(BM_ReadFormatted)->Unit(benchmark::kMillisecond);

void BM_WriteFormatted(benchmark::State& state) {
  const zol::RichDocument report = zol::ReadRichDocument(ReportStream());
  for (auto _ : state) benchmark::DoNotOptimize(zol::WriteRichDocument(report));
}
BENCHMARK(BM_WriteFormatted)->Unit(benchmark::kMillisecond);

void BM_ReadFormattedTextOnly(benchmark::State& state) {
  const std::string& stream = ReportStream();
  for (auto _ : state) benchmark::DoNotOptimize(zol::ReadRichText(stream));
}
BENCHMARK(BM_ReadFormattedTextOnly)->Unit(benchmark::kMillisecond);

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
    const double formatted = run.NsPerCall("BM_ReadFormatted");
    const double textOnly = run.NsPerCall("BM_ReadFormattedTextOnly");
    if (formatted > 0 && textOnly > 0)
      std::printf(
          "report: read %.2f ms (goal: under 200), write %.2f ms, text-only read %.2f ms; "
          "read over text-only %.2f\n",
          formatted, run.NsPerCall("BM_WriteFormatted"), textOnly, formatted / textOnly);
  });
  return RunBenchmarks(argc, argv, reporter);
}
