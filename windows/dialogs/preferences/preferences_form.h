// The model of the "Preferences" dialog (TPreferencesDlg): eleven pages over
// the current settings (UnitSettings, StopCriteria, FormatInfo and
// IntegralStepSettings) and the preferences folders, with Store and Load of
// preferences files.
//
// The settings are backed up when the dialog opens, so Cancel returns to
// them; the Unit System page writes UnitSettings at each click, the other
// pages only at OK.  OK checks every typed entry before it changes anything,
// and a page whose fields were left as they were filled is not written back.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/settings.h"
#include "windows/dialogs/preferences/preferences_pages.h"

namespace zol {

enum class PreferencesPage {
  UnitSystem = 0,
  StopCrit,
  Integration,
  Options,
  Display,
  Equations,
  Printer,
  Plots,
  Complex,
  Directories,
  Sounds,
};
inline constexpr int PreferencesPageCount = 11;

// The tabs' captions, in page order.
extern const std::array<const char*, PreferencesPageCount> PreferencesPageNames;

// What the Unit System page shows for the unit system in force.
struct UnitSystemPageView {
  bool English = false;
  bool EnergyGroupVisible = true;  // J and kJ
  bool PaVisible = true;           // the Pa and MPa buttons
  std::string KPCaption, BarAtmCaption;
  std::string CFCaption, KRCaption;
  std::string MassCaption, MolarCaption;
};

// The Stop Crit page: the typed texts and the hidden condition-number spin.
struct StopCritPage {
  std::string Iters, RelResid, ChgVars, Elapsed;
  int ConditionNumber = 12;  // 4 to 35
  bool operator==(const StopCritPage&) const = default;
};

// The Integration page.
struct IntegrationPage {
  bool FixedStep = false;  // "Use fixed step size with", else vary the step
  int FixedSteps = 250;    // FixedEdit, 10 to 99999
  int MinSteps = 50;       // MinEdit, 5 to 99999
  int MaxSteps = 2000;     // MaxEdit, 50 to 99999
  std::string Halve, Double;
  int Interval = 5;  // IntervalEdit, 1 to 100
  bool Richardson = false;
  bool operator==(const IntegrationPage&) const = default;
};

// The Directories page: default file, additional user library and default
// macro folders.
struct DirectoriesPage {
  std::string DefaultFileDir, UserlibDir, MacroFolder;
  bool operator==(const DirectoriesPage&) const = default;
};

class PreferencesForm {
 public:
  // Takes the backup and opens on the given page.
  explicit PreferencesForm(PreferencesPage page = PreferencesPage::Options);
  ~PreferencesForm();
  PreferencesForm(const PreferencesForm&) = delete;
  PreferencesForm& operator=(const PreferencesForm&) = delete;

  static constexpr int HelpContext = 41;
  std::string Caption = "Preferences";

  PreferencesPage Page;
  // The help topic of the page shown (the Help button and F1).
  int PageHelpTopic() const;
  void HelpClick() const;

  // Fills every page from the current settings.
  void FormActivate();

  // Unit System page: each choice writes UnitSettings at once.
  UnitSystemPageView UnitView() const;
  void UnitSystemClick(UnitType units);
  void TemperatureClick(TUnitType units);
  void EnergyClick(EnergyType units);
  void TrigClick(TrigType trig);
  void PressureClick(PUnitType units);
  void SpecificClick(SpecificType specific);

  StopCritPage StopCrit;
  IntegrationPage Integration;
  // Fixed step: FixedEdit enabled, IntervalEdit disabled and the group of the
  // varying step hidden; the other way round for a varying step.
  void FixedStepClick(bool fixed);
  bool FixedEditEnabled() const { return Integration.FixedStep; }
  bool IntervalEditEnabled() const { return !Integration.FixedStep; }
  bool VariableGroupVisible() const { return !Integration.FixedStep; }

  DirectoriesPage Directories;

  // The screen's logical resolution and the Plot window's size factors,
  // taken when the dialog opens.
  Extended DotsPerInch = 96;
  Extended FudgeH = 1, FudgeV = 1;

  OptionsPage Options;
  // "Set units automatically" is offered when units are checked at opening.
  bool AutoSetUnitsEnabled = true;
  // Leaving MinuteEd ticks "Autosave every" exactly when minutes are set.
  void MinuteEdExit();
  // In a distributable program the autosave and recent-file boxes are off.
  bool AutosaveEnabled() const { return StoreEnabled(); }

  DisplayPage Display;

  EquationsPage Equations;
  bool ShowLineBreakEnabled() const { return Equations.WordWrap; }
  // Rewrites the tab stops in the other unit; false (text refused) when
  // they cannot be read.
  bool TabUnitsClick();

  PrinterPage Printer;

