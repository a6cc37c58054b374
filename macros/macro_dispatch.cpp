/*
 * Takes a macro line apart at its separators and finds for each command the handler that carries
 * it out. ExecuteMacroLine cuts the line and hands the pieces to DispatchMacroCommand, which
 * prepares a MacroCommand, gives plain assignments a first try and then walks the rows of
 * DispatchTable. A row either tests the prepared command itself or leaves the test to its handler,
 * and a command is claimed by setting handled. Row order matters because tests by prefix and by
 * substring overlap. An IF branch inside a REPEAT pass enters this code again while the outer
 * command is still running, so the state of a command is kept in locals, apart from MacroLogLines.
 */
#include "macros/macro_dispatch.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <string_view>
#include <vector>

#include "core/charsets.h"
#include "core/error_state.h"
#include "core/text_helpers.h"
#include "core/types.h"
#include "core/windows/arrays_table_window.h"
#include "core/windows/lookup_table_window.h"
#include "core/windows/parametric_table_window.h"
#include "macros/folder_commands.h"
#include "macros/guess_commands.h"
#include "macros/import_export_commands.h"
#include "macros/log_command.h"
#include "macros/lookup_table_commands.h"
#include "macros/model_commands.h"
#include "macros/save_commands.h"
#include "macros/settings_commands.h"
#include "macros/time_sound_commands.h"
#include "macros/variable_commands.h"
#include "macros/macro_assignments.h"
#include "macros/macro_control_flow.h"
#include "macros/macro_helpers.h"
#include "macros/message_dialog_command.h"
#include "macros/macro_run_state.h"
#include "macros/plot_commands.h"
#include "macros/plot_management_commands.h"
#include "macros/save_plot_command.h"
#include "macros/property_plot_command.h"
#include "macros/print_commands.h"
#include "macros/table_cell_command.h"
#include "macros/table_run_commands.h"
#include "macros/unavailable_commands.h"
#include "macros/window_commands.h"

