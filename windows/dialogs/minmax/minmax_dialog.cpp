/*
 * Holds the logic of the minimize or maximize dialog without its widgets, for the equations or for
 * a parametric table. FormActivate loads MinMaxSettings into the fields and builds two lists from
 * the same candidates: one for the objective, one for the independent variables. Clicks on the
 * independent list update the settings at once, while most other fields wait for OKBtnClick. That
 * method checks the entries, has the bounds checked, opens the log and records the macro line.
 * MinMaxActive is the sign to the rest of the program that a run is wanted, so it must be false
 * after a cancel.
 */
#include "windows/dialogs/minmax/minmax_dialog.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/alerts.h"
#include "core/dialog_state.h"
#include "core/error_state.h"
#include "core/macro_recording.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/report_error.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/text_helpers.h"
#include "solver/guesses_limits.h"
#include "solver/minmax_driver.h"
#include "solver/minmax_log.h"
#include "solver/minmax_run_state.h"
#include "solver/minmax_settings.h"
#include "tables/table_form.h"
#include "tables/table_run_settings.h"
#include "tables/table_store.h"
#include "windows/dialogs/main_variable.h"

namespace zol {

namespace {

// Slider positions stand for powers of two: 2^4 = 16 to 2^8 = 256 individuals, and 8 * 2^position
// generations.
constexpr int MinIndividualsTB = 4, MaxTB = 8;
constexpr int MaxTypedIndividuals = 256;
// One slider step is 0.0875, so position 8 means a rate of 0.7.
constexpr Extended MutationStep = 0.125L * 0.7L;
constexpr int MaxNameReplacements = 100;

// The macro words of the methods, one variable and several.
const char* MacroWord(SmallInt method, int nIndependent) {
  static const char* const One[] = {"Golden", "Quadratic"};
  static const char* const Several[] = {"Direct", "VariableMetric", "Genetic", "NelderMead"};
  // An unknown method counts as 2. With one variable, whatever is not 1 becomes "Quadratic", so
  // the index stays inside the two words.
  if (method < 1 || method > 4) method = 2;
  return nIndependent == 1 ? One[method == 1 ? 0 : 1] : Several[method - 1];
}

// Halves the count until it is 16 or less: 32 gives 5, and 100 goes 50, 25, 12 and gives 7 (128
// individuals). Counts up to 16 give the lowest position, and very large ones stop at 8.
int IndividualsPosition(std::int32_t count) {
  int position = MinIndividualsTB;
  for (std::int32_t v = count; v > 16 && position < MaxTB; v /= 2) ++position;
  return position;
}

// The first position whose 8 * 2^position reaches the count: 64 gives 3, and 100 gives 4 (128
// generations).
int GenerationsPosition(std::int32_t count) {
  int position = 1;
  while (position < MaxTB && 8 * (1 << position) < count) ++position;
  return position;
}

std::string MutationText(Extended rate) { return ValueToText(DecForm{Auto, 4}, rate); }

std::vector<std::string> SelectedNames(const std::vector<MinMaxItem>& list) {
  std::vector<std::string> names;
  for (const MinMaxItem& item : list)
    if (item.Selected) names.push_back(item.Text);
  return names;
}

// The candidates as a list shows them, array elements only when asked for.
std::vector<MinMaxItem> ListedCandidates(const std::vector<std::int32_t>& candidates,
                                         bool showArrays) {
  std::vector<MinMaxItem> list;
  for (std::int32_t varNo : candidates) {
    // An array element is recognised by the "]" that ends its display name, so the test needs the
    // finished text.
    std::string text = MinMaxDisplayName(MainVariableRef(varNo).Name);
    if (showArrays || !text.ends_with("]")) list.push_back({std::move(text), varNo, false});
  }
  return list;
}

}  // namespace

// Replaces a block number written as "@3\" by that block's name and keeps the backslash. If there
// is no such block, just the "@" goes, which leaves "3\". An "@" without digits and a backslash
// after it stays as it is.
std::string MinMaxDisplayName(const std::string& name) {
  std::string text = name;
  size_t at = 0;
  for (int replaced = 0; replaced < MaxNameReplacements; ++replaced) {
    at = text.find('@', at);
    if (at == std::string::npos) break;
    size_t end = at + 1;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    if (end == at + 1 || end >= text.size() || text[end] != '\\') {
      ++at;
      continue;
    }
    const size_t block = std::stoul(text.substr(at + 1, end - at - 1));
    if (block < BlockList.size() && BlockList[block]) {
      // The search resumes at the inserted name, so a name that itself looks like a block number
      // would be replaced again. The limit on passes ends such a loop.
      text.replace(at, end - at, BlockList[block]->Name);
    } else {
      text.erase(at, 1);
    }
  }
  return text;
}

// The flag covers the object's lifetime. It is a plain flag and not a count, so two forms must not
// overlap.
MinMaxForm::MinMaxForm(bool tableMode) : TableMode(tableMode) { DialogActive = true; }

MinMaxForm::~MinMaxForm() { DialogActive = false; }

std::string MinMaxForm::LogCaption() const {
  static const char* const Captions[] = {"Log results to:", "Log all points", "Log best points"};
  return Captions[std::clamp(LogMode, 0, 2)];
}

// The order matters: the method is corrected before it is shown, the candidates are collected
// before the lists, the array switches are set before the lists are filled, and the selections are
// restored last because filling clears them.
void MinMaxForm::FormActivate() {
  MinMaxSettingsRec& s = MinMaxSettings;
  CurrentBlock = MainBlock;
  if (TableMode) {
    HelpContext = TableHelp;
    const TableForm* table = TableWindows[ParametricKind];
    const std::int32_t tab = table ? table->TabIndex : -1;
    // Without a table or a valid tab the name is a single blank. MacroLine trims the leading blank
    // again.
    TableIDBox = " " + (table && tab >= 0 && tab < static_cast<std::int32_t>(table->Tabs.size())
                            ? table->Tabs[tab]
                            : std::string());
    Caption = "Minimize or Maximize Table " + TableIDBox;
    SpinFirst = FirstRun;
    SpinLast = LastRun;
    Update = UpdateGuessesOption;
  }
  const bool one = DegreesOfFreedom == 1;
  for (int m = 1; m <= 4; ++m) {
    AlgorithmCaption[m - 1] = MinMaxMethodCaption(static_cast<SmallInt>(m), one ? 1 : 2);
    AlgorithmVisible[m - 1] = !one || m <= 2;
  }
  Label2Text = one ? "independent variable" : "independent variables";
  // Methods 3 and 4 are offered for several variables only, so a stored one falls back to 2 here.
  if (one && s.Method > 2) s.Method = 2;
  CollectCandidates();
  LogMode = s.LogMode;
  LogFileName = s.LogFileName;
  ShowArrays1 = s.ShowArrays1 != 0;
  ShowArrays2 = s.ShowArrays2 != 0;
  FillList1();
  FillList2();
  Maximize = s.Maximize != 0;
  Method = s.Method >= 1 && s.Method <= 4 ? s.Method : 2;
  if (GeneticControls()) ShowGenetic();
  MaxItV = std::to_string(s.MaxFunctionCalls);
  TolV = ValueToText(DecForm{FloatDecimal, 3}, s.RelConvTolerance);
  SelectText = "Select " + std::to_string(DegreesOfFreedom);
  // Starts at the first entry, or -1 for an empty list; the stored objective takes over if it is
  // still listed.
  ListBox1Index = ListBox1.empty() ? -1 : 0;
  for (size_t i = 0; i < ListBox1.size(); ++i)
    if (ListBox1[i].VarNo == s.ObjectiveVarNo) ListBox1Index = static_cast<std::int32_t>(i);
  // A stored count from an earlier state of the model may be too large: 3 variables with 2 degrees
  // of freedom become 2.
  s.NIndependent = static_cast<SmallInt>(std::clamp<std::int32_t>(
      std::min<std::int32_t>(s.NIndependent, DegreesOfFreedom), 0, MaxIndependentVars));
  // Variables are matched by display name. A stored number outside the main block is skipped, and
  // one that is no longer listed is left unselected.
  for (int i = 1; i <= s.NIndependent; ++i)
    for (MinMaxItem& item : ListBox2)
      if (s.IndependentVarNos[i] >= 1 && s.IndependentVarNos[i] <= MainBlock->NVars &&
          item.Text == MinMaxDisplayName(MainVariableRef(s.IndependentVarNos[i]).Name))
        item.Selected = true;
  StopOnError = s.StopOnError != 0;
}

// The settings keep the way of entry in the value itself. A negative count was typed: -50 shows as
// "50" in the edit, while 32 puts the slider at 5. For the mutation rate, position 0 means typed.
void MinMaxForm::ShowGenetic() {
  MinMaxSettingsRec& s = MinMaxSettings;
  IndividualsTB = MinIndividualsTB;
  IndTyped = s.Individuals < 0;
  if (IndTyped)
    IndEdit = std::to_string(-s.Individuals);
  else
    IndividualsTB = IndividualsPosition(s.Individuals);
  GenTyped = s.Generations < 0;
  if (GenTyped)
    GenEdit = std::to_string(-s.Generations);
  else
    GenerationsTB = GenerationsPosition(s.Generations);
  MutTyped = s.MutationPosition == 0;
  if (MutTyped) {
    // A rate that is not positive is replaced in the settings too, so the edit starts with a
    // usable 0.1.
    if (s.MaxMutationRate <= 0) s.MaxMutationRate = 0.1L;
    MutEdit = MutationText(s.MaxMutationRate);
  } else {
    MaxMutationRateTB = std::clamp<int>(s.MutationPosition, 1, MaxTB);
  }
}

void MinMaxForm::CollectCandidates() {
  Candidates.clear();
  const BlockRec& main = *MainBlock;
  // Variables that a square block of equations fixes are no candidates.
  std::set<std::int32_t> fixed;
  for (int b = 1; b <= main.Blocks && b < static_cast<int>(main.StartElem.size()); ++b) {
    // StartElem holds the last row of each block: with 4 and 7 in neighbouring entries, the block
    // has rows 5 to 7.
    const int first = main.StartElem[b - 1] + 1, last = main.StartElem[b];
    const int rows = last - first + 1;
    // A block of one equation is left out of this test, so its variable can remain a candidate.
    if (rows < 2) continue;
    std::set<std::int32_t> vars;
    for (int row = first; row <= last && row < static_cast<int>(main.RowHead.size()); ++row)
      for (const SparseMatrixRecordType* e = main.RowHead[row]; e; e = e->RowNext)
        vars.insert(e->VarNo);
    // Three equations in three different variables determine them, so none of them can be varied
    // or optimised.
    if (static_cast<int>(vars.size()) == rows) fixed.insert(vars.begin(), vars.end());
  }
  const auto free = [&fixed, &main](std::int32_t varNo) {
    return varNo >= 1 && varNo <= main.NVars && !fixed.contains(varNo);
  };
  if (TableMode) {
    if (const TableForm* table = TableWindows[ParametricKind])
      for (const TDataLink* link = table->FirstDataLink; link; link = link->Next) {
        // A column with a value entered in the first run is an input there. The other rows are not
        // looked at, so FirstRun must be set before this.
        const bool entered = FirstRun >= 0 &&
                             FirstRun < static_cast<std::int32_t>(link->TableConst.size()) &&
                             link->TableConst[FirstRun];
        if (free(link->VarNo) && !entered) Candidates.push_back(link->VarNo);
      }
  } else {
    for (int r = 1; r <= main.NVarRefNo; ++r)
      if (free(main.VarRefNo[r])) Candidates.push_back(main.VarRefNo[r]);
  }
  // Both lists take over this order by upper-case name.
  std::stable_sort(Candidates.begin(), Candidates.end(), [](std::int32_t a, std::int32_t b) {
    return MainVariableRef(a).UCName < MainVariableRef(b).UCName;
  });
}

// Also runs when the array switch changes, so the alert can come up when array elements are the
// only candidates and are hidden.
void MinMaxForm::FillList1() {
  ListBox1 = ListedCandidates(Candidates, ShowArrays1);
  if (ListBox1.empty()) ShowAlert(GetMessageText(ErrNoFreeVariables), AlertWarning, true);
}

void MinMaxForm::FillList2() { ListBox2 = ListedCandidates(Candidates, ShowArrays2); }

// Rebuilds the stored numbers from the marks, counting from 1 and in list order, not in the order
// of the clicks. Marks beyond MaxIndependentVars are dropped, which keeps the write inside the
// array.
void MinMaxForm::SelectedIndependents() {
  MinMaxSettingsRec& s = MinMaxSettings;
  s.NIndependent = 0;
  for (const MinMaxItem& item : ListBox2)
    if (item.Selected && s.NIndependent < MaxIndependentVars)
      s.IndependentVarNos[++s.NIndependent] = static_cast<SmallInt>(item.VarNo);
}

void MinMaxForm::ListBox1Click(std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(ListBox1.size())) return;
  ListBox1Index = index;
  // A variable cannot be objective and independent at once. Here the new objective wins and the
  // mark in the other list goes, with a sound.
  for (MinMaxItem& item : ListBox2)
    if (item.Selected && item.VarNo == ListBox1[index].VarNo) {
      PlayErrorSound();
      item.Selected = false;
    }
  SelectedIndependents();
}

