// One fuzz input read as a variable-information file into a small model
// (main program with a number, an array element and a string variable, a
// variable not in use, a Module and a Function).  Shared by the libFuzzer
// target and the plain test that replays its corpus.
//
// The first byte picks the conditions: bit 0 the decimal comma, bit 1 force,
// bit 2 checkModel, bit 3 Ctrl held, bit 4 the Module current, bit 5 the
// dialog shown on the Function; the rest is the file.  Besides the
// sanitizers, the lengths and numbers the records keep are checked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/charsets.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/recording_user_interface.h"
#include "info/var_info_file.h"
#include "tests/fuzz/flag_byte.h"
#include "tests/support/hand_model.h"
#include "tests/support/temp_folder.h"

namespace zol::fuzz {

// The dialog shown on routine 1.
class FunctionShown : public VarInfoDialogPresence {
 public:
  std::optional<VarInfoTarget> ShownTarget() override { return VarInfoTarget{nullptr, 1}; }
};

inline void BuildVarInfoFuzzModel() {
  test::AddVariable(*MainBlock, "E[1,2]");
  test::AddVariable(*MainBlock, "S$");
  test::AddVariable(*MainBlock, "T");
  test::AddVariable(*MainBlock, "U", 0);
  test::AddVariable(test::AddModule("M1"), "T");
  UserFunctionRec* routine = UserFunctions.Replace(1, std::make_unique<UserFunctionRec>());
  routine->Name = routine->UCName = "F";
  routine->FirstParHndl = new ParRec;
  routine->FirstParHndl->Name = "X";
  routine->FirstParHndl->ParVarNo = 1;
  DocumentFileName = "/m/model.ZOL";
}

inline void RunVarInfoFileInput(const std::uint8_t* data, std::size_t size) {
  // One folder a process, removed when the process ends.
  static const test::TempFolder scratch("zol_var_fuzz_");
  static const std::string file = (scratch.Path() / "model.var").string();
  static RecordingUserInterface* ui = [] {
    auto* recording = new RecordingUserInterface;
    recording->soundsPlay = false;
    return recording;
  }();
  UserInterface* const kept = &UI();
  SetUserInterface(ui);
  const auto [flags, input] = SplitFlagByte(data, size);
  ResetAllGlobalState();  // among others the string pool, which inputs would fill
  SetLanguageCharacters(flags & 1 ? ',' : '.');
  ui->ctrlDown = (flags & 8) != 0;
  BuildVarInfoFuzzModel();
  if (flags & 16) CurrentBlock = BlockList[1];
  FunctionShown shown;
  if (flags & 32) VarInfoDialog().Set(&shown);
  std::ofstream(file, std::ios::binary) << input;

  ReadVarInfoFile(file, flags & 2, flags & 4);

  VarInfoDialog().Set(nullptr);
  if (ErrorState != 0) std::abort();  // the reader reports by alert, never by error state
  for (const BlockRec* block : {BlockList[0], BlockList[1]}) {
    for (int n = 1; n <= block->NVars; ++n) {
      const VariableRec& var = *block->Var(n);
      if (var.Units.size() > 30 || var.DisplayF.Digits < 0 || var.DisplayF.Digits > 9 ||
          var.DisplayF.Style > TimeForm || var.Show < 0 || var.KeyVarNo < 0 || var.KeyVarNo > 500)
        std::abort();
    }
  }
  if (UserFunctions[1]->FirstParHndl->Units.size() > 30) std::abort();
  ui->alerts.clear();
  ui->sounds.clear();
  SetUserInterface(kept);
}

}  // namespace zol::fuzz
