// The printout of the Variable Information dialog's list: name, guess (or
// value), limits, units and, in the main program, the comment of every listed
// row of the chosen item.
#include <algorithm>

#include "core/message_ids.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/print_job.h"
#include "core/string_pool.h"
#include "core/variable_comments.h"
#include "windows/dialogs/var_info/var_info_model.h"

namespace zol {

// Columns are counted in characters, and Print multiplies them by PrintCharWidth. The 45 covers
// three fields of 15 characters: guess, lower and upper limit. With a longest name of 12 and units
// of 7 characters, guessColumn is 12 + 3 = 15 and commentColumn is 15 + 45 + 7 + 3 = 70.
VarInfoPrintLayout VarInfoModel::PrintLayout() const {
  VarInfoPrintLayout layout;
  std::size_t nameWidth = 9;
  // Short units must not bring the comment onto the heading "Units".
  std::size_t unitsWidth = GetMessageText(MsgColumnUnits).size();
  for (int row = 0; row < NVarNoArray(); ++row) {
    nameWidth = std::max(nameWidth, PrintedName(row).size());
    unitsWidth = std::max(unitsWidth, Units(row).size());
  }
  layout.guessColumn = static_cast<int>(nameWidth) + 3;
  layout.commentColumn = layout.guessColumn + 45 + static_cast<int>(unitsWidth) + 3;
  return layout;
}

// PrintLayout measures and Print draws through this one method, so the widths fit the text that is
// really printed.
std::string VarInfoModel::PrintedName(int row) const {
  if (ShowsRoutine()) return Cell(NameColumn, row).text;
  return VarOfRow(row)->Name;
}

void VarInfoModel::Print() const {
  // When the job does not begin, nothing is drawn and EndPrintJob is not reached.
  if (!BeginPrintJob(DocumentPrintTitle(), 1)) return;
  PrintAdvanceLine(1);
  const VarInfoPrintLayout layout = PrintLayout();
  const int x0 = PrintLeftMargin;
  const int x1 = x0 + layout.guessColumn * PrintCharWidth;
  const int unitsX = x1 + 45 * PrintCharWidth;
  const int commentX = x0 + layout.commentColumn * PrintCharWidth;
  const bool comments = ShowsMainProgram();
  const PrintTextStyle normal;
  PrintTextStyle italic;
  italic.Font = PrintItalicFont;
  italic.Italic = true;

  int y = CurrentLineY();
  JobPage().Text(x0, y, GetMessageText(MsgColumnVariable), normal);
  JobPage().Text(x1, y, GetMessageText(MsgColumnGuess), normal);
  JobPage().Text(x1 + 15 * PrintCharWidth, y, GetMessageText(MsgColumnLower), normal);
  JobPage().Text(x1 + 30 * PrintCharWidth, y, GetMessageText(MsgColumnUpper), normal);
  JobPage().Text(unitsX, y, GetMessageText(MsgColumnUnits), normal);
  if (comments) JobPage().Text(commentX, y, "Comment", normal);
  JobPage().Line({x0, y + PrintLineHeight - 1},
                 {PrintPageWidth - PrintRightMargin, y + PrintLineHeight - 1}, 1,
                 RgbColor{0, 0, 0});
  PrintAdvanceLine(1);

  for (int row = 0; row < NVarNoArray(); ++row) {
    // PrintAdvanceLine moves the current line, so y has to be fetched again for each row.
    y = CurrentLineY();
    JobPage().Text(x0, y, PrintedName(row), normal);
    // A routine's parameters have no guess or limits: their columns stay empty.
    if (!ShowsRoutine()) {
      // The row is a place in the list, while n is the variable's number in the block. The record
      // and the comment are both looked up by n.
      const std::int32_t n = VariableOfRow(row);
      const VariableRec& var = *block_->Var(n);
      const bool solved = block_->IsMain() && var.InUse < 0;
      // A link from 1 to NVars prints the name of the variable that supplies the number; otherwise
      // the number itself is printed. With NVars 10, link 4 gives the name of variable 4, and
      // links 0 and 11 give the formatted value.
      auto supplied = [&](SmallInt link, Extended value, DecForm form) {
        if (link > 0 && link <= block_->NVars) return block_->Var(link)->Name;
        return ValueToText(form, value);
      };
      std::string guess;
      // For a string variable Value holds an index into the string pool, so it must not be
      // formatted as a number. Its limits are left out below.
      if (var.isStringVar) {
        guess = GetPoolString(static_cast<std::int32_t>(var.Value));
      } else if (var.GuessVarNo != 0) {
        guess = supplied(var.GuessVarNo, var.Guess, var.DisplayF);
      } else {
        guess = ValueToText(var.DisplayF, solved ? var.Value : var.Guess);
      }
      JobPage().Text(x1, y, guess, normal);
      if (!var.isStringVar) {
        // Italic limits mark a row whose guess column shows a solved value, unless a linked guess
        // took its place.
        const PrintTextStyle& limits = solved ? italic : normal;
        JobPage().Text(x1 + 15 * PrintCharWidth, y,
                       supplied(var.LowerVarNo, var.Lower, VarInfoLimitForm), limits);
        JobPage().Text(x1 + 30 * PrintCharWidth, y,
                       supplied(var.UpperVarNo, var.Upper, VarInfoLimitForm), limits);
      }
      // The cast turns a negative n into a huge index, so this one test covers both ends of
      // VariableComments.
      if (comments && static_cast<std::size_t>(n) < VariableComments.size())
        JobPage().Text(commentX, y, VariableComments[static_cast<std::size_t>(n)], normal);
    }
    // This stands outside the test above because a routine's parameters have units too.
    JobPage().Text(unitsX, y, Units(row), normal);
    PrintAdvanceLine(1);
  }
  EndPrintJob();
}

}  // namespace zol
