/*
 * Turns a chosen property into the materials that have data for it, by reading text lists and
 * lookup files in one folder tree. A line of the property list becomes a display item with one
 * unit, the item becomes a column key, and the key is searched for in the ".LKT" files. An
 * optional category list narrows that search. Nothing is cached, so each call reads the disk
 * again. An empty folder name stands for a missing installation folder and makes the readers
 * return nothing.
 */
#include "windows/dialogs/function_info/solid_liquid_tables.h"

#include <algorithm>
#include <filesystem>

#include "core/file_names.h"
#include "core/folders.h"
#include "core/text_helpers.h"
#include "core/types.h"
#include "tables/lookup_file_io.h"
#include "windows/dialogs/function_info/lookup_column_titles.h"

namespace zol {

namespace {

constexpr std::size_t PropertyKeyLength = 30;

// The same PUnits value baratm reads as atm in English units and as bar in SI, so the unit system
// has to be tested first.
std::string PressureUnit(const UnitInfoRec& units) {
  if (units.Units == Eng) return units.PUnits == baratm ? "[atm]" : "[psia]";
  switch (units.PUnits) {
    case kP: return "[kPa]";
    case baratm: return "[bar]";
    case MPa: return "[MPa]";
    default: return "[Pa]";
  }
}

// A missing or unreadable file gives nullopt, while an empty file gives an empty list. Admitted
// depends on that difference: nullopt lets every name through, an empty list none.
std::optional<std::vector<std::string>> ReadLines(const std::string& path) {
  std::string bytes;
  if (!FileExistsAnyCase(path) || !ReadPlainFile(PathText(ResolveFilePath(path)), bytes))
    return std::nullopt;
  std::vector<std::string> lines = SplitTextLines(bytes);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

bool Admitted(const std::optional<std::vector<std::string>>& admitted, const std::string& name) {
  if (!admitted) return true;
  const std::string upper = UpperCase(name);
  return std::any_of(admitted->begin(), admitted->end(), [&](const std::string& entry) {
    return UpperCase(TrimBlanks(entry)) == upper;
  });
}

}  // namespace

std::string SolidLiquidFolder() {
  const std::string name = ProgramFolder + "/USERLIB/ZOL_SYSTEM/SOLID-LIQUID_PROPS";
  return FolderExistsAnyCase(name) ? PathText(ResolveFilePath(name)) : std::string();
}

bool SolidLiquidCategoriesAvailable(const std::string& folder) {
  return !folder.empty() && FileExistsAnyCase(folder + "/Metals.TXT");
}

std::optional<std::vector<std::string>> ReadSolidLiquidProperties(const std::string& folder) {
  if (folder.empty()) return std::nullopt;
  return ReadLines(folder + "/" + SolidLiquidListFile);
}

// Works on a line with the SI unit in the first brackets and the English one after it. From "k_
// [W/m-K] [Btu/hr-ft-R]", SI cuts everything after the first "]" and leaves "k_ [W/m-K]". English
// removes the first brackets and the blank before them and leaves "k_ [Btu/hr-ft-R]".
std::string SolidLiquidPropertyItem(const std::string& line, const UnitInfoRec& units) {
  std::string item = line;
  const std::size_t open = item.find('[');
  const std::size_t close = item.find(']');
  if (open != std::string::npos && close != std::string::npos) {
    if (units.Units == SI) {
      item.erase(close + 1);
    } else if (close > open) {
      const std::size_t from = open > 0 ? open - 1 : 0;
      item.erase(from, close + 1 - from);
    }
  }
  item = TrimBlanks(item);
  // These prefix tests need the trimmed item, and they replace the whole item, so a unit taken
  // from the file is lost here.
  if (StartsWithNoCase(item, "C_") && units.Units == SI && units.EUnits == Joule)
    item = "c_ [J/kg-K]";
  if (StartsWithNoCase(item, "PV_")) item = "Pv_ " + PressureUnit(units);
  return item;
}

// "k_ [W/m-K]" becomes "K_ [W/M-K]" and then "K". The text is shortened first, so an underscore
// after the 30th character is not seen; without one the shortened text itself is the key.
std::string SolidLiquidPropertyKey(const std::string& item) {
  std::string key = UpperCase(item.substr(0, PropertyKeyLength));
  const std::size_t underscore = key.rfind('_');
  if (underscore != std::string::npos) key.erase(underscore);
  return key;
}

std::optional<std::vector<std::string>> SolidLiquidCategoryTables(const std::string& folder,
                                                                  const std::string& category) {
  if (folder.empty() || category.empty() || category == SolidLiquidCategories[0])
    return std::nullopt;
  return ReadLines(folder + "/" + category + ".txt");
}

void FindTablesWithProperty(const std::string& folder, const std::string& key,
                            const std::optional<std::vector<std::string>>& admitted,
                            std::vector<std::string>& materials) {
  std::error_code error;
  std::vector<std::filesystem::path> files;
  // With the error argument a folder that cannot be opened gives an empty loop instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(ResolveFilePath(folder), error)) {
    if (entry.is_regular_file(error) && UpperCase(entry.path().extension().string()) == ".LKT")
      files.push_back(entry.path());
  }
  // Directory order is unspecified. Since a file without columns ends the search, sorting makes
  // the result the same on each run.
  std::sort(files.begin(), files.end());
  for (const std::filesystem::path& file : files) {
    const std::string name = PathText(file.stem());
    // Tested before the file is opened, so a table outside the category can neither cost a read
    // nor end the search.
    if (!Admitted(admitted, name)) continue;
    int columnCount = 0;
    const bool holds = LookupFileHasColumn(file.string(), key, columnCount);
    // Names already added stay in materials, and ScanSolidLiquidFolders still goes on to the next
    // folder.
    if (columnCount == 0) return;
    if (holds) materials.push_back(name);
  }
}

std::vector<std::string> ScanSolidLiquidFolders(
    const std::string& folder, const std::string& key,
    const std::optional<std::vector<std::string>>& admitted) {
  std::vector<std::string> materials;
  if (folder.empty() || key.empty()) return materials;
  FindTablesWithProperty(folder, key, admitted, materials);
  std::error_code error;
  std::vector<std::filesystem::path> subfolders;
  for (const auto& entry : std::filesystem::directory_iterator(ResolveFilePath(folder), error)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_directory(error) && name.find('.') == std::string::npos)
      subfolders.push_back(entry.path());
  }
  std::sort(subfolders.begin(), subfolders.end());
  for (const std::filesystem::path& subfolder : subfolders)
    FindTablesWithProperty(subfolder.string(), key, admitted, materials);
  // Names that differ only in case keep their search order, the main folder before its
  // sub-folders. Duplicates are kept.
  std::stable_sort(
      materials.begin(), materials.end(),
      [](const std::string& a, const std::string& b) { return UpperCase(a) < UpperCase(b); });
  return materials;
}

std::string SolidLiquidExample(const std::string& item, const std::string& material,
                               char separator) {
  // For "rho_ [kg/m^3]" the function is "rho_" and the symbol "rho". A name with no underscore, or
  // with one in front, gives just its first character.
  const std::string function = item.substr(0, item.find(" ["));
  const std::size_t underscore = function.find('_');
  const std::string symbol = underscore == std::string::npos || underscore == 0
                                 ? function.substr(0, 1)
                                 : function.substr(0, underscore);
  return symbol + "=" + function + "('" + material + "'" + separator + " Temperature)";
}

}  // namespace zol
