// The log file of a minimisation run: created with its header line when the
// run is accepted, then one tab-separated line per logged trial.
#pragma once

#include <string>

#include "core/types.h"

namespace zol {

// Creates MinMaxSettings.LogFileName (replacing an old file) and writes the
// header: the objective's name and a tab, each independent variable's name
// and a tab, then "Function Calls" (and a tab and "Generation" for the genetic
// method).  Does nothing without a log mode or a file name, or when the
// settings name no variables of the main block.  The file is written through
// the checked path: one that cannot be written is reported with its cause,
// the old file stays and LogMode becomes 0.
void CreateMinMaxLog();

// A number as the log writes it: scientific notation in 23 characters with
// the digits of an 80-bit value.
std::string LogNumber(Extended value);

// Adds a line (the end of line is added) to the log being written; a failed
// write is reported with its cause and ends the log, not the run.
void WriteMinMaxLogLine(const std::string& line);

// The line of a trial: the result field, the independent values (the best
// point for LogMode 2), FunctionCalls and, for the genetic method,
// GenerationNo, separated by tabs.
void LogTrial(const std::string& resultField);

}  // namespace zol
