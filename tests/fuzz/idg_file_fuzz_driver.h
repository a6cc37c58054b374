// One fuzz input for the user's ideal-gas files: the text of a ".IDG" file
// read into a record.  Shared by the libFuzzer target and the plain test that
// replays its corpus.  Besides the sanitizers, the error discipline and the
// values the record promises are checked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "properties/idealgas_steam_air/user_gas_file.h"

namespace zol::fuzz {

inline void RunIdgFileInput(const std::uint8_t* data, std::size_t size) {
  ResetAllGlobalState();
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  UserGasRecord rec;
  const bool read = ReadUserGasText(in, rec);
  if (!read) {
    // 336 with the line it names, never beyond the last value line.
    const int line = std::atoi(ErrorArgs[2].c_str());
    if (ErrorState != ErrReadingLine || line < 2 || line > 37) std::abort();
    return;
  }
  if (ErrorState != 0) std::abort();
  const IdealGasCoefficientRec& c = rec.Coefficients;
  if (!(rec.Gas.UserMolarMass > 0) || rec.Gas.CpScale == 0) std::abort();
  if (!(rec.Gas.UserTref > 0) || !(rec.Gas.UserPref > 0)) std::abort();
  if (c.ViscForm < 0 || c.ViscForm > 5) std::abort();
  if (c.CondForm != 0 && c.CondForm != 1 && c.CondForm != 3) std::abort();
  if (c.Tcrit <= 0 && (c.Pcrit != 0 || c.vcrit != 0 || c.AcentricFactorValue != -1)) std::abort();
}

}  // namespace zol::fuzz
