/*
 * Keeps the open model's switches twice: as raw rows, which DistributableSwitch reads, and as
 * flags that SetModelSwitches derives from them. A reset puts back the defaults of the struct.
 */
#include "core/distributable_switches.h"

#include "core/global_reset.h"

namespace zol {

DistributableSwitches ModelSwitches;

namespace {

void ResetModelSwitches() { ModelSwitches = {}; }
ZOL_RESET_HOOK(ResetModelSwitches)

}  // namespace

bool DistributableSwitch(SwitchRow row) { return ModelSwitches.Rows[static_cast<int>(row)] != 0; }

void SetModelSwitches(int modelNo, const SwitchRows& rows) {
  ModelSwitches.ModelNo = modelNo;
  // The rows stay unaltered, so with row 9 on and row 4 off DistributableSwitch still answers true
  // for FitDiagramToScreen while the flag of that name is false.
  ModelSwitches.Rows = rows;
  const auto on = [&](SwitchRow row) { return rows[static_cast<int>(row)] != 0; };
  ModelSwitches.EquationsVisible = on(SwitchRow::EquationsVisible);
  ModelSwitches.FormattedVisible = on(SwitchRow::FormattedVisible);
  ModelSwitches.Lookup = on(SwitchRow::LookupTables);
  ModelSwitches.Report = on(SwitchRow::Report);
  ModelSwitches.SolutionResiduals = on(SwitchRow::SolutionResiduals);
  ModelSwitches.ArraysIntegral = on(SwitchRow::ArraysIntegral);
  // Fitting to the screen counts only with the windows maximised.
  ModelSwitches.FitDiagramToScreen =
      on(SwitchRow::FitDiagramToScreen) && on(SwitchRow::MaximiseWindows);
}

}  // namespace zol
