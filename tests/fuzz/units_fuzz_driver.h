// One fuzz input for the units: a units file (as "UNITS.TXT" text or as the
// unit list of a distributable program) read into the table, or two unit
// texts converted with the shipped table, or a units-list file (the unit
// picker's Load and "$INCLUDE" of a ".UNT" file).  Shared by the libFuzzer target
// and the plain test that replays its corpus.
//
// The first byte picks the conditions: bit 0 the decimal comma, bit 1 the
// unit list instead of the text, bit 2 unit texts instead of a file ("from",
// a line feed, "to"), bit 3 the search direction from the tail, bit 4 the
// units-list form.  Besides the
// sanitizers, the lengths the records keep and the error discipline are
// checked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "core/charsets.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "tests/fuzz/flag_byte.h"
#include "units/default_units.h"
#include "units/unit_conversion.h"
#include "units/unit_list.h"
#include "units/unit_lookup.h"
#include "units/unit_strings.h"
#include "units/units_table.h"

namespace zol::fuzz {

inline void ConvertUnitTexts(const std::string& text) {
  const size_t lineEnd = text.find('\n');
  const std::string from = text.substr(0, lineEnd);
  const std::string to = lineEnd == std::string::npos ? std::string() : text.substr(lineEnd + 1);
  for (const std::string& units : {from, to}) {
    ErrorState = 0;
    DimensionVector dimensions;
    const Extended factor = ParseUnitString(units, dimensions);
    if (ErrorState > 0 && factor != 1) std::abort();  // an error returns 1
  }
  ErrorState = 0;
  Extended factor = -1;
  std::string factorText = "?";
  UnitConversionFactor(from, to, factor, factorText);
  if (ErrorState == 0 && factorText == "?") std::abort();  // success sets the text
  if (ErrorState == ErrInconsistentUnits && (factor != 1 || factorText != "1")) std::abort();
}

inline void RunUnitsInput(const std::uint8_t* data, std::size_t size) {
  const auto [flags, input] = SplitFlagByte(data, size);
  ResetAllGlobalState();
  SetLanguageCharacters(flags & 1 ? ',' : '.');
  UnitSearchBackward = flags & 8;
  if (flags & 16) {
    // Every line is kept whole, trimmed, without NUL bytes or breaks, and
    // writing the list reads back the same list.
    const std::vector<std::string> list = UnitsListFromText(input);
    std::size_t bytes = 0;
    for (const std::string& units : list) {
      if (units.empty() || units.find_first_of(std::string("\r\n\0", 3)) != std::string::npos ||
          units.front() == ' ' || units.back() == ' ')
        std::abort();
      bytes += units.size();
    }
    if (bytes > input.size()) std::abort();
    if (UnitsListFromText(UnitsListText(list)) != list) std::abort();
    return;
  }
  if (flags & 4) {
    LoadUnitsTable(std::string(ZOL_SOURCE_DIR) + "/data");
    ConvertUnitTexts(input);
    return;
  }
  std::istringstream in(input);
  if (flags & 2) {
    ReadUnitList(in);
  } else {
    ReadUnitsText(in);
  }
  if (ErrorState != 0) std::abort();  // reading reports by alert, never by error state
  for (const UnitDefinitionRec& unit : UnitsTable) {
    if (unit.Name.size() > UnitNameCapacity || unit.DimensionName.size() > UnitNameCapacity) {
      std::abort();
    }
  }
  // Every unit read converts into the first one or says why not.
  for (size_t k = 0; k < UnitsTable.size() && k < 50; ++k) {
    ConvertUnitTexts(UnitsTable[k].Name + "\n" + UnitsTable[0].Name);
  }
  std::ostringstream out;
  WriteUnitList(out);
}

}  // namespace zol::fuzz
