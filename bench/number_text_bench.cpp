// Formats one million numbers with ValueToText and reads them back with
// TextToNumber; the time of one iteration is the figure for a million.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "core/number_text.h"

namespace {

constexpr int Count = 1000000;

std::vector<zol::Extended> SampleValues() {
  // The fixed seed gives each benchmark in a run the same numbers, so their times can be compared.
  std::mt19937_64 random(12345);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  std::uniform_int_distribution<int> exponent(-12, 12);
  std::vector<zol::Extended> values(Count);
  // The exponent is drawn evenly, so small and large magnitudes are equally common, with both
  // signs, up to about 1E13 in size.
  for (auto& v : values) v = mantissa(random) * std::pow(10.0L, exponent(random));
  return values;
}

void FormatAndParseMillion(benchmark::State& state, zol::DecForm form) {
  // Made before the timed loop, so drawing the numbers does not count.
  const std::vector<zol::Extended> values = SampleValues();
  for (auto _ : state) {
    zol::Extended sum = 0;
    for (zol::Extended v : values) {
      std::string text = zol::ValueToText(form, v);
      zol::Extended back = 0;
      zol::TextToNumber(text, back);
      // The sum uses every parsed value, so the compiler cannot drop the parsing as unused work.
      sum += back;
    }
    benchmark::DoNotOptimize(sum);
  }
  // Counts a number formatted and read back as one item, so the reported rate is in such pairs per
  // second.
  state.SetItemsProcessed(state.iterations() * Count);
}

void FormatMillion(benchmark::State& state) {
  const std::vector<zol::Extended> values = SampleValues();
  for (auto _ : state) {
    // The same form as the Auto4 round trip, so the difference between the two times is roughly
    // the cost of reading those texts back.
    for (zol::Extended v : values) benchmark::DoNotOptimize(zol::ValueToText({zol::Auto, 4}, v));
  }
  state.SetItemsProcessed(state.iterations() * Count);
}

void ParseMillion(benchmark::State& state) {
  const std::vector<zol::Extended> values = SampleValues();
  std::vector<std::string> texts;
  texts.reserve(Count);
  // The texts are prepared untimed and kept, so the loop below measures parsing alone. They are
  // written with 15 as the digit setting, not the 4 of the formatting run, so the two times do not
  // simply add up to a round trip.
  for (zol::Extended v : values) texts.push_back(zol::ValueToText({zol::FloatDecimal, 15}, v));
  for (auto _ : state) {
    for (const auto& text : texts) {
      zol::Extended back = 0;
      zol::TextToNumber(text, back);
      benchmark::DoNotOptimize(back);
    }
  }
  state.SetItemsProcessed(state.iterations() * Count);
}

// The capture passes the form as the extra argument, and its label becomes part of the reported
// name, as in FormatAndParseMillion/Auto4.
BENCHMARK_CAPTURE(FormatAndParseMillion, Auto4, zol::DecForm{zol::Auto, 4})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FormatAndParseMillion, Fixed2, zol::DecForm{zol::FixedDecimal, 2})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FormatAndParseMillion, Eng3, zol::DecForm{zol::EngDecimal, 3})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(FormatMillion)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseMillion)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
