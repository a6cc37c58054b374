/*
 * Holds the working side of the Array Editor: it reads the arrays of the current block into a grid
 * of texts and writes the grid back as a marked block of equations. PrepareArrayEditor comes
 * first, since the form takes its names and values from the compiled variables. The form then
 * lists the arrays, loads the chosen one, and changes size or takes pasted numbers. OKBtnClick
 * checks the name and cells and replaces the block in the Equations text. FinishArrayEditor marks
 * the model as not compiled, so that the next check of that flag compiles again.
 */
#include "windows/equations/array_editor.h"

#include <algorithm>
#include <map>
#include <utility>

#include "compiler/compile_driver.h"
#include "compiler/variables.h"
#include "core/alerts.h"
#include "core/charsets.h"
#include "core/equations_text.h"
#include "core/error_state.h"
#include "core/global_reset.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/report_error.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/windows/equations_window.h"

namespace zol {

// Carries the last array name from one form to the next, until the reset hook clears it.
ArrayEditorMemory ArrayEditorKept;
static void ResetArrayEditorKept() { ArrayEditorKept = {}; }
ZOL_RESET_HOOK(ResetArrayEditorKept)

namespace {

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Empty parts are kept: "1,,2" gives three parts, and an empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t at = text.find(separator); at != std::string::npos;
       at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

BlockRec* Block() { return CurrentBlock ? CurrentBlock : MainBlock; }

// The values of every variable by block and name, so that a compile made
// only to know the arrays leaves the results on screen as they were.  A
// value the compile found itself (in-use mark -1) is the text's as it
// stands now and stays.
using ShownValues = std::map<std::pair<std::string, std::string>, Extended>;

// Keyed by names rather than by record or number, so the values can be matched to the variables as
// they stand after the compile.
ShownValues TakeShownValues() {
  ShownValues values;
  for (const BlockRec* block : BlockList)
    for (std::int32_t n = 1; block && n <= block->NVars; ++n)
      values[{block->Name, block->Variable[n]->UCName}] = block->Variable[n]->Value;
  return values;
}

void RestoreShownValues(const ShownValues& values) {
  for (BlockRec* block : BlockList)
    for (std::int32_t n = 1; block && n <= block->NVars; ++n) {
      VariableRec& var = *block->Variable[n];
      const auto kept = values.find({block->Name, var.UCName});
      // Variables that are new since the values were taken have no entry and keep what the compile
      // gave them.
      if (kept != values.end() && var.InUse != -1) var.Value = var.HoldValue = kept->second;
    }
}

}  // namespace

// Success is judged by ErrorState alone, which is why it is cleared first. SolveSucceeded is put
// back even after a failed compile, so that opening the editor does not change whether the model
// counts as solved.
bool PrepareArrayEditor() {
  ErrorState = 0;
  const bool solved = SolveSucceeded;
  const ShownValues shown = TakeShownValues();
  if (!ModelCompiled) {
    // The mode is on for this one call only; left on, it would affect later compiles.
    CompileOnlyMode = true;
    CompileIfChanged(false);
    CompileOnlyMode = false;
    CheckOnlyMode = false;
    CalcInProgress = false;
  }
  if (solved) RestoreShownValues(shown);
  SolveSucceeded = solved;
  if (ErrorState == 0) return true;
  ReportError(ErrorState, 0, 0, 0);
  // The error has been reported by now and must not be met again by the next operation that tests
  // ErrorState.
  ErrorState = 0;
  return false;
}

void FinishArrayEditor() { ModelCompiled = false; }

std::string CurrentEquationsText() {
  std::string text;
  std::vector<HighlightRun> highlights;
  WindowOf<EquationsWindow>().GetContent(text, highlights);
  return text;
}

// The offsets are applied as they are, so the edit must have been worked out from the current
// text. An open editor changes just the range; without one the whole content is read, changed and
// set again.
void ReplaceEquationsText(const TextReplacement& edit) {
  EquationsWindow& window = WindowOf<EquationsWindow>();
  if (EquationsEditorLines* editor = window.Editor()) {
    editor->ReplaceRange(edit.Start, edit.Length, edit.Text);
    return;
  }
  std::string text;
  std::vector<HighlightRun> highlights;
  window.GetContent(text, highlights);
  text.replace(static_cast<size_t>(edit.Start), static_cast<size_t>(edit.Length), edit.Text);
  window.SetContent(text, highlights);
}

ArrayEditorForm::ArrayEditorForm() {
  // The form starts with ten rows and one column of empty cells.
  Grid.Cells.assign(10, std::vector<std::string>(1));
  ListArrays();
  // The search skips the first entry, which is the prompt to enter a name and not an array.
  // ListArrays puts it there even when no array is found, so begin() + 1 is valid.
  const bool keptListed =
      std::find(Names.begin() + 1, Names.end(), ArrayEditorKept.Name) != Names.end();
  if (keptListed)
    ChooseName(ArrayEditorKept.Name);
  else if (Names.size() > 1)
    ChooseName(Names[1]);
}

// Names come from the compiled variables: X[1] and X[2] both give X, listed once. An array whose
// marker lines are not in the text is left out, so equations typed by hand are not offered.
void ArrayEditorForm::ListArrays() {
  Names.clear();
  const std::string text = CurrentEquationsText();
  if (const BlockRec* block = Block()) {
    for (std::int32_t n = 1; n <= block->NVars; ++n) {
      const std::string& name = block->Variable[n]->Name;
      const size_t open = name.find('[');
      if (name.empty() || name[0] == '@' || open == std::string::npos || open == 0) continue;
      const std::string array = name.substr(0, open);
      if (std::find(Names.begin(), Names.end(), array) == Names.end() && HasArrayBlock(text, array))
        Names.push_back(array);
    }
  }
  std::sort(Names.begin(), Names.end(),
            [](const std::string& a, const std::string& b) { return UpperCase(a) < UpperCase(b); });
  // Inserted after the sort, so that the prompt stays at index 0.
  Names.insert(Names.begin(), EnterArrayNameItem);
}

void ArrayEditorForm::SetSize(std::int32_t rows, std::int32_t cols) {
  rows = std::clamp(rows, 1, MaxSize);
  cols = std::clamp(cols, 1, MaxSize);
  Grid.Cells.resize(static_cast<size_t>(rows));
  // Every row gets the same width, which Cols() and the loops over the grid rely on. Cells beyond
  // a smaller size are lost.
  for (auto& row : Grid.Cells) row.resize(static_cast<size_t>(cols));
}

void ArrayEditorForm::SpinRow(bool up) {
  const std::int32_t rows = std::max(Rows() + (up ? 1 : -1), 1);
  // Added rows get Cols() empty cells at once, to stay as wide as the others. At one row, spinning
  // down changes nothing.
  Grid.Cells.resize(static_cast<size_t>(rows),
                    std::vector<std::string>(static_cast<size_t>(Cols())));
}

void ArrayEditorForm::SpinCol(bool up) { SetSize(Rows(), Cols() + (up ? 1 : -1)); }

void ArrayEditorForm::ChooseName(const std::string& name) {
  Name = name;
  // A name that is not listed is only taken over, so the cells can be kept for a new array.
  if (std::find(Names.begin() + 1, Names.end(), name) != Names.end()) LoadArray(name);
}

void ArrayEditorForm::LoadArray(const std::string& name) {
  const BlockRec* block = Block();
  if (!block) return;
  const std::string prefix = UpperCase(name) + "[";
  for (std::int32_t n = 1; n <= block->NVars; ++n) {
    const VariableRec& var = *block->Variable[n];
    const std::string upper = UpperCase(var.Name).substr(0, MaxNameLength);
    // The bracket in the prefix keeps X from matching XY[1]. A name cut at MaxNameLength may have
    // lost its "]" and is then passed over.
    if (!upper.starts_with(prefix) || upper.back() != ']') continue;
    const std::vector<std::string> subscripts =
        Split(upper.substr(prefix.size(), upper.size() - prefix.size() - 1), ',');
    // The column starts at 1 for arrays with one subscript: X[3] goes to row 3, column 1, and
    // X[3,2] to row 3, column 2.
    std::int32_t index[2] = {0, 1};
    bool numbers = subscripts.size() <= 2;
    for (size_t k = 0; k < subscripts.size() && numbers; ++k) {
      const std::string s = Trimmed(subscripts[k]);
      // Digits only and at most three of them, so std::stoi below can neither throw nor overflow.
      numbers = !s.empty() && s.size() < 4 &&
                std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
      if (numbers) index[k] = std::stoi(s);
    }
    if (!numbers || index[0] < 1 || index[1] < 1 || index[0] > MaxSize || index[1] > MaxSize)
      continue;
    // The grid grows as elements turn up: X[12,3] makes a grid of 10 by 1 into 12 by 3.
    SetSize(std::max(Rows(), index[0]), std::max(Cols(), index[1]));
    // Only values the compile found itself are filled in; other elements just make room for their
    // cell.
    if (var.InUse == -1)
      Grid.Cells[index[0] - 1][index[1] - 1] = ValueToText(var.DisplayF, var.Value);
  }
}

std::string ArrayEditorForm::RowHeader(std::int32_t row) const {
  return "  Row " + std::to_string(row);
}

std::string ArrayEditorForm::ColumnHeader(std::int32_t col) const {
  const std::string name = Name == EnterArrayNameItem ? "?" : Name;
  return name + "[i" + (Cols() > 1 ? "," + std::to_string(col) : "") + "]";
}

// Rows and columns count from 1, and a selection reaching past the grid is cut to it. Cells are
// joined by tabs and rows by CR LF, with no break at the end, in the form that Paste reads.
std::string ArrayEditorForm::CopyText(std::int32_t top, std::int32_t left, std::int32_t bottom,
                                      std::int32_t right) const {
  std::string text;
  for (std::int32_t r = std::max(top, 1); r <= std::min(bottom, Rows()); ++r) {
    if (r > std::max(top, 1)) text += "\r\n";
    for (std::int32_t c = std::max(left, 1); c <= std::min(right, Cols()); ++c)
      text += (c > std::max(left, 1) ? "\t" : "") + Grid.Cells[r - 1][c - 1];
  }
  return text;
}

bool ArrayEditorForm::Paste(const std::string& clipboard, std::int32_t row, std::int32_t col) {
  // Removes the final line break of copied text, which would otherwise count as one more line with
  // an empty field.
  std::string text = Trimmed(clipboard);
  if (!text.empty() && text.back() == ';') text.pop_back();
  row = std::max(row, 1);
  col = std::max(col, 1);
  // Splitting at LF leaves the CR of a CR LF on the last field, where Trimmed removes it. Rows and
  // columns that do not fit the grid are dropped; pasting does not enlarge it.
  for (const std::string& line : Split(text, '\n')) {
    if (row > Rows()) break;
    std::int32_t c = col;
    for (const std::string& field : Split(line, '\t')) {
      if (c > Cols()) break;
      const std::string value = Trimmed(field);
      Extended number = 0;
      if (!TryTextToReal(value, number)) {
        PlaySoundNumber(FormatInfo.Sounds[1]);
        // Cells filled before the faulty field keep their new contents.
        return false;
      }
      // The text is stored as pasted, not the parsed number, so its digits and form are kept.
      Grid.Cells[row - 1][c - 1] = value;
      ++c;
    }
    ++row;
  }
  return true;
}

bool ArrayEditorForm::OKBtnClick(std::int32_t lineLimit) {
  const std::string name = Trimmed(Name).substr(0, MaxNameLength);
  // Kept before the checks, so even a refused name is remembered for the next form.
  ArrayEditorKept.Name = name;
  if (name == EnterArrayNameItem || name.empty()) {
    ShowAlert(GetMessageText(MsgEnterArrayName), AlertInformation, false);
    return false;
  }
  // Cleared so that the test below sees only what CheckVariableName found.
  ErrorState = 0;
  CheckVariableName(name);
  // The name must come without a bracket, since the subscripts are added when the equations are
  // written.
  if (ErrorState > 0 || name.find('[') != std::string::npos) {
    ErrorState = 0;
    ShowAlert(GetMessageText(MsgEnterValidArrayName), AlertInformation, false);
    return false;
  }
  // A range line lists a value for every row, so no cell may be empty. Element notation simply
  // skips empty cells.
  if (UseArrayNotation) {
    const CellPlace empty = FirstEmptyCell(Grid);
    if (empty.Row > 0) {
      SetErrorArg(1, std::to_string(empty.Row));
      SetErrorArg(2, Cols() > 1 ? " column " + std::to_string(empty.Col) : "");
      ShowAlert(GetMessageText(ErrMissingDataInRow), AlertInformation, false);
      return false;
    }
  }
  Grid.Name = name;
  const ArrayNotation notation{UseArrayNotation, ArgSeparator, DecimalChar == ',' ? ':' : ';',
                               lineLimit};
  // With no cell filled, ArrayBlockLines returns no lines and PlaceArrayBlock then removes the old
  // block. Only element notation gets here with an empty grid, because the check above stops range
  // notation.
  ReplaceEquationsText(
      PlaceArrayBlock(CurrentEquationsText(), name, ArrayBlockLines(Grid, notation)));
  return true;
}

}  // namespace zol
