#include "solver/minmax_log.h"

#include <cfloat>
#include <cstdio>

#include "core/file_names.h"
#include "core/io_errors.h"
#include "core/model.h"
#include "solver/minmax_objective.h"
#include "solver/minmax_run_state.h"
#include "solver/minmax_settings.h"

namespace zol {

namespace {

constexpr int FileNotFoundError = 2;
constexpr int WriteFailedError = 101;

const std::string& MainName(int varNo) { return MainBlock->Variable[varNo]->Name; }

}  // namespace

void CreateMinMaxLog() {
  MinMaxSettingsRec& s = MinMaxSettings;
  if (MinMaxLog.is_open()) MinMaxLog.close();
  MinMaxLog.clear();
  // Settings read from a document may name no variables; the run says so.
  if (s.LogMode == LogNone || s.LogFileName.empty() || !ProblemNamesMainVariables()) return;
  MinMaxLog.open(ResolveFilePath(s.LogFileName), std::ios::binary | std::ios::trunc);
  if (!MinMaxLog) {
    MinMaxLog.clear();
    ReportIOError(FileNotFoundError);
    s.LogMode = LogNone;
    return;
  }
  std::string header = MainName(s.ObjectiveVarNo) + "\t";
  for (int i = 1; i <= s.NIndependent; ++i) header += MainName(s.IndependentVarNos[i]) + "\t";
  header += "Function Calls";
  if (s.Method == GeneticMethod && s.NIndependent > 1) header += "\tGeneration";
  WriteMinMaxLogLine(header);
  if (!MinMaxLog) {
    MinMaxLog.close();
    ReportIOError(WriteFailedError);
    s.LogMode = LogNone;
  }
}

std::string LogNumber(Extended value) {
  char text[64];
  std::snprintf(text, sizeof text, "%23.*Le", LDBL_DIG - 1, value);
  return text;
}

void WriteMinMaxLogLine(const std::string& line) {
  if (MinMaxLog.is_open()) MinMaxLog << line << "\r\n" << std::flush;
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
