/*
 * Holds the running distributable program's record and switches between the models in its file.
 * ReadRunningProgramRecord fills one static record, which SlotOfOpenDocument later searches.
 * Opening a model stores its slot number first, then loads it, then brings menus, windows and
 * compiled state into line with it.
 */
#include "app/distributable_models.h"

#include <algorithm>
#include <filesystem>

#include "app/file_commands.h"
#include "compiler/compile_driver.h"
#include "core/distributable_switches.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/types.h"
#include "core/windows/equations_window.h"
#include "core/windows/lookup_table_window.h"
#include "files/distributable_model.h"
#include "windows/diagram/diagram_model.h"

namespace zol {

DistributableRec& RunningProgramRecord() {
  static DistributableRec record;
  return record;
}

void ReadRunningProgramRecord() {
  RunningProgramRecord() = ReadProgramRecord(RunningProgramFile()).value_or(DistributableRec());
}

// With 100 slots, a typed 0 opens model 1 and 250 opens model 100.
void OpenProgramModel(int modelNo, bool evaluate) {
  // A link button's number is typed by hand: it stays among the slots.
  DistributableFileIndex = static_cast<std::int16_t>(std::clamp(modelNo, 1, DistributableSlots));
  OpenDistributableModel(DistributableFileIndex);
  FileShell().FollowModelSwitches();
  if (!DistributableSwitch(SwitchRow::PlotsMenu) && WindowOpen<LookupTableWindow>())
    WindowOf<LookupTableWindow>().Hide();
  TheDiagramModel().AllowFittoScreen.fill(true);
  ErrorState = 0;
  // The flag covers this one compile and is lowered again below; a model that arrives compiled
  // skips the step.
  CompileOnlyMode = true;
  if (!ModelCompiled) CompileIfChanged(evaluate);
  CompileOnlyMode = false;
  WindowOf<EquationsWindow>().ClearUndo();
}

namespace {

std::string UpperLeaf(const std::string& path) {
  return UpperCase(std::filesystem::path(path).filename().string());
}

}  // namespace

int SlotOfOpenDocument() {
  // The document is named after its slot's file, ".ZOL" added when missing.
  const std::string name = UpperLeaf(DocumentFileName);
  const DistributableRec& record = RunningProgramRecord();
  for (int slot = 0; slot < record.FileSlots && slot < DistributableSlots; ++slot) {
    const std::string& file = record.FileNames[static_cast<std::size_t>(slot)];
    // A slot file "pump" matches the open document "PUMP.ZOL" through the second test; found at
    // index 2, it returns 3.
    if (SlotHoldsModel(file) && (UpperLeaf(file) == name || UpperLeaf(file) + ".ZOL" == name))
      return slot + 1;
  }
  return DistributableFileIndex;
}

}  // namespace zol
