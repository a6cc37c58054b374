// One fuzz input read as a constants file: as "Constants.txt" text or as the
// constants block of a distributable program, then every constant valued in
// the unit setting chosen and the list written back as text.  Shared by the
// libFuzzer target and the plain test that replays its corpus.
//
// The first byte picks the conditions: bit 0 the decimal comma, bit 1 English
// units, bit 2 the block instead of the text, bits 3 and 4 the pressure unit,
// bit 5 the energy unit; the rest is the file.  Besides the sanitizers, the
// lengths the record keeps are checked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/charsets.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/settings.h"
#include "info/constants.h"
#include "info/constants_block.h"
#include "info/constants_file.h"
#include "tests/fuzz/flag_byte.h"
#include "windows/dialogs/constants/new_constant_form.h"

namespace zol::fuzz {

inline void CheckRecordLengths(const ConstantRec& constant) {
  if (constant.Name.size() > 30 || constant.Description.size() > 255) std::abort();
  for (UnitType system : {SI, Eng}) {
    if (constant.TextV[system].size() > 30 || constant.Units[system].size() > 30) std::abort();
  }
}

// The first line's fields typed into Add New Constant.
inline void TypeNewConstant(const std::string& input, bool isString) {
  std::string line = input.substr(0, input.find_first_of("\r\n"));
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  fields.resize(6);
  NewConstantForm add;
  add.NameE = fields[0];
  add.SIValueE = fields[1];
  add.SIUnitsE = fields[2];
  add.EngValueE = fields[3];
  add.EngUnitsE = fields[4];
  add.StringEdit = fields[5];
  add.DescriptE = line;
  add.StringChosen = isString;
  add.ConvertEnabled();
  if (add.OKClick()) {
    CheckRecordLengths(add.ConstantV);
    if (add.ConstantV.Name.empty() || add.ConstantV.Name[0] < 'A') std::abort();
  }
  if (ErrorState != 0) std::abort();  // every refusal was shown and cleared
}

inline void RunConstantsFileInput(const std::uint8_t* data, std::size_t size) {
  const auto [flags, input] = SplitFlagByte(data, size);
  ResetAllGlobalState();  // among others the string pool, which inputs would fill

  SetLanguageCharacters(flags & 1 ? ',' : '.');
  UnitSettings.Units = flags & 2 ? Eng : SI;
  UnitSettings.PUnits = static_cast<PUnitType>((flags >> 3) & 3);
  UnitSettings.EUnits = flags & 32 ? Joule : kJoule;

  std::istringstream in(input);
  if (flags & 4) {
    ReadConstantsBlock(in);
  } else {
    ReadConstantsText(in);
  }
  if (ErrorState != 0) std::abort();  // reading reports by alert, never by error state
  for (size_t k = 0; k < ConstantsList.size(); ++k) {
    CheckRecordLengths(ConstantsList[k]);
    std::string units;
    ConstantValueInUnits(static_cast<int>(k), units);
  }
  std::ostringstream out;
  WriteConstantsText(out);
  TypeNewConstant(input, flags & 64);
}

}  // namespace zol::fuzz
