/*
 * Builds the numbered table of substances and the table of property functions, and looks names up
 * in both. BuildTables lays down the built-in rows, lets ScanUserLibrary append the user's files,
 * and then fills in upper-case names and name ranks. A user file passes from ScanUserLibrary
 * through ScanPropertyFiles to AddPropertyFile, which reads its name line and appends an entry.
 * Failures travel in the shared ErrorState, which the scan loop tests before each file.
 * AppendNasaSpecies adds entries later, and like AddPropertyFile it asks SubstanceRoomLeft first.
 */
#include "core/substance_table.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <numeric>

#include "core/alerts.h"
#include "core/desktop.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/text_helpers.h"

namespace zol {

std::vector<SubstanceRec> SubstanceTable;
// Once the table is built this is its size minus one, as entry 0 is not counted; code that appends
// an entry must raise it too.
std::int32_t SubstanceCount = 0;
std::vector<std::string> SubstanceDescriptions;
std::int32_t MartinHouStateMarker = 0;
std::vector<PropertyFunctionDesc> PropertyFunctionTable;

namespace {

// A row's place is its substance number, so a row inserted in the middle would shift every later
// number, and AirH2OSubstance relies on AirH2O being number 2. The array has a fixed size: a
// missing row would leave a null name, which std::string cannot take.
struct BuiltinSubstance {
  const char* name;
  std::int32_t type;
  std::int32_t infoNo;  // help topic
  const char* longName = "";
};

// Substances 1..127 by number: name, type, help topic (and a brine's long name).
constexpr BuiltinSubstance kBuiltinSubstances[BuiltinSubstanceCount] = {
    {"Air", 1, 261},  // 1
    {"AirH2O", 3, 262},
    {"Ammonia_mh", 2, 263},
    {"CH4", 1, 264},
    {"C2H6", 1, 265},
    {"C3H8", 1, 266},
    {"C4H10", 1, 267},
    {"CO", 1, 268},
    {"CO2", 1, 269},
    {"H2", 1, 270},  // 10
    {"H2O", 1, 271},
    {"N2", 1, 272},
    {"NO2", 1, 273},
    {"O2", 1, 274},
    {"R11", 2, 275},
    {"R12", 2, 276},
    {"R123", -2, 279},
    {"R13", 2, 277},
    {"R134a_mh", 2, 280},
    {"R14", 2, 278},  // 20
    {"R22_mh", 2, 281},
    {"R114", 2, 282},
    {"R500", 2, 283},
    {"R502", 2, 284},
    {"SO2", 1, 285},
    {"Steam", 2, 295},
    {"NO", 1, 287},
    {"Nitrogen", -2, 288},
    {"CarbonDioxide", -2, 289},
    {"Water", 2, 286},  // 30
    {"Oxygen", -2, 290},
    {"Propane_mh", 2, 291},
    {"Helium", -2, 292},
    {"Ethylene", -2, 346},
    {"n-Pentane", -2, 294},
    {"Steam_NBS", 2, 295},
    {"R32", -2, 296},
    {"R141b", 2, 297},
    {"R290", -2, 291},
    {"R600", -2, 316},  // 40
    {"R717", -2, 263},
    {"R718", 2, 295},
    {"R744", -2, 298},
    {"R407C", 2, 299},
    {"R410A", 2, 300},
    {"R404A", 2, 301},
    {"R134a", -2, 302},
    {"Ethane", -2, 303},
    {"R23", -2, 345},
    {"Ammonia", -2, 304},  // 50
    {"Methane", -2, 305},
    {"Propane", -2, 313},
    {"Isobutane", -2, 314},
    {"n-Butane", -2, 316},
    {"Neon", -2, 317},
    {"Steam_IAPWS", -2, 331},
    {"R22", -2, 340},
    {"R152a", -2, 341},
    {"Argon", -2, 342},
    {"Isopentane", -2, 348},  // 60
    {"Propylene", -2, 349},
    {"RC318", -2, 354},
    {"R507A", 2, 352},
    {"Methanol", -2, 353},
    {"Hydrogen", -2, 363},
    {"C2H4", 1, 369},
    {"CarbonMonoxide", -2, 372},
    {"n-Hexane", -2, 373},
    {"C2H2", 1, 374},
    {"C8H18", 1, 375},  // 70
    {"C6H14", 1, 376},
    {"C2H5OH", 1, 386},
    {"R125", -2, 404},
    {"Air_ha", -2, 405},
    {"Xenon", -2, 406},
    {"R508B", 2, 410},
    {"Ice", 2, 295},
    {"Cyclohexane", -2, 417},
    {"Deuterium", -2, 424},
    {"Ethanol", -2, 450},  // 80
    {"n-Octane", -2, 452},
    {"R143a", -2, 453},
    {"SulfurHexafluoride", -2, 454},
    {"n-Heptane", -2, 456},
    {"R116", -2, 475},
    {"R124", -2, 476},
    {"Krypton", -2, 478},
    {"HydrogenSulfide", -2, 492},
    {"n-Dodecane", -2, 495},
    {"Fluorine", -2, 496},  // 90
    {"Toluene", -2, 500},
    {"C5H12", 1, 501},
    {"R227ea", -2, 502},
    {"He", 1, 540},
    {"R423A", -2, 541},
    {"Ar", 1, 543},
    {"R218", -2, 550},
    {"R245fa", -2, 566},
    {"R41", -2, 568},
    {"n-Nonane", -2, 569},  // 100
    {"R142b", -2, 570},
    {"n-Decane", -2, 572},
    {"CH3OH", 1, 0},
    {"ParaHydrogen", -2, 585},
    {"Siloxane_1", -2, 592},
    {"Siloxane_2", -2, 593},
    {"Acetone", -2, 594},
    {"R1234yf", 2, 595},
    {"R1234ze", -2, 596},
    {"SulfurDioxide", -2, 597},  // 110
    {"HFE7500", 2, 598},
    {"EG", 102, 612, "Ethylene Glycol-Water"},
    {"PG", 102, 612, "Propylene Glycol-Water"},
    {"EA", 102, 612, "Ethyl Alcohol-Water"},
    {"MA", 102, 612, "Methyl Alcohol-Water"},
    {"GLYC", 102, 612, "Glycerol-Water"},
    {"NH3W", 102, 612, "Ammonia-Water"},
    {"K2CO3", 102, 612, "Potassium Carbonate-Water"},
    {"CaCl2", 102, 612, "Calcium Chloride-Water"},
    {"MgCl2", 102, 0, "Magnesium Chloride-Water"},  // 120
    {"NaCl", 102, 612, "Sodium Chloride-Water"},
    {"KAC", 102, 612, "Potassium Acetate-Water"},
    {"KFO", 102, 612, "Potassium Formate-Water"},
    {"LiCl", 102, 612, "Lithium Chloride-Water"},
    {"Benzene", -2, 613},
    {"Dimethylether", -2, 614},
    {"Siloxane_3", -2, 616},  // 127
};

// The flags in applies follow the order of ApplicableTo, so {0, 0, 0, 1, 0} on WetBulb accepts
// AirH2O alone. Code and subCode work as a pair: Viscosity and Conductivity share code 216 and
// differ in subCode, 2 and 3.
struct FunctionRow {
  const char* name;
  std::int32_t nArgs, helpID, code, subCode;
  const char* symbol;
  std::array<bool, 5> applies;  // real fluids, ideal gases, brines, AirH2O, NASA species
};

// The property functions in table order; the compiler takes the first match.
const FunctionRow kFunctionRows[] = {
    {"MolarMass", 0, 180, 217, 1, "MW@", {1, 1, 0, 0, 1}},
    {"Temperature", 2, 140, 209, 0, "T@", {1, 1, 0, 1, 1}},
    {"Pressure", 2, 136, 210, 0, "P@", {1, 1, 0, 0, 1}},
    {"Density", 2, 142, 214, 2, "rho@", {1, 1, 1, 1, 1}},
    {"Volume", 2, 141, 214, 1, "v@", {1, 1, 1, 1, 1}},
    {"Enthalpy", 2, 132, 211, 0, "h@", {1, 1, 0, 1, 1}},
    {"IntEnergy", 2, 135, 212, 0, "u@", {1, 1, 0, 1, 0}},
    {"Entropy", 2, 133, 213, 0, "s@", {1, 1, 0, 1, 1}},
    {"Quality", 2, 137, 215, 0, "x@", {1, 0, 0, 0, 0}},
    {"Conductivity", 2, 130, 216, 3, "k@", {1, 1, 1, 1, 0}},
    {"SpecHeat", 2, 139, 216, 1, "cp@", {1, 1, 1, 1, 1}},
    {"Viscosity", 2, 144, 216, 2, "mu@", {1, 1, 1, 1, 0}},
    {"WetBulb", 3, 143, 219, 0, "wb@", {0, 0, 0, 1, 0}},
    {"DewPoint", 3, 131, 220, 0, "dp@", {0, 0, 0, 1, 0}},
    {"HumRat", 3, 134, 221, 0, "omega@", {0, 0, 0, 1, 0}},
    {"RelHum", 3, 138, 222, 0, "rh@", {0, 0, 0, 1, 0}},
    {"T_crit", 0, 198, 217, 2, "TC@", {1, 1, 0, 0, 0}},
    {"P_crit", 0, 199, 217, 3, "PC@", {1, 1, 0, 0, 0}},
    {"v_crit", 0, 200, 217, 4, "vC@", {1, 1, 0, 0, 0}},
    {"isIdealGas", 0, 327, 217, 5, "IDEAL@", {1, 1, 0, 0, 1}},
    {"Prandtl", 2, 326, 216, 4, "Pr@", {1, 1, 1, 0, 0}},
    {"SoundSpeed", 2, 367, 216, 5, "SS@", {1, 1, 0, 0, 1}},
    {"SurfaceTension", -1, 333, 216, 6, "sigma@", {1, 0, 0, 0, 0}},
    {"VolExpCoef", 2, 347, 216, 7, "beta@", {1, 0, 0, 0, 1}},
    {"Cp", 2, 366, 216, 8, "cp@", {1, 1, 1, 1, 1}},
    {"Cv", 2, 365, 216, 9, "cv@", {1, 1, 0, 1, 0}},
    {"AcentricFactor", 0, 394, 217, 6, "omega@", {1, 1, 0, 0, 0}},
    {"Fugacity", 2, 407, 216, 10, "f@", {1, 1, 0, 0, 1}},
    {"T_triple", 0, 445, 217, 7, "T_Triple@", {1, 0, 0, 0, 0}},
    {"Dipole", 0, 455, 217, 8, "D@", {1, 1, 0, 0, 0}},
    {"T_sat", -2, 458, 218, 1, "T_sat@", {1, 0, 0, 0, 0}},
    {"P_sat", -1, 457, 218, 2, "P_sat@", {1, 0, 0, 0, 0}},
    {"Enthalpy_fusion", 0, 474, 217, 9, "HF@", {1, 1, 0, 0, 0}},
    {"ek_LJ", 0, 532, 217, 10, "ek@", {1, 1, 0, 0, 0}},
    {"sigma_LJ", 0, 533, 217, 11, "sigma@", {1, 1, 0, 0, 0}},
    {"Phase$", 2, 158, 216, 11, "P$@", {1, 0, 0, 0, 0}},
    {"FreezingPt", 2, 612, 223, 1, "", {0, 0, 1, 0, 0}},
    {"CompressibilityFactor", 2, 158, 216, 12, "Z@", {1, 1, 0, 1, 1}},
};

// Replaces the whole table, dropping appended entries and the table's hold on their coefficient
// records. The extra element is entry 0, DEFER, which makes the index equal the substance number.
// UCName stays empty here; BuildTables fills it in afterwards.
void BuildBuiltinSubstances() {
  SubstanceTable.assign(BuiltinSubstanceCount + 1, SubstanceRec{});
  SubstanceTable[0].Name = "DEFER";
  for (std::int32_t n = 1; n <= BuiltinSubstanceCount; ++n) {
    const BuiltinSubstance& row = kBuiltinSubstances[n - 1];
    SubstanceRec& entry = SubstanceTable[n];
    entry.Name = row.name;
    entry.SubstanceType = row.type;
    entry.InfoNo = row.infoNo;
    entry.LongName = row.longName;
  }
  SubstanceCount = BuiltinSubstanceCount;
}

// SortOrder of entries 1..SubstanceCount: their positions in the order of
// UCName (bytes compared unsigned, a prefix first; equal names keep their
// numbers' order).
void NumberInNameOrder() {
  std::vector<std::int32_t> order(SubstanceCount);
  // The list starts at 1, so DEFER takes no part and keeps rank 0. With the built-in rows alone,
  // ACETONE sorts first: order[0] is 107, and entry 107 gets SortOrder 1.
  std::iota(order.begin(), order.end(), 1);
  std::stable_sort(order.begin(), order.end(), [](std::int32_t a, std::int32_t b) {
    return SubstanceTable[a].UCName < SubstanceTable[b].UCName;
  });
  for (std::int32_t i = 0; i < SubstanceCount; ++i) SubstanceTable[order[i]].SortOrder = i + 1;
}

// Clearing first keeps a second build from doubling the rows, but it also invalidates pointers
// that FindPropertyFunction returned earlier. The values are matched to the fields of
// PropertyFunctionDesc by position.
void BuildPropertyFunctionTable() {
  PropertyFunctionTable.clear();
  for (const FunctionRow& row : kFunctionRows) {
    PropertyFunctionTable.push_back({row.name, UpperCase(row.name), row.nArgs, row.helpID, row.code,
                                     row.subCode, row.symbol, row.applies});
  }
}

// The result includes the dot: "gas.idg" gives ".IDG", and a name without an extension gives an
// empty text.
std::string UpperExtension(const std::string& path) {
  return UpperCase(std::filesystem::path(path).extension().string());
}

// The first line of the file that does not begin with "//"; false when
// there is none.
bool ReadNameLine(std::ifstream& in, std::string& line) {
  while (std::getline(in, line)) {
    // getline leaves the carriage return of a CR LF line end, which would otherwise become part of
    // the name or description.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Only a "//" in the first column marks a comment. An empty line ends the search as well, and
    // AddPropertyFile then finds no name and adds nothing.
    if (line.rfind("//", 0) != 0) return true;
  }
  return false;
}

}  // namespace

// A count of 249 still passes, and the new entry becomes number 250. With 127 built-in substances,
// user files and NASA species share the remaining 123 numbers.
bool SubstanceRoomLeft() {
  if (SubstanceCount < MaxSubstanceNo) return true;
  SetError(ErrTooManySubstances, std::to_string(MaxSubstanceNo));
  return false;
}

void AddPropertyFile(const std::string& path) {
  if (!SubstanceRoomLeft()) return;
  // Opening a stream need not set errno, so it is cleared to keep an older failure's number out of
  // the message; EIO stands in when it is still 0.
  errno = 0;
  std::ifstream in(ResolveFilePath(path));
  if (!in) {
    SetError(ErrFileReadIO, std::to_string(errno != 0 ? errno : EIO), path);
    ErrorMessageText = GetMessageText(ErrFileReadIO);
    return;
  }
  std::string line;
  if (!ReadNameLine(in, line)) return;  // comments only: nothing to name
  line = TrimBlanks(line);
  const size_t bar = line.find('|');
  // Without a bar, find returns npos and substr takes the whole line as the name.
  const std::string name = CutName(TrimBlanks(line.substr(0, bar)));
  if (name.empty()) return;

  const std::string upperLine = UpperCase(line);
  for (std::int32_t n = 1; n <= SubstanceCount; ++n) {
    if (UpperCase(SubstanceTable[n].Name) == upperLine) {
      SetError(ErrDuplicatePropertyData, line);
      return;
    }
  }

  SubstanceRec entry;
  entry.Name = name;
  entry.UCName = UpperCase(name);
  // Any extension other than .MHE makes the entry an ideal gas.
  entry.SubstanceType = UpperExtension(path) == ".MHE" ? RealFluidType : IdealGasType;
  entry.FilePath = path;
  if (bar != std::string::npos) {
    // The description is stored before its position is taken, so the first one gives InfoNo -1. An
    // entry without a description keeps 0, and the minus sign keeps these positions apart from
    // help topics.
    SubstanceDescriptions.push_back(CutShortString(line.substr(bar + 1)));
    entry.InfoNo = -static_cast<std::int32_t>(SubstanceDescriptions.size());
  }
  SubstanceCount += 1;
  // A provisional rank: NumberInNameOrder replaces it when BuildTables goes on after the scan.
  entry.SortOrder = SubstanceCount;
  SubstanceTable.push_back(std::move(entry));
}

// The extension must be given in upper case with its dot, since it is compared with the result of
// UpperExtension.
void ScanPropertyFiles(const std::string& extension, const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& file : std::filesystem::directory_iterator(ResolveFilePath(folder), ec)) {
    const std::string name = PathText(file.path().filename());
    // A link that leads nowhere is a file the scan reports as unreadable.
    if (!file.is_directory(ec) && UpperExtension(name) == extension) names.push_back(name);
  }
  // A directory lists its files in no fixed order; sorting makes the substance numbers repeatable
  // for the same set of files.
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    // The test comes before each file, so an error already pending on entry means that no file is
    // added.
    if (ErrorState != 0) break;
    AddPropertyFile(folder + "/" + name);
  }
  if (ErrorState > 0) ShowAlert(GetMessageText(ErrorState), AlertError, true);
}

