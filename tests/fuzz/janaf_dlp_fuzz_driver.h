// One fuzz input for the JANAF data file (JANAF.DLP): whatever bytes it
// holds, the search must end without reading out of bounds, running into
// undefined behaviour or looping.  The first byte picks the temperature; the
// names searched are ones the file may hold.  Shared by the libFuzzer target
// and the test that replays its corpus.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "properties/refrigerants_brines/janaf.h"

namespace zol::fuzz {

inline void RunJanafDlpInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  const double T = 200 + 40.0 * data[0];
  const std::string file(reinterpret_cast<const char*>(data) + 1, size - 1);
  for (const char* species : {"N2", "AL", "ZRO2", "NOT THERE"}) {
    double cp = -999, h = -999, s = -999;
    const std::string text = JanafSearch(file, species, cp, h, s, T);
    if (!text.empty() && (cp != -999 || h != -999 || s != -999)) std::abort();
  }
}

}  // namespace zol::fuzz
