/*
 * Carries out the macro commands that show, hide, copy and paste windows and that start an outside
 * program. Each command function leaves handled untouched when the keyword is not its own, and
 * otherwise sets it before doing the work, so a command that then fails still counts as taken.
 * Items are cut one by one off the front of an upper-cased rest; where a name must keep its typed
 * case, a second copy of the command is cut in step. A table's tab is chosen before its range is
 * read, because the range is limited to the size of the table shown.
 */
#include "macros/window_commands.h"

#include <algorithm>
#include <cctype>

#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/external_programs.h"
#include "core/file_names.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model_status.h"
#include "core/number_text.h"
#include "core/progress_window.h"
#include "core/text_helpers.h"
#include "core/user_interface.h"
#include "core/windows/arrays_table_window.h"
#include "core/windows/diagram_window.h"
#include "core/windows/equations_window.h"
#include "core/windows/integral_table_window.h"
#include "core/windows/lookup_table_window.h"
#include "core/windows/parametric_table_window.h"
#include "core/windows/solution_window.h"
#include "macros/macro_helpers.h"
#include "macros/macro_table_helpers.h"
#include "macros/unavailable_commands.h"
#include "plot/plot_list.h"
#include "plot/plot_picture_writer.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "windows/solution/solution_copy.h"
#include "windows/tables/table_clipboard.h"

