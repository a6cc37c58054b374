/*
 * Defines the global settings records and puts them into their starting state. Factory values go
 * into the stored records first and are then copied to the current ones, so both agree after a
 * reset. The integral step settings have one record only, which CopyIntegrationSettings folds into
 * the stored preferences.
 */
#include "core/settings.h"

#include "core/global_reset.h"

namespace zol {

UnitInfoRec StoredUnitSettings, UnitSettings;
StopCriteriaRec StoredStopCriteria, StopCriteria;
DefaultVarArray StoredDefaultVarInfo, DefaultVarInfo;
FormatInfoRec StoredFormatInfo, FormatInfo;
IntegralStepSettingsRec IntegralStepSettings;

void SetFactoryDefaults() {
  // The spare unit words stay; the default-variable entries are not settings
  // of this kind and stay too.
  const auto spareUnitWords = StoredUnitSettings.ExtraU;
  StoredUnitSettings = UnitInfoRec{};
  StoredUnitSettings.ExtraU = spareUnitWords;
  StoredStopCriteria = StopCriteriaRec{};
  StoredFormatInfo = FormatInfoRec{};
  UnitSettings = StoredUnitSettings;
  StopCriteria = StoredStopCriteria;
  FormatInfo = StoredFormatInfo;
  IntegralStepSettings = IntegralStepSettingsRec{};
}

// Adds the 26 default-variable entries, stored and current, which SetFactoryDefaults leaves alone.
static void ResetSettings() {
  SetFactoryDefaults();
  StoredDefaultVarInfo = DefaultVarInfo = DefaultVarArray{};
}

void CopyIntegrationSettings() {
  // The stored count is 16 bits wide: its low half is kept.
  StoredFormatInfo.IntegralCutEveryNSteps = static_cast<SmallInt>(IntegralStepSettings.VaryCount);
  StoredFormatInfo.IntegralMinStep = IntegralStepSettings.SmallestStep;
  StoredFormatInfo.IntegralMaxStep = IntegralStepSettings.LargestStep;
  StoredFormatInfo.IntegralHalve = IntegralStepSettings.ReduceTol;
  StoredFormatInfo.IntegralDouble = IntegralStepSettings.IncreaseTol;
  StoredFormatInfo.IntegralFixedStep = IntegralStepSettings.FixedStep;
}

// The index stays within 0..25: "t1" gives 'T' - 'A' = 19, while an empty name or "_x" gives 0.
// The result refers to the current array, so writing through it changes DefaultVarInfo.
DefaultVarInfoRec& DefaultVarInfoFor(const std::string& name) {
  char first = name.empty() ? 'A' : name[0];
  if (first >= 'a' && first <= 'z') first = static_cast<char>(first - 'a' + 'A');
  if (first < 'A' || first > 'Z') first = 'A';
  return DefaultVarInfo[first - 'A'];
}

ZOL_RESET_HOOK_ORDERED(ResetSettings, -20)

}  // namespace zol
