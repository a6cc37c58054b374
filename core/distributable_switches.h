// The open model's switches in a distributable program: which windows and
// parts it offers.  All are on for a model outside one.
#pragma once

#include <array>
#include <cstdint>

namespace zol {

// The rows of a model's switches in a distributable program's record, one
// byte a model in each row.
enum class SwitchRow {
  EquationsVisible = 0,
  EquationsReadOnly = 1,
  FormattedVisible = 2,
  DiagramForemost = 3,
  MaximiseWindows = 4,
  CalculateMenu = 5,
  TablesMenu = 6,
  PlotsMenu = 7,
  LookupTables = 8,
  FitDiagramToScreen = 9,
  Report = 10,
  SolutionResiduals = 11,
  ArraysIntegral = 12,
};
inline constexpr int SwitchRowCount = 13;
using SwitchRows = std::array<std::uint8_t, SwitchRowCount>;

// A new model's switches: everything offered, the Equations read-only and
// the Diagram in front, windows neither maximised nor fitted to the screen.
inline constexpr SwitchRows DefaultSwitchRows = {1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1, 1};

struct DistributableSwitches {
  bool EquationsVisible = true;
  bool FormattedVisible = true;
  bool Lookup = true;
  bool Report = true;
  bool SolutionResiduals = true;
  bool ArraysIntegral = true;
  // The Diagram window fits itself to the screen when first painted.
  bool FitDiagramToScreen = false;
  // The open model's number among the program's models (1 to 100).
  int ModelNo = 1;
  // Every row as the program's record holds it for the open model; the
  // fields above follow them.
  SwitchRows Rows = {1, 0, 1, 0, 0, 1, 1, 1, 1, 0, 1, 1, 1};
};
extern DistributableSwitches ModelSwitches;

// The open model's switch: as its program's record says in a distributable
// program, and what a model outside one has (every part offered, nothing
// read-only, maximised or fitted) otherwise.
bool DistributableSwitch(SwitchRow row);

// The model modelNo of a distributable program was opened with these rows.
void SetModelSwitches(int modelNo, const SwitchRows& rows);

}  // namespace zol
