/*
 * Runs the property plot dialog without its window: it lists the substances, proposes isoline
 * values, and turns the accepted rows into a plot and a macro line. Every change of substance,
 * kind or reference state ends in ListBox1Click, which settles what the substance allows and
 * refills both families of rows from its property object. FormActivate then lays the remembered
 * rows over those proposals. OKBtnClick reads the rows back as numbers, has the plot built, and
 * only after success remembers the settings for the next opening and records the macro line.
 */
#include "windows/plot/property_plot_dialog.h"

#include <algorithm>

#include "core/alerts.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/help_topic.h"
#include "core/macro_recording.h"
#include "core/model_disposal.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/report_error.h"
#include "core/settings.h"
#include "core/substance_table.h"
#include "core/text_helpers.h"
#include "plot/curve_names.h"
#include "properties/helmholtz/helmholtz_state.h"
#include "properties/property_factory.h"
#include "windows/plot/property_plot_memory.h"
#include "windows/plot/property_plot_units.h"

namespace zol {

PropertyPlotType LastPropPlotType = PropertyPlotType::TS;
bool DoQLines = true;
// Positions 1 to 6 hold the first family's rows and 11 to 16 the second's; LastIsolineChecked is
// laid out the same way.
std::array<std::string, 21> LastIsolineText;
std::array<bool, 21> LastIsolineChecked{};

namespace {

void ForgetPropertyPlotSettings() {
  LastPropPlotType = PropertyPlotType::TS;
  DoQLines = true;
  LastIsolineText = {};
  LastIsolineChecked = {};
}

ZOL_RESET_HOOK(ForgetPropertyPlotSettings)

using LineValues = std::array<Extended, 10>;

// The trailing blank separates the word from the row count that MacroLine writes next.
const char* KindWord(PropertyPlotType kind) {
  switch (kind) {
    case PropertyPlotType::TS: return "TS ";
    case PropertyPlotType::TV: return "TV ";
    case PropertyPlotType::PV: return "PV ";
    case PropertyPlotType::PH: return "PH ";
    case PropertyPlotType::Psy: return "PSY ";
    case PropertyPlotType::HS: return "HS ";
    case PropertyPlotType::TH: return "TH ";
  }
  return "";
}

// Takes its digits from ScratchDecForm at the moment of the call, so that has to be set
// beforehand.
std::string Shown(Extended v) { return ValueToText(DecForm{Auto, ScratchDecForm.Digits}, v); }

std::string Fixed1(Extended v) { return FormatDecForm(DecForm{FixedDecimal, 1}, v); }

// The rows' values: each ticked row with a value, or the row it failed at.
bool ReadRows(const std::array<IsolineRow, 6>& rows, std::array<std::optional<Extended>, 6>& out,
              int& failedRow) {
  for (int r = 0; r < 6; ++r) {
    std::string text = rows[r].text;
    TrimLeft(text);
    // A ticked row without text is passed over and does not count as a failure. When a later row
    // fails, the rows already read stay in out.
    if (!rows[r].checked || text.empty()) continue;
    Extended v = 0;
    if (!TextToNumber(text, v)) {
      failedRow = r + 1;
      return false;
    }
    out[r] = v;
  }
  return true;
}

}  // namespace

void PropertyPlotDialogModel::FormActivate(const std::string& macroSubstance) {
  items.clear();
  for (std::int32_t n = 1;
       n <= SubstanceCount && n < static_cast<std::int32_t>(SubstanceTable.size()); ++n)
    if (SubstanceTable[n].SubstanceType != BrineType && !SubstanceTable[n].Name.empty())
      items.push_back({SubstanceTable[n].Name, n});
  // After sorting, a list position is no longer the table number, so each item carries its own.
  // LastPropPlotIndex is a position in this sorted list.
  std::sort(items.begin(), items.end(),
            [](const auto& a, const auto& b) { return UpperCase(a.name) < UpperCase(b.name); });
  selected = items.empty() ? -1 : 0;
  if (!macroSubstance.empty()) {
    // A macro names its substance in full, in any case; no other is drawn.
    const auto named = std::find_if(items.begin(), items.end(), [&](const auto& item) {
      return UpperCase(item.name) == UpperCase(macroSubstance);
    });
    if (named == items.end()) {
      // With nothing selected, a later OKBtnClick makes no plot.
      selected = -1;
      SetError(ErrUnknownSubstance, macroSubstance);
      return;
    }
    selected = static_cast<int>(named - items.begin());
  } else if (LastPropPlotIndex >= 0 && LastPropPlotIndex < static_cast<int>(items.size())) {
    selected = LastPropPlotIndex;
  }
  // Set before ListBox1Click, which works from kind and may replace it when the substance does not
  // offer it.
  kind = LastPropPlotType;
  ListBox1Click();
  // Must follow ListBox1Click, which would overwrite the remembered rows with its proposals. For a
  // macro before any plot was made, the remembered rows start out unticked, so this empties the
  // proposals.
  if (LastPropPlotIndex >= 0 || !macroSubstance.empty()) {
    for (int r = 0; r < 6; ++r) {
      first[r].checked = LastIsolineChecked[r + 1];
      first[r].text = first[r].checked ? LastIsolineText[r + 1] : "";
      second[r].checked = LastIsolineChecked[r + 11];
      second[r].text = second[r].checked ? LastIsolineText[r + 11] : "";
    }
    FixReference();
  }
}

// Only substances of the Helmholtz type offer a choice of reference state; without a valid
// selection the choice is just hidden.
void PropertyPlotDialogModel::FixReference() {
  referenceShown = false;
  if (selected < 0 || selected >= static_cast<int>(items.size())) return;
  const SubstanceRec& substance = SubstanceTable[items[selected].number];
  referenceShown = substance.SubstanceType == HelmholtzType;
  referenceChoice = substance.RefState;
}

void PropertyPlotDialogModel::DoQualityClick(bool checked) {
  qualityChecked = checked;
  DoQLines = checked;
}

void PropertyPlotDialogModel::FluidInfoClick() const {
  if (selected < 0 || selected >= static_cast<int>(items.size())) return;
  // A positive InfoNo is a help topic and a negative one counts into the descriptions from 1: -3
  // shows SubstanceDescriptions[2]. Zero shows nothing.
  const std::int32_t info = SubstanceTable[items[selected].number].InfoNo;
  if (info > 0) {
    ShowHelpTopic(info);
  } else if (info < 0 && static_cast<std::size_t>(-info) <= SubstanceDescriptions.size()) {
    ShowAlert(SubstanceDescriptions[-info - 1], 1, false);
  }
}

void PropertyPlotDialogModel::Select(std::int32_t index) {
  selected = index;
  ListBox1Click();
}

// The new kind is a request: ListBox1Click puts T-s in its place when the substance does not offer
// it, as with T-h for an ideal gas.
void PropertyPlotDialogModel::SetKind(PropertyPlotType newKind) {
  kind = newKind;
  ListBox1Click();
}

void PropertyPlotDialogModel::ListBox1Click() {
  if (selected < 0 || selected >= static_cast<int>(items.size())) return;
  const std::int32_t n = items[selected].number;
  const std::int32_t type = SubstanceTable[n].SubstanceType;
  if (type == IdealGasType) {
    subTypeId = 1;
    if (kind == PropertyPlotType::Psy || kind == PropertyPlotType::TH) kind = PropertyPlotType::TS;
    thEnabled = false;
    qualityShown = false;
    secondShown = true;
  } else if (type == RealFluidType || type == HelmholtzType || type == -3) {
    subTypeId = 2;
    // The T-h plot is offered only for type codes below zero; for the rest a T-h choice falls back
    // to T-s.
    thEnabled = type < 0;
    if (kind == PropertyPlotType::Psy || (!thEnabled && kind == PropertyPlotType::TH))
      kind = PropertyPlotType::TS;
    qualityShown = true;
    qualityCaption = "Show lines of constant quality";
    qualityChecked = DoQLines;
    secondShown = true;
  } else if (type == MoistAirType) {
    // Moist air has this one chart, so the kind chosen before is overridden and the kind buttons
    // are hidden further down.
    kind = PropertyPlotType::Psy;
    subTypeId = 3;
    qualityShown = true;
    qualityChecked = true;
    qualityCaption = "Show lines of constant rel. humidity";
  }
  FixReference();

  // Cleared first, so that the test after the allocation sees only an error of this allocation. On
  // failure the rows keep their old contents and objectFailed tells the caller.
  ErrorState = 0;
  objectFailed = false;
  PropertyObjectPtr object = AllocatePropertyObject(n);
  if (!object || ErrorState != 0) {
    objectFailed = true;
    ErrorState = 0;
    return;
  }
  LineValues info{};
  // Goes in as six evenly spaced fractions, 1/7 to 6/7, which leave out both ends; the block is
  // read back below as the proposed values. For the psychrometric chart, positions 7 to 9 give the
  // low and high temperature and the pressure.
  for (int i = 0; i < 6; ++i) info[i] = (i + 1) / 7.0L;
  std::int32_t ntp = 0, count = 0;
  std::vector<Extended> x, y;
  object->PlotPoints(PlotModeCode(kind, PlotItem::FirstFamilyValues), ntp, info, count, x, y);
  // Keeps the count within the six rows of the dialog.
  ntp = std::clamp(ntp, 0, 6);

  LineValues infoS{};
  std::int32_t ns = 0;
  const bool pressureFirst = kind == PropertyPlotType::PV || kind == PropertyPlotType::PH;
  firstCaption = kind == PropertyPlotType::Psy ? "wb=" : pressureFirst ? "T =" : "P =";
  firstUnits = SUnits(kind == PropertyPlotType::Psy || pressureFirst ? 1 : 2);
  psychrometricShown = kind == PropertyPlotType::Psy;
  kindButtonsShown = kind != PropertyPlotType::Psy;
  if (kind == PropertyPlotType::HS) {
    secondShown = false;
  } else if (kind == PropertyPlotType::Psy) {
    secondShown = true;
    secondCaption = "v=";
    secondUnits = SUnits(-6);
    pressureUnits = SUnits(2);
    temperatureUnits = SUnits(1).substr(1);
    tLow = Fixed1(info[7]);
    tHigh = Fixed1(info[8]);
    pressure = Fixed1(info[9]);
    const bool si = UnitSettings.Units == SI;
    ns = 6;
    for (int i = 0; i < 6; ++i) {
      // The proposals run from 0.8 to 0.925 in SI units and from 13 to 15.5 otherwise. On a molar
      // basis they are multiplied by 29, so 0.8 becomes 23.2.
      infoS[i] = si ? 0.8L + 0.025L * i : 13.0L + 0.5L * i;
      if (UnitSettings.Specific == Molar) infoS[i] *= 29;
    }
  } else {
    secondShown = true;
    // T-h has the same second family as T-v and asks for its values under that kind.
    const PropertyPlotType requestKind = kind == PropertyPlotType::TH ? PropertyPlotType::TV : kind;
    secondCaption = kind == PropertyPlotType::TS                                   ? "v="
                    : kind == PropertyPlotType::TV || kind == PropertyPlotType::TH ? "s ="
                                                                                   : "s=";
    secondUnits = SUnits(kind == PropertyPlotType::TS ? -6 : 5);
    ns = 6;
    std::vector<Extended> x2, y2;
    std::int32_t count2 = 0;
    object->PlotPoints(PlotModeCode(requestKind, PlotItem::SecondFamilyValues), ns, infoS, count2,
                       x2, y2);
    ns = std::clamp(ns, 0, 6);
    for (int i = 0; i < ns; ++i) infoS[i] = RoundIsolineValue(2, infoS[i]);
  }
  ErrorState = 0;
  // SUnits is called here for the digits it leaves in ScratchDecForm, not for its text. They must
  // be read before the next statement replaces ScratchDecForm with the form that Shown uses for
  // both families.
  const int lastDigits = kind == PropertyPlotType::HS ? (SUnits(2), ScratchDecForm.Digits)
                         : kind == PropertyPlotType::TS || kind == PropertyPlotType::Psy
                             ? 3
                             : (SUnits(5), ScratchDecForm.Digits);
  ScratchDecForm = DecForm{Auto, static_cast<SmallInt>(lastDigits)};
  for (int i = 0; i < 6; ++i) {
    second[i].checked = secondShown && i < ns;
    second[i].text = second[i].checked ? Shown(infoS[i]) : "";
  }
  const bool absolute = UnitSettings.TUnits == KR;
  for (int i = 0; i < 6; ++i) {
    first[i].checked = i < ntp;
    if (!first[i].checked) {
      first[i].text.clear();
      continue;
    }
    const Extended v = info[i];
    // Outside the KR scale the size of the value decides how it is rounded: 250 takes 1, 20 takes
    // 2 and -150 takes 3.
    const int d = absolute ? 2 : v >= 100 ? 1 : v >= -100 ? 2 : 3;
    first[i].text = Shown(RoundIsolineValue(d, v));
  }
}

void PropertyPlotDialogModel::ReferenceListChange(std::uint8_t choice) {
  if (selected < 0 || selected >= static_cast<int>(items.size())) return;
  ClearCompiledModel(1);
  SubstanceTable[items[selected].number].RefState = choice;
  // The state kept from the last call was worked out on the old reference.
  std::fill(HelmholtzState.begin() + 1, HelmholtzState.begin() + 12, FailedStateValue);
  // The proposals may shift with the reference state, so they are worked out again; rows typed by
  // the user are replaced.
  ListBox1Click();
}

// The first row with text decides for the whole family: if it is ticked all rows are unticked,
// otherwise every row with text is ticked. With rows ticked, unticked and blank, one click clears
// all and the next ticks the first two. A family without any text is left alone.
void PropertyPlotDialogModel::ToggleGroup(bool secondFamily) {
  auto& rows = secondFamily ? second : first;
  const auto withValue = std::find_if(
      rows.begin(), rows.end(), [](const IsolineRow& r) { return !TrimBlanks(r.text).empty(); });
  if (withValue == rows.end()) return;
  const bool tick = !withValue->checked;
  for (IsolineRow& r : rows) r.checked = tick && !TrimBlanks(r.text).empty();
  groupTicked_[secondFamily] = tick;
}

std::string PropertyPlotDialogModel::GroupCaption(bool secondFamily) const {
  return groupTicked_[secondFamily] ? "[X] Include lines of " : "[ ] Include lines of ";
}

// Refused entries are answered by number: 1 to 6 for the first family, 11 to 16 for the second,
// and 21 to 23 for the fields of the psychrometric chart.
PropertyPlotDialogModel::OkResult PropertyPlotDialogModel::OKBtnClick(bool macroRunning) {
  OkResult result;
  if (selected < 0 || selected >= static_cast<int>(items.size())) return result;
  PropertyPlotChoice choice;
  choice.substanceNo = items[selected].number;
  choice.substanceName = SubstanceTable[choice.substanceNo].Name;
  choice.typeCode = SubstanceTable[choice.substanceNo].SubstanceType;
  choice.kind = kind;
  choice.qualityLines = qualityShown && qualityChecked;
  choice.secondFamilyShown = secondShown;
  int failed = 0;
  if (!ReadRows(first, choice.firstFamily, failed)) {
    // In a macro run the row is not reported; the result just comes back without a plot.
    if (!macroRunning) result.rejectedRow = failed;
    return result;
  }
  if (kind == PropertyPlotType::Psy) {
    Extended lo = 0, hi = 0, p = 0;
    // The pressure is read first, so it is the one answered when several fields are bad. Code 22
    // also covers a high temperature that is not above the low one.
    if (!TextToNumber(TrimBlanks(pressure), p)) return {0, 23};
    if (!TextToNumber(TrimBlanks(tLow), lo)) return {0, 21};
    if (!TextToNumber(TrimBlanks(tHigh), hi) || hi <= lo) return {0, 22};
    choice.lowTemperature = lo;
    choice.highTemperature = hi;
    choice.pressure = p;
    choice.mollier = mollier;
  }
  // A bad second-family value ends the reading: the lines before it are
  // drawn.
  if (secondShown && !ReadRows(second, choice.secondFamily, failed)) {
    // A bad row 3 answers 13 and still draws rows 1 and 2, so a rejected row can come together
    // with a plot.
    result.rejectedRow = 10 + failed;
    for (int r = failed - 1; r < 6; ++r) choice.secondFamily[r].reset();
  }
  // A fluid with saturation lines has something to draw even with every row unticked.
  const bool anything = std::any_of(choice.firstFamily.begin(), choice.firstFamily.end(),
                                    [](const auto& v) { return v.has_value(); }) ||
                        std::any_of(choice.secondFamily.begin(), choice.secondFamily.end(),
                                    [](const auto& v) { return v.has_value(); }) ||
                        choice.qualityLines || DrawsSaturationDome(choice);
  if (!anything) return result;
  DroppedRows dropped{};
  result.plot = BuildPropertyPlot(choice, &dropped);
  if (result.plot == 0) {
    // A stop stays pending for the command that ran the dialog.  A property
    // object that could not be made is reported here, or by the macro run.
    result.stopped = ErrorState == ErrUserCancelled;
    result.objectFailed = ErrorState > 0 && !result.stopped;
    if (result.objectFailed && !macroRunning) {
      ReportError(ErrorState, 0, 0, 0);
      ErrorState = 0;
    }
    return result;
  }
  // Unticked before the settings are saved below, so that the remembered rows and the macro line
  // match the lines really drawn.
  for (int r = 0; r < 6; ++r)
    if (dropped[r]) second[r].checked = false;

  for (int r = 0; r < 6; ++r) {
    LastIsolineText[r + 1] = first[r].text.substr(0, 30);
    LastIsolineChecked[r + 1] = first[r].checked;
    LastIsolineText[r + 11] = second[r].text.substr(0, 30);
    LastIsolineChecked[r + 11] = second[r].checked;
  }
  LastPropPlotIndex = selected;
  LastPropPlotType = kind;
  DoQLines = qualityChecked;
  // Reached only once the plot exists, so a failed or stopped build leaves no line in the macro.
  if (MacroRecording) MacroMemoAdd(MacroLine());
  return result;
}

// Each family is written as its count followed by its values, so that the second can be found
// after the first: T-s for Steam with rows 10 and 100, no second family and quality lines gives
// "PropPlot Steam TS 2 10 100 0 DoQLines".
std::string PropertyPlotDialogModel::MacroLine() const {
  if (selected < 0 || selected >= static_cast<int>(items.size())) return "";
  std::string line =
      "PropPlot " + SubstanceTable[items[selected].number].Name + " " + KindWord(kind);
  auto rows = [&line](const std::array<IsolineRow, 6>& group, bool shown) {
    std::string values;
    int count = 0;
    for (const IsolineRow& r : group)
      if (shown && r.checked && !TrimBlanks(r.text).empty()) {
        ++count;
        values += r.text + " ";
      }
    line += std::to_string(count) + " " + values;
  };
  rows(first, true);
  // A hidden second family still writes its count of 0, which keeps the place of what follows.
  rows(second, secondShown);
  if (kind == PropertyPlotType::Psy) {
    line += " P=" + pressure;
    if (mollier) line += " Mollier";
  } else if (qualityChecked && qualityShown) {
    line += "DoQLines";
  }
  return line.substr(0, 255);
}

}  // namespace zol
