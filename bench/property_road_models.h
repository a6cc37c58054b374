// The models of the property road: 5,000 lines
//   h[k] = Enthalpy(Steam_IAPWS, T=T_k, P=1000)
// each followed by
//   T[k] = Temperature(Steam_IAPWS, P=1000, h=h[k] + 10)
// with T_k = 150 + 0.05 k written out, so that no state repeats; and their
// baseline, the same 10,000 lines in plain algebra, h[k] = 2000 + 3*T_k +
// sin(k) and T[k] = (h[k] + 10 - 2000)/3 + cos(k).  Lines end with lineEnd:
// CR LF in the Equations text, LF in a model file.
#pragma once

#include <cstdio>
#include <string>

constexpr int PropertyRoadLines = 5000;

inline std::string RoadNumber(double x) {
  char text[40];
  std::snprintf(text, sizeof text, "%.10g", x);
  return text;
}

inline std::string PropertyRoadModel(const std::string& lineEnd) {
  std::string text;
  for (int k = 1; k <= PropertyRoadLines; ++k) {
    const std::string K = std::to_string(k), T = RoadNumber(150 + 0.05 * k);
    text += "h[" + K + "] = Enthalpy(Steam_IAPWS, T=" + T + ", P=1000)" + lineEnd;
    text += "T[" + K + "] = Temperature(Steam_IAPWS, P=1000, h=h[" + K + "] + 10)" + lineEnd;
  }
  return text;
}

inline std::string AlgebraRoadModel(const std::string& lineEnd) {
  std::string text;
  for (int k = 1; k <= PropertyRoadLines; ++k) {
    const std::string K = std::to_string(k), T = RoadNumber(150 + 0.05 * k);
    text += "h[" + K + "] = 2000 + 3*" + T + " + sin(" + K + ")" + lineEnd;
    text += "T[" + K + "] = (h[" + K + "] + 10 - 2000)/3 + cos(" + K + ")" + lineEnd;
  }
  return text;
}