void MinMaxForm::ListBox2Click(std::int32_t index) {
  if (index < 0 || index >= static_cast<std::int32_t>(ListBox2.size())) return;
  MinMaxItem& clicked = ListBox2[index];
  clicked.Selected = !clicked.Selected;
  // In this list the objective wins as well: marking it is undone at once.
  if (clicked.Selected && ListBox1Index >= 0 && clicked.VarNo == ListBox1[ListBox1Index].VarNo) {
    PlayErrorSound();
    clicked.Selected = false;
  }
  const auto selected = std::count_if(ListBox2.begin(), ListBox2.end(),
                                      [](const MinMaxItem& item) { return item.Selected; });
  // One mark too many pushes out the topmost other one: with 2 allowed and A and C marked, a click
  // on D leaves C and D.
  if (clicked.Selected && selected > DegreesOfFreedom)
    for (MinMaxItem& item : ListBox2)
      if (item.Selected && &item != &clicked) {
        item.Selected = false;
        break;
      }
  SelectedIndependents();
}

void MinMaxForm::ShowArrays1CBClick(bool checked) {
  // The text is kept because the index changes when array elements appear or vanish. If the
  // objective is no longer listed, the first entry takes its place.
  const std::string objective = ListBox1Index >= 0 ? ListBox1[ListBox1Index].Text : "";
  ShowArrays1 = checked;
  FillList1();
  ListBox1Index = ListBox1.empty() ? -1 : 0;
  for (size_t i = 0; i < ListBox1.size(); ++i)
    if (ListBox1[i].Text == objective) ListBox1Index = static_cast<std::int32_t>(i);
}

