/*
 * Reads the program's record for its number conventions, registers the built-in procedure, and
 * opens the model the command line picks, keeping its number in DistributableFileIndex.
 */
#include "app/distributable_start.h"

#include "app/command_line_switches.h"
#include "app/external_libraries.h"
#include "app/windowed_program.h"
#include "core/charsets.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "files/distributable_model.h"

namespace zol {

void PrepareDistributableStart() {
  const std::optional<DistributableRec> record = ReadProgramRecord(RunningProgramFile());
  // A missing record or a zero setting leaves the current number characters as they are.
  if (record && record->USSetting != 0) {
    SavedDecimalChar = u'.';
    SetLanguageCharacters('.');
  }
  AddLegacyRefpropProcedure();
}

std::vector<std::string> DistributableCompanionFiles() {
  const std::string module = ProgramFolder + "/" + WindowedProgramName;
  // An absent module is no error; the list is then empty.
  if (!FileExistsAnyCase(module)) return {};
  return {module};
}

bool OpenChosenDistributableModel(const std::vector<std::string>& args) {
  DistributableFileIndex = GetDistributableFileIndex(args);
  return OpenDistributableModel(DistributableFileIndex);
}

}  // namespace zol
