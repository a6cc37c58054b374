/*
 * Forwards a line to the registered recorder only while MacroRecording is set; a reset removes the
 * recorder, which must then be registered again.
 */
#include "core/macro_recording.h"

#include "core/global_reset.h"
#include "core/handler_slot.h"
#include "core/program_flags.h"

namespace zol {

namespace {

HandlerSlot<MacroRecorder> Recorder;

void ResetMacroRecorder() { Recorder.Set(nullptr); }
ZOL_RESET_HOOK(ResetMacroRecorder)

}  // namespace

void SetMacroRecorder(MacroRecorder* recorder) { Recorder.Set(recorder); }

void MacroMemoAdd(const std::string& line) {
  if (MacroRecording) Recorder.Get().Add(line);
}

}  // namespace zol