namespace zol {

namespace {

// The window words of SHOWWINDOW and HIDEWINDOW and the window each names.
struct WindowWord {
  const char* word;
  WindowSlot slot;
  int tableKind;  // 0: no table window
};
// Searched from the top with a prefix test, so a new word that begins with an existing one would
// have to stand before it.
constexpr WindowWord WindowWords[] = {
    {"EQUATION", EquationsWindowSlot, 0},
    {"FORMAT", FormattedEquationsSlot, 0},
    {"SOLUTION", SolutionWindowSlot, 0},
    {"RESID", ResidualsWindowSlot, 0},
    {"PARAM", ParametricTableSlot, ParametricKind},
    {"LOOK", LookupTableSlot, LookupKind},
    {"ARRAY", ArraysTableSlot, ArraysKind},
    {"INTEG", IntegralTableSlot, IntegralKind},
    {"DIAG", DiagramWindowSlot, 0},
    {"PLOT", PlotWindowSlot, 0},
};

// Only the beginning has to match: PARAMETRIC and PARAMETRICTABLE both find PARAM. An unknown or
// empty item gives null, and the command is then logged without touching a window.
const WindowWord* WordOf(const std::string& item) {
  for (const WindowWord& w : WindowWords)
    if (item.starts_with(w.word)) return &w;
  return nullptr;
}

// The tab item of SHOWWINDOW: its number (0 when it is none) and its name.
std::int32_t TabNumberArgument(std::string item, std::string& name) {
  if (item.ends_with("$")) item = StringVariableText(item);
  std::int32_t n = 0;
  // Only an item that starts with a digit from 1 to 9 is tried as a number. A bare 2 gives number
  // 2 and name 2; '2' in quotes gives number 0 and name 2, so quotes restrict the choice to
  // captions.
  if (!item.empty() && item[0] >= '1' && item[0] <= '9' && !TextToInt(item, n)) n = 0;
  name = UpperCase(item);
  StripQuoteMarks(name);
  return n;
}

// Chooses the tab of a Parametric or Lookup table window by caption, or by
// number when no tab has the caption.
void ChooseTableTab(TableForm& table, const std::string& item) {
  std::string name;
  const std::int32_t n = TabNumberArgument(item, name);
  if (table.TableRecordCount() < 2) return;
  std::int32_t tab = LookupTabNumber(table.TN, name);
  // The caption has been tried first, so in a window with a tab captioned 2 the item 2 picks that
  // tab, not the second one. A number beyond the last tab changes nothing.
  if (tab < 1 && n > 0 && n <= table.TableRecordCount()) tab = n;
  if (tab >= 1) ShowTableTab(table, tab);
}

// Chooses the Plot window's tab named by the item (a caption in quotes, a
// string variable or a number); a caption no tab has leaves the current one.
void ChoosePlotTab(const std::string& item) { ShowPlot(MacroPlotNumber(item)); }

// Shows the Solution window on each tab whose caption begins with the item's
// name in turn; the last stays selected.
void ChooseSolutionTabs(const std::string& item) {
  std::string name;
  TabNumberArgument(item, name);
  SolutionWindow& solution = WindowOf<SolutionWindow>();
  const std::vector<SolutionTabChoice> tabs = solution.ReportTabs();
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    // The name is a prefix, so MA picks both Main and Main 2, and an empty name picks every tab. A
    // number is compared as caption text too, not as a tab position.
    if (!UpperCase(tabs[i].Caption).starts_with(name)) continue;
    solution.SelectTab(static_cast<std::int32_t>(i));
    solution.ShowFocus();
  }
}

// The name item of COPY for a table: a string variable's text, without
// quotes, folder and data-file extension.
std::string TableNameArgument(std::string item) {
  if (item.ends_with("$")) item = StringVariableText(item);
  StripQuoteMarks(item);
  return TableNameOfFile(item);
}

// rest is the upper-cased tail of the command, used for the range; ownRest is the command as
// typed, still with the target word in front. Without an open window of the kind the command ends
// with no error.
void CopyTable(int kind, bool headers, std::string& rest, const std::string& ownRest) {
  TableForm* table = TableWindowOf(kind);
  if (table == nullptr) return;
  // The table's name keeps the case typed: the items left are the end of
  // the command as written, upper-cased.
  std::string ownItems = ownRest.substr(ownRest.size() - rest.size());
  // Has to happen before rest is changed below: the typed tail is found by length alone, which
  // fits only while rest is an unaltered end of ownRest and both have the same length.
  const std::string ownItem = NextMacroItem(ownItems);
  const std::string item = NextMacroItem(rest);
  std::string name = TableNameArgument(kind == LookupKind ? ResolveMacroString(ownItem) : ownItem);
  // For the Parametric and Lookup kinds the first item is used up as the name even when no tab has
  // it; the copy then takes the table already shown.
  const std::int32_t tab = table->TabNumber(name);
  if (tab > 0) {
    ShowTableTab(*table, tab);
  } else if (kind == ArraysKind || kind == IntegralKind) {
    rest = item + " " + rest;  // no table name: the item belongs to the range
  }
  // Read only after the tab is shown, since missing ends and limits come from the shown table's
  // size.
  const TableRange range = CopyTableRange(kind, rest);
  // Columns come before rows here, the reverse of the field order in TableRange. The copy gets no
  // range of its own, so the selection must be set first.
  table->Grid.Selection = {range.FirstColumn, range.FirstRow, range.LastColumn, range.LastRow};
  if (!CopyTtoClip(*table, headers, false)) SetError(ErrCannotWriteFile, "CLIPBOARD");
}

// Joins the blank-separated items into one range text: L3 C1 L5 C10 becomes L3C1:L5C10. No items
// at all means the whole text.
void CopyEquations(std::string& rest) {
  std::string range = TrimBlanks(NextMacroItem(rest));
  bool colonAdded = false;
  for (std::string item = NextMacroItem(rest); !item.empty(); item = NextMacroItem(rest)) {
    range += item;
    // The first separate C item ends the start position, so the colon goes in after it and only
    // once.
    if (!colonAdded && item.starts_with("C")) {
      range += ":";
      colonAdded = true;
    }
  }
  // With a start but no end, as in L3 C1, the added colon is left over at the end.
  if (range.ends_with(":")) range.pop_back();
  const TextRange selected = range.empty()
                                 ? TextRange{0, static_cast<std::int32_t>(EquationsText.size())}
                                 : SelectEquationRange(range);
  // A position can fall outside the text: character number 0 gives -1. Unclamped, it would turn
  // into a huge unsigned offset, and substr throws for a start beyond the end. Too great a length
  // needs no such care, because substr cuts it.
  const auto start = static_cast<size_t>(
      std::clamp<std::int32_t>(selected.Start, 0, static_cast<std::int32_t>(EquationsText.size())));
  const std::string text =
      EquationsText.substr(start, static_cast<size_t>(std::max(0, selected.Length)));
  if (!UI().CopyTextToClipboard(text, true)) SetError(ErrCannotWriteFile, "CLIPBOARD");
}

}  // namespace

