// A Min/Max problem solved in-process on the Solve road: the model is
// compiled once so that its variables exist, the independent variables get
// their limits and guesses, and the model is solved with MinMaxActive set and
// MinMaxSettings filled as the Min/Max command and the macro commands do.
#pragma once

#include <string>
#include <vector>

#include "compiler/compile_state.h"
#include "core/program_flags.h"
#include "solver/minmax_driver.h"
#include "solver/minmax_settings.h"
#include "solver/single_unknown.h"
#include "tests/support/solve_text.h"

namespace zol::test {

struct Independent {
  const char* name;
  Extended lower, upper, guess;
};

// The lines of a CR LF text (a log, the Equations text); a last line
// without its end counts when withLast.
inline std::vector<std::string> SplitCrLf(const std::string& text, bool withLast) {
  std::vector<std::string> lines;
  size_t at = 0;
  for (size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(text.substr(at, end - at));
  if (withLast) lines.push_back(text.substr(at));
  return lines;
}

inline VariableRec& Main(const std::string& name) {
  CurrentBlock = MainBlock;
  return *MainBlock->Variable[FindVariable(name)];
}

// The problem compiled and MinMaxSettings filled, nothing solved yet.
inline void PrepareOptimise(const std::vector<std::string>& lines,
                            const std::vector<Independent>& independents, SmallInt method,
                            const std::string& objective = "f") {
  CheckLines(lines);
  MinMaxSettingsRec& s = MinMaxSettings;
  s.ObjectiveVarNo = static_cast<SmallInt>(FindVariable(objective));
  s.NIndependent = static_cast<SmallInt>(independents.size());
  s.Method = method;
  for (size_t i = 0; i < independents.size(); ++i) {
    const Independent& v = independents[i];
    Main(v.name).Lower = v.lower;
    Main(v.name).Upper = v.upper;
    Main(v.name).Guess = v.guess;
    s.IndependentVarNos[i + 1] = static_cast<SmallInt>(FindVariable(v.name));
  }
  MinMaxActive = true;
}

inline void Optimise(const std::vector<std::string>& lines,
                     const std::vector<Independent>& independents, SmallInt method,
                     const std::string& objective = "f") {
  PrepareOptimise(lines, independents, method, objective);
  SolveText(JoinLines(lines));
}

// A prepared problem taken along the Solve road up to the search of its
// run, for tests that run a method's steps inside the run; the test ends
// the run with run.End().
inline bool StartSearch(MinMaxRun& run) {
  CheckOnlyMode = false;
  SolveSingleUnknownEquations(false);
  return ErrorState <= 0 && SetUpMinMax() && run.Start();
}

}  // namespace zol::test