void ScanUserLibrary() {
  if (CtrlKeyDown()) return;
  const std::string library = DataFolder + "/USERLIB";
  // The order fixes the numbering: .MHE files before .IDG files, and the library folder before its
  // subfolder. A missing library folder ends the scan before the subfolder is tried.
  for (const std::string& folder : {library, library + "/mhe Property Files"}) {
    if (!FolderExistsAnyCase(folder)) return;
    for (const char* extension : {".MHE", ".IDG"}) {
      // Cleared for each scan, because an error left by the previous one would stop this one at
      // its first file.
      ErrorState = 0;
      ScanPropertyFiles(extension, folder);
    }
  }
  ErrorState = 0;
}

// No search for an existing entry is made, so a caller that wants one entry per name must look
// first. Appending may move the table's storage: keep substance numbers across this call, not
// references to entries.
std::int32_t AppendNasaSpecies(const std::string& upperName, std::int32_t recordNo) {
  if (!SubstanceRoomLeft()) return 0;
  SubstanceRec entry;
  entry.Name = entry.UCName = upperName;
  entry.SubstanceType = NasaSpeciesType;
  entry.InfoNo = recordNo;
  SubstanceCount += 1;
  // The new entry ranks last, and the ranks of the others are left alone.
  entry.SortOrder = SubstanceCount;
  SubstanceTable.push_back(std::move(entry));
  return SubstanceCount;
}

