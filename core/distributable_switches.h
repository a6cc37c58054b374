// The open model's switches in a distributable program: which windows and
// parts it offers.  All are on for a model outside one.
#pragma once

namespace zol {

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
};
extern DistributableSwitches ModelSwitches;

}  // namespace zol