std::int32_t EquationTextPosition(const std::string& word) {
  const std::string upper = UpperCase(TrimBlanks(word));
  std::int32_t n = 0;
  if (!upper.starts_with("L")) {
    TextToInt(upper, n);
    return n - 1;
  }
  const size_t c = upper.find('C');
  std::int32_t line = 1, column = 1;
  TextToInt(upper.substr(1, c == std::string::npos ? std::string::npos : c - 1), line);
  if (c != std::string::npos) TextToInt(upper.substr(c + 1), column);
  EquationsEditorLines& lines = EquationsLines();
  const std::int32_t index = std::max(line - 1, 0);
  const auto length = static_cast<std::int32_t>(lines.Line(index).size());
  // A column past the end of the line is pulled back to its last character, so a position does not
  // spill into the next line.
  return lines.LineStart(index) + std::min(column, length) - 1;
}

// Both ends are included, hence the + 1 in the length: 5:10 gives indexes 4 and 9, so Start 4 and
// Length 6.
TextRange SelectEquationRange(const std::string& range) {
  const auto textLength = static_cast<std::int32_t>(EquationsText.size());
  const size_t colon = range.find(':');
  TextRange r;
  r.Start = EquationTextPosition(range.substr(0, colon));
  // Stands unless a usable end follows. 5:2 would give the length 1 - 4 + 1 = -2, which is refused
  // below, and the selection keeps running to the end of the text.
  r.Length = textLength - r.Start + 1;
  if (colon == std::string::npos || colon + 1 >= range.size()) return r;
  const std::int32_t length = EquationTextPosition(range.substr(colon + 1)) - r.Start + 1;
  if (length >= 0 && length <= textLength + 1) r.Length = length;
  return r;
}

// Takes items until rest is empty, so nothing can follow a range in the command. The first R item
// sets the first row, the second the last row, and further ones are ignored; C items do the same
// for columns. With 6 rows and 5 columns, R4 R9 C2 gives rows 4 to 6 and columns 2 to 5.
TableRange CopyTableRange(int kind, std::string& rest) {
  std::int32_t rows[2] = {1, TableNR[kind]}, columns[2] = {1, TableNC[kind]};
  int rowItems = 0, columnItems = 0;
  while (true) {
    std::string item = TrimBlanks(NextMacroItem(rest));
    if (item.empty()) break;
    if (item.ends_with("$")) item = UpperCase(StringVariableText(item));
    if (const size_t colon = item.find(':'); colon != std::string::npos) {
      // What follows the colon goes back as an item of its own: R2:R5 is read as R2 now and as R5
      // on the next pass.
      rest = item.substr(colon + 1) + " " + rest;
      item.erase(colon);
    }
    std::int32_t n = 0;
    // An item that is not a letter with a number is skipped without an error.
    if (item.size() < 2 || !TextToInt(item.substr(1), n)) continue;
    if (item[0] == 'R' && rowItems < 2) rows[rowItems++] = n;
    if (item[0] == 'C' && columnItems < 2) columns[columnItems++] = n;
  }
  TableRange r;
  r.FirstRow = std::max(rows[0], 1);
  r.LastRow = std::min(rows[1], TableNR[kind]);
  r.FirstColumn = std::max(columns[0], 1);
  r.LastColumn = std::min(columns[1], TableNC[kind]);
  return r;
}

