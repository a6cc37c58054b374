/*
 * Carries out the macro lines that build, fill and solve the Parametric table or run a min/max
 * search or an uncertainty propagation. Each handler compares the keyword first and leaves handled
 * untouched when the line is not its own; after a match handled stays true even if the command
 * fails. Items are cut one by one from the front of an upper-cased copy of the line, so their
 * order is the syntax. What is read goes into shared globals such as FirstRun, LastRun and
 * MinMaxSettings, which must be filled before the solving driver is called. MinMaxActive and
 * UncertaintyActive exclude each other, so a command that solves clears the mode it does not use.
 */
#include "macros/table_run_commands.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "compiler/compile_driver.h"
#include "compiler/export_directive.h"
#include "compiler/save_table_directive.h"
#include "compiler/solve_step_services.h"
#include "compiler/table_run.h"
#include "compiler/uncertainty_propagation.h"
#include "compiler/variables.h"
#include "core/error_state.h"
#include "core/held_value.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "core/variable_lookup.h"
#include "core/windows/debug_window.h"
#include "macros/macro_helpers.h"
#include "macros/macro_table_helpers.h"
#include "solver/minmax_settings.h"
#include "solver/single_unknown.h"
#include "solver/uncertainty_of.h"
#include "tables/arrays_tables.h"
#include "tables/table_events.h"
#include "tables/table_form.h"
#include "tables/table_store.h"

