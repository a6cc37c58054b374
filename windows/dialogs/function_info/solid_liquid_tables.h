// The solid-liquid property tables of the Function Information dialog: the
// properties listed in "SOLID-LIQUID_PROPS.TXT" with their units in the
// user's unit system, and for a property the materials whose lookup file
// (".LKT", in the solid-liquid folder or one of its direct sub-folders)
// holds a column of that name, narrowed by a category file when one is
// chosen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/settings.h"

namespace zol {

inline constexpr const char* SolidLiquidListFile = "SOLID-LIQUID_PROPS.TXT";
inline constexpr const char* SolidLiquidHelpFile = "SOLID-LIQUID_PROPS.CHM";
// The material categories; the first lists every material.
inline constexpr const char* SolidLiquidCategories[] = {
    "All data",   "Metals", "Liquid Metals", "Building Materials",
    "Insulation", "Fluids", "Molten Salts",  "Miscellaneous"};

// The folder ProgramFolder/USERLIB/ZOL_SYSTEM/SOLID-LIQUID_PROPS as it is on
// disk (any letter case); empty when it does not exist.
std::string SolidLiquidFolder();

// Whether the category box is offered: "Metals.TXT" is in the folder.
bool SolidLiquidCategoriesAvailable(const std::string& folder);

// The lines of the property list; nothing when it cannot be read.
std::optional<std::vector<std::string>> ReadSolidLiquidProperties(const std::string& folder);

// A line of the property list as the list shows it: the unit of the unit
// system in force, the specific-heat and vapour-pressure units following
// the energy and pressure settings; empty when nothing is left.
std::string SolidLiquidPropertyItem(const std::string& line, const UnitInfoRec& units);

// The column name that holds the property of a list item: its first 30
// characters in upper case, cut before the last "_".
std::string SolidLiquidPropertyKey(const std::string& item);

// The table names (file names without ".LKT") of a category file; nothing
// when the category is "All data" or its file cannot be read.
std::optional<std::vector<std::string>> SolidLiquidCategoryTables(const std::string& folder,
                                                                  const std::string& category);

// Adds to materials the name of every ".LKT" file of folder that holds a
// column named key and, when admitted is given, is one of its names (any
// letter case).  A file without columns ends the search of the folder.
void FindTablesWithProperty(const std::string& folder, const std::string& key,
                            const std::optional<std::vector<std::string>>& admitted,
                            std::vector<std::string>& materials);

// FindTablesWithProperty over the folder and its direct sub-folders (names
// without a dot); the materials in the order of their names.
std::vector<std::string> ScanSolidLiquidFolders(
    const std::string& folder, const std::string& key,
    const std::optional<std::vector<std::string>>& admitted);

// The example call of a property item and a material:
// "k=k_('Aluminum', Temperature)".
std::string SolidLiquidExample(const std::string& item, const std::string& material,
                               char separator);

}  // namespace zol
