#include "units/units_table.h"

#include <algorithm>
#include <fstream>
#include <istream>
#include <iterator>
#include <sstream>

#include "core/alerts.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/text_helpers.h"
#include "units/unit_list.h"

namespace zol {

std::vector<UnitDefinitionRec> UnitsTable;
std::uint64_t UnitsTableChanges = 0;

namespace {

constexpr size_t MaxLineLength = 255;

// The group of a "$" line: the name before "(" (blank kept) and the
// exponents after it.  A letter counts 1, or the single digit after its "^";
// each "/" flips the sign of what follows.
void ReadGroupLine(const std::string& line, std::string& name, DimensionVector& dimensions) {
  const size_t open = line.find('(');
  name = line.substr(1, open == std::string::npos ? std::string::npos : open - 1);
  name.resize(std::min(name.size(), static_cast<size_t>(UnitNameCapacity)));
  dimensions.fill(0);
  if (open == std::string::npos) return;
  std::string letters = UpperCase(line.substr(open + 1));
  TrimLeft(letters);
  int sign = 1;
  for (size_t i = 0; i < letters.size(); ++i) {
    const char c = letters[i];
    if (c == '/') {
      sign = -sign;
      continue;
    }
    const char* letter = std::char_traits<char>::find(DimensionLetters, DimensionCount, c);
    if (!letter) continue;
    std::int32_t amount = 1;
    if (i + 2 < letters.size() && letters[i + 1] == '^') {
      TextToLongInt(letters.substr(i + 2, 1), amount);
      i += 2;
    }
    dimensions[letter - DimensionLetters] += sign * amount;
  }
}

enum class UnitLine { Added, Skipped, Damaged };

UnitLine ReadUnitLine(std::string line, const std::string& group,
                      const DimensionVector& dimensions) {
  for (size_t p = line.find("#$"); p != std::string::npos; p = line.find("#$", p)) {
    line.erase(p, 1);
  }
  if (group.empty() || line.front() == '}') return UnitLine::Skipped;
  TrimLeft(line);
  const size_t blank = line.find(' ');
  if (blank == std::string::npos) {
    SetErrorArg(1, line);
    ShowAlert(GetMessageText(ErrConversionsFormat), AlertError, true);
    return UnitLine::Damaged;
  }
  UnitDefinitionRec unit;
  unit.Name = line.substr(0, std::min(blank, static_cast<size_t>(UnitNameCapacity)));
  std::string factorText = line.substr(blank + 1);
  TrimLeft(factorText);
  // A scale factor must be a positive number: conversions divide by it.
  const bool read = TextToNumber(LocalizeDecimalPoint(factorText), unit.Factor);
  if (!read || unit.Factor <= 0 || unit.Factor >= InfinityValue) {
    SetErrorArg(1, factorText);
    SetErrorArg(2, line);
    ShowAlert(GetMessageText(ErrNotANumber), AlertError, true);
    return UnitLine::Damaged;
  }
  unit.Dimensions = dimensions;
  unit.DimensionName = group;
  AppendUnit(std::move(unit));
  return UnitLine::Added;
}

}  // namespace

void ReadUnitsText(std::istream& in) {
  FreeUnitsTable();
  // At most a unit a line: sized once, the table is not moved to new memory
  // (and new pages) as it grows.  A file of many empty lines reserves no more
  // than a full table needs.
  constexpr std::size_t MostUnitsReserved = 4096;
  std::istringstream lines(std::string(std::istreambuf_iterator<char>(in), {}));
  const auto lineCount =
      static_cast<std::size_t>(std::count(lines.view().begin(), lines.view().end(), '\n')) + 1;
  UnitsTable.reserve(std::min(lineCount, MostUnitsReserved));
  std::string group;
  DimensionVector dimensions{};
  std::string line;
  while (std::getline(lines, line)) {
    if (line.ends_with('\r')) line.pop_back();
    line.resize(std::min(line.size(), MaxLineLength));
    TrimLeft(line);
    if (line.empty()) continue;
    if (line.front() == '$') {
      ReadGroupLine(line, group, dimensions);
    } else if (ReadUnitLine(line, group, dimensions) == UnitLine::Damaged) {
      return;
    }
  }
}

void LoadUnitsTable(const std::string& folder) {
  if (DistributableMode) {
    LoadDistributableUnitList(RunningProgramFile());
    return;
  }
  const std::optional<std::filesystem::path> path = FoundFilePath(folder + "/" + UnitsFileName);
  if (!path) return;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return;
  ReadUnitsText(in);
}

void FreeUnitsTable() {
  UnitsTable.clear();
  ++UnitsTableChanges;
}

void AppendUnit(UnitDefinitionRec unit) {
  unit.UCName = UpperCase(unit.Name);
  UnitsTable.push_back(std::move(unit));
  ++UnitsTableChanges;
}

ZOL_RESET_HOOK(FreeUnitsTable)

}  // namespace zol