void MinMaxForm::ShowArrays2CBClick(bool checked) {
  const std::vector<std::string> names = SelectedNames(ListBox2);
  ShowArrays2 = checked;
  FillList2();
  // Refilling clears the marks, so they are set again by name; a hidden array element loses its
  // mark, and the settings follow.
  for (MinMaxItem& item : ListBox2)
    item.Selected = std::find(names.begin(), names.end(), item.Text) != names.end();
  SelectedIndependents();
}

void MinMaxForm::AlgorithmClick(SmallInt method) {
  const bool wasGenetic = GeneticControls();
  Method = method;
  // The stored values are loaded on entering the genetic method only, so a second click on it does
  // not discard what was just typed.
  if (GeneticControls() && !wasGenetic) ShowGenetic();
}

// Switches between slider and typed number and carries the value over: position 5 becomes "32",
// and "100" becomes position 7. Going back to the slider rounds to a power of two.
void MinMaxForm::IndPanelClick() {
  IndTyped = !IndTyped;
  if (IndTyped) {
    IndEdit = std::to_string(1 << IndividualsTB);
    return;
  }
  std::int32_t count = 0;
  // Text that is no number counts as 32, so the switch succeeds in either case.
  if (!TextToLongInt(TrimBlanks(IndEdit), count)) count = 32;
  IndividualsTB = IndividualsPosition(std::abs(count));
}

