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

#include "core/charsets.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/settings.h"
#include "info/constants.h"
#include "info/constants_block.h"
#include "info/constants_file.h"
#include "tests/fuzz/flag_byte.h"

namespace zol::fuzz {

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
    const ConstantRec& constant = ConstantsList[k];
    if (constant.Name.size() > 30 || constant.Description.size() > 255) std::abort();
    for (UnitType system : {SI, Eng}) {
      if (constant.TextV[system].size() > 30 || constant.Units[system].size() > 30) std::abort();
    }
    std::string units;
    ConstantValueInUnits(static_cast<int>(k), units);
  }
  std::ostringstream out;
  WriteConstantsText(out);
}

}  // namespace zol::fuzz
