// A model that uses every part of the model document this program reads and
// writes: complex mode with j under a decimal comma, English units, changed
// stop criteria and default entry, a string variable, an array element, units
// set by unit checking, a Module, a function with a local of user units,
// comments, variable-information equations, the NC and PW directives,
// Min/Max settings, custom colours and a highlight in the text.  Tests of the
// document build it, write it and read it back.
#pragma once

#include <string>
#include <vector>

#include "core/charsets.h"
#include "core/custom_colors.h"
#include "core/equations_lock.h"
#include "core/equations_text.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/settings.h"
#include "core/variable_comments.h"
#include "solver/minmax_settings.h"
#include "tests/support/solve_text.h"

namespace zol::test {

inline const std::vector<std::string> RichModelLines = {
    "MODULE Pump(a : b)",
    "b = 2*a",
    "END",
    "FUNCTION Flow(x)",
    "u := x",
    "Flow := u",
    "END",
    "CALL Pump(3 : y)",
    "z = Flow(2)",
    "name$ = 'pump'",
    "A[1,2] = 4",
    "T = 300",
    "L = y + 1",
};

inline VariableRec* MainVariable(const std::string& name) {
  for (int n = 1; n <= MainBlock->NVars; ++n)
    if (MainBlock->Var(n)->Name == name) return MainBlock->Var(n);
  return nullptr;
}

// Compiles the rich model and sets what a user sets by hand.  The caller
// checks ErrorState.
inline void BuildRichModel() {
  CheckLines(RichModelLines);
  if (ErrorState != 0 || !MainBlock) return;
  DecimalChar = ',';
  // Functions and Modules compile only in real mode; the document records
  // the mode in force when it is saved.
  FormatInfo.doComplex = true;
  FormatInfo.Usingj = true;
  MainBlock->doComplex = true;

  UnitSettings.Units = Eng;
  UnitSettings.Specific = Molar;
  UnitSettings.TUnits = KR;
  UnitSettings.PUnits = kP;  // psia in English units
  UnitSettings.Trig = Radians;
  UnitSettings.RDConv = 1;
  StopCriteria.ResidTol = 1E-8L;
  StopCriteria.Iterations = 400;
  StopCriteria.Time = 120;
  DefaultVarInfoRec& t = DefaultVarInfo['T' - 'A'];
  t.Guess = 530;
  t.Lower = 0;
  t.Units = "R";

  if (VariableRec* l = MainVariable("L")) {
    l->Units = "ft";
    l->AutoSetUnits = true;
  }
  if (VariableRec* y = MainVariable("y")) {
    y->Guess = 5;
    y->Lower = -10;
    y->Upper = 10;
    y->DisplayF = {FixedDecimal, 2};
  }
  for (UserFunctionRec* routine : UserFunctions)
    if (routine && routine->UCName == "FLOW")
      for (ParRec* par = routine->FirstParHndl; par; par = par->next)
        if (par->Name == "u") par->Units = "m^3/s";

  VariableComments.assign(static_cast<std::size_t>(MainBlock->NVars) + 1, "");
  VariableComments[1] = "the first one";
  for (BlockRec* block : BlockList)
    if (block != MainBlock) block->VarInfoEqnList = {"a = 1", "b = 2"};
  MainBlock->VarInfoEqnList = {"z = 1"};

  UncheckedEquations = {"q = 1"};
  LockEquations("secret");

  MinMaxSettings.Maximize = 1;
  MinMaxSettings.MaxFunctionCalls = 900;
  MinMaxSettings.RelConvTolerance = 1E-6L;
  MinMaxSettings.LogMode = 1;
  MinMaxSettings.LogFileName = "minmax.log";

  CustomColors = StartCustomColors();
  CustomColors[0] = "ColorA=FF8000";
  CustomColors[5] = "ColorF=123456";

  EquationsHighlights = {{9, 15, {255, 255, 0}}};
}

}  // namespace zol::test
