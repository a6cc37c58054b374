/*
 * Finds a species' constant record by table offset, giving null for codes outside the table.
 */
#include "properties/idealgas_steam_air/gas_records.h"

namespace zol {

const IdealGasCoefficientRec* GetSpeciesRecord(std::int32_t speciesCode) {
  if (speciesCode < FirstSpeciesCode || speciesCode > LastSpeciesCode) return nullptr;
  return &SpeciesRecords[speciesCode - FirstSpeciesCode];
}

}  // namespace zol