namespace zol {

namespace {

// The main-program variable of a name with a value of its own (InUse below 0).
std::int32_t MainVariableWithValue(const std::string& name) {
  // Returns 0 both for an unknown name and for a variable without a value, so callers need only
  // test for a positive number.
  const std::int32_t n = FindMainVariable(name);
  return n > 0 && MainBlock->Variable[n]->InUse < 0 ? n : 0;
}

// A string variable keeps the number of its text in the string pool as a real Value, hence the
// rounding before the lookup. n is not checked and must be a valid variable number.
std::string MainStringValue(std::int32_t n) {
  return GetPoolString(static_cast<std::int32_t>(RoundReal(MainBlock->Variable[n]->Value)));
}

// The windows a table run replaces with its own results; the Integral table
// of an earlier solve is dropped, as the run makes its own.
// A table run also closes the Lookup window, an uncertainty propagation the
// Formatted Equations window.
void CloseResultWindows(WindowSlot also) {
  // A slot without a window is skipped. These windows are only hidden, while the Integral table is
  // destroyed.
  for (const WindowSlot slot : {SolutionWindowSlot, ResidualsWindowSlot, ArraysTableSlot, also})
    if (WindowModel* window = WindowTable[slot]) window->Hide();
  DestroyTableWindow(IntegralKind);
}

// Keeps 1 <= first <= last <= rows. In a table of 10 rows 4..20 becomes 4..10 and 8..3 becomes
// 3..3. For a table without rows the upper limit is still 1, because std::clamp needs a high bound
// that is not below its low one.
void ClampRunRange(std::int32_t& first, std::int32_t& last) {
  const std::int32_t rows = TableNR[ParametricKind];
  last = std::clamp(last, 1, std::max(rows, 1));
  first = std::clamp(first, 1, std::max(rows, 1));
  if (first > last) first = last;
}

// A bound of SOLVETABLE: a whole number, or a variable's rounded value;
// anything else leaves the default.
void ReadRunBound(std::string text, std::int32_t& bound) {
  // The caller passes bound already holding its default. An empty text, such as the right side of
  // "3..", or a number that does not convert changes nothing and raises no error.
  text = TrimBlanks(text.substr(0, 30));
  if (text.empty()) return;
  if (IsNumberStart(text[0])) {
    std::int32_t n = 0;
    if (TextToInt(text, n)) bound = n;
    return;
  }
  if (const std::int32_t v = FindMainVariable(text); v > 0)
    bound = static_cast<std::int32_t>(RoundReal(MainBlock->Variable[v]->Value));
}

// The row count of NEWTABLE; -1 with error 321 when it is neither a number
// nor a variable with a value.
std::int32_t TableRowCountItem(const std::string& item) {
  // A numeric text that does not convert gives 0 without an error. The caller stops on 0 and on -1
  // alike, so the difference is only whether an error has been set.
  std::int32_t count = 0;
  if (!item.empty() && IsNumberStart(item[0])) return TextToInt(item, count) ? count : 0;
  if (const std::int32_t n = MainVariableWithValue(item); n > 0)
    return static_cast<std::int32_t>(RoundReal(MainBlock->Variable[n]->Value));
  SetError(ErrNotDefined, item);
  return -1;
}

}  // namespace

void NewTableCommand(const std::string& command, bool& handled) {
  const std::string upper = UpperCase(TrimBlanks(command));
  if (!upper.starts_with("NEWTABLE")) return;
  handled = true;
  // The keyword fills indexes 0 to 7, so a blank must stand at index 8. NEWTABLE alone and
  // NEWTABLEX both end in the error.
  if (upper.size() <= 8 || upper[8] != ' ') {
    SetError(ErrNewTableCommand);
    return;
  }
  std::string rest = upper.substr(8);
  std::string name = StripQuotes(NextMacroItem(rest));
  // A name ending in $ is replaced by the text of that string variable if it has a value;
  // otherwise the word itself becomes the table name.
  if (name.ends_with("$"))
    if (const std::int32_t n = MainVariableWithValue(name); n > 0) name = MainStringValue(n);
  if (name.empty()) return;
  std::string countItem = NextMacroItem(rest);
  if (countItem.starts_with("ROW") || countItem.starts_with("RUN")) countItem = NextMacroItem(rest);
  const std::int32_t count = TableRowCountItem(countItem);
  if (count <= 0) return;
  LogMacroLine("Creating Parametric Table '" + name + "' with " + std::to_string(count) +
               " rows and variables " + TrimBlanks(rest));
  // The column list is a shared global, so the columns of an earlier table have to go first.
  ParametricColumnVars.clear();
  while (true) {
    const std::string item = NextMacroItem(rest);
    if (item.empty()) break;
    // The first item that yields no variable ends the list. The columns gathered so far are still
    // used, and with none no table is created.
    const std::int32_t n = MainVariableMade(item);
    if (n <= 0) break;
    ParametricColumnVars.push_back(static_cast<SmallInt>(n));
  }
  ParametricColumnCount = static_cast<std::int32_t>(ParametricColumnVars.size());
  if (ParametricColumnCount > 0) CreateParametricTable(count, name);
}

// Fills one column over a range of rows. The items behind the variable take effect as they are
// met: LAST and LAST(LOG) compute their step from the first value and the range known at that
// moment, so FIRST and the range have to stand before them.
void AlterValCommand(const std::string& command, bool& handled) {
  const std::string upper = UpperCase(TrimBlanks(command));
  std::string rest = upper;
  if (!NextMacroItem(rest).starts_with("ALTERVAL")) return;
  handled = true;
  TableForm* table = TableWindowOf(ParametricKind);
  if (table == nullptr) {
    SetError(ErrAlterValWithoutTable);
    return;
  }
  LogMacroLine(TrimBlanks(command));
  enum class Mode { None, Add, Multiply, Clear } mode = Mode::None;
  Extended value = 1, step = 0;
  std::int32_t startRow = 1, endRow = TableNR[ParametricKind];
  std::string name = ResolveMacroString(NextMacroItem(rest));
  if (ErrorState > 0) return;
  const std::int32_t tab = table->TabNumber(name);
  if (tab == 0) {
    SetError(ErrAlterValWithoutTable);
    return;
  }
  ShowTableTab(*table, tab);
  // Showing another tab can change TableNR, so the default last row is taken again after the
  // switch.
  endRow = TableNR[ParametricKind];
  const std::string variable = NextMacroItem(rest);
  const std::int32_t varNo = MainVariableMade(variable);
  const std::int32_t column = varNo > 0 ? ParametricColumnNumber(varNo) : 0;
  // SetError is not called in this branch: the message goes to ErrorMessageText and the log. Its
  // arguments are set first, as GetMessageText works them into the text.
  if (column == 0) {
    SetErrorArg(1, "Variable " + variable);
    SetErrorArg(2, "Parametric");
    const std::string text = GetMessageText(ErrNotInTable) + " " + TrimBlanks(command);
    ErrorMessageText = text;
    LogMacroLine(text);
    return;
  }
  // Turns the NoMacroNumber result into a syntax error that quotes the whole command. The callers
  // then return at once, before any cell has been written.
  const auto number = [&](const std::string& item, Extended& out) {
    out = MacroNumericArgument(item);
    if (out != NoMacroNumber) return true;
    MacroValueSyntaxError(TrimBlanks(command));
    return false;
  };
  while (ErrorState <= 0) {
    const std::string item = NextMacroItem(rest);
    if (item.empty()) break;
    Extended x = 0;
    if (item == "ROWS") continue;
    // "2..5" sets rows 2 to 5, and either side may be anything MacroNumericArgument can evaluate.
    // The lower bound is raised to 1 here; the upper one is cut to the table only after all items
    // are read.
    if (const size_t dots = item.find(".."); dots != std::string::npos) {
      Extended a = 0, b = 0;
      if (!number(item.substr(0, dots), a) || !number(item.substr(dots + 2), b)) return;
      startRow = std::max<std::int32_t>(1, static_cast<std::int32_t>(RoundReal(a)));
      endRow = static_cast<std::int32_t>(RoundReal(b));
    } else if (item == "FIRST") {
      if (!number(NextMacroItem(rest), x)) return;
      value = x;
    } else if (item == "CLEAR") {
      // Clear neither adds nor multiplies, so the same UnsetValue goes into each row of the range.
      mode = Mode::Clear;
      value = UnsetValue;
      step = 0;
    } else if (item == "LAST") {
      // Spreads the values evenly over the gaps between the rows: FIRST 10 and LAST 30 over rows
      // 1..5 give (30 - 10) / 4 = 5, hence 10, 15, 20, 25, 30.
      if (!number(NextMacroItem(rest), x)) return;
      // A range of one row takes the first value.
      step = endRow > startRow ? (x - value) / (endRow - startRow) : 0;
      mode = Mode::Add;
    } else if (item.starts_with("LAST(LOG)")) {
      // The last value of a logarithmic fill stands right behind the word.
      std::string last = item.substr(9);
      if (last.empty()) last = NextMacroItem(rest);
      if (!number(last, x)) return;
      // The logarithm needs a positive ratio, so a zero first value or a change of sign falls back
      // to the factor 1, which repeats the first value. FIRST 1 and LAST(LOG) 1000 over rows 1..4
      // give exp(ln(1000) / 3) = 10, hence 1, 10, 100, 1000.
      const bool spaced = endRow > startRow && value != 0 && x / value > 0;
      step = spaced ? std::exp(std::log(x / value) / (endRow - startRow)) : 1;
      mode = Mode::Multiply;
    } else if (item.starts_with("INC")) {
      if (!number(NextMacroItem(rest), x)) return;
      step = x;
      mode = Mode::Add;
    } else if (item.starts_with("MULT")) {
      if (!number(NextMacroItem(rest), x)) return;
      step = x;
      mode = Mode::Multiply;
    }
  }
  // No cell outside the table's rows, whose next row holds the sums.
  endRow = std::min(endRow, TableNR[ParametricKind]);
  // Nothing is written when no item chose a mode, as with FIRST alone, or when the range lies
  // below the table: 8..12 in a table of 5 rows ends as 8..5.
  if (mode == Mode::None || endRow < startRow) return;
  for (std::int32_t row = startRow; row <= endRow; ++row) {
    // The cell is written before the step is applied, so the first row gets the first value
    // unchanged.
    table->SetmyCell(table->MultipleTableID, value, 1, row, column, 1);
    if (mode == Mode::Add)
      value += step;
    else if (mode == Mode::Multiply)
      value *= step;
  }
}

void SolveTableCommand(const std::string& command, bool& handled) {
  const std::string upper = UpperCase(TrimBlanks(command));
  std::string rest = upper;
  if (!NextMacroItem(rest).starts_with("SOLVETABLE")) return;
  handled = true;
  if (!DiagramInputCommitted()) return;
  MinMaxActive = false;
  TableForm* table = TableWindowOf(ParametricKind);
  if (table == nullptr) {
    SetError(ErrSolveTableWithoutTable);
    return;
  }
  std::string name = NextMacroItem(rest);
  StripQuoteMarks(name);
  if (ErrorState > 0) return;
  name = ResolveMacroString(name);
  if (ErrorState > 0) return;
  // Without a name the table shown (SHOWWINDOW may have chosen it) runs.
  const std::int32_t tab = name.empty() ? table->MultipleTableID : table->TabNumber(name);
  if (tab <= 0) {
    NoSuchTableError(name, ParametricKind);
    return;
  }
  ShowTableTab(*table, tab);
  // Tab numbers start at 1, the Tabs list at 0. The name is filled in here for the log line.
  if (name.empty()) name = table->Tabs[static_cast<size_t>(tab) - 1];
  std::int32_t first = 1, last = TableNR[ParametricKind];
  std::string item = NextMacroItem(rest);
  if (item.starts_with("ROW") || item.starts_with("RUN")) item = NextMacroItem(rest);
  // Both "2..5" and "2 5" are understood. A single "3" leaves last at the row count, so the table
  // runs from row 3 to its end.
  if (const size_t dots = item.find(".."); dots != std::string::npos) {
    ReadRunBound(item.substr(0, dots), first);
    ReadRunBound(item.substr(dots + 2), last);
  } else if (!item.empty()) {
    ReadRunBound(item, first);
    ReadRunBound(NextMacroItem(rest), last);
  }
  ClampRunRange(first, last);
  LogMacroLine("Solving Table '" + name + "'  Runs " + std::to_string(first) + ".." +
               std::to_string(last));
  // Set only after the tab has been shown, since ShowTableTab can change the run range.
  FirstRun = first;
  LastRun = last;
  CloseResultWindows(LookupTableSlot);
  // Results of an earlier UNCERTAINTY are not this command's.
  UncertaintyActive = false;
  SolveParametricTable();
  // The curves that follow the table are read again, so that SAVE and
  // SAVEPLOT keep the new points.
  if (ErrorState == 0) TableEventHandlers().Get().CheckHotWire();
}

void SetMinMaxMethod(const std::string& word) {
  // Words are matched by their beginning, so NELDERMEAD selects the NELDER entry. No entry is the
  // beginning of another, so their order does not matter; word has to be in upper case.
  static const std::pair<const char*, SmallInt> Words[] = {
      {"GOLDEN", GoldenSectionMethod}, {"QUADRATIC", QuadraticMethod},
      {"DIRECT", GoldenSectionMethod}, {"VARIABLE", QuadraticMethod},
      {"GENETIC", GeneticMethod},      {"NELDER", NelderMeadMethod}};
  for (const auto& [prefix, method] : Words)
    if (word.starts_with(prefix)) MinMaxSettings.Method = method;
}

// Takes the option's own items off rest, so that NextMacroName continues right behind them. An
// unknown option is passed over without an error, and the item after it is then read as a name.
void ParseMacroOption(const std::string& option, std::string& rest) {
  if (option == "METHOD") {
    SetMinMaxMethod(NextMacroItem(rest));
  } else if (option == "TABLE") {
    const std::string name = ResolveMacroString(NextMacroItem(rest));
    if (ErrorState > 0) return;
    const std::int32_t tab = LookupTabNumber(ParametricKind, name);
    if (tab < 1) {
      NoSuchTableError(name, ParametricKind);
      return;
    }
    // Showing the tab can change the run range. It is saved and put back so that a /ROWS option
    // standing before /TABLE keeps its effect.
    const std::int32_t first = FirstRun, last = LastRun;
    ShowTableTab(*TableWindowOf(ParametricKind), tab);
    FirstRun = first;
    LastRun = last;
  } else if (option.starts_with("ROW") || option.starts_with("RUN")) {
    const std::string range = NextMacroItem(rest);
    const size_t dots = range.find("..");
    // A bound that cannot be read counts as 0, which ClampRunRange lifts to 1. In a table of 4
    // rows 2..6 becomes 2..4.
    const auto bound = [](const std::string& text) {
      const Extended x = MacroNumericArgument(text);
      return x == NoMacroNumber ? 0 : static_cast<std::int32_t>(RoundReal(x));
    };
    std::int32_t first = bound(range.substr(0, dots));
    std::int32_t last = dots == std::string::npos ? 0 : bound(range.substr(dots + 2));
    ClampRunRange(first, last);
    FirstRun = first;
    LastRun = last;
  }
}

// Options may stand before or between the names. The result is empty both at the end of the text
// and after an error, so callers look at ErrorState to tell the two apart.
std::string NextMacroName(std::string& rest) {
  while (ErrorState <= 0) {
    const std::string item = NextMacroItem(rest);
    if (!item.starts_with("/")) return item;
    ParseMacroOption(item.substr(1), rest);
  }
  return {};
}

void MinMaxCommand(const std::string& command, bool& handled) {
  std::string rest = UpperCase(TrimBlanks(command));
  const std::string keyword = NextMacroItem(rest);
  const bool tableForm = keyword == "MINIMIZETABLE" || keyword == "MAXIMIZETABLE";
  if (!tableForm && keyword != "MINIMIZE" && keyword != "MAXIMIZE") return;
  handled = true;
  if (!DiagramInputCommitted()) return;
  ReplaceAllText("= ", "=", rest);
  ReplaceAllText(" =", "=", rest);
  // Right after OPEN the model's variables do not exist yet: they come with
  // its compile.
  if (!ModelCompiled) {
    CompileIfChanged(false);
    if (ErrorState > 0) return;
  }
  MinMaxSettingsRec& s = MinMaxSettings;
  // MINIMIZETABLE contains MINIMIZE, so one search covers both forms. The keyword has been checked
  // above, so anything else is a maximisation.
  s.Maximize = keyword.find("MINIMIZE") == std::string::npos ? 1 : 0;
  const auto variable = [](const std::string& name) {
    const std::int32_t n = FindMainVariable(name);
    if (n == 0) SetError(ErrVariableMissing, name);
    return n;
  };
  // The first name is the objective; the names after it are the independent variables.
  const std::string objective = NextMacroName(rest);
  if (ErrorState > 0) return;
  const std::int32_t objectiveNo = variable(objective);
  if (objectiveNo == 0) return;
  s.ObjectiveVarNo = static_cast<SmallInt>(objectiveNo);
  s.NIndependent = 0;
  while (ErrorState <= 0 && !TrimBlanks(rest).empty()) {
    const std::string name = NextMacroName(rest);
    if (name.empty()) continue;
    const std::int32_t n = variable(name);
    if (n == 0) return;
    // The list is filled from index 1, and NIndependent is both the count and the last index used.
    // Names beyond MaxIndependentVars are still looked up but not stored.
    if (s.NIndependent < MaxIndependentVars)
      s.IndependentVarNos[++s.NIndependent] = static_cast<SmallInt>(n);
  }
  if (ErrorState > 0) return;
  if (tableForm && TableWindowOf(ParametricKind) == nullptr) {
    SetError(ErrTableMissing, "Parametric");
    return;
  }
  LogMacroLine(TrimBlanks(command));
  // The search needs the mode before the model is set up: solved first, the
  // free independent variables would count as underspecified.
  MinMaxActive = true;
  UncertaintyActive = false;
  CompileOnlyMode = false;
  CheckOnlyMode = false;
  // The table form sets no run range itself: FirstRun and LastRun stand as the options or an
  // earlier command left them.
  if (tableForm) {
    CloseResultWindows(LookupTableSlot);
    SolveParametricTable();
  } else {
    SetUpEquations(false, false);
  }
  if (ErrorState > 0) return;
  FillArraysTables(false);
  SaveTableDirective(0);
}

// Solves the model first, because the lists of calculated and measured candidates are taken after
// that solve. Only then are the names read: a calculated variable stands alone, a measured one is
// followed by its uncertainty.
void UncertaintyCommand(const std::string& command, bool& handled) {
  std::string rest = UpperCase(TrimBlanks(command));
  if (NextMacroItem(rest) != "UNCERTAINTY") return;
  handled = true;
  if (!DiagramInputCommitted()) return;
  TableRunNumber = 0;
  ReleaseDebugWindow();
  MinMaxActive = false;
  CompileOnlyMode = false;
  CheckOnlyMode = false;
  CloseResultWindows(FormattedEquationsSlot);
  UncertaintyActive = true;
  UncertaintyTableRun = false;
  UncertaintyOfUsed = false;
  ClearUncertaintyMarks();
  // An error left from before would otherwise be taken for a failure of the solve below, which is
  // judged by ErrorState alone.
  ErrorState = 0;
  SetUpEquations(false, false);
  if (ErrorState > 0) {
    UncertaintyActive = false;
    return;
  }
  const UncertaintyCandidates lists = ListUncertaintyCandidates(false);
  ClearUncertaintyPos(false);
  const auto holds = [](const std::vector<std::int32_t>& list, std::int32_t n) {
    return std::find(list.begin(), list.end(), n) != list.end();
  };
  std::vector<std::int32_t> calculated, measured;
  while (ErrorState <= 0) {
    const std::string name = NextMacroItem(rest);
    if (name.empty()) break;
    const std::int32_t n = FindMainVariable(name);
    if (n == 0) {
      SetError(ErrVariableMissing, name);
      break;
    }
    // The calculated list is asked first, which decides whether the next item is another name or
    // an uncertainty. A repeated name is listed once, but a repeated measured variable takes the
    // later uncertainty.
    if (holds(lists.Calculated, n)) {
      if (!holds(calculated, n)) calculated.push_back(n);
    } else if (holds(lists.Measured, n)) {
      if (!holds(measured, n)) measured.push_back(n);
      VariableRec& v = *MainBlock->Variable[n];
      const std::string item = NextMacroItem(rest);
      std::string number = item;
      // "R0.02" sets a relative uncertainty of 0.02, "A0.5" an absolute one of 0.5. A bare number
      // leaves RelativeUC as it stands.
      if (number.starts_with("A") || number.starts_with("R")) {
        v.RelativeUC = number[0] == 'R';
        number.erase(0, 1);
      }
      Extended u = 0;
      if (!TryTextToReal(number, u)) {
        SetError(ErrUncertaintyMacroSet, name, item);
        break;
      }
      v.Uncertainty = u;
    } else {
      SetError(ErrNotUncertaintyVariable, name);
    }
  }
  // One wrong name or number cancels the whole command: nothing is propagated and the mode is
  // switched off.
  if (ErrorState > 0) {
    ClearUncertaintyMarks();
    UncertaintyActive = false;
    return;
  }
  LogMacroLine(TrimBlanks(command));
  if (ChooseUncertaintyVariables(calculated, measured, false) == UncertaintyChoice::Accepted)
    PropagateSingleUncertainty();
  ClearUncertaintyMarks();
  // The mode stays on: the results are up for SAVESOL, the Solution window
  // and the reports until another calculation command clears it.
  if (ErrorState > 0) return;
  if (!ExportDirectiveList.empty()) ExportDirective(0, ExportDirectiveList);
}

}  // namespace zol
