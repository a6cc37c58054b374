// Figures of a benchmark measured in rounds: every road runs once a round,
// so a load that comes and goes on a shared machine touches the roads of a
// round alike, and the ratio within the rounds is the figure to trust.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t half = values.size() / 2;
  return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

// The ratio of each round's figure of one road to that of another.
inline std::vector<double> RoundRatios(const std::vector<double>& of,
                                       const std::vector<double>& to) {
  std::vector<double> ratios;
  for (size_t i = 0; i < of.size() && i < to.size(); ++i) ratios.push_back(of[i] / to[i]);
  return ratios;
}

// "low-high" of the values in the given printf format, or "none".
inline std::string Spread(std::vector<double> values, const char* format) {
  if (values.empty()) return "none";
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  char text[64];
  std::snprintf(text, sizeof text, format, *low, *high);
  return text;
}
