/*
 * Runs the Preferences dialog apart from its widgets: pages are filled from the program's global
 * settings, edited as plain values and taken back on OK. The constructor copies the globals for
 * CancelBtnClick; FormActivate fills the pages and keeps copies of them as filled, so that Accept
 * can tell which were edited. Accept first checks the edited entries on local copies, then stores
 * them and refreshes the windows. Unit choices are the exception: they go straight into
 * UnitSettings. Store is an OK followed by writing a file; Load reads a file and fills the pages
 * again.
 */
#include "windows/dialogs/preferences/preferences_form.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/alerts.h"
#include "core/charsets.h"
#include "core/dialog_state.h"
#include "core/folders.h"
#include "core/font_numbers.h"
#include "core/help_topic.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/model_disposal.h"
#include "core/model_status.h"
#include "core/network_user.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/sounds.h"
#include "core/user_interface.h"
#include "core/equation_fonts.h"
#include "core/windows/diagram_window.h"
#include "core/windows/equations_window.h"
#include "core/windows/formatted_equations_window.h"
#include "core/windows/parametric_table_window.h"
#include "core/windows/plot_window.h"
#include "core/windows/solution_window.h"
#include "files/preferences_file.h"
#include "plot/plot_view_link.h"
#include "tables/table_store.h"
#include "tables/table_windows.h"
#include "info/constants_file.h"
#include "units/default_units.h"
#include "units/units_table.h"
#include "windows/dialogs/function_info/function_info_mode.h"
#include "windows/plot/property_plot_memory.h"