// The name must already be in upper case, as the comparison is exact. Passing the last hit plus
// one continues the search to a later entry of the same name; starting at 0 includes DEFER.
std::int32_t FindSubstanceEntry(const std::string& upperName, std::int32_t from) {
  for (std::int32_t n = from; n <= SubstanceCount; ++n) {
    if (SubstanceTable[n].UCName == upperName) return n;
  }
  return -1;
}

// The pointer leads into PropertyFunctionTable and holds only until that table is rebuilt.
const PropertyFunctionDesc* FindPropertyFunction(const std::string& upperName) {
  for (const PropertyFunctionDesc& desc : PropertyFunctionTable) {
    if (desc.UCName == upperName) return &desc;
  }
  return nullptr;
}

namespace {

// The order matters: descriptions are emptied before the scan because InfoNo counts positions in
// them, and user files are read before the ranking so that they are sorted among the built-in
// names.
void BuildTables(bool withUserLibrary) {
  SubstanceDescriptions.clear();
  BuildBuiltinSubstances();
  if (withUserLibrary) ScanUserLibrary();
  // Starts at 0 so that DEFER gets its upper-case name too. Until this loop has run,
  // FindSubstanceEntry cannot find a built-in substance.
  for (std::int32_t n = 0; n <= SubstanceCount; ++n) {
    SubstanceRec& entry = SubstanceTable[n];
    entry.UCName = UpperCase(CutName(entry.Name));
    entry.RefState = 0;
  }
  // Must follow the loop above, as it sorts by the UCName values set there.
  NumberInNameOrder();
  for (SubstanceRec& entry : SubstanceTable) entry.InUse = false;
  BuildPropertyFunctionTable();
  MartinHouStateMarker = 0;
}

// Every test starts from the built-in table, whatever folders the last one
// left behind.
void ResetSubstanceTable() { BuildTables(false); }
ZOL_RESET_HOOK(ResetSubstanceTable)

}  // namespace

void BuildSubstanceTable() { BuildTables(true); }

}  // namespace zol
