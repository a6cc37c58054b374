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
};
extern DistributableSwitches ModelSwitches;

}  // namespace zol
