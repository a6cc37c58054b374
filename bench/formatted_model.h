// The model of the formatted-view benchmarks: 10,000 equations of five
// kinds (fractions, powers, roots, calls, property calls, units, Greek and
// subscripted names), 2,000 of each.
#pragma once

#include <string>

inline constexpr int FormattedBenchEquations = 10000;

inline std::string FormattedBenchModel() {
  std::string text;
  for (int k = 1; k <= FormattedBenchEquations / 5; ++k) {
    const std::string n = std::to_string(k);
    text += "alpha_" + n + " = (T_in[" + n + "] + 2)/(3*beta_" + n + "^2 + 1)\r\n";
    text += "T_in[" + n + "] = sqrt(" + n + " + x_a_" + n + ") + abs(sin(x_a_" + n + ")^2)\r\n";
    text += "x_a_" + n + " = " + n + ".5 [m] * exp(-1.5E-7*" + n + ")\r\n";
    text += "beta_" + n + " = h_" + n + "/1000 + Min(1, 2, " + n + ")\r\n";
    text += "h_" + n + " = enthalpy(Air, T=300 + " + n + ")\r\n";
  }
  return text;
}
