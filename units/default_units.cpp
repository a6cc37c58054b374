#include "units/default_units.h"

#include <fstream>

#include "core/file_names.h"
#include "core/file_replace.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/settings.h"
#include "core/startup_settings.h"

namespace zol {

std::vector<std::string> DefaultUnitsList;
std::string DefaultUnitsFileName;
bool DefaultUnitsFromFile = false;
bool DefaultUnitsChanged = false;

std::string DefaultUnitsFilePath() {
  return DataFolder + (UnitSettings.Units == SI ? "/SI_DefaultUnits.unt" : "/Eng_DefaultUnits.unt");
}

void LoadDefaultUnitsList() {
  DefaultUnitsList.clear();
  DefaultUnitsFileName = DefaultUnitsFilePath();
  DefaultUnitsFromFile = true;
  DefaultUnitsChanged = false;
  std::ifstream file(DefaultUnitsFileName, std::ios::binary);
  std::string line;
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    DefaultUnitsList.push_back(line);
  }
}

void SaveDefaultUnitsFile() {
  if (!DefaultUnitsChanged || !DefaultsWritable) return;
  std::string text;
  for (const std::string& units : DefaultUnitsList) text += units + "\r\n";
  ReplaceFile(ResolveFilePath(DefaultUnitsFilePath()), text);
}

static void ResetDefaultUnits() {
  DefaultUnitsList.clear();
  DefaultUnitsFileName.clear();
  DefaultUnitsFromFile = false;
  DefaultUnitsChanged = false;
}
ZOL_RESET_HOOK(ResetDefaultUnits)

}  // namespace zol