// The keyword and window word are read from upper-cased text. The command is logged even when the
// word is unknown or the window cannot be shown.
void ShowWindowCommand(const std::string& command, bool& handled) {
  std::string rest = UpperCase(TrimBlanks(command));
  const std::string keyword = NextMacroItem(rest);
  if (keyword != "SHOW" && keyword != "SHOWWINDOW") return;
  handled = true;
  const std::string word = NextMacroItem(rest);
  if (word.starts_with("PROGRESS")) MacroShowsProgress = true;
  if (const WindowWord* w = WordOf(word)) {
    WindowModel* window = WindowTable[w->slot];
    // A window whose content does not exist yet is passed over silently. For table kinds this test
    // also guards the dereference of TableWindowOf below.
    const bool shows = w->slot == SolutionWindowSlot    ? SolutionCommandEnabled()
                       : w->slot == ResidualsWindowSlot ? ResidualsCommandEnabled()
                       : w->tableKind != 0              ? TableWindowOf(w->tableKind) != nullptr
                                                        : true;
    const bool tabItem = !TrimBlanks(rest).empty();
    if (shows) {
      if ((w->tableKind == ParametricKind || w->tableKind == LookupKind) && tabItem)
        ChooseTableTab(*TableWindowOf(w->tableKind), NextMacroItem(rest));
      if (w->slot == PlotWindowSlot && tabItem) {
        // A caption keeps its case.
        std::string original = TrimBlanks(command);
        // Drops the keyword and the window word from the typed copy, leaving the plot item next.
        NextMacroItem(original);
        NextMacroItem(original);
        ChoosePlotTab(NextMacroItem(original));
      }
      // A Diagram item other than MAIN names child windows: those show, the
      // main window does not.
      const std::string diagramItem =
          w->slot == DiagramWindowSlot && tabItem ? NextMacroItem(rest) : std::string();
      if (!diagramItem.empty() && diagramItem != "MAIN") {
        WindowOf<DiagramWindow>().ShowChildWindows(diagramItem);
        // Null here keeps the main Diagram window from being shown below.
        window = nullptr;
      }
      // The Solution window makes its tabs as it is shown: they are chosen
      // afterwards.
      if (window != nullptr) window->ShowFocus();
      if (w->slot == SolutionWindowSlot && tabItem) ChooseSolutionTabs(NextMacroItem(rest));
    }
  }
  LogMacroLine(TrimBlanks(command));
}

void HideWindowCommand(const std::string& command, bool& handled) {
  std::string rest = UpperCase(TrimBlanks(command));
  const std::string keyword = NextMacroItem(rest);
  if (keyword != "HIDE" && keyword != "HIDEWINDOW") return;
  handled = true;
  // A null slot or an unknown word hides nothing, yet the command is logged and counts as handled.
  if (const WindowWord* w = WordOf(NextMacroItem(rest)))
    if (WindowModel* window = WindowTable[w->slot]) window->Hide();
  LogMacroLine(TrimBlanks(command));
}

namespace {

// COPY PLOTWINDOW n: plot n, or the plot captioned so, copied as a picture;
// the plot shown before is shown again.  No such plot copies nothing.
void CopyPlot(std::string rest) {
  const std::string item = ResolveMacroString(NextMacroItem(rest));
  if (ErrorState > 0) return;
  std::int32_t n = 0;
  if (!TextToInt(item, n)) n = 0;
  // A number outside the list is tried again as a caption. The added quotes make MacroPlotNumber
  // read it as one, so with three plots the item 7 looks for a plot captioned 7.
  if (n < 1 || n > static_cast<std::int32_t>(PlotList.size()))
    n = MacroPlotNumber("'" + item + "'");
  if (n < 1) return;
  // Remembered before the copy, and restored before its result is looked at, so a failed copy also
  // returns to the earlier plot.
  const std::int32_t before = CurrentPlotNo;
  const int message = PlotPictureWriters().Get().CopyPlotToClipboard(n);
  ShowPlot(before);
  if (message != 0) SetErrorIfNone(message);
}

// The text of the Solution window's shown tab.
void CopySolution() {
  SolutionWindow& solution = WindowOf<SolutionWindow>();
  const std::vector<SolutionTabChoice> tabs = solution.ReportTabs();
  const std::int32_t index = solution.ShownTabIndex();
  // With no tab shown the index can lie outside the list; the text is then asked for as Main with
  // index 0.
  const bool tabbed = index >= 0 && index < static_cast<std::int32_t>(tabs.size());
  const std::string caption = tabbed ? tabs[static_cast<std::size_t>(index)].Caption : "Main";
  if (!CopySolutionText(caption, tabbed ? index : 0)) SetError(ErrCannotWriteFile, "CLIPBOARD");
}

}  // namespace