namespace zol {

namespace {

// A command as the recognition tests see it.
struct MacroCommand {
  // Handlers are given this text, so file names and quoted texts reach them as the user wrote
  // them.
  std::string own;    // trimmed on the left, in its own case
  std::string upper;  // upper-cased, cut to 255 characters
  std::string first;  // first item, upper-cased
  std::string second;
};

// NextToken takes each item off the front of rest, so the two calls yield the first and then the
// second item. The cut to 255 characters applies to upper and the items taken from it; own stays
// whole. A keyword or "=" beyond that point is therefore unseen by the tests on upper, though the
// handler would still get the full text.
MacroCommand ReadCommand(const std::string& command) {
  MacroCommand c;
  c.own = command;
  TrimLeft(c.own);
  c.upper = UpperCase(c.own).substr(0, 255);
  std::string rest = c.upper;
  NextToken(rest, c.first);
  NextToken(rest, c.second);
  return c;
}

// Knows no word end: the keyword WORD also matches a command that begins with WORDCOUNT. FirstIs
// is the strict test, as it compares the whole first item.
bool Starts(const MacroCommand& c, const char* keyword) { return c.upper.starts_with(keyword); }
bool FirstStarts(const MacroCommand& c, const char* keyword) {
  return c.first.starts_with(keyword);
}
bool FirstIs(const MacroCommand& c, const char* keyword) { return c.first == keyword; }
// Matches at any position, inside quoted text too, so a row that relies on it depends on the rows
// before it to claim their commands first.
bool CommandContains(const MacroCommand& c, const char* keyword) {
  return c.upper.find(keyword) != std::string::npos;
}

using Handler = std::function<void(const MacroCommand&, bool& handled)>;
// The number is what DispatchMacroCommand answers for the row; it plays no part in the search,
// which follows the position in the table.
struct DispatchRow {
  std::int32_t number;
  Handler handler;
};

// Answers the first keyword of the list that matches, or an empty string when none does. With
// prefix set, a keyword that begins another one would win if listed earlier.
std::string FirstAmong(const MacroCommand& c, std::initializer_list<const char*> keywords,
                       bool prefix) {
  for (const char* keyword : keywords)
    if (prefix ? FirstStarts(c, keyword) : FirstIs(c, keyword)) return keyword;
  return {};
}

// Only the keyword part of the command is passed on, cut from own by the keyword's length:
// "Word.Open" gives "Word". The command counts as handled before the call, so no later row sees it
// whatever the call does.
DispatchRow OfficeAutomation(std::int32_t number, const char* keyword) {
  return {number, [keyword](const MacroCommand& c, bool& handled) {
            if (!Starts(c, keyword)) return;
            handled = true;
            OfficeAutomationCommand(c.own.substr(0, std::char_traits<char>::length(keyword)));
          }};
}

// The test only admits the command; AssignMacroVariables decides. If the text does not compile,
// handled stays false and the search goes on with the next row.
DispatchRow Assignment(std::int32_t number, const char* test) {
  return {number, [test](const MacroCommand& c, bool& handled) {
            if (CommandContains(c, test)) AssignMacroVariables(c.own, handled);
          }};
}

// No test here: the handler is called for each command that gets this far and must leave handled
// false, without side effects, when the command is not its own.
DispatchRow Plain(std::int32_t number, void (*handler)(const std::string&, bool&)) {
  return {number, [handler](const MacroCommand& c, bool& handled) { handler(c.own, handled); }};
}

// A row whose handler takes the command as written once the test on the
// upper-cased command recognises its keyword.
DispatchRow KeywordRow(std::int32_t number, bool (*test)(const MacroCommand&, const char*),
                       const char* keyword, void (*handler)(const std::string&, bool&)) {
  // Passing the test does not claim the command; the handler still has to set handled, otherwise
  // the later rows are tried.
  return {number, [test, keyword, handler](const MacroCommand& c, bool& handled) {
            if (test(c, keyword)) handler(c.own, handled);
          }};
}

// The keyword goes along as an argument because one parser serves the whole SAVE family, and that
// parser does the recognition.
DispatchRow SaveRow(std::int32_t number, const char* keyword) {
  return {number, [keyword](const MacroCommand& c, bool& handled) {
            ParseSaveCommand(c.own, keyword, handled);
          }};
}

// A table of the kind exists for SAVETABLE, SAVELOOK and SAVEARR.
template <class Window>
DispatchRow SaveTableRow(std::int32_t number, const char* keyword) {
  // Without an open window of this kind the row does nothing and handled stays false, so the
  // command moves on to later rows, among them the general SAVE of row 21.
  return {number, [keyword](const MacroCommand& c, bool& handled) {
            if (WindowOpen<Window>()) ParseSaveCommand(c.own, keyword, handled);
          }};
}

// Built once, on the first call, and shared by all later ones. Rows with longer keywords stand
// before the shorter ones they contain, such as SAVESOL (7) before SAVE (21) and NEWTABLE (15)
// before NEW (24). When a row is added or moved, keep the numbers in step with the positions and
// with AssignmentRow.
const std::vector<DispatchRow>& DispatchTable() {
  static const std::vector<DispatchRow> rows = {
      Plain(1, OpenCommand),
      {2,
       [](const MacroCommand& c, bool& handled) {
         // The blank belongs to the test: "ASSIGN X = 3" is taken here, while a name that merely
         // begins with ASSIGN is not. If the equation does not compile, row 58 tries the same text
         // again because of its "=".
         if (Starts(c, "ASSIGN ")) AssignMacroVariables(c.own, handled);
       }},
      Plain(3, UnitsCommand),
      Plain(4, QuitCommand),
      Plain(5, SolveTableCommand),
      Plain(6, SolveMacroCommand),
      SaveRow(7, "SAVESOL"),
      SaveTableRow<ParametricTableWindow>(8, "SAVETABLE"),
      SaveTableRow<LookupTableWindow>(9, "SAVELOOK"),
      SaveTableRow<ArraysTableWindow>(10, "SAVEARR"),
      SaveRow(11, "SAVEINT"),
      Plain(12, ImportCommand),
      Plain(13, ExportCommand),
      Plain(14, ClearCommand),
      Plain(15, NewTableCommand),
      Plain(16, AlterValCommand),
      Plain(17, VarCommand),
      Plain(18, DefVarInfoCommand),
      Plain(19, LoadLibCommand),
      Plain(20, PrintCommand),
      Plain(21, SaveCommand),
      Plain(22, LookupColInfoCommand),
      Plain(23, PasteCommand),
      Plain(24, NewCommand),
      Plain(25, UpdateGuessCommand),
      Plain(26, ResetGuessCommand),
      Plain(27, ResetCommand),
      Plain(28, PrintSetupCommand),
      Plain(29, StopCritCommand),
      Plain(30, NewLookCommand),
      Plain(31, DeleteLookupCommand),
      Plain(32, InsertLookupColCommand),
      Plain(33, InsertRowCommand),
      Plain(34, ClearLookupColCommand),
      Plain(35, OpenLookupCommand),
      {36,
       [](const MacroCommand& c, bool& handled) {
         // The first item can equal only one of these names, so at most one of the three calls is
         // made although there is no else between them.
         if (FirstIs(c, "RENAMEPLOT")) RenamePlotCommand(c.own, handled);
         if (FirstIs(c, "DUPLICATEPLOT")) DuplicatePlotCommand(c.own, handled);
         if (!FirstAmong(c, {"OVERLAYPLOT", "NEWXYPLOT", "NEWPLOT"}, false).empty())
           PlotCommand(c.own, handled);
       }},
      KeywordRow(37, FirstIs, "NEWCONTOURPLOT", NewContourPlotCommand),
      {38,
       [](const MacroCommand& c, bool& handled) {
         // A search within the first item, not a comparison, so both MODIFYAX and MODIFYAXIS are
         // recognised.
         if (c.first.find("MODIFYAX") != std::string::npos) ModifyAxisCommand(c.own, handled);
       }},
      KeywordRow(39, FirstIs, "MODIFYPLOT", ModifyPlotCommand),
      KeywordRow(40, Starts, "PROPPLOT", PropPlotCommand),
      KeywordRow(41, FirstIs, "ADDPLOTTEXT", AddPlotTextCommand),
      KeywordRow(42, Starts, "DELETEPLOT", DeletePlotCommand),
      Plain(43, TableCellCommand),
      Plain(44, CopyCommand),
      Plain(45, ShowWindowCommand),
      Plain(46, HideWindowCommand),
      OfficeAutomation(47, "WORD"),
      OfficeAutomation(48, "EXCEL"),
      OfficeAutomation(49, "MATLAB"),
      Plain(50, MinMaxCommand),
      Plain(51, UncertaintyCommand),
      Plain(52, CheckCommand),
      Plain(53, RunCommand),
      Plain(54, RepeatCommand),
      Plain(55, PauseCommand),
      // Only a command that begins with DELETE deletes: a text that merely
      // holds the word must not name a file.
      Plain(56, DeleteCommand),
      Plain(57, GetDirectoryCommand),
      Assignment(58, "="),
      Plain(59, SetDirectoryCommand),
      Assignment(60, "CALL "),
      Plain(61, IfCommand),
      Plain(62, GotoCommand),
      Plain(63, BeepCommand),
      Plain(64, LoadCommand),
      Plain(65, GetNextFileCommand),
      Plain(66, MessageDialogCommand),
      KeywordRow(67, Starts, "SAVEPLOT", SavePlotCommand),
      Plain(68, LogCommand),
  };
  return rows;
}

// Must equal the number of the "=" row in DispatchTable, so that an assignment gets the same
// answer whether it was taken early or by the table.
constexpr std::int32_t AssignmentRow = 58;

// The keywords of the macro language: a name that is one of them is not
// taken for a variable by the assignment rule.
bool IsMacroKeyword(const std::string& upperName) {
  // The comparison is exact and expects an upper-cased name. That is why long and short forms are
  // both listed, such as SAVELOOK and SAVELOOKUP. No entry holds a "$", so QUIT$ is free as a
  // variable name while QUIT is not.
  static const std::vector<std::string_view> Keywords = {"OPEN",
                                                         "ASSIGN",
                                                         "UNITS",
                                                         "QUIT",
                                                         "SOLVETABLE",
                                                         "SOLVE",
                                                         "SAVESOL",
                                                         "SAVETABLE",
                                                         "SAVELOOK",
                                                         "SAVELOOKUP",
                                                         "SAVEARR",
                                                         "SAVEARRAYS",
                                                         "SAVEINT",
                                                         "SAVEINTEGRAL",
                                                         "IMPORT",
                                                         "EXPORT",
                                                         "CLEAR",
                                                         "NEWTABLE",
                                                         "ALTERVAL",
                                                         "ALTERVALUES",
                                                         "VAR",
                                                         "DEFVARINFO",
                                                         "LOADLIB",
                                                         "PRINT",
                                                         "SAVE",
                                                         "LOOKUPCOLINFO",
                                                         "PASTE",
                                                         "NEW",
                                                         "UPDATEGUESS",
                                                         "UPDATEGUESSES",
                                                         "RESETGUESS",
                                                         "RESETGUESSES",
                                                         "RESET",
                                                         "PRINTSETUP",
                                                         "STOPCRIT",
                                                         "NEWLOOK",
                                                         "NEWLOOKUP",
                                                         "DELETELOOK",
                                                         "DELETELOOKUP",
                                                         "INSERTLOOKUPCOL",
                                                         "INSERTLOOKUPROW",
                                                         "INSERTPARAMETRICROW",
                                                         "CLEARLOOKUPCOL",
                                                         "OPENLOOK",
                                                         "OPENLOOKUP",
                                                         "RENAMEPLOT",
                                                         "DUPLICATEPLOT",
                                                         "OVERLAYPLOT",
                                                         "NEWXYPLOT",
                                                         "NEWPLOT",
                                                         "NEWCONTOURPLOT",
                                                         "MODIFYAXIS",
                                                         "MODIFYPLOT",
                                                         "PROPPLOT",
                                                         "ADDPLOTTEXT",
                                                         "DELETEPLOT",
                                                         "COPY",
                                                         "SHOW",
                                                         "SHOWWINDOW",
                                                         "HIDE",
                                                         "HIDEWINDOW",
                                                         "WORD",
                                                         "EXCEL",
                                                         "MATLAB",
                                                         "MINIMIZETABLE",
                                                         "MAXIMIZETABLE",
                                                         "MINIMIZE",
                                                         "MAXIMIZE",
                                                         "UNCERTAINTY",
                                                         "CHECK",
                                                         "RUN",
                                                         "REPEAT",
                                                         "UNTIL",
                                                         "PAUSE",
                                                         "DELETE",
                                                         "GETDIRECTORY",
                                                         "SETDIRECTORY",
                                                         "CALL",
                                                         "IF",
                                                         "GOTO",
                                                         "BEEP",
                                                         "LOAD",
                                                         "SAVEPLOT",
                                                         "LOG"};
  return std::find(Keywords.begin(), Keywords.end(), upperName) != Keywords.end() ||
         upperName == "GETNEXTFILE" || upperName == "MESSAGEDIALOG" || upperName == "LABEL";
}

// "NAME = ..." where NAME is a plain name and no keyword: an assignment,
// tried before the keyword tests (which would take QUITTIME = 5 for QUIT).
bool AssignmentFirst(const MacroCommand& c) {
  // Works on own, which is trimmed on the left, so position 0 is the first character of the name.
  // The casts to unsigned char are needed because the character tests are undefined for negative
  // values.
  const std::string& text = c.own;
  size_t end = 0;
  if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0]))) return false;
  while (end < text.size() &&
         (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
    ++end;
  // One "$" may end the name, as in "S$ = 'abc'". An array element such as "X[1] = 2" stops at the
  // bracket, fails the test for "=" and is left to row 58.
  if (end < text.size() && text[end] == '$') ++end;
  const std::string name = UpperCase(text.substr(0, end));
  size_t next = end;
  while (next < text.size() && text[next] == ' ') ++next;
  // QUITTIME = 5 passes, since the whole name is compared. QUIT = 5 is refused here and goes
  // through the table, where a keyword row may claim it before row 58 does.
  if (next >= text.size() || text[next] != '=' || IsMacroKeyword(name)) return false;
  // "D$ = GETDIRECTORY" looks like an assignment but belongs to row 57, which stands before row
  // 58. Rows 65 and 66 stand after it, so a command with "=" reaches them only if the assignment
  // handler has declined it.
  return !CommandContains(c, "GETDIRECTORY") && !CommandContains(c, "GETNEXTFILE") &&
         !CommandContains(c, "MESSAGEDIALOG");
}

}  // namespace

