/*
 * Moves a user's settings between the preferences file and the current state. Reading parses the
 * bytes in order into a PreferencesRead copy and applies it only when the whole parse succeeded,
 * so damaged input changes no setting. Writing puts out the stored values and then reads the file
 * back by the same path, which makes the clipped values current. The Put calls must keep the order
 * and widths of the Get calls.
 */
#include "files/preferences_file.h"

#include <filesystem>

#include "core/binary_io.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/io_errors.h"
#include "core/network_user.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/settings_records.h"
#include "info/constants_file.h"
#include "units/default_units.h"
#include "units/units_table.h"

namespace zol {

std::vector<std::string> RecentFiles;
static void ResetPreferences() { RecentFiles.clear(); }
ZOL_RESET_HOOK(ResetPreferences)

namespace {

constexpr int FileNotFoundError = 2;
constexpr int ReadPastEndError = 100;
// A limit on writing only: the reader takes as many folders as the bytes left can hold.
constexpr int MaxStoredFolders = 15;
constexpr int FolderCapacity = 255;
// Bytes each name takes in a list before version 5; its string is read with a capacity one less.
constexpr int OldRecentFileSize = 256;
constexpr int UserNameCapacity = 128;

// What a preferences file holds, read into copies and applied at the end.
struct PreferencesRead {
  std::int32_t version = 0;
  UnitInfoRec units;
  StopCriteriaRec stop;
  FormatInfoRec format;
  DefaultVarArray defaultVars;
  std::vector<std::string> folders;
  std::vector<std::string> recentFiles;
  bool hasTail = false;
  bool hasUserName = false;
  std::string userName;
  std::int32_t hiliteColorIndex = 1;
};

std::size_t Left(const ByteReader& in, std::size_t size) { return size - in.Position(); }

bool ReadPreferences(const std::vector<std::uint8_t>& bytes, PreferencesRead& p) {
  ByteReader in(bytes);
  p.version = in.GetInt32();
  if (in.Failed() || p.version < 1 || p.version > PreferencesFileVersion) return false;
  p.units = ReadUnitSettingsBlock(in);
  p.stop = GetStopCriteria(in);
  // Starting from the stored values, a field that GetFormatInfo does not set keeps what it has
  // now.
  p.format = StoredFormatInfo;
  GetFormatInfo(in, p.format);
  p.defaultVars = GetDefaultVarArray(in);
  const std::int32_t folders = in.GetInt32();
  // A folder takes 256 bytes, so the count is held against the bytes left before the loop starts:
  // with 1000 left, 3 folders fit and a count of 4 is refused. A damaged count thus cannot fill
  // the list with entries that are not there.
  if (in.Failed() || folders < 0 ||
      static_cast<std::size_t>(folders) > Left(in, bytes.size()) / (FolderCapacity + 1))
    return false;
  for (int i = 0; i < folders; ++i) p.folders.push_back(in.GetShortString(FolderCapacity));

  if (p.version >= 5) {
    const std::int32_t size = in.GetInt32();
    if (in.Failed() || size < 0 || static_cast<std::size_t>(size) > Left(in, bytes.size()))
      return false;
    std::string text(static_cast<std::size_t>(size), '\0');
    in.GetBytes(text.data(), text.size());
    // Names are parted by CR LF: "a\r\nb\r\n" gives two names and no empty third. A last name
    // without the break is taken too, as start then passes the end and stops the loop.
    for (std::size_t start = 0; start < text.size();) {
      std::size_t end = text.find("\r\n", start);
      if (end == std::string::npos) end = text.size();
      p.recentFiles.push_back(text.substr(start, end - start));
      start = end + 2;
    }
  } else {
    const std::int32_t count = in.GetInt32();
    if (in.Failed() || count < 0 ||
        static_cast<std::size_t>(count) > Left(in, bytes.size()) / OldRecentFileSize)
      return false;
    for (int i = 0; i < count; ++i)
      p.recentFiles.push_back(in.GetShortString(OldRecentFileSize - 1));
  }

  p.hasTail = Left(in, bytes.size()) > 0;
  if (p.hasTail) {
    const std::int32_t length = in.GetInt32();
    // The length only tells whether a name follows; the string is read with its own capacity.
    // Outside 1 to 254 no name bytes are taken, which fits the writer, who puts none after a
    // length of 0.
    if (length >= 1 && length <= 254) {
      p.hasUserName = true;
      p.userName = in.GetShortString(UserNameCapacity);
    }
    p.hiliteColorIndex = in.GetInt32();
    for (int i = 0; i < 4; ++i) in.GetInt32();  // reserved
  }
  return !in.Failed();
}

void ApplyPreferences(PreferencesRead& p) {
  // Derived from the angle unit here, so whatever factor the block held is replaced.
  p.units.RDConv = p.units.Trig == Radians ? 1 : RadiansPerDegree;
  p.format.Reserved148 = StoredFormatInfo.Reserved148;
  p.format.Reserved172 = StoredFormatInfo.Reserved172;
  p.format.ShowLocal = true;
  // Files of version 1 get fixed values for these two fields, whatever was read; files before
  // version 4 likewise get the sounds below.
  if (p.version < 2) {
    p.format.KeyVarColorNo = 5;
    p.format.KeyVarStyleNo = 1;
  }
  if (p.version < 4) p.format.Sounds = {0, 1, 1, 1, 1, 1};
  StoredUnitSettings = UnitSettings = p.units;
  StoredStopCriteria = StopCriteria = p.stop;
  StoredFormatInfo = FormatInfo = p.format;
  DefaultVarInfo = p.defaultVars;

  PreferenceFolders = p.folders;
  // Leaves at least three entries: a list of none or one is replaced by three blanks, a list of
  // two gets one more.
  if (PreferenceFolders.size() < 2) PreferenceFolders.assign(3, std::string());
  if (PreferenceFolders.size() < 3) PreferenceFolders.emplace_back();
  RecentFiles = p.recentFiles;
  if (p.hasTail) {
    if (p.hasUserName) SetNetworkUserName(p.userName);
    HiliteColorIndex = p.hiliteColorIndex >= 1 && p.hiliteColorIndex <= 8 ? p.hiliteColorIndex : 1;
  }
  ApplyIntegralPreferences();
  TakeDataFolder();
}

}  // namespace

void TakeDataFolder() {
  std::string folder = PreferenceFolders.empty() ? std::string() : PreferenceFolders[0];
  if (folder.empty()) return;
  // One trailing separator goes, but a lone "/" stays, as the root would otherwise become an empty
  // name.
  if (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\')) folder.pop_back();
  std::error_code error;
  const auto resolved = std::filesystem::weakly_canonical(folder, error);
  const auto current = std::filesystem::weakly_canonical(DataFolder, error);
  if (resolved == current) return;
  DataFolder = folder;
  LoadConstants(DataFolder);
  LoadUnitsTable(DataFolder);
  ReloadDefaultUnitsList();
}

std::string FindPreferencesFile() {
  for (const std::string& folder : {UserConfigFolder(), ProgramFolder}) {
    const std::string name = folder + "/" + PreferencesLeafName;
    std::error_code error;
    if (std::filesystem::is_regular_file(name, error)) return name;
  }
  return {};
}

void ApplyIntegralPreferences() {
  IntegralStepSettings.ReduceTol = StoredFormatInfo.IntegralHalve;
  IntegralStepSettings.IncreaseTol = StoredFormatInfo.IntegralDouble;
  IntegralStepSettings.SmallestStep = StoredFormatInfo.IntegralMinStep;
  IntegralStepSettings.LargestStep = StoredFormatInfo.IntegralMaxStep;
  IntegralStepSettings.FixedStep = StoredFormatInfo.IntegralFixedStep;
  IntegralStepSettings.VaryCount = StoredFormatInfo.IntegralCutEveryNSteps;
}

bool WritePreferencesFile(const std::string& fileName) {
  if (DistributableMode) return false;
  CopyIntegrationSettings();
  if (StoredFormatInfo.ConditionNumberMaxExp < 4 || StoredFormatInfo.ConditionNumberMaxExp > 14)
    StoredFormatInfo.ConditionNumberMaxExp = 7;
  ByteWriter out;
  out.PutInt32(PreferencesFileVersion);
  PutUnitInfo(out, StoredUnitSettings);
  PutStopCriteria(out, StoredStopCriteria);
  PutFormatInfo(out, StoredFormatInfo);
  PutDefaultVarArray(out, DefaultVarInfo);
  // Folders past the fifteenth are not written and, once the file is read back, are gone from
  // PreferenceFolders too.
  const int folders = std::min<int>(static_cast<int>(PreferenceFolders.size()), MaxStoredFolders);
  out.PutInt32(folders);
  for (int i = 0; i < folders; ++i) out.PutShortString(PreferenceFolders[i], FolderCapacity);
  std::string recent;
  for (const std::string& name : RecentFiles) recent += name + "\r\n";
  out.PutInt32(static_cast<std::int32_t>(recent.size()));
  out.PutBytes(recent.data(), recent.size());
  // Cut to the capacity before its length is written, so that length and string agree.
  const std::string userName = CurrentNetworkUserName().substr(0, UserNameCapacity);
  out.PutInt32(static_cast<std::int32_t>(userName.size()));
  if (!userName.empty()) out.PutShortString(userName, UserNameCapacity);
  out.PutInt32(HiliteColorIndex);
  for (int i = 0; i < 4; ++i) out.PutInt32(0);

  std::string name;
  if (!WriteSettingsFile(fileName, PreferencesLeafName, out.Bytes(), name)) return false;
  return ReadPreferencesFile(name);
}

bool ReadPreferencesFile(const std::string& fileName) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(fileName, error)) {
    ReportIOError(FileNotFoundError);
    return false;
  }
  return ReadPreferencesBytes(ReadSettingsFile(fileName));
}

bool ReadPreferencesBytes(const std::vector<std::uint8_t>& bytes) {
  PreferencesRead read;
  if (!ReadPreferences(bytes, read)) {
    ReportIOError(ReadPastEndError);
    return false;
  }
  ApplyPreferences(read);
  return true;
}

}  // namespace zol
