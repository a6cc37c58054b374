/*
 * Keeps a list of unit strings in memory and moves it to and from text files holding one string a
 * line. Loading and reloading go through ReadUnitsListFile and UnitsListFromText; saving formats
 * the list with UnitsListText and hands the text to ReplaceFile. Four globals carry the list, its
 * file name, its origin and its changed state between calls, so an edit must set
 * DefaultUnitsChanged or both save routines return without writing.
 */
#include "units/default_units.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <utility>

#include "core/file_names.h"
#include "core/file_replace.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/settings.h"
#include "core/startup_settings.h"
#include "core/text_helpers.h"

namespace zol {

std::vector<std::string> DefaultUnitsList;
std::string DefaultUnitsFileName;
bool DefaultUnitsFromFile = false;
bool DefaultUnitsChanged = false;

std::string DefaultUnitsFilePath() {
  return DataFolder + (UnitSettings.Units == SI ? "/SI_DefaultUnits.unt" : "/Eng_DefaultUnits.unt");
}

std::vector<std::string> UnitsListFromText(std::string_view text) {
  std::vector<std::string> list;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    line = line.substr(0, line.find('\0'));
    std::string units = TrimBlanks(std::string(line));
    if (!units.empty()) list.push_back(std::move(units));
    start = end;
    // CR and LF are stepped over as one break. In "m\r\n\r\nkg" the second pair ends an empty
    // line, which is dropped, leaving m and kg.
    if (start < text.size() && text[start] == '\r') ++start;
    if (start < text.size() && text[start] == '\n') ++start;
  }
  return list;
}

std::string UnitsListText(const std::vector<std::string>& list) {
  std::string text;
  for (const std::string& units : list) text += units + "\r\n";
  return text;
}

bool ReadUnitsListFile(const std::string& path, std::vector<std::string>& list, int& ioError) {
  constexpr int FileNotFound = 2, AccessDenied = 5, ReadFault = 100;
  // Cleared first so that an EACCES left by an earlier call is not taken for the cause of this
  // failure.
  errno = 0;
  std::ifstream file(ResolveFilePath(path), std::ios::binary);
  if (!file) {
    ioError = errno == EACCES ? AccessDenied : FileNotFound;
    return false;
  }
  const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (file.bad()) {
    ioError = ReadFault;
    return false;
  }
  list = UnitsListFromText(text);
  ioError = 0;
  return true;
}

void LoadDefaultUnitsList() {
  DefaultUnitsList.clear();
  DefaultUnitsFileName = DefaultUnitsFilePath();
  DefaultUnitsFromFile = true;
  DefaultUnitsChanged = false;
  int ioError = 0;
  // The result is ignored: without a readable file the list stays empty but still counts as the
  // unit system's own.
  ReadUnitsListFile(DefaultUnitsFileName, DefaultUnitsList, ioError);
}

void ReloadDefaultUnitsList() {
  DefaultUnitsFileName = DefaultUnitsFilePath();
  std::vector<std::string> list;
  int ioError = 0;
  if (!ReadUnitsListFile(DefaultUnitsFileName, list, ioError)) return;
  DefaultUnitsList = std::move(list);
  DefaultUnitsFromFile = true;
  DefaultUnitsChanged = false;
}

void SaveDefaultUnitsFile() {
  if (!DefaultUnitsChanged || !DefaultsWritable) return;
  ReplaceFile(ResolveFilePath(DefaultUnitsFilePath()), UnitsListText(DefaultUnitsList));
}

void SaveChangedUnitsList() {
  // This path is worked out afresh from UnitSettings and DataFolder, not taken from the stored
  // name, so save before either changes.
  if (DefaultUnitsFromFile || DefaultUnitsFileName.empty()) return SaveDefaultUnitsFile();
  if (!DefaultUnitsChanged || !DefaultsWritable) return;
  ReplaceFile(ResolveFilePath(DefaultUnitsFileName), UnitsListText(DefaultUnitsList));
}

static void ResetDefaultUnits() {
  DefaultUnitsList.clear();
  DefaultUnitsFileName.clear();
  DefaultUnitsFromFile = false;
  DefaultUnitsChanged = false;
}
ZOL_RESET_HOOK(ResetDefaultUnits)

}  // namespace zol