// After return, handled tells only about the last command dispatched, because DispatchMacroCommand
// resets it each time.
void ExecuteMacroLine(const std::string& line, bool& handled, bool logLines) {
  std::string separator(1, StatementSeparator);
  // Under a decimal comma the blank is part of the separator. With ":" as the separator, "X=1:
  // Y=2" is split, while a path such as C:\data stays in one piece.
  if (DecimalChar != '.') separator += ' ';
  std::string rest = line;
  while (true) {
    const size_t at = rest.find(separator);
    DispatchMacroCommand(at == std::string::npos ? rest : rest.substr(0, at), handled, logLines);
    if (at == std::string::npos) return;
    // Only the separator character is skipped; the blank that may follow goes with the trimming.
    // In "X=1: Y=2" the separator is at 3, the remainder is " Y=2" and the next command "Y=2".
    rest = TrimBlanks(rest.substr(at + 1));
    // The test for an empty rest lets a line end with a separator without dispatching an empty
    // command.
    if (rest.empty() || ErrorState != 0) return;
  }
}

std::int32_t DispatchMacroCommand(const std::string& command, bool& handled, bool logLines) {
  // Set before any handler runs, since LogMacroLine reads it to decide whether the command is
  // written to the log.
  MacroLogLines = logLines;
  handled = false;
  const MacroCommand c = ReadCommand(command);
  const std::vector<DispatchRow>& rows = DispatchTable();
  // A failed early try is not an error: handled is still false and the table gets the command as
  // if nothing had been tried.
  if (AssignmentFirst(c)) {
    AssignMacroVariables(c.own, handled);
    if (handled) return AssignmentRow;
  }
  for (const DispatchRow& row : rows) {
    row.handler(c, handled);
    if (handled) return row.number;
  }
  // An empty command also answers 0 but raises no error, so two separators in a row do no harm.
  if (!TrimBlanks(c.own).empty()) MacroValueSyntaxError(c.own);
  return 0;
}

}  // namespace zol