void MinMaxForm::GenPanelClick() {
  GenTyped = !GenTyped;
  if (GenTyped) {
    GenEdit = std::to_string(8 * (1 << GenerationsTB));
    return;
  }
  std::int32_t count = 0;
  // The fallback of 64 generations is slider position 3.
  if (!TextToLongInt(TrimBlanks(GenEdit), count)) count = 64;
  GenerationsTB = GenerationsPosition(std::abs(count));
}

void MinMaxForm::MutPanelClick() {
  if (!GeneticControls()) return;
  MutTyped = !MutTyped;
  if (MutTyped) {
    MutEdit = MutationText(MaxMutationRateTB * MutationStep);
    return;
  }
  Extended rate = 0;
  if (!TryTextToReal(TrimBlanks(MutEdit), rate) || rate < 0) rate = 0.2L;
  // The reverse of position times step: 0.2 * 8 / 0.7 is about 2.3, so position 2. The lower limit
  // of 1 matters, since 0 is the stored sign for a typed rate.
  MaxMutationRateTB = std::clamp(static_cast<int>(RoundReal(rate * 8 / 0.7L)), 1, MaxTB);
}

void MinMaxForm::LogFileCBClick() { LogMode = (LogMode + 1) % 3; }

// Lets the user edit the limits of the independent variables until they pass the check; false
// means cancelled, no variable chosen or no SetBounds to call.
bool MinMaxForm::BoundsBClick() {
  const MinMaxSettingsRec& s = MinMaxSettings;
  if (!SetBounds || s.NIndependent < 1) return false;
  // The Variable Information dialog lists the independent variables alone.
  BlockRec& main = *MainBlock;
  // The main block's own alphabetical list is borrowed for the dialog, so it is saved here and
  // must be put back on each way out of the loop.
  const std::vector<SmallInt> keptAlpha = main.AlphaVar;
  const SmallInt keptCount = main.NAlphaVar;
  // Entry 0 is a filler, because the list counts from 1.
  main.AlphaVar.assign(1, 0);
  for (int i = 1; i <= s.NIndependent; ++i) main.AlphaVar.push_back(s.IndependentVarNos[i]);
  main.NAlphaVar = s.NIndependent;
  MinMaxActive = true;
  // Until the limits hold or the user cancels (OK checks them again).
  bool accepted = false;
  for (;;) {
    ErrorState = 0;
    if (!SetBounds()) break;
    CurrentBlock = MainBlock;
    // Stops at the first failing variable, so the message reported below belongs to that one.
    for (int i = 1; i <= s.NIndependent && ErrorState <= 0; ++i)
      CheckGuessLimits(s.IndependentVarNos[i], false);
    if (ErrorState <= 0) {
      accepted = true;
      break;
    }
    // A prepared text is cut after its first sentence.
    const size_t sentenceEnd = ErrorMessageText.find(". ");
    if ((ErrorState == ErrPreparedText || ErrorState == ErrPreparedText900) &&
        sentenceEnd != std::string::npos)
      ErrorMessageText.resize(sentenceEnd + 1);
    ReportError(ErrorState, 0, 0, 0);
  }
  ErrorState = 0;
  main.AlphaVar = keptAlpha;
  main.NAlphaVar = keptCount;
  return accepted;
}