void CopyCommand(const std::string& command, bool& handled) {
  const std::string own = TrimBlanks(command);
  // The blank is part of the test and the command is trimmed, so COPY without a target is not
  // taken here.
  if (!UpperCase(own).starts_with("COPY ")) return;
  handled = true;
  LogMacroLine(own);
  std::string ownRest = own;
  NextMacroItem(ownRest);
  std::string rest = UpperCase(ownRest);
  std::string target = NextMacroItem(rest);
  const bool headers = target == "/H";
  if (headers) target = NextMacroItem(rest);
  if (target == "PARAMETRICTABLE") return CopyTable(ParametricKind, headers, rest, ownRest);
  if (target == "LOOKUPTABLE") return CopyTable(LookupKind, headers, rest, ownRest);
  if (target == "ARRAYSTABLE") return CopyTable(ArraysKind, headers, rest, ownRest);
  if (target == "INTEGRALTABLE") return CopyTable(IntegralKind, headers, rest, ownRest);
  if (target.starts_with("EQUATION")) return CopyEquations(rest);
  if (target.starts_with("PLOT")) {
    // ownRest has been cut only by the keyword, so the target word, and /H before it when given,
    // must go before the plot item is next.
    NextMacroItem(ownRest);
    if (headers) NextMacroItem(ownRest);
    return CopyPlot(ownRest);
  }
  if (target == "SOLUTIONWINDOW") return CopySolution();
  if (target.starts_with("DIAG")) {
    if (!WindowOf<DiagramWindow>().CopyMainWindow()) SetError(ErrCannotWriteFile, "CLIPBOARD");
    return;
  }
  UnavailableMacroCommand("COPY");
}

// The table word must come before a tab name, because names are looked up only once kind is known.
// LOOKUP R3 C2 pastes from row 3, column 2; without these items it starts at row 1, column 1.
void PasteCommand(const std::string& command, bool& handled) {
  std::string rest = UpperCase(TrimBlanks(command));
  if (NextMacroItem(rest) != "PASTE") return;
  handled = true;
  int kind = 0;
  std::int32_t row = 1, column = 1;
  for (std::string item = NextMacroItem(rest); !item.empty(); item = NextMacroItem(rest)) {
    item = StripQuotes(item);
    if (item == "PARAMETRIC" && TableWindowOf(ParametricKind)) kind = ParametricKind;
    if (item == "LOOKUP" && TableWindowOf(LookupKind)) kind = LookupKind;
    std::int32_t n = 0;
    // Tested before the tab names, so an item such as R2 is a row even if a tab has that caption.
    // R0 is raised to row 1.
    if (item.size() >= 2 && (item[0] == 'R' || item[0] == 'C') && TextToInt(item.substr(1), n)) {
      (item[0] == 'R' ? row : column) = std::max(n, 1);
      continue;
    }
    if (kind != 0)
      if (const std::int32_t tab = LookupTabNumber(kind, item); tab >= 1)
        ShowTableTab(*TableWindowOf(kind), tab);
  }
  // No table word, or no open window for it: the command ends without a log line or an error.
  if (kind == 0) return;
  LogMacroLine(TrimBlanks(command));
  if (!UI().ClipboardText()) return SetError(ErrClipboardNoText);
  TableForm& table = *TableWindowOf(kind);
  // A selection of one cell, column first, marks the top left corner for the paste.
  table.Grid.Selection = {column, row, column, row};
  Paste(table);
}

void RunCommand(const std::string& command, bool& handled) {
  const std::string own = TrimBlanks(command);
  if (!UpperCase(own).starts_with("RUN ")) return;
  handled = true;
  LogMacroLine(own);
  // Skips the four characters of the keyword and its blank.
  std::string program = own.substr(4);
  TrimLeft(program);
  StripQuoteMarks(program);
  if (ErrorState > 0) return;
  // Cleared first, so that a text found here after a failed call belongs to this call and tells a
  // program that failed from one that was not found.
  ErrorArgs[2].clear();
  if (RunExternalProgram(program)) return;
  // The run ends with the failure shown: what follows would work on files
  // the program did not write.
  ErrorState = ErrorArgs[2].empty() ? ErrFileNotFound : ErrProgramCallFailed;
}

}  // namespace zol
