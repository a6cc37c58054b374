/*
 * Changes the global unit settings and stop criteria from the words of a macro line. UnitsCommand
 * upper-cases the items and passes them one by one through ApplyUnitItem to the UnitKeywords
 * table, then derives what depends on the final choice. StopCritCommand reads a word and its value
 * in turn and stores the value only when it converts. Both work from left to right, so a later
 * item overrides an earlier one.
 */
#include "macros/settings_commands.h"

#include <optional>
#include <string_view>

#include "core/number_text.h"
#include "core/settings.h"
#include "core/text_helpers.h"
#include "core/types.h"
#include "macros/macro_helpers.h"
#include "windows/plot/property_plot_memory.h"

namespace zol {

namespace {

// What one UNITS keyword changes; unset fields stay.
struct UnitKeyword {
  std::string_view word;
  // Unset for words that fit either unit system, such as MASS or DEG.
  std::optional<UnitType> units;
  void (*apply)(UnitInfoRec&);
};

// C and F both store CF, and K and R both store KR; Units alone tells them apart. The last word
// that carries a system therefore decides it: "K PSIA" ends as Eng with KR, the same as "R PSIA".
constexpr UnitKeyword UnitKeywords[] = {
    {"C", SI, [](UnitInfoRec& u) { u.TUnits = CF; }},
    {"F", Eng, [](UnitInfoRec& u) { u.TUnits = CF; }},
    {"K", SI, [](UnitInfoRec& u) { u.TUnits = KR; }},
    {"R", Eng, [](UnitInfoRec& u) { u.TUnits = KR; }},
    {"KPA", SI, [](UnitInfoRec& u) { u.PUnits = kP; }},
    {"PSIA", Eng, [](UnitInfoRec& u) { u.PUnits = kP; }},
    {"BAR", SI, [](UnitInfoRec& u) { u.PUnits = baratm; }},
    {"ATM", Eng, [](UnitInfoRec& u) { u.PUnits = baratm; }},
    {"MASS", std::nullopt, [](UnitInfoRec& u) { u.Specific = Mass; }},
    {"MOLAR", std::nullopt, [](UnitInfoRec& u) { u.Specific = Molar; }},
    {"RAD", std::nullopt, [](UnitInfoRec& u) { u.Trig = Radians; }},
    {"DEG", std::nullopt, [](UnitInfoRec& u) { u.Trig = Degrees; }},
    {"PA", SI, [](UnitInfoRec& u) { u.PUnits = Pa; }},
    {"MPA", SI, [](UnitInfoRec& u) { u.PUnits = MPa; }},
    {"J", SI, [](UnitInfoRec& u) { u.EUnits = Joule; }},
    {"KJ", SI, [](UnitInfoRec& u) { u.EUnits = kJoule; }},
};

void ApplyUnitKeyword(const std::string& item) {
  for (const UnitKeyword& keyword : UnitKeywords) {
    if (item != keyword.word) continue;
    if (keyword.units) UnitSettings.Units = *keyword.units;
    keyword.apply(UnitSettings);
    return;
  }
}

// The Unit System dialog records "Pa" and "MPa" without a blank before the
// specific-property word: "PAMASS" stands for "PA MASS".
void ApplyUnitItem(const std::string& item) {
  for (const char* pressure : {"MPA", "PA"}) {
    if (!item.starts_with(pressure)) continue;
    const std::string rest = item.substr(std::char_traits<char>::length(pressure));
    // Plain "MPA" leaves an empty rest and falls through to the whole-word lookup below;
    // "MPAMOLAR" is applied as MPA, then MOLAR.
    if (rest != "MASS" && rest != "MOLAR") continue;
    ApplyUnitKeyword(pressure);
    ApplyUnitKeyword(rest);
    return;
  }
  ApplyUnitKeyword(item);
}

}  // namespace

void UnitsCommand(const std::string& command, bool& handled) {
  if (!UpperCase(command).starts_with("UNITS")) return;
  handled = true;
  const std::string after = command.substr(5);
  LogMacroLine("Setting the Unit Sytem to " + TrimBlanks(after));
  std::string rest = UpperCase(after);
  std::string item;
  while (true) {
    NextToken(rest, item);
    if (item.empty()) break;
    ApplyUnitItem(item);
  }
  // Computed after the loop, so that it matches the last RAD or DEG on the line, or the old
  // setting when there is none.
  UnitSettings.RDConv = UnitSettings.Trig == Radians ? 1 : RadiansPerDegree;
  // The Property Plot dialog's remembered values were in the old units.
  ForgetPropertyPlotChoice();
}

void StopCritCommand(const std::string& command, bool& handled) {
  std::string rest = command;
  std::string item;
  NextToken(rest, item);
  if (UpperCase(item) != "STOPCRIT") return;
  handled = true;
  LogMacroLine(TrimBlanks(rest));
  std::string value;
  while (true) {
    NextToken(rest, item);
    if (item.empty()) break;
    item = UpperCase(item);
    // Only the unknown word is skipped; the token after it is read as a new word.
    if (item != "IT" && item != "TIME" && item != "RES" && item != "VAR") continue;
    NextToken(rest, value);
    std::int32_t whole = 0;
    Extended real = 0;
    // Iterations is a SmallInt, so the range is checked before the cast: IT with 40000 keeps the
    // old count. The value's token is used up either way, and reading goes on with the next pair.
    if (item == "IT" && TextToInt(value, whole) && whole >= 0 && whole <= 32767) {
      StopCriteria.Iterations = static_cast<SmallInt>(whole);
    } else if (item == "TIME" && TextToInt(value, whole)) {
      StopCriteria.Time = whole;
    } else if (item == "RES" && TryTextToReal(value, real)) {
      StopCriteria.ResidTol = real;
    } else if (item == "VAR" && TryTextToReal(value, real)) {
      StopCriteria.VarChangeTol = real;
    }
  }
}

}  // namespace zol
