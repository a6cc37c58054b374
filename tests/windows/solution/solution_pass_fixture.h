// A Solution window pass on a solved model with a fixed-width font: every
// character 8 pixels wide, lines 14 pixels high, no local values.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "core/equation_fonts.h"
#include "core/settings.h"
#include "windows/solution/solution_view.h"

namespace zol::test {

class FixedSolutionMetrics : public SolutionMetrics {
 public:
  int TextWidth(std::string_view text, SolutionFont) const override {
    return static_cast<int>(text.size()) * 8;
  }
};

class SolutionPass : public ::testing::Test {
 protected:
  FixedSolutionMetrics metrics;
  SolutionView view;
  SolutionFacts facts;

  void SetUp() override {
    EquationCharWidth = 8;
    EquationLineHeight = 14;
    FormatInfo.ShowLocal = false;
  }
};

}  // namespace zol::test
