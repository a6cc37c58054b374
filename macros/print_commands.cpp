/*
 * Carries out two macro commands, one that prints windows of the program and one that chooses
 * printer, orientation and number of copies. Both first turn the command text into plain records
 * and then act on those. Printing runs each word through one dispatcher, which prints the window
 * and extends a log text handed down by reference, so the log names just the windows that were
 * reached. The dispatcher's result tells the loop whether to go on: a word that is merely skipped
 * gives true, one that ends the command gives false. Both commands leave handled untouched when
 * the keyword is not theirs.
 */
#include "macros/print_commands.h"

#include <algorithm>

#include "compiler/compile_driver.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/message_ids.h"
#include "core/model_status.h"
#include "core/number_text.h"
#include "core/print_job.h"
#include "core/printer_orientation.h"
#include "core/program_flags.h"
#include "core/text_helpers.h"
#include "core/types.h"
#include "core/windows/arrays_table_window.h"
#include "core/windows/diagram_window.h"
#include "core/windows/equations_window.h"
#include "core/windows/formatted_equations_window.h"
#include "core/windows/integral_table_window.h"
#include "core/windows/lookup_table_window.h"
#include "core/windows/parametric_table_window.h"
#include "core/windows/plot_window.h"
#include "core/windows/residuals_window.h"
#include "core/windows/solution_window.h"
#include "macros/macro_helpers.h"
#include "macros/macro_table_helpers.h"
#include "tables/table_form.h"
#include "tables/table_store.h"

namespace zol {

namespace {

// An item is matched by its beginning alone, so DIAGRAM counts as DIAG; what follows the word is
// kept as its number.
struct WordName {
  const char* Word;
  PrintWordKind Kind;
};

// In the order the words are tested; each item must begin with its word.
constexpr WordName PrintWordNames[] = {
    {"DIAG", PrintWordKind::Diag}, {"EQU", PrintWordKind::Equ}, {"FOR", PrintWordKind::For},
    {"SOL", PrintWordKind::Sol},   {"RES", PrintWordKind::Res}, {"PAR", PrintWordKind::Par},
    {"LOOK", PrintWordKind::Look}, {"ARR", PrintWordKind::Arr}, {"PLOT", PrintWordKind::Plot},
    {"INT", PrintWordKind::Int},
};

// The Solution's tabs chosen for printing; the first when none is listed.
void PrintSolution() {
  // Print gets the tab's place among all tabs, not among the chosen ones: with the first and third
  // chosen, the calls are Print(0) and Print(2). The line advance comes only between tabs, because
  // the caller advances after the last one.
  SolutionWindow& window = WindowOf<SolutionWindow>();
  const std::vector<SolutionTabChoice> tabs = window.ReportTabs();
  bool printed = false;
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    if (!tabs[i].PrintSelected) continue;
    if (printed) PrintAdvanceLine(1);
    window.Print(static_cast<std::int32_t>(i));
    printed = true;
  }
  if (!printed) window.Print(0);
}

// Table n of a table window; false ends the command (an error is set when
// the window does not exist).
bool PrintTableOfKind(int kind, const PrintWord& word, std::string& log) {
  // Indexed directly by kind, so the order must follow the values of the table kind constants.
  static const char* const WindowNames[] = {"", "Parametric Table Window", "Lookup Table Window",
                                            "Arrays Table Window"};
  TableForm* table = TableWindowOf(kind);
  if (table == nullptr) {
    SetError(ErrPrint, WindowNames[kind]);
    return false;
  }
  std::int32_t n = 0;
  if (!TextToInt(word.Number, n)) {
    if (kind != ArraysKind) return false;
    n = 1;  // an Arrays table number that is no integer is the first table
  }
  // A window without tabs counts as having one table, so number 1 is accepted there. A number
  // outside the range ends the command without setting an error.
  const auto count = static_cast<std::int32_t>(std::max<std::size_t>(table->Tabs.size(), 1));
  if (n < 1 || n > count) return false;
  switch (kind) {
    case ParametricKind:
      WindowOf<ParametricTableWindow>().Print(n);
      log += " PAR";
      break;
    case LookupKind:
      WindowOf<LookupTableWindow>().Print(n);
      log += " LOOK";
      break;
    default:
      WindowOf<ArraysTableWindow>().Print(n);
      log += " ARR";
      break;
  }
  log += std::to_string(n);
  return true;
}

// Prints the window a word names, adding it to the log line; false ends
// the command.
bool PrintWindowOfWord(const PrintWord& word, std::string& log) {
  // Leaving the switch by break leads to the line advance at the end; returning true skips the
  // word with neither advance nor log entry.
  switch (word.Kind) {
    case PrintWordKind::Diag:
      WindowOf<DiagramWindow>().Print();
      log += " DIAG";
      break;
    case PrintWordKind::Equ:
      WindowOf<EquationsWindow>().Print();
      log += " EQU";
      break;
    case PrintWordKind::For:
      // Without a successful solve the equations may not be compiled yet, so that is done first.
      // An error state above zero then ends the command before anything is printed for this word.
      if (!SolveSucceeded) CompileIfChanged(false);
      if (ErrorState > 0) return false;
      WindowOf<FormattedEquationsWindow>().Print();
      log += " FOR";
      break;
    case PrintWordKind::Sol:
    case PrintWordKind::Res: {
      const bool solution = word.Kind == PrintWordKind::Sol;
      // There are no results to print before a successful solve; the error set here also stops the
      // words that follow.
      if (!SolveSucceeded) {
        SetError(ErrPrint, solution ? "Solution" : "Residuals");
        return false;
      }
      if (solution) {
        PrintSolution();
      } else {
        WindowOf<ResidualsWindow>().Print();
      }
      log += solution ? " SOL" : " RES";
      break;
    }
    case PrintWordKind::Par:
      if (!PrintTableOfKind(ParametricKind, word, log)) return false;
      break;
    case PrintWordKind::Look:
      if (!PrintTableOfKind(LookupKind, word, log)) return false;
      break;
    case PrintWordKind::Arr:
      if (!PrintTableOfKind(ArraysKind, word, log)) return false;
      break;
    case PrintWordKind::Plot: {
      std::int32_t n = 0;
      PlotWindow& plots = WindowOf<PlotWindow>();
      // Unlike a table number, a plot number that is missing or out of range does not end the
      // command: with two plots, PLOT3 is passed over and the next word still prints.
      if (!TextToInt(word.Number, n) || n < 1 || n > plots.PlotCount()) return true;
      plots.Print(n);
      log += " PLOT" + std::to_string(n);
      break;
    }
    case PrintWordKind::Int:
      if (TableWindowOf(IntegralKind) == nullptr) return true;
      WindowOf<IntegralTableWindow>().Print();
      log += " INT";
      break;
    case PrintWordKind::Other: return true;
  }
  // The windows follow one another in the job.
  PrintAdvanceLine(1);
  return true;
}

}  // namespace

