#include "core/startup_settings.h"

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "core/alerts.h"
#include "core/binary_io.h"
#include "core/charsets.h"
#include "core/defaults_file.h"
#include "core/distributable_record.h"
#include "core/equation_fonts.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/network_user.h"
#include "core/program_flags.h"
#include "core/settings_records.h"

namespace zol {

bool ApplyStoredSettings = false;
bool DefaultsWritable = false;
bool DistributableFailed = false;

namespace {

std::int32_t Int32At(const std::vector<std::uint8_t>& bytes, std::int64_t offset) {
  if (offset < 0 || offset + 4 > static_cast<std::int64_t>(bytes.size())) return 0;
  ByteReader in(bytes.data() + offset, 4);
  return in.GetInt32();
}

bool ReadBlockAt(const std::vector<std::uint8_t>& bytes, std::int64_t offset,
                 StoredSettingsBlock& block) {
  if (offset < 0 || offset > static_cast<std::int64_t>(bytes.size())) return false;
  ByteReader in(bytes.data() + offset, bytes.size() - static_cast<std::size_t>(offset));
  return ReadDefaultsBlock(in, block);
}

// The settings block of a distributable program, at the offset its record
// holds.  An unreadable record is reported (355) and marks the run.
bool ReadDistributableSettings(const std::string& programFile,
                               const std::vector<std::uint8_t>& program,
                               StoredSettingsBlock& block) {
  const std::int64_t recordStart = static_cast<std::int64_t>(program.size()) - 4 -
                                   static_cast<std::int64_t>(DistributableRecordSize);
  // The settings block lies before the record; an offset elsewhere is
  // damage, as a record cut short is.
  const std::int64_t offset =
      recordStart < 0 ? -1 : Int32At(program, recordStart + SettingsOffsetField);
  if (offset <= 0 || offset >= recordStart) {
    SetErrorArg(1, std::to_string(100));
    SetErrorArg(2, programFile);
    ShowAlert(GetMessageText(ErrFileReadIO), AlertError, true);
    DistributableFailed = true;
    return false;
  }
  ByteReader in(program.data() + offset, static_cast<std::size_t>(recordStart - offset));
  return ReadDefaultsBlock(in, block);
}

// The defaults file: the named one, else the configuration folder's, else
// the program folder's.  tried is the last name tried.
bool ReadDefaultsFileBlock(const std::string& fileName, StoredSettingsBlock& block,
                           std::string& tried) {
  std::vector<std::string> names = {fileName};
  if (fileName.empty())
    names = {UserConfigFolder() + "/" + DefaultsFileName, ProgramFolder + "/" + DefaultsFileName};
  for (const std::string& name : names) {
    tried = name;
    std::error_code error;
    if (!std::filesystem::is_regular_file(name, error)) continue;
    return ReadBlockAt(ReadSettingsFile(name), 0, block);
  }
  return false;
}

// Whether ZOL.DFT may be written in the configuration folder (the folder
// itself may not exist yet: then its nearest existing parent decides).
bool ConfigurationWritable() {
  std::filesystem::path place = UserConfigFolder() + "/" + DefaultsFileName;
  std::error_code error;
  while (!place.empty() && !std::filesystem::exists(place, error)) {
    if (place == place.parent_path()) break;
    place = place.parent_path();
  }
  return !place.empty() && ::access(place.c_str(), W_OK) == 0;
}

}  // namespace

void ReadStartupSettings(const std::string& fileName, void*) {
  DistributableFailed = false;
  DistributableMode = false;
  const std::string programFile = RunningProgramFile();
  // The marker sits in the last four bytes; an unreadable program file is
  // no distributable program.
  std::vector<std::uint8_t> program;
  {
    std::ifstream file(programFile, std::ios::binary | std::ios::ate);
    const std::int64_t size = file ? static_cast<std::int64_t>(file.tellg()) : 0;
    std::uint8_t end[4] = {};
    if (size >= 4 && file.seekg(size - 4) && file.read(reinterpret_cast<char*>(end), 4) &&
        ByteReader(end, 4).GetInt32() == DistributableEndMarker) {
      DistributableMode = true;
      program = ReadSettingsFile(programFile);
    }
  }

  StoredSettingsBlock block;
  std::string tried = programFile;
  const bool read = DistributableMode ? ReadDistributableSettings(programFile, program, block)
                                      : ReadDefaultsFileBlock(fileName, block, tried);
  if (read) {
    ApplyDefaultsBlock(block);
  } else {
    SetFactoryDefaults();
    StoredDefaultVarInfo = DefaultVarInfo = DefaultVarArray{};
    if (!DistributableFailed) {
      SetErrorArg(1, tried);
      ShowAlert(GetMessageText(ErrDefaultsFileMissing), AlertWarning, false);
    }
  }

  NetworkUserNamePending = true;
  if (ApplyStoredSettings) {
    ClearEquationFonts();
    CreateEquationFonts();
  }
  DefaultsWritable = ConfigurationWritable();
  if (MainBlock) MainBlock->doComplex = FormatInfo.doComplex;
  ImaginaryUnitChar = FormatInfo.Usingj ? 'j' : 'i';
}

static void ResetStartupSettings() {
  ApplyStoredSettings = false;
  DefaultsWritable = false;
  DistributableFailed = false;
}
ZOL_RESET_HOOK(ResetStartupSettings)

}  // namespace zol
