// Steam state values on their way to the user: from the property library's
// units, per kg, to the user's units and basis, and into message text.
#pragma once

#include <cstdint>
#include <string>

#include "core/types.h"

namespace zol {

// kind is the property kind (1 T, 2 P, 3 h, 4 u, 5 s, 6 v) and value is
// mass-based in K, kPa, kJ/kg, kJ/(kg K) or m3/kg.  On a molar basis h, u, s
// and v are multiplied by the molar mass.
Extended SteamValueToUser(std::int32_t kind, Extended value);

// The converted value as a message shows it: MessageDecForm, a blank, the
// unit text.
std::string SteamValueText(std::int32_t kind, Extended value);

}  // namespace zol