// Splits the items into kind and number, so PLOT2 becomes Plot with "2". Reading ends at the first
// empty item. The words must already be upper case, since the comparison is exact; an item that
// matches none is still added, with the kind a new PrintWord starts with.
std::vector<PrintWord> ParsePrintWords(std::string rest) {
  std::vector<PrintWord> words;
  for (std::string item = NextMacroItem(rest); !item.empty(); item = NextMacroItem(rest)) {
    PrintWord word;
    for (const WordName& name : PrintWordNames) {
      if (!item.starts_with(name.Word)) continue;
      word.Kind = name.Kind;
      word.Number = item.substr(std::string(name.Word).size());
      break;
    }
    words.push_back(word);
  }
  return words;
}

// Expects upper-case text. Settings that the command does not name stay unset in the request,
// which is how PrintSetupCommand knows to leave them alone. Unknown items are passed over.
PrintSetupRequest ParsePrintSetup(std::string rest) {
  PrintSetupRequest request;
  for (std::string item = NextMacroItem(rest); !item.empty(); item = NextMacroItem(rest)) {
    if (item == "PRINTER") {
      // The name stands in single quotes.
      if (!rest.empty()) rest.erase(0, 1);
      // The name is cut out by hand up to the closing quote, and a port after " ON " is dropped:
      // 'LASER ON PORT1' gives LASER. Without a closing quote all the remaining text goes into the
      // name, so no later item is read, and PrinterClosed stays false.
      const std::size_t close = rest.find('\'');
      std::string name = rest.substr(0, close);
      rest = close == std::string::npos ? std::string() : rest.substr(close + 1);
      if (const std::size_t on = name.find(" ON "); on != std::string::npos) name.resize(on);
      request.Printer = name;
      request.PrinterClosed = close != std::string::npos;
    } else if (item == "ORIENTATION") {
      // Anything but PORTRAIT, even a missing item, means landscape.
      request.Landscape = NextMacroItem(rest) != "PORTRAIT";
    } else if (item == "COPIES") {
      std::int32_t copies = 0;
      // A count that is no integer leaves Copies unset, so the printer's present count stays.
      if (TextToInt(NextMacroItem(rest), copies)) request.Copies = copies;
    }
  }
  return request;
}

void PrintWindowsOfWords(const std::vector<PrintWord>& words, std::string& log) {
  for (const PrintWord& word : words) {
    if (!PrintWindowOfWord(word, log) || ErrorState > 0) break;
    // The user's abort is looked at only while a job is active, and only between words.
    if (PrintingActive && PrintProgressWindow().Get().Aborted()) break;
  }
}

// The log line is written even when an error or an abort cut the words short, and a job that was
// begun is ended in those cases too.
void PrintCommand(const std::string& command, bool& handled) {
  std::string rest = UpperCase(TrimBlanks(command));
  if (NextMacroItem(rest) != "PRINT") return;
  handled = true;
  std::string log = "Printing ";
  const std::string title = DocumentPrintTitle() + " from " + FilePart(MacroFileName);
  // Without a printer the job does not begin and says so; the words are
  // still read and logged, and nothing reaches paper.
  const bool printing = BeginPrintJob(title, 1);
  PrintWindowsOfWords(ParsePrintWords(rest), log);
  LogMacroLine(log);
  if (printing) EndPrintJob();
}

void PrintSetupCommand(const std::string& command, bool& handled) {
  std::string rest = TrimBlanks(command);
  if (UpperCase(NextMacroItem(rest)) != "PRINTSETUP") return;
  handled = true;
  LogMacroLine(TrimBlanks(rest));
  const PrintSetupRequest request = ParsePrintSetup(UpperCase(rest));
  PrinterOrientation& printer = CurrentPrinter();
  if (request.Printer) {
    // The last printer of that name; the default one when none has it.
    std::string chosen = printer.DefaultPrinterName();
    // An unclosed name is not looked up, so the default printer is chosen. Installed names are
    // upper-cased for the comparison because the request already is, while the name passed on
    // keeps its own case.
    if (request.PrinterClosed)
      for (const std::string& name : printer.InstalledPrinters())
        if (UpperCase(name) == *request.Printer) chosen = name;
    printer.Choose(chosen, printer.Copies());
  }
  if (request.Landscape) printer.SetLandscape(*request.Landscape);
  // Choose sets printer and copies together, so the current printer's name is passed again; this
  // must come after the printer choice above, or the count would go with the former printer.
  if (request.Copies) printer.Choose(printer.PrinterName(), *request.Copies);
}

}  // namespace zol