namespace zol {

const std::array<const char*, PreferencesPageCount> PreferencesPageNames = {
    "Unit System", "Stop Crit", "Integration", "Options",     "Display", "Equations",
    "Printer",     "Plots",     "Complex",     "Directories", "Sounds"};

namespace {

// The slot of FormatInfo.Sounds that Refuse plays; the slots used here run from 1 to 5.
constexpr int ErrorSound = 1;
// Indexed by page number in the same order as PreferencesPageNames, so a page added or moved has
// to change in both.
constexpr std::array<int, PreferencesPageCount> PageHelpTopics = {37,  38,  430, 210, 211, 212,
                                                                  213, 214, 215, 233, 41};

// A typed whole number within [low, high]; fractions, blanks and non-numbers
// are refused.
bool ReadWhole(const std::string& text, Extended low, Extended high, std::int32_t& value) {
  // The range is tested before the cast, so with limits that fit 32 bits the conversion cannot
  // overflow. With limits 1 and 32760, "250" gives 250, while "12.5" fails because its floor is
  // 12. On refusal value keeps what it had.
  Extended v = 0;
  if (!TryTextToReal(text, v)) return false;
  if (!(v >= low && v <= high) || v != std::floor(v)) return false;
  value = static_cast<std::int32_t>(v);
  return true;
}

// A typed tolerance: above 0 and at most 1.
bool ReadTolerance(const std::string& text, Extended& value) {
  Extended v = 0;
  if (!TryTextToReal(text, v) || !(v > 0 && v <= 1)) return false;
  value = v;
  return true;
}

// 1/|step| rounded, or fallback when the step is 0.
int StepCount(Extended step, int fallback) {
  // A step of 0.05 gives 20, and so does -0.05: the sign carries the fixed or variable mode, not a
  // size. The count of a tiny step is capped at 2147483647, as it would overflow an int.
  if (step == 0) return fallback;
  const Extended count = std::fabs(1 / step);
  return count >= 2147483647.0L ? 2147483647 : static_cast<int>(RoundReal(count));
}

// DataFolder becomes folder again, with the constants, the units table and
// the default units reloaded from it, when it moved away.
void ReturnToDataFolder(const std::string& folder) {
  // An unchanged folder returns at once, which spares the reload and keeps the lists in memory as
  // they are.
  if (DataFolder == folder) return;
  DataFolder = folder;
  LoadConstants(DataFolder);
  LoadUnitsTable(DataFolder);
  ReloadDefaultUnitsList();
}

}  // namespace

// The settings are copied before a page is filled, since filling already writes to them:
// FillUnitSystem may change the pressure unit and FillStopCrit the condition number limit.
// DialogActive stays true until the destructor.
PreferencesForm::PreferencesForm(PreferencesPage page)
    : Page(page),
      backupFormatInfo_(FormatInfo),
      backupDefFormatInfo_(StoredFormatInfo),
      backupUnitInfo_(UnitSettings),
      backupDefUnitInfo_(StoredUnitSettings),
      backupDefaultVarInfo_(DefaultVarInfo),
      backupStopCriteria_(StopCriteria),
      backupDefStopCriteria_(StoredStopCriteria),
      backupIntegration_(IntegralStepSettings),
      backupFolders_(PreferenceFolders),
      backupPreferencesFileName_(PreferencesFileName),
      backupDataFolder_(DataFolder),
      backupDefaultUnits_(DefaultUnitsList),
      backupDefaultUnitsFileName_(DefaultUnitsFileName),
      backupDefaultUnitsFromFile_(DefaultUnitsFromFile),
      backupDefaultUnitsChanged_(DefaultUnitsChanged),
      backupRecentFiles_(RecentFiles),
      backupHiliteColorIndex_(HiliteColorIndex),
      backupNetworkUserName_(CurrentNetworkUserName()) {
  DotsPerInch = ScreenPPI;
  FudgeH = WindowOf<PlotWindow>().FudgeH();
  FudgeV = WindowOf<PlotWindow>().FudgeV();
  DialogActive = true;
}

PreferencesForm::~PreferencesForm() { DialogActive = false; }

int PreferencesForm::PageHelpTopic() const {
  const int index = static_cast<int>(Page);
  return index >= 0 && index < PreferencesPageCount ? PageHelpTopics[index] : HelpContext;
}

void PreferencesForm::HelpClick() const { ShowHelpTopic(PageHelpTopic()); }

bool PreferencesForm::StoreEnabled() const { return !DistributableMode; }

void PreferencesForm::FormActivate() {
  // The unit system goes first because FillFormatPages passes UnitSettings.Units on, and the
  // Options page must be filled before CheckUnits is read from it. LoadClick calls this again to
  // show a loaded file.
  FillUnitSystem();
  FillStopCrit();
  FillIntegration();
  FillDirectories();
  FillFormatPages();
  AutoSetUnitsEnabled = Options.CheckUnits;
  // A distributable program keeps no recent files and saves no copies: its
  // boxes go off, and OK takes them off.
  if (DistributableMode) {
    // Changed after filledOptions_ was taken, so a box that had been on makes the page count as
    // edited and Accept stores it.
    Options.RecentFiles = false;
    Options.Autosave = false;
  }
  RedoEqnFontInfo = false;
}

// ---- Unit System page ----

void PreferencesForm::FillUnitSystem() {
  // In English units the pressure choice is psia (kPa, Pa) or atm (bar, MPa).
  if (UnitSettings.Units == Eng) {
    // Pa becomes kP and MPa becomes baratm; the two English choices map to themselves, so repeated
    // calls change nothing. The earlier choice is not remembered: Pa, then English, then back
    // again ends at kP.
    UnitSettings.PUnits = UnitSettings.PUnits == kP || UnitSettings.PUnits == Pa ? kP : baratm;
  }
}

UnitSystemPageView PreferencesForm::UnitView() const {
  UnitSystemPageView view;
  // The same enum values carry other captions in English units: kP reads psia and baratm reads
  // atm. The energy choice is hidden there, and Accept stores kJoule for it.
  view.English = UnitSettings.Units == Eng;
  view.EnergyGroupVisible = !view.English;
  view.PaVisible = !view.English;
  view.KPCaption = view.English ? "psia" : "kPa";
  view.BarAtmCaption = view.English ? "atm" : "bar";
  view.CFCaption = view.English ? "Fahrenheit" : "Celsius";
  view.KRCaption = view.English ? "Rankine" : "Kelvin";
  view.MassCaption = view.English ? "Mass (lb_m)" : "Mass (kg)";
  view.MolarCaption = view.English ? "Molar (lbmol)" : "Molar (kmol)";
  return view;
}

void PreferencesForm::UnitSystemClick(UnitType units) {
  UnitSettings.Units = units;
  FillUnitSystem();
}

void PreferencesForm::TemperatureClick(TUnitType units) { UnitSettings.TUnits = units; }

void PreferencesForm::EnergyClick(EnergyType units) { UnitSettings.EUnits = units; }

void PreferencesForm::TrigClick(TrigType trig) {
  UnitSettings.Trig = trig;
  // RDConv turns an angle in the chosen unit into radians, so it has to change together with Trig;
  // TakeComplex gets both by calling this method.
  UnitSettings.RDConv = trig == Radians ? 1 : RadiansPerDegree;
}

void PreferencesForm::PressureClick(PUnitType units) {
  UnitSettings.PUnits = units;
  FillUnitSystem();
}

void PreferencesForm::SpecificClick(SpecificType specific) { UnitSettings.Specific = specific; }

// ---- Stop Crit page ----

void PreferencesForm::FillStopCrit() {
  // An exponent below 4 is replaced by 7 in FormatInfo itself, not just on the page.
  if (FormatInfo.ConditionNumberMaxExp < 4) FormatInfo.ConditionNumberMaxExp = 7;
  StopCrit.Iters = IntToText(StopCriteria.Iterations);
  StopCrit.RelResid = FormatDecForm({FloatDecimal, 4}, StopCriteria.ResidTol);
  StopCrit.ChgVars = FormatDecForm({FloatDecimal, 4}, StopCriteria.VarChangeTol);
  StopCrit.Elapsed = IntToText(StopCriteria.Time);
  StopCrit.ConditionNumber = FormatInfo.ConditionNumberMaxExp;
  // Taken last, as the reference for Accept. An untouched page is not read back, so its formatted
  // texts do not replace the stored tolerances.
  filledStopCrit_ = StopCrit;
}

// Stops at the first bad entry, after Refuse has named it. Earlier entries may then be in stop
// already, which does no harm because Accept passes a local copy.
bool PreferencesForm::ReadStopCrit(StopCriteriaRec& stop) {
  std::int32_t whole = 0;
  if (!ReadWhole(StopCrit.Iters, 1, 32760, whole)) {
    Refuse(PreferencesPage::StopCrit, Field::Iters);
    return false;
  }
  stop.Iterations = static_cast<SmallInt>(whole);
  if (!ReadTolerance(StopCrit.RelResid, stop.ResidTol)) {
    Refuse(PreferencesPage::StopCrit, Field::RelResid);
    return false;
  }
  if (!ReadTolerance(StopCrit.ChgVars, stop.VarChangeTol)) {
    Refuse(PreferencesPage::StopCrit, Field::ChgVars);
    return false;
  }
  if (!ReadWhole(StopCrit.Elapsed, 1, 2147483647.0L, whole)) {
    Refuse(PreferencesPage::StopCrit, Field::Elapsed);
    return false;
  }
  stop.Time = whole;
  return true;
}

// ---- Integration page ----

void PreferencesForm::FillIntegration() {
  const IntegralStepSettingsRec& s = IntegralStepSettings;
  // Steps are stored as fractions and shown as counts, 1/step, so the largest step gives the
  // smallest count and the smallest step the largest.
  Integration.FixedSteps = std::max(2, StepCount(s.FixedStep, 2));
  Integration.MinSteps = std::max(5, StepCount(s.LargestStep, 5));
  Integration.MaxSteps = StepCount(s.SmallestStep, Integration.MinSteps);
  // With a largest step of 0.2 and a smallest of 0.5 the counts are 5 and 2; the maximum is then
  // raised to 10.
  if (Integration.MaxSteps < Integration.MinSteps) Integration.MaxSteps = 2 * Integration.MinSteps;
  Integration.Halve = ValueToText({FloatDecimal, 0}, s.ReduceTol);
  Integration.Double = ValueToText({FloatDecimal, 0}, s.IncreaseTol);
  Integration.Interval = s.VaryCount;
  Integration.Richardson = s.Richardson;
  // A positive stored step means fixed stepping. ReadIntegration stores the negative for variable
  // stepping, so the count survives the switch.
  Integration.FixedStep = s.FixedStep > 0;
  filledIntegration_ = Integration;
}

void PreferencesForm::FixedStepClick(bool fixed) { Integration.FixedStep = fixed; }

bool PreferencesForm::ReadIntegration(IntegralStepSettingsRec& steps) {
  const IntegrationPage& page = Integration;
  // The lower limit of 1 keeps a count of 0 from dividing by zero. Counts are rounded when shown,
  // so reading back is not exact: a step of 0.3 shows as 3 and returns as 0.333. Accept therefore
  // reads this page just when it was edited.
  steps.FixedStep = 1.0L / std::max(1, page.FixedSteps);
  steps.Richardson = page.Richardson;
  steps.VaryCount = page.Interval;
  if (page.FixedStep) return true;
  steps.FixedStep = -steps.FixedStep;
  steps.LargestStep = 1.0L / std::max(1, page.MinSteps);
  steps.SmallestStep = 1.0L / std::max(1, page.MaxSteps);
  Extended v = 0;
  // A tolerance text that is no number, or not above 0, is passed over and the stored value
  // stands.
  if (TryTextToReal(page.Halve, v) && v > 0) steps.ReduceTol = v;
  if (TryTextToReal(page.Double, v) && v > 0) steps.IncreaseTol = v;
  // The doubling tolerance may equal the halving one but not exceed it. The test uses the
  // resulting values, so a stored tolerance left in place can also make it fail.
  if (!(steps.IncreaseTol <= steps.ReduceTol)) {
    Refuse(PreferencesPage::Integration, Field::DoubleEdit);
    return false;
  }
  return true;
}

// ---- Directories page ----

void PreferencesForm::FillDirectories() {
  while (PreferenceFolders.size() < 3) PreferenceFolders.emplace_back();
  Directories = {PreferenceFolders[0], PreferenceFolders[1], PreferenceFolders[2]};
  filledDirectories_ = Directories;
}

// ---- The pages over FormatInfo ----

void PreferencesForm::FillFormatPages() {
  const UnitType units = UnitSettings.Units;
  // The page and its filled copy are set in one statement, so they start equal. Pixel sizes and
  // tab stops are kept beside their texts: while a text is still the one shown, the kept value is
  // used and no rounding creeps in from the unit conversion.
  filledOptions_ = Options = FillOptions(FormatInfo);
  filledDisplay_ = Display = FillDisplay(FormatInfo);
  filledEquations_ = Equations = FillEquations(FormatInfo, units, DotsPerInch);
  tabStops_ = FormatInfo.TabWidth;
  tabStopsShown_ = Equations.TabStops;
  filledPrinter_ = Printer = FillPrinter(FormatInfo);
  filledPlots_ = Plots = FillPlots(FormatInfo, units, DotsPerInch, FudgeH, FudgeV);
  plotWidth_ = FormatInfo.PlotWidth;
  plotHeight_ = FormatInfo.PlotHeight;
  widthShown_ = Plots.Width;
  heightShown_ = Plots.Height;
  filledComplex_ = Complex = FillComplex(FormatInfo);
  filledSounds_ = Sounds = FillSounds(FormatInfo);
}

void PreferencesForm::MinuteEdExit() { Options.Autosave = Options.Minutes > 0; }

bool PreferencesForm::TabUnitsClick() {
  // The text is in the old unit, so it is read before the unit flips; on a refusal unit and text
  // stay as they are. The new text is made from tabStops_, not from the old text.
  if (Equations.TabStops != tabStopsShown_ &&
      !ReadTabStops(Equations.TabStops, Equations.TabUnit, DotsPerInch, tabStops_)) {
    Refuse(PreferencesPage::Equations, Field::TabStops);
    return false;
  }
  Equations.TabUnit = Equations.TabUnit == CentimetreUnit ? InchUnit : CentimetreUnit;
  Equations.TabStops = tabStopsShown_ = TabStopsText(tabStops_, Equations.TabUnit, DotsPerInch);
  RedoEqnFontInfo = true;
  return true;
}

bool PreferencesForm::ReadEquations(FormatInfoRec& format) {
  if (Equations.TabStops != tabStopsShown_ &&
      !ReadTabStops(Equations.TabStops, Equations.TabUnit, DotsPerInch, tabStops_)) {
    Refuse(PreferencesPage::Equations, Field::TabStops);
    return false;
  }
  tabStopsShown_ = Equations.TabStops;
  format.TabWidth = tabStops_;
  format.TabWidthUnit = static_cast<std::uint8_t>(Equations.TabUnit);
  format.BoldFunctions = static_cast<std::uint8_t>(Equations.FunctionCase);
  format.BoldKeywords = static_cast<std::uint8_t>(Equations.KeywordCase);
  format.CommentColorNo = {static_cast<SmallInt>(Equations.Comment1Color),
                           static_cast<SmallInt>(Equations.Comment2Color)};
  format.CommentStyleNo = {static_cast<SmallInt>(Equations.Comment1Style),
                           static_cast<SmallInt>(Equations.Comment2Style)};
  format.WordWrap = Equations.WordWrap;
  format.ShowLineBreaks = Equations.LineBreaks;
  format.SameCase = Equations.SameCase;
  return true;
}

namespace {

// Reads a plot size text unless it is still the one shown for pixels.
bool ReadShownSize(const std::string& text, const std::string& shown, int unit,
                   Extended dotsPerInch, Extended factor, int& pixels) {
  // An unchanged text succeeds without touching pixels, so a caller that uses the result has to
  // put the known size there first, as ReadPlotSizes does.
  return text == shown || ReadPlotSize(text, unit, dotsPerInch, factor, pixels);
}

}  // namespace

bool PreferencesForm::ReadPlotSizes(int& width, int& height) {
  width = plotWidth_;
  height = plotHeight_;
  if (!ReadShownSize(Plots.Width, widthShown_, Plots.SizeUnit, DotsPerInch, FudgeH, width)) {
    Refuse(PreferencesPage::Plots, Field::PlotWidth);
    return false;
  }
  if (!ReadShownSize(Plots.Height, heightShown_, Plots.SizeUnit, DotsPerInch, FudgeV, height)) {
    Refuse(PreferencesPage::Plots, Field::PlotHeight);
    return false;
  }
  return true;
}

bool PreferencesForm::PlotWidthUnitsClick() {
  int width = 0, height = 0;
  // Both sizes are read in the old unit before anything is switched; if one is refused, the unit,
  // the texts and the kept sizes stay.
  if (!ReadPlotSizes(width, height)) return false;
  plotWidth_ = width;
  plotHeight_ = height;
  Plots.SizeUnit = Plots.SizeUnit == CentimetreUnit ? InchUnit : CentimetreUnit;
  Plots.Width = widthShown_ = PlotSizeText(width, Plots.SizeUnit, DotsPerInch, FudgeH);
  Plots.Height = heightShown_ = PlotSizeText(height, Plots.SizeUnit, DotsPerInch, FudgeV);
  return true;
}

void PreferencesForm::SpinWidth(int step) {
  // The answer is not used: a spin step refuses nothing, and the clamp brings the outcome into the
  // permitted range.
  ReadShownSize(Plots.Width, widthShown_, Plots.SizeUnit, DotsPerInch, FudgeH, plotWidth_);
  plotWidth_ = std::clamp(plotWidth_ + step, MinPlotSize, MaxPlotSize);
  Plots.Width = widthShown_ = PlotSizeText(plotWidth_, Plots.SizeUnit, DotsPerInch, FudgeH);
}

void PreferencesForm::SpinHeight(int step) {
  ReadShownSize(Plots.Height, heightShown_, Plots.SizeUnit, DotsPerInch, FudgeV, plotHeight_);
  plotHeight_ = std::clamp(plotHeight_ + step, MinPlotSize, MaxPlotSize);
  Plots.Height = heightShown_ = PlotSizeText(plotHeight_, Plots.SizeUnit, DotsPerInch, FudgeV);
}

void PreferencesForm::SpinAxisSize(int step) {
  int size = 0;
  // A text that is no size steps from the size stored.
  if (!ReadAxisFontSize(Plots.AxisSize, size)) size = FormatInfo.AxisSizeNo[1];
  Plots.AxisSize = IntToText(std::clamp(size + step, 4, 128));
}

bool PreferencesForm::PlotEntryExit(Field field) {
  // Receives the reading and is dropped: this is a check on leaving an entry, and ReadPlots reads
  // again at OK. A field other than the three below passes.
  int value = 0;
  bool good = true;
  if (field == Field::PlotWidth) {
    good = ReadShownSize(Plots.Width, widthShown_, Plots.SizeUnit, DotsPerInch, FudgeH, value);
  } else if (field == Field::PlotHeight) {
    good = ReadShownSize(Plots.Height, heightShown_, Plots.SizeUnit, DotsPerInch, FudgeV, value);
  } else if (field == Field::AxisSize) {
    good = ReadAxisFontSize(Plots.AxisSize, value);
  }
  if (!good) Refuse(PreferencesPage::Plots, field);
  return good;
}

bool PreferencesForm::ReadPlots(FormatInfoRec& format) {
  int width = 0, height = 0, size = 0;
  // The entries that can fail are read first, so format is changed in full or not at all.
  if (!ReadPlotSizes(width, height)) return false;
  if (!ReadAxisFontSize(Plots.AxisSize, size)) {
    Refuse(PreferencesPage::Plots, Field::AxisSize);
    return false;
  }
  format.PlotWidth = static_cast<SmallInt>(width);
  format.PlotHeight = static_cast<SmallInt>(height);
  format.PlotWidthUnit = static_cast<std::uint8_t>(Plots.SizeUnit);
  format.PlotCopyRes = static_cast<SmallInt>(std::clamp(Plots.Resolution, 0, 4));
  format.CopyPlotInColor = Plots.CopyInColor;
  format.doBitmapPlotCopy = static_cast<std::uint8_t>(std::clamp(Plots.CopyAs, 0, 2));
  const int style = PackTextStyle({Plots.Bold, Plots.Italic, false});
  // The page has one axis font, size and style, which go to all four axes and replace differences
  // between them.
  for (int axis = 0; axis < 4; ++axis) {
    format.AxisFontNo[axis] = static_cast<SmallInt>(Plots.AxisFont);
    format.AxisSizeNo[axis] = static_cast<SmallInt>(size);
    format.AxisStyleNo[axis] = static_cast<SmallInt>(style);
  }
  format.MajorTickSize = static_cast<SmallInt>(std::clamp(Plots.MajorTick, -10, 10));
  format.MinorTickSize = static_cast<SmallInt>(std::clamp(Plots.MinorTick, -10, 10));
  format.GridLineNo = Plots.Grids ? 0 : -1;
  format.GridLineColorNo = static_cast<SmallInt>(Plots.GridColor);
  format.BorderPenThick = Plots.ThickBorder;
  return true;
}

void PreferencesForm::TakeComplex() {
  // A loaded file refilled the page: its choice is new to the main program
  // even when the page was left as filled.
  if (DidLoad || !(Complex == filledComplex_)) {
    // Writes FormatInfo directly, so Accept calls this after storing its own copy, which would
    // otherwise put the old values back. MainBlock may be null, hence the test.
    FormatInfo.doComplex = Complex.DoComplex;
    FormatInfo.Usingj = Complex.Usingj;
    if (MainBlock) MainBlock->doComplex = Complex.DoComplex;
    ImaginaryUnitChar = Complex.Usingj ? 'j' : 'i';
  }
  // Asked at every OK with complex algebra on, also when it was on before:
  // the Unit System page may just have turned to degrees.
  if (Complex.DoComplex && UnitSettings.Trig == Degrees &&
      ShowAlert(GetMessageText(MsgChangeAnglesToRadians), AlertWarningYesNo, true) == mrYes) {
    TrigClick(Radians);
  }
}

void PreferencesForm::SoundChosen(int event, int sound) {
  // Numbers outside 1 to 5 are ignored. The choice is played at once as a sample but reaches
  // FormatInfo at OK.
  if (event < 1 || event > 5) return;
  Sounds.Sounds[event] = sound;
  PlaySoundOf(event);
}

void PreferencesForm::PlaySoundOf(int event) const {
  if (event >= 1 && event <= 5) PlaySoundNumber(Sounds.Sounds[event]);
}

// ---- OK, Cancel, Store, Load ----

void PreferencesForm::Refuse(PreferencesPage page, Field field) {
  // Plays the sound stored in FormatInfo, not one just chosen on the Sounds page. Page and Refused
  // then point to the refused entry.
  PlaySoundNumber(FormatInfo.Sounds[ErrorSound]);
  Page = page;
  Refused = field;
}

PreferencesForm::OKOutcome PreferencesForm::OKBtnClick() { return Accept(true); }

// Works in two halves: up to the last check a refusal returns before a global setting is stored,
// and after it nothing refuses. OK passes true and goes on to TakeDataFolder; Store passes false
// and puts the data folder back itself after writing.
PreferencesForm::OKOutcome PreferencesForm::Accept(bool switchDataFolder) {
  Refused = Field::None;
  // Every entry is checked before anything is taken.
  StopCriteriaRec stop = StopCriteria;
  IntegralStepSettingsRec steps = IntegralStepSettings;
  const bool stopChanged = !(StopCrit == filledStopCrit_);
  const bool stepsChanged = !(Integration == filledIntegration_);
  if (stopChanged && !ReadStopCrit(stop)) return OKOutcome::StayOpen;
  if (stepsChanged && !ReadIntegration(steps)) return OKOutcome::StayOpen;
  FormatInfoRec format = FormatInfo;
  const bool equationsChanged = !(Equations == filledEquations_);
  if (equationsChanged && !ReadEquations(format)) return OKOutcome::StayOpen;
  if (!(Plots == filledPlots_) && !ReadPlots(format)) return OKOutcome::StayOpen;

  DocumentSaved = false;
  if (UnitSettings.Units == Eng) UnitSettings.EUnits = kJoule;
  // The property plot remembered may be in units no longer in force.
  ForgetPropertyPlotChoice();
  SolutionWindowHasValues = false;
  // The list of the unit system chosen, from the data folder where the
  // default-units files live.
  if (DefaultUnitsFromFile && !DefaultUnitsChanged) ReloadDefaultUnitsList();

  if (stopChanged) {
    // The condition number is edited on the Stop Crit page but lives in FormatInfo, so it goes
    // into format before format is stored.
    StopCriteria = stop;
    format.ConditionNumberMaxExp = static_cast<SmallInt>(StopCrit.ConditionNumber);
  }
  if (stepsChanged) IntegralStepSettings = steps;
  if (!(Display == filledDisplay_)) TakeDisplay(Display, format);
  if (!(Printer == filledPrinter_)) TakePrinter(Printer, format);
  if (!(Options == filledOptions_)) TakeOptions(Options, format);
  if (!(Sounds == filledSounds_)) {
    for (int event = 1; event <= 5; ++event) {
      format.Sounds[event] = static_cast<SmallInt>(Sounds.Sounds[event]);
    }
  }
  format.RichardsonExtrap = false;
  // The format changes collected so far come into force together. The steps below read FormatInfo,
  // so they have to follow.
  FormatInfo = format;
  if (DidLoad || !(Options == filledOptions_)) AlwaysDisplayWarnings = FormatInfo.ShowWarnings;
  CreateEquationFonts();
  TakeComplex();
  if (equationsChanged || !(Display == filledDisplay_)) RedoEqnFontInfo = true;
  // Compared with the copy made when the dialog was created, so the sum row also follows a loaded
  // file that altered it.
  if (FormatInfo.ShowSum != backupFormatInfo_.ShowSum) {
    WindowOf<ParametricTableWindow>().ShowSumRow(FormatInfo.ShowSum);
  }
  // Units set automatically go with the compiled model.
  if (!FormatInfo.DoAutoSetUnits) {
    ClearCompiledModel(1);
  } else if (FormatInfo.BoldFunctions != backupFormatInfo_.BoldFunctions ||
             FormatInfo.BoldKeywords != backupFormatInfo_.BoldKeywords ||
             FormatInfo.SameCase != backupFormatInfo_.SameCase) {
    // The compile spells names in the editor, but only for the equations it
    // compiles afresh.
    ClearCompiledModel(0);
  }
  LastFuncInfoMode = 0;

  if (!DistributableMode && !(Directories == filledDirectories_)) {
    while (PreferenceFolders.size() < 3) PreferenceFolders.emplace_back();
    // The same order as in FillDirectories: 0 default files, 1 user library, 2 macros.
    PreferenceFolders[0] = Directories.DefaultFileDir;
    PreferenceFolders[1] = Directories.UserlibDir;
    PreferenceFolders[2] = Directories.MacroFolder;
  }
  RefreshWindows();
  DocumentSaved = false;
  if (switchDataFolder) TakeDataFolder();
  return OKOutcome::Close;
}

void PreferencesForm::RefreshWindows() {
  WindowOf<SolutionWindow>().Repaint();
  WindowOf<FormattedEquationsWindow>().Repaint();
  WindowOf<DiagramWindow>().Repaint();
  TableFontsChanged();
  // Main arrays no longer go to the Arrays table: its window goes.
  if (!FormatInfo.UseArrayWindow && TableWindows[ArraysKind] != nullptr) {
    DestroyTableWindow(ArraysKind);
  }
  PlotView().Repaint();
  // RedoEqnFontInfo comes from a switched tab unit, a loaded file or an edited Equations or
  // Display page; without it the equations window keeps its fonts.
  if (RedoEqnFontInfo) WindowOf<EquationsWindow>().ApplyFontSettings();
}

// Puts the settings back to what they were at construction, so a Load or Store made meanwhile is
// undone in memory too. A file that Store has written stays.
void PreferencesForm::CancelBtnClick() {
  FormatInfo = backupFormatInfo_;
  StoredFormatInfo = backupDefFormatInfo_;
  UnitSettings = backupUnitInfo_;
  StoredUnitSettings = backupDefUnitInfo_;
  DefaultVarInfo = backupDefaultVarInfo_;
  StopCriteria = backupStopCriteria_;
  StoredStopCriteria = backupDefStopCriteria_;
  IntegralStepSettings = backupIntegration_;
  PreferenceFolders = backupFolders_;
  PreferencesFileName = backupPreferencesFileName_;
  // A loaded file moved the data folder: what came from it goes back too.
  ReturnToDataFolder(backupDataFolder_);
  // Has to follow the return to the data folder, which may reload the default units and would
  // overwrite this list.
  DefaultUnitsList = backupDefaultUnits_;
  DefaultUnitsFileName = backupDefaultUnitsFileName_;
  DefaultUnitsFromFile = backupDefaultUnitsFromFile_;
  DefaultUnitsChanged = backupDefaultUnitsChanged_;
  RecentFiles = backupRecentFiles_;
  HiliteColorIndex = backupHiliteColorIndex_;
  SetNetworkUserName(backupNetworkUserName_);
}

bool PreferencesForm::StoreClick(const std::string& fileName) {
  // A refused entry ends the store before a file is written, with Refused set. Past this point the
  // settings are in force even if writing fails.
  if (Accept(false) != OKOutcome::Close) return false;
  const std::string dataFolder = DataFolder;
  StoredFormatInfo = FormatInfo;
  StoredUnitSettings = UnitSettings;
  StoredStopCriteria = StopCriteria;
  const bool written = WritePreferencesFile(fileName);
  // The writer reads the file back, which may move the data folder; Store
  // leaves it where it was.
  ReturnToDataFolder(dataFolder);
  if (!written) return false;
  PreferencesFileName = fileName;
  RememberFolder(std::filesystem::path(fileName).parent_path().string());
  return true;
}

bool PreferencesForm::LoadClick(const std::string& fileName) {
  const std::string previous = PreferencesFileName;
  // Set before reading and put back on failure; the folder is remembered either way. The copies
  // for Cancel are not renewed, so Cancel also undoes a load.
  PreferencesFileName = fileName;
  RememberFolder(std::filesystem::path(fileName).parent_path().string());
  if (!ReadPreferencesFile(fileName)) {
    PreferencesFileName = previous;
    return false;
  }
  FormActivate();
  // The pages now match their filled copies although the settings are new, so Accept cannot see
  // the change by comparing; DidLoad tells it. RedoEqnFontInfo is set after FormActivate because
  // that clears it.
  DidLoad = true;
  RedoEqnFontInfo = true;
  return true;
}

namespace {

FileDialogRequest PreferencesFileRequest(const std::string& title, const std::string& filter) {
  FileDialogRequest request;
  request.title = title;
  request.filter = filter;
  request.defaultExtension = "prf";
  request.helpTopic = PreferencesForm::HelpContext;
  const std::filesystem::path current(PreferencesFileName);
  request.startFolder = current.parent_path().string();
  request.initialName = current.filename().string();
  return request;
}

}  // namespace

bool PreferencesForm::StoreButtonClick() {
  const auto answer = UI().SaveFileDialog(
      PreferencesFileRequest("Store ZOL Preferences", "ZOL Preference Files (*.prf)|*.prf"));
  return answer && !answer->files.empty() && StoreClick(answer->files.front());
}

bool PreferencesForm::LoadButtonClick() {
  auto request =
      PreferencesFileRequest("Load ZOL Preference File", "ZOL Preference files (*.prf)|*.prf");
  request.confirmOverwrite = false;
  const auto answer = UI().OpenFileDialog(request);
  return answer && !answer->files.empty() && LoadClick(answer->files.front());
}

void PreferencesForm::BrowseClick(int n) {
  static constexpr std::array<const char*, 3> captions = {
      "Default file folder", "Additional user library folder", "Default macro folder"};
  // n counts from 1 and picks from both tables, which must stay in the same order: 2 asks for the
  // user library folder and fills UserlibDir. The choice lands on the page, and OK stores it.
  if (n < 1 || n > 3) return;
  const auto folder = UI().ChooseFolder(captions[n - 1]);
  if (!folder) return;
  std::string* edits[] = {&Directories.DefaultFileDir, &Directories.UserlibDir,
                          &Directories.MacroFolder};
  *edits[n - 1] = *folder;
}

// ---- Macro lines ----

std::string UnitsMacroLine(const UnitInfoRec& units) {
  // The words come in a fixed order with a blank after each. English units with CF, kP, Mass and
  // Degrees give "UNITS F psia MASS DEG "; the energy word is left out there.
  std::string line = "UNITS ";
  const bool english = units.Units == Eng;
  if (english) {
    line += units.TUnits == CF ? "F " : "R ";
    if (units.PUnits == kP) line += "psia ";
    if (units.PUnits == baratm) line += "atm ";
  } else {
    line += units.TUnits == CF ? "C " : "K ";
    static constexpr std::array<const char*, 4> pressure = {"kPa ", "bar ", "Pa ", "MPa "};
    // Indexed by the pressure unit's number, so the table has to follow the enum's order; the mask
    // keeps the index within the four entries.
    line += pressure[units.PUnits & 3];
  }
  line += units.Specific == Mass ? "MASS " : "MOLAR ";
  line += units.Trig == Degrees ? "DEG " : "RAD ";
  if (!english) line += units.EUnits == Joule ? "J " : "KJ ";
  return line;
}

std::string StopCritMacroLine(const StopCriteriaRec& stop) {
  std::string line = "StopCrit  It=" + IntToText(stop.Iterations) +
                     "  Time=" + IntToText(stop.Time) +
                     "  Res=" + RoundTripText({FloatDecimal, 0}, stop.ResidTol) +
                     "  Var=" + RoundTripText({FloatDecimal, 0}, stop.VarChangeTol);
  // Longer lines are cut at 255 characters, which would shorten the last value, Var.
  if (line.size() > 255) line.resize(255);
  return line;
}

}  // namespace zol