// Reads the three genetic settings and names the first bad field in Refused. Values read before
// the bad one are already stored. Typed counts are stored negative, the form ShowGenetic
// recognises.
bool MinMaxForm::ReadGenetic() {
  MinMaxSettingsRec& s = MinMaxSettings;
  std::int32_t n = 0;
  if (IndTyped) {
    // Typing allows any number from 1 to 256, also the ones between the slider's powers of two.
    if (!TextToInt(TrimBlanks(IndEdit), n) || n < 1 || n > MaxTypedIndividuals) {
      Refused = Field::IndEdit;
      return false;
    }
    s.Individuals = -n;
  } else {
    s.Individuals = 1 << IndividualsTB;
  }
  if (GenTyped) {
    if (!TextToInt(TrimBlanks(GenEdit), n) || n < 1) {
      Refused = Field::GenEdit;
      return false;
    }
    s.Generations = -n;
  } else {
    s.Generations = 8 * (1 << GenerationsTB);
  }
  if (MutTyped) {
    Extended rate = 0;
    if (!TryTextToReal(TrimBlanks(MutEdit), rate) || rate < 0) {
      Refused = Field::MutEdit;
      return false;
    }
    s.MaxMutationRate = rate;
    // Zero marks the rate as typed, so it must be set together with the rate.
    s.MutationPosition = 0;
  } else {
    s.MutationPosition = static_cast<std::uint8_t>(MaxMutationRateTB);
  }
  return true;
}

