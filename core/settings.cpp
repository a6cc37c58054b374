#include "core/settings.h"

#include "core/global_reset.h"

namespace zol {

UnitInfoRec StoredUnitSettings, UnitSettings;
StopCriteriaRec StoredStopCriteria, StopCriteria;
DefaultVarArray StoredDefaultVarInfo, DefaultVarInfo;
FormatInfoRec StoredFormatInfo, FormatInfo;
IntegralStepSettingsRec IntegralStepSettings;

void SetFactoryDefaults() {
  StoredUnitSettings = UnitInfoRec{};
  StoredStopCriteria = StopCriteriaRec{};
  StoredDefaultVarInfo = DefaultVarArray{};
  StoredFormatInfo = FormatInfoRec{};
  UnitSettings = StoredUnitSettings;
  StopCriteria = StoredStopCriteria;
  DefaultVarInfo = StoredDefaultVarInfo;
  FormatInfo = StoredFormatInfo;
  IntegralStepSettings = IntegralStepSettingsRec{};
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

DefaultVarInfoRec& DefaultVarInfoFor(const std::string& name) {
  char first = name.empty() ? 'A' : name[0];
  if (first >= 'a' && first <= 'z') first = static_cast<char>(first - 'a' + 'A');
  if (first < 'A' || first > 'Z') first = 'A';
  return DefaultVarInfo[first - 'A'];
}

ZOL_RESET_HOOK_ORDERED(SetFactoryDefaults, -20)

}  // namespace zol
