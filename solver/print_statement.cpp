// PRINT in user routines: one line of values appended to a text file,
// headed by the routine's name and call number.
#include <cmath>
#include <filesystem>

#include "core/charsets.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/file_replace.h"
#include "core/model.h"
#include "core/number_text.h"
#include "solver/builtin_call.h"

namespace zol {

namespace {

// The arguments of the call in the statement's text, split at the
// top-level separators.
std::vector<std::string> StatementArguments(const std::string& statement) {
  std::vector<std::string> arguments;
  const size_t open = statement.find('(');
  if (open == std::string::npos) return arguments;
  int depth = 0;
  bool quoted = false;
  std::string current;
  for (size_t i = open + 1; i < statement.size(); ++i) {
    const char c = statement[i];
    if (c == '\'') quoted = !quoted;
    if (!quoted && c == '(') ++depth;
    if (!quoted && c == ')' && depth-- == 0) break;
    if (!quoted && depth == 0 && c == ArgSeparator) {
      arguments.push_back(current);
      current.clear();
      continue;
    }
    current += c;
  }
  arguments.push_back(current);
  return arguments;
}

}  // namespace

void EvaluatePrint(BuiltinCall& call, int n) {
  EvaluationFrame& f = call.f;
  UserFunctionRec* routine = f.Routine > 0 ? UserFunctions[f.Routine] : nullptr;
  const EquationRec& eq = *f.Equation;
  // The statement's own result is no value to show.
  if (routine && eq.NPols >= 2 && eq.PolArray[0] == -3) {
    const std::int32_t par = eq.PolArray[1];
    if (par >= 0 && par < static_cast<std::int32_t>(routine->LocalIndex.size()) &&
        routine->LocalIndex[par]) {
      routine->LocalIndex[par]->Show = 0;
    }
  }
  // Arguments from the deepest: mode, file name, values.
  const int first = f.Top - n;  // slot of the mode
  const long mode = std::lround(f.Values[first]);
  std::string fileName;
  PoolText(std::nearbyint(f.Values[first + 1]), fileName);

  bool printedBefore = false;
  if (routine) {
    for (const std::string& name : routine->PrintFiles) printedBefore |= name == fileName;
    if (!printedBefore) routine->PrintFiles.push_back(fileName);
  }
  // The run's first print to a file goes through the whole-file write: an
  // even mode starts the file afresh, spelled as written, an odd mode adds
  // to a file found in any letter case, and a failure keeps the old file.
  // Later prints add their line in place.  A failure stops the evaluation
  // with its cause.
  const WriteMode writeMode =
      mode % 2 == 0 && !printedBefore ? WriteMode::Replace : WriteMode::Append;
  const std::filesystem::path path =
      writeMode == WriteMode::Replace ? ExactFilePath(fileName) : ResolveFilePath(fileName);
  const std::vector<std::string> arguments = StatementArguments(eq.PEqn);
  std::string line = "\"" + (routine ? routine->Name : std::string()) + "(" +
                     std::to_string(routine ? routine->CallCount : 0) + ")\"\t";
  for (int k = 2; k < n; ++k) {
    const bool isString = k < static_cast<int>(arguments.size()) && !arguments[k].empty() &&
                          arguments[k].back() == '$';
    line += ValueToText(isString ? DecForm{StrVar, 0} : DecForm{Auto, 4}, f.Values[first + k]);
    line += k + 1 < n ? "\t" : "\r\n";
  }
  if (n <= 2) line += "\r\n";
  if (printedBefore)
    AppendInPlace(path, line);
  else
    WriteWholeFile(path, line, writeMode);
  f.Top = f.Top >= 2 ? 2 : f.Top;
  if (f.Complex) f.ImagTop = f.Top;
}

}  // namespace zol
