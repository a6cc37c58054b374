// The directives that change settings of the open model: unit checking and
// automatic units, stop criteria, the unit system, tab positions, the Arrays
// table, complex mode with its real variables, and the sum row.
#include "compiler/settings_directives.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

#include "compiler/compile_state.h"
#include "compiler/directive_items.h"
#include "compiler/directive_parser.h"
#include "compiler/variables.h"
#include "core/alerts.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/property_caches.h"
#include "core/routine_disposal.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "core/variable_lookup.h"
#include "core/variable_services.h"
#include "core/windows/arrays_table_window.h"
#include "core/windows/equations_window.h"
#include "core/windows/parametric_table_window.h"
#include "solver/evaluator_operands.h"

namespace zol {

std::vector<std::string> RealVariableNames;

static void ResetRealVariableNames() { RealVariableNames.clear(); }
ZOL_RESET_HOOK(ResetRealVariableNames)
ZOL_MODEL_RESET_HOOK(ResetRealVariableNames)

namespace {

// The argument after the keyword's blank with every blank removed; nothing
// when the line has no blank.
std::optional<std::string> PackedArgument(const std::string& dirText) {
  const size_t blank = dirText.find(' ');
  if (blank == std::string::npos) return std::nullopt;
  std::string argument = dirText.substr(blank + 1);
  RemoveBlanks(argument);
  return argument;
}

// "ITER=100": whole numbers that do not fit the setting are refused.
template <class Int>
bool ReadWholeSetting(const std::string& text, Int& setting) {
  std::int32_t value = 0;
  if (!TextToInt(text, value) || value < std::numeric_limits<Int>::min() ||
      value > std::numeric_limits<Int>::max())
    return false;
  setting = static_cast<Int>(value);
  return true;
}

bool ReadReal(const std::string& text, Extended& setting) { return TryTextToReal(text, setting); }

}  // namespace

void CheckUnitsDirective(const std::string& dirText) {
  const std::optional<std::string> argument = PackedArgument(dirText);
  if (!argument) return;
  if (*argument == "ON") CheckUnitsEnabled = true;
  if (*argument == "OFF") CheckUnitsEnabled = false;
  if (*argument == "AUTOON") FormatInfo.AutoCheckUnits = true;
  if (*argument == "AUTOOFF") FormatInfo.AutoCheckUnits = false;
}

void AutoSetUnitsDirective(const std::string& dirText) {
  const std::optional<bool> on = OnOffArgument(dirText);
  if (!on) return;
  FormatInfo.DoAutoSetUnits = *on;
  if (!*on) ClearAutoSetUnits();
}

void StopCriteriaDirective(const std::string& dirText) {
  const std::string directive = "$StopCriteria";
  // The keyword's own rest ("TOPCRIT") is a first item that matches nothing.
  for (const std::string& item : DirectiveItems(dirText.substr(1), true)) {
    const std::optional<std::string> value = ItemValue(item);
    auto read = [&](std::string_view prefix, auto&& convert) {
      if (!item.starts_with(prefix)) return;
      if (!value || !convert(*value)) ShowDirectiveItemAlert(directive);
    };
    read("ITER", [](const std::string& v) { return ReadWholeSetting(v, StopCriteria.Iterations); });
    read("RES", [](const std::string& v) { return ReadReal(v, StopCriteria.ResidTol); });
    read("VAR", [](const std::string& v) { return ReadReal(v, StopCriteria.VarChangeTol); });
    read("TIME", [](const std::string& v) { return ReadWholeSetting(v, StopCriteria.Time); });
  }
}

namespace {

// One item of "$UNITSYSTEM"; the first test that holds decides.
void ReadUnitItem(const std::string& item) {
  UnitInfoRec& units = UnitSettings;
  const bool si = units.Units == SI;
  if (item == "SI") {
    units.Units = SI;
  } else if (item.starts_with("ENG")) {
    units.Units = Eng;
  } else if (item == "MASS") {
    units.Specific = Mass;
  } else if (item.starts_with("MOL")) {
    units.Specific = Molar;
  } else if (item.starts_with("DEG")) {
    units.Trig = Degrees;
    units.RDConv = RadiansPerDegree;
  } else if (item.starts_with("RAD")) {
    units.Trig = Radians;
    units.RDConv = 1;
  } else if (item == "KPA" || item == "PSIA") {
    units.PUnits = kP;
  } else if (item == "BAR" || item == "ATM") {
    units.PUnits = baratm;
  } else if (item == "PA" && si) {
    units.PUnits = Pa;
  } else if (item == "MPA" && si) {
    units.PUnits = MPa;
  } else if (item == "C" || item == "F") {
    units.TUnits = CF;
  } else if (item == "K" || item == "R") {
    units.TUnits = KR;
  } else if (item == "J" && si) {
    units.EUnits = Joule;
  } else if (item == "KJ" && si) {
    units.EUnits = kJoule;
  }
}

auto UnitChoices(const UnitInfoRec& u) {
  return std::array<int, 6>{u.Units, u.Specific, u.TUnits, u.PUnits, u.Trig, u.EUnits};
}

}  // namespace

void UnitSystemDirective(const std::string& dirText) {
  // No property result of the old unit system may be reused.
  InvalidatePropertyCaches();
  const auto before = UnitChoices(UnitSettings);
  for (const std::string& item : DirectiveItems(dirText.substr(1), false)) ReadUnitItem(item);
  if (UnitChoices(UnitSettings) == before) return;
  // What was compiled so far used the old units: compile everything again.
  NeedSecondPass = true;
  if (CurrentRoutine == 0) {
    DisposeUserFunctions();
    return;
  }
  // The routine being compiled must stay until its END: a header that no
  // longer matches makes the next pass build each routine anew.
  for (UserFunctionRec* routine : UserFunctions)
    if (routine && !routine->FromLibrary) routine->HeaderLine.clear();
}

namespace {

constexpr int TabStopCount = 5;
constexpr Extended CentimetresToInches = 1 / 2.54L;

}  // namespace

void TabStopsDirective(const std::string& dirText) {
  const size_t blank = dirText.find(' ');
  const std::string argument = blank == std::string::npos ? dirText : dirText.substr(blank + 1);
  std::array<Extended, TabStopCount> values{};
  int count = 0;
  // Numbers count in inches under SI and in centimetres under English units.
  Extended factor = UnitSettings.Units == SI ? 1 : CentimetresToInches;
  bool fault = false;
  size_t p = 0;
  while (!fault && p < argument.size()) {
    const size_t end =
        std::min(argument.find_first_of(std::string(" ") + ArgSeparator, p), argument.size());
    const std::string item = argument.substr(p, end - p);
    p = end + 1;
    if (item.empty()) continue;
    if (IsDigit(item[0]) || item[0] == '.' || item[0] == DecimalChar) {
      fault = count == TabStopCount || !TryTextToReal(item, values[count]);
      if (!fault) ++count;
    } else if (item == "CM") {
      factor = CentimetresToInches;
    } else if (item == "IN") {
      factor = 1;
    } else {
      fault = true;
    }
  }
  // A position beyond 32 bits (a number such as 1E30) stays at the largest
  // one instead of wrapping round to a negative position.
  for (int i = 0; i < TabStopCount; ++i)
    FormatInfo.TabWidth[i] = static_cast<std::int32_t>(
        std::min<std::int64_t>(RoundReal(values[i] * factor * ScreenPixelsPerInch() * 100),
                               std::numeric_limits<std::int32_t>::max()));
  WindowOf<EquationsWindow>().ApplyFontSettings();
  if (fault) {
    SetErrorArg(1, "TABSTOPS");
    ShowAlert(GetMessageText(ErrDirectiveSyntax), AlertWarning, true);
    ErrorState = ErrUserCancelled;
  }
}

namespace {

// Deletes the Arrays table tab of a block or routine, every one there is.
// Deleting the last tab frees the window, so it is looked up each time.
void DeleteArraysTables(const std::string& name) {
  for (std::int32_t tab = WindowOf<ArraysTableWindow>().ArrayTablePosition(name); tab > 0;
       tab = WindowOf<ArraysTableWindow>().ArrayTablePosition(name))
    WindowOf<ArraysTableWindow>().DeleteArraysTable(tab);
}

}  // namespace

void ArrayDirective(const std::string& dirText) {
  const std::optional<bool> on = OnOffArgument(dirText);
  if (!on) return;
  if (CurrentRoutine > 0) {
    UserFunctionRec& routine = *UserFunctions[CurrentRoutine];
    routine.UseArrayTable = *on;
    ArraysTableWindow& arrays = WindowOf<ArraysTableWindow>();
    if (const std::int32_t tab = arrays.ArrayTablePosition(routine.Name); !*on && tab > 0)
      arrays.DeleteArraysTable(tab);
    return;
  }
  CurrentBlock->UseArrayTable = *on;
  if (!*on) DeleteArraysTables(CurrentBlock->Name);
  if (CurrentBlock->IsMain()) FormatInfo.UseArrayWindow = *on;
}

void ComplexDirective(const std::string& dirText) {
  const std::optional<std::string> argument = PackedArgument(dirText);
  if (!argument) return;
  BlockRec& block = *CurrentBlock;
  const bool before = block.doComplex;
  if (argument->starts_with("ON")) {
    if (block.isSubProgram) {
      block.doComplex = true;
    } else if (!block.IsMain()) {
      SetError(ErrComplexModeRoutines);
    } else {
      MainBlock->doComplex = true;
    }
    FormatInfo.doComplex = true;
    if (argument->size() > 2 && (*argument)[2] == 'I') {
      FormatInfo.Usingj = false;
      ImaginaryUnitChar = 'i';
    } else if (argument->size() > 2 && (*argument)[2] == 'J') {
      FormatInfo.Usingj = true;
      ImaginaryUnitChar = 'j';
    }
  } else if (argument->starts_with("OFF")) {
    FormatInfo.doComplex = false;
    (block.isSubProgram ? block : *MainBlock).doComplex = false;
  }
  if (block.doComplex != before) NeedSecondPass = true;
}

void RealDirective(const std::string& dirText) {
  RealVariableNames.clear();
  NeedSecondPass = true;
  const std::string text = dirText.substr(std::string_view("REAL").size()) + ArgSeparator;
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '[') ++depth;
    if (c == ']') --depth;
    if (depth != 0 || (c != ' ' && c != ArgSeparator)) continue;
    const std::string name = TrimBlanks(text.substr(start, i - start));
    start = i + 1;
    if (name.empty() || std::find(RealVariableNames.begin(), RealVariableNames.end(), name) !=
                            RealVariableNames.end())
      continue;
    RealVariableNames.push_back(name);
    // Its imaginary part is zero.
    const std::string imaginary = name + "_i";
    std::int32_t n = FindVariable(imaginary);
    if (n <= 0) {
      CreateVariable(imaginary);
      if (ErrorState > 0) return;
      n = CurrentBlock->NVars;
    }
    VariableRec& v = *CurrentBlock->Variable[n];
    v.Value = v.HoldValue = 0;
  }
}

void SumRowDirective(const std::string& dirText) {
  const std::optional<bool> on = OnOffArgument(dirText);
  if (!on || FormatInfo.ShowSum == *on) return;
  FormatInfo.ShowSum = *on;
  WindowOf<ParametricTableWindow>().ShowSumRow(*on);
}

}  // namespace zol
