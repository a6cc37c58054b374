/*
 * Passes log lines straight to the sink held in the slot; a reset empties the slot, so a sink must
 * be registered again afterwards.
 */
#include "core/macro_log.h"

#include "core/global_reset.h"
#include "core/handler_slot.h"

namespace zol {

namespace {
HandlerSlot<MacroLogSink> Sink;

void ResetMacroLogSink() { Sink.Set(nullptr); }
ZOL_RESET_HOOK(ResetMacroLogSink)
}  // namespace

void SetMacroLogSink(MacroLogSink* sink) { Sink.Set(sink); }

void WriteMacroLogLine(const std::string& line) { Sink.Get().WriteLine(line); }

void WriteMacroLogErrorLine(const std::string& line) { Sink.Get().WriteErrorLine(line); }

}  // namespace zol
