#include "solver/minmax_log.h"

#include <array>
#include <cfloat>
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/error_state.h"
#include "core/file_names.h"
#include "core/file_replace.h"
#include "core/model.h"
#include "core/report_error.h"
#include "solver/minmax_objective.h"
#include "solver/minmax_run_state.h"
#include "solver/minmax_settings.h"

namespace zol {

namespace {

const std::string& MainName(int varNo) { return MainBlock->Variable[varNo]->Name; }

// Writes through the checked path (the whole new log, or a line added to
// it).  A failure is shown with its cause and drops the log; the run goes
// on with its own error state.
bool LogWritten(const std::filesystem::path& path, const std::string& bytes, WriteMode mode) {
  const int state = ErrorState;
  const std::array<std::string, 5> args = ErrorArgs;
  const std::string text = ErrorMessageText;
  const bool written =
      mode == WriteMode::Replace ? WriteWholeFile(path, bytes) : AppendInPlace(path, bytes);
  if (!written) {
    ReportError(ErrorState, 0, 0, 0);
    MinMaxLog.clear();
  }
  ErrorState = state;
  ErrorArgs = args;
  ErrorMessageText = text;
  return written;
}

}  // namespace

void CreateMinMaxLog() {
  MinMaxSettingsRec& s = MinMaxSettings;
  MinMaxLog.clear();
  // Settings read from a document may name no variables; the run says so.
  if (s.LogMode == LogNone || s.LogFileName.empty() || !ProblemNamesMainVariables()) return;
  std::string header = MainName(s.ObjectiveVarNo) + "\t";
  for (int i = 1; i <= s.NIndependent; ++i) header += MainName(s.IndependentVarNos[i]) + "\t";
  header += "Function Calls";
  if (s.Method == GeneticMethod && s.NIndependent > 1) header += "\tGeneration";
  const std::filesystem::path path = ExactFilePath(s.LogFileName);
  if (LogWritten(path, header + "\r\n", WriteMode::Replace))
    MinMaxLog = path;
  else
    s.LogMode = LogNone;
}

std::string LogNumber(Extended value) {
  char text[64];
  std::snprintf(text, sizeof text, "%23.*Le", LDBL_DIG - 1, value);
  return text;
}

void WriteMinMaxLogLine(const std::string& line) {
  if (!MinMaxLog.empty()) LogWritten(MinMaxLog, line + "\r\n", WriteMode::Append);
}

void LogTrial(const std::string& resultField) {
  const MinMaxSettingsRec& s = MinMaxSettings;
  std::string line = resultField;
  for (int i = 1; i <= s.NIndependent; ++i) {
    const Extended value = s.LogMode == LogBestPoints
                               ? BestPoint[i]
                               : MainBlock->Variable[s.IndependentVarNos[i]]->Value;
    line += "\t" + LogNumber(value);
  }
  line += "\t" + std::to_string(s.FunctionCalls);
  if (s.Method == GeneticMethod && s.NIndependent > 1) line += "\t" + std::to_string(GenerationNo);
  WriteMinMaxLogLine(line);
}

}  // namespace zol