  PlotsPage Plots;
  // Both sizes are read, the unit switches and the sizes are shown again.
  bool PlotWidthUnitsClick();
  // One step of a spin button: the size in pixels, within 50 to 32000.
  void SpinWidth(int step);
  void SpinHeight(int step);
  // One step of the axis font size, within 4 to 128.
  void SpinAxisSize(int step);

  ComplexPage Complex;

  SoundsPage Sounds;
  // Choosing a sound plays it.
  void SoundChosen(int event, int sound);
  void PlaySoundOf(int event) const;

  // Store and Load are offered outside a distributable program.
  bool StoreEnabled() const;
  bool LoadEnabled() const { return StoreEnabled(); }

  // The entry the last OK refused, to be shown, selected and focused.
  enum class Field {
    None,
    Iters,
    RelResid,
    ChgVars,
    Elapsed,
    HalveEdit,
    DoubleEdit,
    TabStops,
    PlotWidth,
    PlotHeight,
    AxisSize,
  };
  Field Refused = Field::None;
  // Leaving the plot width, height or axis size: a text that is no size is
  // refused at once.  False when it was refused.
  bool PlotEntryExit(Field field);
  enum class OKOutcome { Close, StayOpen };
  // OK as the button gives it: the data folder follows the default file
  // folder.
  OKOutcome OKBtnClick();
  // Restores every setting the dialog changed.
  void CancelBtnClick();
  // Runs OK without switching the data folder, makes the current settings
  // the stored ones and writes them to fileName, which becomes the
  // preferences file.  False when an entry was refused or the file could
  // not be written (the dialog stays open).
  bool StoreClick(const std::string& fileName);
  // Reads fileName and, when it is good, fills the pages again.  A damaged
  // file keeps the previous preferences file name.
  bool LoadClick(const std::string& fileName);

  // The buttons: Store and Load ask for the file (file dialogs "Store ZOL
  // Preferences" and "Load ZOL Preference File"); Browse 1 to 3 ask for the
  // default file, user library and macro folder.
  bool StoreButtonClick();
  bool LoadButtonClick();
  void BrowseClick(int n);

  // A preferences file was loaded: the recent-file menu is rebuilt at OK,
  // and the main program takes its complex algebra and warnings switch.
  bool DidLoad = false;
  // The Equations window's fonts must be set again.
  bool RedoEqnFontInfo = false;

 private:
  OKOutcome Accept(bool switchDataFolder);
  void FillUnitSystem();
  void FillStopCrit();
  void FillIntegration();
  void FillDirectories();
  void FillFormatPages();
  bool ReadEquations(FormatInfoRec& format);
  bool ReadPlots(FormatInfoRec& format);
  // The typed plot width and height in pixels; a bad one is refused.
  bool ReadPlotSizes(int& width, int& height);
  void TakeComplex();
  // The windows show the settings taken: fonts, tables and plots again.
  void RefreshWindows();
  bool ReadStopCrit(StopCriteriaRec& stop);
  bool ReadIntegration(IntegralStepSettingsRec& steps);
  void Refuse(PreferencesPage page, Field field);

  // What the pages showed when filled; a page equal to it is left alone.
  StopCritPage filledStopCrit_;
  IntegrationPage filledIntegration_;
  DirectoriesPage filledDirectories_;
  OptionsPage filledOptions_;
  DisplayPage filledDisplay_;
  EquationsPage filledEquations_;
  PrinterPage filledPrinter_;
  PlotsPage filledPlots_;
  ComplexPage filledComplex_;
  SoundsPage filledSounds_;
  // The values behind the texts shown: a text left as shown keeps its
  // value exactly.
  int plotWidth_ = 0, plotHeight_ = 0;  // pixels
  std::string widthShown_, heightShown_;
  std::array<std::int32_t, 5> tabStops_{};
  std::string tabStopsShown_;

  // The backup of everything the dialog may change.
  FormatInfoRec backupFormatInfo_, backupDefFormatInfo_;
  UnitInfoRec backupUnitInfo_, backupDefUnitInfo_;
  DefaultVarArray backupDefaultVarInfo_;
  StopCriteriaRec backupStopCriteria_, backupDefStopCriteria_;
  IntegralStepSettingsRec backupIntegration_;
  std::vector<std::string> backupFolders_;
  std::string backupPreferencesFileName_;
  std::string backupDataFolder_;
  std::vector<std::string> backupDefaultUnits_;
  std::string backupDefaultUnitsFileName_;
  bool backupDefaultUnitsFromFile_, backupDefaultUnitsChanged_;
  // A loaded preferences file also brings its recent files, highlight
  // colour and network user name.
  std::vector<std::string> backupRecentFiles_;
  std::int32_t backupHiliteColorIndex_;
  std::string backupNetworkUserName_;
};

// The macro lines recorded by the Unit System and Stop Criteria commands.
std::string UnitsMacroLine(const UnitInfoRec& units);
std::string StopCritMacroLine(const StopCriteriaRec& stop);

}  // namespace zol
