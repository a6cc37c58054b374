#include "core/macro_log.h"

#include "core/global_reset.h"

namespace zol {

namespace {
MacroLogSink* macro_log_sink = nullptr;

void ResetMacroLogSink() { macro_log_sink = nullptr; }
ZOL_RESET_HOOK(ResetMacroLogSink)
}  // namespace

void SetMacroLogSink(MacroLogSink* sink) { macro_log_sink = sink; }

void WriteMacroLogLine(const std::string& line) {
  if (macro_log_sink) macro_log_sink->WriteLine(line);
}

void WriteMacroLogErrorLine(const std::string& line) {
  if (macro_log_sink) macro_log_sink->WriteErrorLine(line);
}

}  // namespace zol
