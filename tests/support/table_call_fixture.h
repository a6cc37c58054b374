// A fixture for table functions as compiled equations evaluate them: lookup
// files go into a temporary current folder, and warnings are recorded.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/error_state.h"
#include "core/folders.h"
#include "core/messages.h"
#include "core/windows/warnings_window.h"
#include "solver/evaluator.h"
#include "tests/support/compile_statement.h"
#include "tests/support/recording_windows.h"
#include "tests/support/solve_text.h"
#include "tests/support/temp_folder.h"

namespace zol::test {

class TableCallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CurrentFolder = folder.Text();
    SetWindow<WarningsWindow>(&warnings);
  }
  void TearDown() override { SetWindow<WarningsWindow>(nullptr); }

  // The value of the expression as the compiled equation v = expression
  // gives it; ErrorState and the warnings are those of that evaluation.
  Extended Eval(const std::string& expression) {
    ErrorState = 0;
    Compile("v = " + expression);
    EXPECT_EQ(0, ErrorState) << expression;
    SetMainValue("v", 0);
    warnings.lines.clear();
    ErrorState = 0;
    return -EvaluateEquation(MainEquations().back(), 0);
  }

  // A call, its value (within 1E-12, when there is no error), its error
  // and the message of the one warning it gives (0: none).
  struct Case {
    const char* call;
    Extended value;
    int error;
    int warning;
  };
  void Check(const Case& c) {
    const Extended v = Eval(c.call);
    EXPECT_EQ(c.error, ErrorState) << c.call;
    if (c.error == 0) {
      EXPECT_NEAR(static_cast<double>(c.value), static_cast<double>(v), 1E-12) << c.call;
    }
    ASSERT_EQ(c.warning ? 1u : 0u, warnings.lines.size()) << c.call;
    if (c.warning) {
      const std::string start = GetMessageText(c.warning).substr(0, 20);
      EXPECT_EQ(start, warnings.lines[0].substr(0, start.size())) << c.call;
    }
  }

  TempFolder folder;
  RecordingWarningsWindow warnings;
};

}  // namespace zol::test