// Checks in the order numbers, objective, independent variables, bounds, and stays open at the
// first failure. Settings that were read before the failure remain stored; the log, the macro line
// and the unsaved mark come after the last check.
MinMaxForm::OKOutcome MinMaxForm::OKBtnClick() {
  MinMaxSettingsRec& s = MinMaxSettings;
  Refused = Field::None;
  GenerationNo = 0;
  MinMaxActive = false;
  if (TableMode) {
    UpdateGuessesOption = Update;
    const std::int32_t rows = TableNR[ParametricKind];
    // With 10 rows, a first run of 12 becomes 1 and a last run of 12 becomes 10. A last run before
    // the first becomes the first. The inner max keeps the clamp's upper limit from falling below
    // the lower one when the table has no rows.
    FirstRun = SpinFirst > rows ? 1 : std::max(SpinFirst, 1);
    LastRun = std::clamp(SpinLast, FirstRun, std::max(rows, FirstRun));
  }
  s.StopOnError = StopOnError ? 1 : 0;
  s.Maximize = Maximize ? 1 : 0;
  s.Method = Method;
  bool read = true;
  if (GeneticControls()) {
    read = ReadGenetic();
  } else {
    std::int32_t calls = 0;
    // The upper limit is the largest number the 16-bit setting can hold.
    read = TextToLongInt(TrimBlanks(MaxItV), calls) && calls >= 1 && calls <= 65535;
    if (read)
      s.MaxFunctionCalls = static_cast<std::uint16_t>(calls);
    else
      Refused = Field::MaxItV;
  }
  Extended tolerance = 0;
  // Tested only if the numbers before it were good, so Refused keeps naming the first bad field.
  if (read && !TextToNumber(TrimBlanks(TolV), tolerance)) {
    read = false;
    Refused = Field::TolV;
  }
  if (!read) {
    PlayErrorSound();
    return OKOutcome::StayOpen;
  }
  s.RelConvTolerance = tolerance;
  if (ListBox1Index < 0) {
    ShowAlert(GetMessageText(ErrNoFreeVariables), AlertWarning, true);
    return OKOutcome::StayOpen;
  }
  s.ObjectiveVarNo = static_cast<SmallInt>(ListBox1[ListBox1Index].VarNo);
  // Takes the marks once more, so the count tested next is that of the list as it stands.
  SelectedIndependents();
  if (s.NIndependent < DegreesOfFreedom) {
    const std::string n = std::to_string(DegreesOfFreedom);
    ShowAlert("Select " + n + " independent variable" + (DegreesOfFreedom > 1 ? "s" : ""),
              AlertError, true);
    return OKOutcome::StayOpen;
  }
  ErrorState = 0;
  // BoundsBClick is handed over as the way to let the user correct the limits. ErrorState is
  // cleared before and after, so no old error affects this check and none from it remains.
  const bool bounded = CheckIndependentBounds([this] { return BoundsBClick(); });
  ErrorState = 0;
  if (!bounded) return OKOutcome::StayOpen;
  MinMaxActive = true;
  DocumentSaved = false;
  s.ShowArrays1 = ShowArrays1 ? 1 : 0;
  s.ShowArrays2 = ShowArrays2 ? 1 : 0;
  s.LogMode = static_cast<std::uint8_t>(LogMode);
  s.LogFileName = TrimBlanks(LogFileName);
  // Follows the storing of the log mode and file name, and the macro line comes last because
  // MacroLine reads the stored settings, not the fields.
  CreateMinMaxLog();
  ErrorState = 0;
  MacroMemoAdd(MacroLine());
  return OKOutcome::Close;
}

// BoundsBClick may have set the flag while the dialog was open.
void MinMaxForm::CancelBtnClick() { MinMaxActive = false; }

// Writes the command with the objective first, for example "MINIMIZE  /Method=Quadratic Y X"; a
// table adds its name and rows, as in "/Rows=1..10". Variables appear under their internal names,
// not the display names of the lists.
std::string MinMaxForm::MacroLine() const {
  const MinMaxSettingsRec& s = MinMaxSettings;
  std::string line = s.Maximize ? "MAXIMIZE" : "MINIMIZE";
  if (TableMode) line += "TABLE";
  line += "  /Method=" + std::string(MacroWord(s.Method, s.NIndependent)) + " ";
  if (TableMode)
    line += "/Table='" + TrimBlanks(TableIDBox) + "'  /Rows=" + std::to_string(FirstRun) + ".." +
            std::to_string(LastRun) + "  ";
  const auto name = [](SmallInt varNo) {
    // A number outside the main block yields an empty name, so the lookup never leaves the block's
    // variables.
    return varNo >= 1 && varNo <= MainBlock->NVars ? MainVariableRef(varNo).Name : std::string();
  };
  line += name(s.ObjectiveVarNo);
  for (int i = 1; i <= s.NIndependent; ++i) line += " " + name(s.IndependentVarNos[i]);
  return line;
}

}  // namespace zol
