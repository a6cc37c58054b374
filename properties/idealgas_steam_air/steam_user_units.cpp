/*
 * Brings a steam value from SI units and mass basis to the user's units and basis, and joins the
 * result with its unit text for messages.
 */
#include "properties/idealgas_steam_air/steam_user_units.h"

#include "core/number_text.h"
#include "core/property_units.h"
#include "core/settings.h"
#include "properties/idealgas_steam_air/steam_coefficients.h"

namespace zol {

Extended SteamValueToUser(std::int32_t kind, Extended value) {
  PropResultFromSI(kind, value);
  const bool specific = kind >= 3 && kind <= 6;
  // The unit conversion gets no molar mass, so the basis is applied after it; T and P have none.
  if (specific && UnitSettings.Specific == Molar) value *= SteamMolarMass;
  return value;
}

std::string SteamValueText(std::int32_t kind, Extended value) {
  return ValueToText(MessageDecForm, SteamValueToUser(kind, value)) + " " + PropertyUnitsText(kind);
}

}  // namespace zol
