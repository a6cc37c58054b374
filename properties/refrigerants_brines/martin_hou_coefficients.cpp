/*
 * Builds coefficient records from a flat value table and caches them by type number. The first
 * request for a type scans the whole table; later ones return the cached pointer, so callers share
 * one record. MakeMHCurrent copies a record's leading fields into MHCurrent, which holds one fluid
 * at a time.
 */
#include "properties/refrigerants_brines/martin_hou_coefficients.h"

#include <algorithm>
#include <memory>

namespace zol {

std::array<MartinHouCoefficients*, MHCacheSize + 1> MHCoefficientCache{};
std::array<double, MHWorkingFieldCount> MHCurrent{};
std::int32_t MHCurrentType = 0;

namespace {

const char* const kTypeNames[MHLastBuiltinType + 1] = {
    "",       "R11",     "R12",     "R13",     "R14",      "R22",           "R114",   "R500",
    "R502",   "R134a",   "Ammonia", "R123",    "Nitrogen", "CarbonDioxide", "Oxygen", "Propane_MH",
    "Helium", "Methane", "Butane",  "R32",     "R141b",    "R407C",         "R410A",  "R404A",
    "R507A",  "R508A",   "R423A",   "R1234yf", "HFE7500"};

// Fields 1-40 hold the equation of state, the vapour pressure, the liquid
// density and the ideal-gas heat capacity.
constexpr std::int32_t LastEquationField = 40;

}  // namespace

MartinHouCoefficients* GetMHCoefficients(std::int32_t type) {
  // The index is not checked, so type must lie within 0 to MHCacheSize.
  if (MHCoefficientCache[type]) return MHCoefficientCache[type];
  // Records live until the program ends, like the cache that names them.
  auto* record = new MartinHouCoefficients;
  MHCoefficientCache[type] = record;
  std::int32_t equationFields = 0;
  for (std::size_t k = 0; k < MartinHouFieldValueCount; ++k) {
    const MHFieldValue& entry = MartinHouFieldValues[k];
    if (entry.Type != type) continue;
    record->Field[entry.Field] = entry.Value;
    if (entry.Field >= 1 && entry.Field <= LastEquationField) ++equationFields;
  }
  // Table entries are counted, not distinct fields, so each field must occur once per type. With
  // 39 of the 40 the record is incomplete but still cached.
  record->Complete = equationFields == LastEquationField;
  return record;
}

std::string MartinHouTypeName(std::int32_t type) {
  if (type < 1 || type > MHLastBuiltinType) return "";
  return kTypeNames[type];
}

void MakeMHCurrent(const MartinHouCoefficients& record, std::int32_t type) {
  std::copy_n(record.Field.begin(), MHWorkingFieldCount, MHCurrent.begin());
  MHCurrentType = type;
}

}  // namespace zol
