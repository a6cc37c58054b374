// A Solution window pass on a solved model with a fixed-width font: every
// character 8 pixels wide, lines 14 pixels high, no local values.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

#include "core/equation_fonts.h"
#include "core/print_job.h"
#include "core/settings.h"
#include "tests/support/recording_print_page.h"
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

  // What printing the selected tab puts on its one sheet.
  std::vector<PrintedItem> PrintedSheet() {
    RecordedPrint record;
    RecordingPrintTargets targets{record};
    EXPECT_TRUE(InitPrinter(std::make_unique<RecordingPrintTarget>(record), "m.txt", 1));
    view.Print(facts);
    FinishPrinting();
    EXPECT_EQ(1u, record.Sheets.size());
    return record.Sheets.empty() ? std::vector<PrintedItem>() : record.Sheets[0];
  }

  void SetUp() override {
    EquationCharWidth = 8;
    EquationLineHeight = 14;
    FormatInfo.ShowLocal = false;
  }
};

}  // namespace zol::test
