// The Solution section of the LaTeX report: the variables of the main
// program, of Subprograms, of each Module call and of user routines as the
// Solution window's tabs choose them, the Key Variables with their comments
// and the results of an uncertainty propagation.  Every table is a longtable
// of "name = value units" entries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"
#include "reports/latex_report_options.h"

namespace zol {

struct BlockRec;
struct UserFunctionRec;

// The whole section; LatexReport calls it when NSolnWindows > 0.
void WriteSolutionSection(const LatexReportOptions& options, std::string& out);

// One table each.
void WriteBlockSolution(const BlockRec& block, const LatexReportOptions& options, std::string& out);
void WriteModuleSolutions(const BlockRec& block, const LatexReportOptions& options,
                          std::string& out);
void WriteRoutineSolution(const UserFunctionRec& routine, const LatexReportOptions& options,
                          std::string& out);
void WriteKeyVariables(const LatexReportOptions& options, std::string& out);
void WriteUncertaintySection(const LatexReportOptions& options, std::string& out);

// One entry, without a line end.  varNo >= 1 adds that main-block
// variable's uncertainty to the value.  A string's value is its pool id.
std::string WriteVariableLine(const std::string& name, int code, bool isString, std::int32_t varNo,
                              const std::string& units, DecForm displayF, Extended value,
                              const LatexReportOptions& options);

// A variable's name as LaTeX (math mode).
std::string TranslateVariableName(const std::string& text);

// "\pm u" of a main-block variable; empty when it has none.
std::string UncertaintyText(std::int32_t varNo, const LatexReportOptions& options);

// 0 for a calculated (result) variable of the propagation, j for its j-th
// measured variable, -1 for any other.
std::int32_t MeasuredVariableIndex(std::int32_t varNo);

// The main program's key variables in key order (at most 500).
std::vector<std::int32_t> KeyVariableList();

// LaTeX colour names of the Solution window's foreground and background
// indexes.
std::string SolutionForeColorName(int index);
std::string SolutionBackColorName(int index);

}  // namespace zol
