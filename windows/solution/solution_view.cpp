/*
 * Lays out the solution window as a list of drawing items: the tab strip, the variables of the
 * chosen tab with their values and units, and the rectangles used for hit tests. Activate builds
 * the tabs and must run before Display, which makes one Pass over the chosen tab and takes over
 * its canvas items. Print sends the same Pass to the print job's page and then puts the screen's
 * items and cells back. Inside a Pass, Run picks the content and a running line number, moved by
 * Advance, places it. Drawn cells store their rectangle in the variable or parameter record
 * itself, so a pass changes shared data as well as the view.
 */
#include "windows/solution/solution_view.h"

#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <sstream>

#include "core/display_names.h"
#include "core/equation_fonts.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/module_local_names.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/solution_format_codes.h"
#include "core/number_text.h"
#include "core/text_helpers.h"
#include "core/print_job.h"
#include "windows/solution/key_variables.h"
#include "windows/solution/solution_facts.h"
#include "windows/solution/solution_print.h"
#include "windows/solution/uncertainty_results.h"
#include "compiler/uncertainty_propagation.h"
#include "tables/table_form.h"
#include "tables/table_store.h"

namespace zol {

namespace {

constexpr int ScreenLeftMargin = 2;
constexpr int ButtonWidth = 87;
constexpr int ButtonHeight = 25;
constexpr int MainButtonGap = 25;
constexpr int SectionButtonGap = 35;
// Caps the names collected for the suggested-units line at the foot of the window; further
// variables still raise HasAutoSetUnits.
constexpr int MaxSuggestedNames = 6;
// Pixels added to the widest cell before its width is turned into character columns, so that
// neighbouring cells do not touch.
constexpr int ColumnGap = 20;
constexpr int MinScrollWidth = 250;
// A stored tab width up to this value counts as no stored size in SavedSize.
constexpr int TabsKeepSize = 10;
// InUse value of variables that help to measure the column width but get no cell: Takes lets them
// through while layout is set, and DrawGrid skips them when it draws.
constexpr SmallInt InternalVariable = -9;

bool IsArrayElement(SmallInt arrayNo) { return arrayNo != NoArrayNo; }

std::string SecondsText(std::int32_t milliseconds) {
  std::ostringstream text;
  text << std::fixed << std::setprecision(2) << milliseconds / 1000.0 << " sec";
  return text.str();
}

// " (2 calls, 0.00 sec)" and the like.
std::string CallsText(std::int32_t calls, std::int32_t milliseconds) {
  return " (" + std::to_string(calls) + " call" + (calls < 2 ? ", " : "s, ") +
         SecondsText(milliseconds) + ")";
}

// The number of outputs tells the two kinds of routine apart; DrawRoutine words its heading and
// picks its first parameter by this.
bool IsProcedure(const UserFunctionRec& routine) { return routine.NOuts > 0; }

bool RoutineHasLocals(const UserFunctionRec& routine) { return routine.FirstParHndl != nullptr; }

bool ComplexMode() { return FormatInfo.doComplex; }

// Shared by Activate, which makes the tabs, and RoutineShown, which finds them again. Both must
// use the same test, or a tab could lead to a routine that would not have been given one.
bool RoutineTabbed(const UserFunctionRec* routine) {
  return routine != nullptr && !routine->FromLibrary && RoutineHasLocals(*routine) && routine->Used;
}

// The counterpart of RoutineTabbed for blocks, shared by AddBlockTabs and BlockShown. The null
// test comes first because BlockList may hold empty entries.
bool BlockTabbed(const BlockRec* block) {
  return block != nullptr && !block->isExternal && !block->HasError && block->inUse;
}

}  // namespace

// The routine and the block a tab shows are found by the tab's caption: a
// compile since the tabs were made may have numbered them anew.
std::int32_t RoutineShown(const std::string& name) {
  // Numbers start at 1, which leaves 0 free to mean "not found"; Run draws a routine only for a
  // result above 0. The second bound protects the vector access should the count exceed its size.
  for (std::int32_t n = 1; n <= NUserFunctions && n < static_cast<int>(UserFunctions.size()); ++n)
    if (RoutineTabbed(UserFunctions[n]) && UserFunctions[n]->Name == name) return n;
  return 0;
}

std::int32_t BlockShown(const std::string& name) {
  // Entry 0 is passed over, so a result of 0 can mean that no tabbed block has this name.
  for (std::size_t b = 1; b < BlockList.size(); ++b)
    if (BlockTabbed(BlockList[b]) && BlockList[b]->Name == name)
      return static_cast<std::int32_t>(b);
  return 0;
}

// The state of one drawing pass.
struct SolutionView::Pass {
  SolutionView& view;
  const SolutionFacts& facts;
  SolutionCanvas canvas;
  int widthColumns;
  int pixelWidth;
  int scrollY;
  int clientHeight;
  int line = -1;  // CurrentLine
  int leftMargin = ScreenLeftMargin;
  // Widest heading or text line in pixels, gathered during the pass; Run turns it into the
  // horizontal scroll range.
  int headerWidth = 0;
  int gridColumns = 1;  // columns of a grid column
  bool uncertainty = UncertaintyResultsShown();
  std::int32_t ucNo = -1;  // UCNo of the variable last taken
  int numberOfColumns = 0;
  // Raised by Takes and DrawRoutine when an array element is left out. Takes does not lower it, so
  // DrawBlock resets it itself between Module calls.
  bool arraysLeftOut = false;
  bool printing = false;

  // The character width is held at 1 or more because it is used as a divisor throughout the pass.
  // Superscripts need taller lines for the whole window: an EquationLineHeight of 18 gives 24 with
  // them and 20 without.
  Pass(SolutionView& v, const SolutionFacts& f, const SolutionMetrics& metrics, int width, int top,
       int height)
      : view(v),
        facts(f),
        canvas(metrics, std::max(EquationCharWidth, 1),
               v.HasSuperscripts ? EquationLineHeight * 4 / 3 : EquationLineHeight + 2),
        widthColumns(width / std::max(EquationCharWidth, 1)),
        pixelWidth(width),
        scrollY(top),
        clientHeight(height) {}

  // A pass on the print job's page: the printer's columns and line height,
  // lines counted by the job.
  Pass(SolutionView& v, const SolutionFacts& f, const SolutionMetrics& metrics)
      : view(v),
        facts(f),
        canvas(metrics, std::max(PrintCharWidth, 1), std::max(PrintLineHeight, 1)),
        widthColumns((PrintPageWidth - PrintLeftMargin - PrintRightMargin) /
                     std::max(PrintCharWidth, 1)),
        pixelWidth(PrintPageWidth - PrintLeftMargin - PrintRightMargin),
        scrollY(0),
        clientHeight(0),
        line(CurrentLine),
        leftMargin(0),
        printing(true) {
    canvas.TopMargin = 0;
    // Scales from 96 dots an inch to the printer's resolution: 600 gives 6.25.
    canvas.PRatio = OutputPPI / 96.0;
  }

  int CW() const { return canvas.CharWidth; }
  // On the screen this only counts. On paper the finished line must be drawn before the job moves
  // on, and the line number is then read back from the job, which keeps the count.
  void Advance(int lines = 1) {
    if (!printing) {
      line += lines;
      return;
    }
    FlushToPage();
    PrintAdvanceLine(lines);
    line = CurrentLine;
  }
  // The line is worth drawing: it lies in the visible part of the window,
  // or on paper until the preview was left.
  bool OktoPrint() const {
    if (printing) return PreviewAction < PreviewCancel;
    if (view.toClip) return true;
    const int y = canvas.LineY(line);
    // One line of slack above the window keeps partly visible lines. With scrollY 100, a height of
    // 300 and lines of 20 pixels, lines starting from 80 to 400 are drawn.
    return y >= scrollY - canvas.LineHeight && y <= scrollY + clientHeight;
  }
  // Draws what the line holds on the job's page.
  void FlushToPage() {
    for (const SolutionItem& item : canvas.Items) DrawSolutionItem(item, PrintLeftMargin);
    // Without clearing, the next Advance would draw the same items again on a later line.
    canvas.Items.clear();
  }
  void Heading(int code, const std::string& text) {
    if (OktoPrint()) canvas.WriteStr(0, line, 0, code, text);
    // The width is estimated from the character count, not from what was drawn, so it also holds
    // when the line lies outside the visible part.
    headerWidth = std::max(headerWidth, static_cast<int>(text.size()) * CW());
  }

  // --- the grid of a block's variables -------------------------------------

  struct Section {
    // Not owned, and must be set before DrawGrid, which dereferences it. A Module call section
    // points to the main block, since that is where its variables are stored.
    BlockRec* block = nullptr;
    int moduleBlock = 0;  // a Module call section: the block and call number
    int moduleCall = 0;
    std::string heading;
  };

  // The variable passes the rules of which variables a grid shows.
  bool Takes(const BlockRec& block, const Section& section, std::int32_t n, VariableRec& v,
             bool layout) {
    // A leading '@' marks a variable that belongs to a Module call. It passes only in the section
    // of exactly that block and call, and only while local variables are shown.
    if (!v.Name.empty() && v.Name[0] == '@') {
      int b = 0;
      int c = 0;
      ModuleCallOf(v.Name, b, c);
      if (!FormatInfo.ShowLocal || section.moduleCall == 0 || b != section.moduleBlock ||
          c != section.moduleCall)
        return false;
    } else if (section.moduleCall != 0) {
      // The reverse case: an ordinary main variable has no place in a Module call section.
      return false;
    }
    // The sign of Show carries the selection, so the format is unpacked from its absolute value. A
    // Highlight of 0 hides the variable.
    if (v.Show == 0 || UnpackFormatCode(std::abs(v.Show)).Highlight == 0) return false;
    if (!layout && v.InUse == InternalVariable) return false;
    // While uncertainty results are up only their variables show.
    if (uncertainty && (&block != MainBlock || !UncertaintyMember(n, ucNo))) return false;
    if (RoutedToArraysTable(section, v)) {
      arraysLeftOut = true;
      // Module and Subprogram sections count such elements in the layout.
      const bool localSection = section.moduleCall != 0 || section.block != MainBlock;
      // During layout such an element still passes in a local section, so that it widens the
      // columns; DrawGrid then drops it before drawing.
      if (!(layout && localSection)) return false;
    }
    // PVarNo links the two parts of a complex number, with 0 for no partner. If the partner is out
    // of range or not in use, the link is cleared in the record itself and the variable shows on
    // its own. Otherwise the imaginary part is hidden, so the pair appears once, under the real
    // part. The range test must come before the call of Var.
    if (ComplexMode() && v.PVarNo != 0) {
      if (v.PVarNo < 1 || v.PVarNo > block.NVars || block.Var(v.PVarNo)->InUse == 0) {
        v.PVarNo = 0;
      } else if (v.EType == imagPart) {
        return false;
      }
    }
    return true;
  }

  // An array element left to the Arrays table: the block that decides is
  // the tab's Module or Subprogram block, else the main block.
  bool RoutedToArraysTable(const Section& section, const VariableRec& v) const {
    // Uncertainty results keep their elements in this window, even when the Arrays table is up.
    if (!IsArrayElement(v.ArrayNo) || !facts.ArraysTableShown || uncertainty) return false;
    const BlockRec* owner = section.block;
    if (section.moduleCall != 0 && section.moduleBlock > 0 &&
        section.moduleBlock < static_cast<int>(BlockList.size()))
      owner = BlockList[static_cast<std::size_t>(section.moduleBlock)];
    return owner != nullptr && owner->UseArrayTable;
  }

  // The name as the cell shows it: a Module variable's local name, a complex
  // real part's without its suffix.
  std::string ShownName(const VariableRec& v, const Section& section) const {
    std::string name = v.Name;
    if (section.moduleCall != 0) {
      // Keeps what follows the first dot, so a stored name ending in ".h" shows as "h"; a name
      // without a dot stays whole.
      const std::size_t dot = name.find('.');
      if (dot != std::string::npos) name = name.substr(dot + 1);
    }
    // Drops the last two characters: a name of five characters shows three. Names of one or two
    // characters stay as they are, so that the cell does not lose its whole name.
    if (ComplexMode() && v.PVarNo != 0 && v.EType == realPart && name.size() > 2)
      name.resize(name.size() - 2);
    return name;
  }

  // The complex form takes precedence over the uncertainty form. String variables, and passes
  // without a ToPolar function, fall through to the plain value. Uncertainty text is looked up by
  // main block number, hence the test of the block.
  std::string ValueText(const BlockRec& block, std::int32_t n, const VariableRec& v, int cs) {
    if (ComplexMode() && !v.isStringVar && facts.ToPolar != nullptr)
      return ComplexValueText(block, n, cs, facts.ToPolar);
    if (uncertainty && &block == MainBlock) return VariableValueText(v) + UncertaintyText(n);
    return VariableValueText(v);
  }

  // Columns of the grid for cells up to maxWidth pixels wide.
  void SettleColumns(int maxWidth, int count) {
    // With 8-pixel characters, a widest cell of 180 pixels takes (180 + 20) / 8 = 25 columns. A
    // window of 100 columns then holds 4 of them, or 3 if count is 3. A window narrower than one
    // cell gives 0, which the callers raise to 1.
    gridColumns = static_cast<int>((static_cast<std::int64_t>(maxWidth) + ColumnGap) / CW());
    if (gridColumns < 1) gridColumns = 1;
    numberOfColumns = std::min(widthColumns / gridColumns, count);
    // The uncertainties make each cell a line of its own.
    if (uncertainty) numberOfColumns = std::min(numberOfColumns, 1);
  }

  // Draws the variables of a block (or of one Module call); false when it
  // has none to show.
  bool DrawGrid(const Section& section) {
    // Works in two steps: the first loop measures the cells and collects the numbers to draw, the
    // second places them. The column width depends on the widest cell, so no cell can be placed
    // before the first loop has ended.
    BlockRec& block = *section.block;
    int maxWidth = 0;
    std::vector<std::int32_t> taken;
    // AlphaVar lists variable numbers in display order and is used from index 1. Entries outside 1
    // to NVars are skipped, as Var is called with them next.
    for (int i = 1; i <= block.NAlphaVar && i < static_cast<int>(block.AlphaVar.size()); ++i) {
      const std::int32_t n = block.AlphaVar[i];
      if (n < 1 || n > block.NVars) continue;
      VariableRec& v = *block.Var(n);
      // Runs before Takes, so variables hidden from this grid also count towards the suggested
      // units. Module variables and names ending in '$' raise the flag but are not listed.
      if (FormatInfo.DoAutoSetUnits && v.AutoSetUnits) {
        view.HasAutoSetUnits = true;
        if (view.HasAutoSetUnitStringCount < MaxSuggestedNames && !v.Name.empty() &&
            v.Name[0] != '@' && v.Name.back() != '$') {
          view.HasAutoSetUnitString += v.Name + "  ";
          ++view.HasAutoSetUnitStringCount;
        }
      }
      const bool leftOut = arraysLeftOut;
      if (!Takes(block, section, n, v, true)) continue;
      const int cs = UnpackFormatCode(std::abs(v.Show)).ComplexStyle;
      // A Module variable is measured by its stored name, as it stands.
      const std::string name = section.moduleCall != 0 ? v.Name : ShownName(v, section);
      const std::string width = name + " = " + ValueText(block, n, v, cs) + " " +
                                (v.isStringVar ? std::string() : UnitsText(v.Units));
      maxWidth = std::max(maxWidth, NameDisplayWidth(width));
      // Elements left to the Arrays table only widen the columns.
      if (arraysLeftOut != leftOut || RoutedToArraysTable(section, v)) continue;
      taken.push_back(n);
    }
    // A section holding nothing but elements left to the Arrays table has a width but no cells; it
    // still gets its heading and returns true. DrawBlock relies on false to end its loop over the
    // calls.
    if (taken.empty() && maxWidth == 0) return false;
    Advance();
    SettleColumns(maxWidth, block.NAlphaVar);
    int step = 1;
    // With a single column the cell index within a row stays 0, so step has no effect and may
    // remain 1.
    if (numberOfColumns < 1) {
      numberOfColumns = 1;
    } else {
      // Spreads the columns over the full width instead of packing them: 100 columns for 3 cells a
      // row gives a step of 33.
      step = widthColumns / numberOfColumns;
    }
    if (!section.heading.empty()) {
      std::string heading = section.heading;
      ReplaceAll255(heading);
      if (OktoPrint()) canvas.WriteStr(leftMargin, line, 0, BoldText, heading);
      headerWidth = std::max(headerWidth, canvas.Width(heading, SolutionFont::Bold) * 5 / 4);
      Advance();
    }
    // Tells the window that the number of columns differs from the pass before. Module call
    // sections do not raise this, as they settle their columns call by call.
    if (numberOfColumns != view.LastNCols && section.moduleCall == 0) view.Invalidated = true;
    view.LastNCols = numberOfColumns;

    int count = 0;
    for (std::int32_t n : taken) {
      VariableRec& v = *block.Var(n);
      // Cells outside the visible part are not drawn, so their old rectangle has to go here;
      // DrawCell sets a new one.
      v.SolnRect = {};
      if (v.InUse == InternalVariable) continue;
      // Wrapping before a cell rather than after it avoids an empty line when the last row is
      // full: 6 variables in 3 columns take 2 lines.
      if (count == numberOfColumns) {
        count = 0;
        Advance();
      }
      if (OktoPrint()) DrawCell(block, section, n, v, count * step + leftMargin);
      ++count;
      if (uncertainty && section.moduleCall != 0 && UncertaintyMember(n, ucNo) && ucNo > 0)
        ModuleUncertaintyLines(section, n, ucNo);
    }
    return true;
  }

  // Beside a measured variable of a Module call, a line for each calculated
  // variable: the partial derivative and the measured variable's share.
  void ModuleUncertaintyLines(const Section& section, std::int32_t m, std::int32_t j) {
    for (std::int32_t i = 1; i <= std::min(UncertaintyCalcCount, MaxUncertCalcVars); ++i) {
      const std::int32_t c = UncertaintyCalcVars[static_cast<std::size_t>(i)];
      if (c < 1 || c > MainBlock->NVars) continue;
      // The first derivative shares the measured variable's own line; the following ones each get
      // a new line. Invalid numbers were skipped before this point and leave no gap.
      if (i > 1) Advance();
      if (!OktoPrint()) continue;
      DrawDerivative(c, m, UncertaintyDerivative(i, j), gridColumns + 5, &section);
      WriteShare(i, j, 2 * gridColumns + 7);
      // Reads SWidth as left by WriteShare, so this line must stay directly after it.
      headerWidth = std::max(headerWidth, canvas.ColumnX(gridColumns * 3 + 7) + canvas.SWidth);
    }
  }

  // Measured variable j's share of calculated variable i's uncertainty,
  // centred under a "% of uncertainty" heading that starts 2 columns left
  // of column base.
  void WriteShare(std::int32_t i, std::int32_t j, int base) {
    // Example: a heading of 128 pixels, 8-pixel characters and a share of 7 characters give (128 -
    // 64) / 2 = 32 pixels, which puts the share 4 columns right of base.
    const int headingWidth = canvas.Width("% of uncertainty", SolutionFont::Bold);
    const std::string share = ShareText(UncertaintyShare(i, j));
    const int column =
        ((headingWidth - (static_cast<int>(share.size()) + 1) * CW()) / 2 + base * CW()) / CW();
    canvas.WriteStr(column, line, 0, PlainStyleText, share);
  }

  // The search resumes at the replaced place. The dots put there do not match again, so the loop
  // ends.
  static void ReplaceAll255(std::string& text) {
    for (std::size_t at = text.find('\xFF'); at != std::string::npos; at = text.find('\xFF', at))
      text.replace(at, 1, "..");
  }

  // How a cell looks: as its format says, always underlined (a calculated
  // variable of the uncertainty results) or plain black (a measured one).
  enum class CellLook { Formatted, Underlined, Plain };

  void DrawCell(BlockRec& block, const Section& section, std::int32_t n, VariableRec& v, int x,
                CellLook look = CellLook::Formatted) {
    FormatCode code = UnpackFormatCode(std::abs(v.Show));
    // Drops the colours and the highlight of the variable's own format but keeps the complex
    // style, which ValueText still needs.
    if (look == CellLook::Plain) code = {code.ComplexStyle, 0, 0, 1};
    const int style = code.Highlight == 3 ? BoldText : PlainStyleText;
    int fc = code.ForeColor;
    // Variables from the block where evaluation stopped onwards are grey, whatever their own
    // colour: with EvalBlock 4, those with DebugBlock 4 or more. Run adds a line that explains the
    // grey.
    if (facts.EvalBlock > 0 && v.DebugBlock >= facts.EvalBlock) fc = 6;
    // Items from this index on belong to this cell; FinishCell needs the index to put the
    // background beneath them.
    const std::size_t firstItem = canvas.Items.size();
    const int start = x;
    const std::string name = ShownName(v, section);
    DrawVariableName(canvas, x, line, name, fc, style);
    const std::string value = ValueText(block, n, v, code.ComplexStyle);
    const std::string text = " = " + value + " ";
    const std::size_t angle = value.find(AngleMarkChar);
    // The angle sign needs the symbol style, so the text is written in three pieces: before the
    // mark, the sign itself, and the rest. Each piece starts where the one before it ended.
    if (ComplexMode() && !v.isStringVar && angle != std::string::npos) {
      const std::size_t at = text.find(AngleMarkChar);
      for (const auto& [piece, pieceStyle] :
           {std::pair{text.substr(0, at), style},
            std::pair{std::string(1, SymbolAngleSign), static_cast<int>(SymbolText)},
            std::pair{text.substr(at + 1), style}}) {
        canvas.WriteStr(x, line, fc, pieceStyle, piece);
        x += (canvas.SWidth + CW() - 1) / CW();
      }
    } else {
      canvas.WriteStr(x, line, fc, style, text);
      // Rounds up to whole columns so that the units do not overlap the value: 50 pixels at 8 a
      // column make 7.
      x += (canvas.SWidth + CW() - 1) / CW();
    }
    int unitsWidth = 0;
    if (!v.isStringVar) {
      const bool autoSet = v.AutoSetUnits && FormatInfo.DoAutoSetUnits;
      if (FormatInfo.ShowSubscripts) {
        unitsWidth = WriteNiceUnits(canvas, v.Units, x, autoSet, line);
      } else if (const std::string units = UnitsText(v.Units); !units.empty()) {
        canvas.WriteStr(x, line, 0, autoSet ? PurpleText : BlueText, units);
        unitsWidth = canvas.SWidth;
      }
    }
    TRect rect;
    // The rectangle reaches 3 pixels beyond the text on both sides. With start 2, x 12, 8-pixel
    // columns and units of 30 pixels, the text runs from 16 to 126 and the rectangle from 13 to
    // 129.
    rect.Left = start * CW() - 3;
    rect.Right = rect.Left + (x - start) * CW() + unitsWidth + 6;
    rect.Top = canvas.LineY(line) - 2;
    rect.Bottom = rect.Top + canvas.LineHeight;
    if (view.HasSuperscripts) {
      --rect.Top;
      --rect.Bottom;
    }
    v.SolnRect = rect;
    // A selected variable is stored with a negative Show. Taking the absolute value first keeps
    // one that is already selected from flipping back.
    if (view.doSelectAll) v.Show = static_cast<SmallInt>(-std::abs(v.Show));
    // Highlight 2 gets its underline in FinishCell, so it is left out here to avoid drawing the
    // line twice.
    if (look == CellLook::Underlined && code.Highlight != 2)
      canvas.AddUnderline(rect.Left, rect.Bottom - 2, rect.Right - rect.Left);
    FinishCell(rect, code, firstItem, v.Show < 0);
    // Variable cells carry their number and a null parameter; DrawLocal's carry 0 and the
    // parameter's address. The text leaves out the trailing blank and the units.
    view.Cells.push_back({n, nullptr, name + text.substr(0, text.size() - 1), rect});
  }

  // Highlight marks, and the background filled under the cell's text.
  void FinishCell(const TRect& rect, const FormatCode& code, std::size_t firstItem, bool selected) {
    // Highlight 2 underlines and 4 frames the cell. Bold, which is 3, is handled by the callers,
    // because it affects how the text is written.
    if (code.Highlight == 2)
      canvas.AddUnderline(rect.Left, rect.Bottom - 2, rect.Right - rect.Left);
    if (code.Highlight == 4) canvas.AddFrame(rect);
    if (code.BackColor > 0 && canvas.Color)
      canvas.FillUnder(firstItem, rect, SolutionBackColor(code.BackColor));
    // A selected cell is shown inverted on the screen only.
    if (selected && !printing && !view.toClip) canvas.AddInvert(rect);
  }

  // --- routine, Module and Subprogram tabs ----------------------------------

  void PlaceButton(int textWidth, int gap) {
    view.ButtonVisible = true;
    view.ButtonLeft = canvas.ColumnX(leftMargin) + textWidth + gap;
    // Centres the button on the current line. A 20-pixel line and the 25-pixel button give (20 -
    // 25) / 2 = -2, so the button begins 2 pixels above the line.
    view.ButtonTop = canvas.LineY(line) + (canvas.LineHeight - ButtonHeight) / 2;
  }

  // Moves down one line even when there is nothing to report, and hides the button then. On paper
  // neither the message nor the button appears.
  void SectionUnitLine(int problems, const std::string& kind) {
    Advance();
    if (problems == 0 || printing) {
      view.ButtonVisible = false;
      return;
    }
    Advance();
    const std::string text = UnitProblemText(problems, kind);
    canvas.WriteStr(leftMargin, line, 0, RedText, text);
    PlaceButton(canvas.SWidth, SectionButtonGap);
  }

  // Setting AllDone keeps Run from drawing the main grid below the routine's locals. routineNo
  // must come from RoutineShown with a value above 0, as the entry is dereferenced without a test.
  void DrawRoutine(std::int32_t routineNo) {
    view.AllDone = true;
    UserFunctionRec& routine = *UserFunctions[routineNo];
    const int problems = FormatInfo.AutoCheckUnits ? RoutineUnitProblems(routineNo) : 0;
    std::vector<ParRec*> listed;
    ParRec* first = routine.FirstParHndl;
    if (IsProcedure(routine) && first != nullptr) first = first->next;
    for (ParRec* p = first; p != nullptr; p = p->next) {
      // Locals that were given no value and hidden ones are left out before measuring, so they do
      // not widen the columns.
      if (p->Value == LocalUnsetValue || p->Value == UnsetValue || p->Show == 0) continue;
      if (IsArrayElement(p->ArrayNo) && facts.ArraysTableShown) {
        arraysLeftOut = true;
        continue;
      }
      listed.push_back(p);
    }
    std::vector<std::string> names;
    // Sorting works on indexes into upper-case copies: the case of a name does not affect its
    // place, while the cells still show it as written. Names that compare equal keep their order
    // in the list.
    for (ParRec* p : listed) names.push_back(UpperCase(p->Name));
    std::vector<int> order(listed.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return CompareVariableNames(names, a, b) < 0; });
    int maxWidth = 0;
    for (ParRec* p : listed) {
      std::string width = p->Name + " = " + LocalValueText(*p);
      if (!p->Units.empty()) width += " [" + UnitsTextOf(p->Units) + "]";
      maxWidth = std::max(maxWidth, NameDisplayWidth(width));
    }
    Advance();
    SettleColumns(maxWidth, static_cast<int>(listed.size()));
    int step = 1;
    if (numberOfColumns < 1) {
      numberOfColumns = 1;
    } else {
      step = widthColumns / numberOfColumns;
    }
    const std::string kind = IsProcedure(routine) ? "Procedure" : "Function";
    const std::string heading = "Local variables in " + kind + " " + routine.Name +
                                CallsText(routine.NCalls, routine.ElapsedMs);
    // Written even when scrolled out of view, because the next line takes the heading's width from
    // SWidth.
    canvas.WriteStr(leftMargin, line, 0, BoldText, heading);
    headerWidth = std::max(headerWidth, canvas.SWidth * 5 / 4);
    Advance();
    view.LastNCols = numberOfColumns;
    int count = 0;
    for (int index : order) {
      ParRec& p = *listed[static_cast<std::size_t>(index)];
      // Such an entry has helped to set the column width but takes no place in the grid.
      if (p.ParVarNo < 0) continue;
      if (count == numberOfColumns) {
        count = 0;
        Advance();
      }
      if (OktoPrint()) DrawLocal(p, count * step + leftMargin);
      ++count;
    }
    SectionUnitLine(problems, kind);
    // DrawLocal raises this flag, so the test has to come after the cells.
    if (view.HasAutoSetUnits) {
      Advance();
      canvas.WriteStr(leftMargin, line, 0, PurpleText, SuggestedUnitsText("some variables"));
      Advance();
    }
  }

  // Gives the units without the outer characters that UnitsText puts around them, since
  // DrawRoutine adds its own brackets when it measures. A lone "-" is passed through unchanged.
  static std::string UnitsTextOf(const std::string& units) {
    return units == "-" ? units : StringVariableTextOf(units);
  }
  static std::string StringVariableTextOf(const std::string& units) {
    const std::string text = UnitsText(units);
    // A text of two characters or fewer has nothing between its ends and gives an empty string.
    return text.size() > 2 ? text.substr(1, text.size() - 2) : std::string();
  }

  // Copies the parameter into a temporary variable record, so that locals are formatted by the
  // same routine as block variables.
  static std::string LocalValueText(const ParRec& p) {
    VariableRec shown;
    shown.Value = p.Value;
    shown.DisplayF = p.DisplayF;
    shown.isStringVar = p.IsStringVar;
    return VariableValueText(shown);
  }

  void DrawLocal(ParRec& p, int x) {
    const FormatCode code = UnpackFormatCode(std::abs(p.Show));
    const int style = code.Highlight == 3 ? BoldText : PlainStyleText;
    const std::size_t firstItem = canvas.Items.size();
    TRect rect;
    // The rectangle starts with no width, and its right edge grows as the name, the value and the
    // units are written.
    rect.Left = rect.Right = x * CW() - 3;
    rect.Top = canvas.LineY(line) - 2;
    rect.Bottom = rect.Top + canvas.LineHeight;
    const int nameStart = x;
    DrawVariableName(canvas, x, line, p.Name, code.ForeColor, style);
    rect.Right += (x - nameStart) * CW() + 6;
    const std::string value = "=" + LocalValueText(p);
    canvas.WriteStr(x, line, code.ForeColor, style, value);
    rect.Right += canvas.SWidth;
    if (!p.Units.empty() && !p.IsStringVar) {
      // Rounds the value's width to the nearest column and adds one: 50 pixels at 8 a column
      // become 6 + 1, so the units start 7 columns after the value.
      const int unitsX = x + (canvas.SWidth + CW() / 2) / CW() + 1;
      int unitsWidth = 0;
      if (FormatInfo.ShowSubscripts) {
        unitsWidth = WriteNiceUnits(canvas, p.Units, unitsX, p.AutoSetUnits, line);
      } else {
        canvas.WriteStr(unitsX, line, 0, BlueText, "  [" + p.Units + "]");
        unitsWidth = canvas.SWidth;
      }
      rect.Right += unitsWidth;
    }
    if (p.AutoSetUnits) view.HasAutoSetUnits = true;
    // Bold cells get an extra ninth of their width: 90 pixels become 100.
    if (code.Highlight == 3) rect.Right += (rect.Right - rect.Left) / 9;
    p.SolnRect = rect;
    // Locals keep their selection in a flag of their own, not in the sign of Show as block
    // variables do.
    if (view.doSelectAll) p.Selected = true;
    FinishCell(rect, code, firstItem, p.Selected);
    view.Cells.push_back({0, &p, p.Name + " = " + LocalValueText(p), rect});
  }

  // A Module is merged into the main block, so its variables are drawn from there, one section a
  // call. A Subprogram has variables of its own and gets a single section with its call count and
  // time.
  void DrawBlock(std::int32_t blockNo) {
    BlockRec& block = *BlockList[blockNo];
    const std::string complex = block.doComplex ? "(Complex) " : "";
    if (block.AppendtoMain) {
      bool leftOut = false;
      // The loop has no count to go by: it ends at the first call for which DrawGrid finds nothing
      // to show.
      for (int call = 1;; ++call) {
        Section section;
        section.block = MainBlock;
        section.moduleBlock = blockNo;
        section.moduleCall = call;
        section.heading = "Local variables in Module " + block.Name + "\\" + std::to_string(call);
        // Calls are numbered from 1 but the statements are stored from 0, so call 1 uses entry 0.
        // A call beyond the list gets a heading without its statement.
        if (call - 1 < static_cast<int>(block.CallStatementList.size()))
          section.heading += "  (" + block.CallStatementList[call - 1] + ")";
        // Reset for each call, so that the last call, which finds nothing, cannot hide what
        // earlier ones left out; leftOut collects the results.
        arraysLeftOut = false;
        if (!DrawGrid(section)) break;
        leftOut = leftOut || arraysLeftOut;
        Advance();
      }
      arraysLeftOut = leftOut;
      if (arraysLeftOut) ArraysLine();
    } else {
      Section section;
      section.block = &block;
      section.heading = "Local variables in " + complex + "Subprogram " + block.Name +
                        CallsText(block.NCalls, block.AccumulatedTime);
      DrawGrid(section);
      const int problems = FormatInfo.AutoCheckUnits ? BlockUnitProblems(block) : 0;
      if (arraysLeftOut && !printing) {
        Advance();
        ArraysLine();
      }
      SectionUnitLine(problems, "Subprogram");
    }
    view.AllDone = true;
  }

  void ArraysLine() {
    if (printing) return;
    canvas.WriteStr(leftMargin, line, 0, BlueText, GetMessageText(MsgArraysTableHint));
    // Uses YW and SWidth as WriteStr left them, so the box has to be set right after the text is
    // written.
    view.ArraysBox = {canvas.ColumnX(leftMargin), canvas.YW - 5,
                      canvas.ColumnX(leftMargin) + canvas.SWidth, canvas.YW + 24};
  }

  // --- the Key Variables tab -------------------------------------------------

  // The comment of key variable n wrapped to width pixels; on the screen
  // the wrap is kept for the next pass.
  std::vector<std::string> printedLines;
  // The returned lines belong to the pass or to the view, and the next call may replace or move
  // them, so use them before calling again.
  const std::vector<std::string>& WrappedLines(std::int32_t n, const std::string& comment,
                                               int width, SolutionFont font) {
    const auto widthOf = [&](const std::string& text) { return canvas.Width(text, font); };
    // The page has other widths than the screen; keeping its wrap would displace the one stored
    // for the window.
    if (printing) return printedLines = WrapKeyComment(comment, width, widthOf);
    if (view.WrappedComments.size() <= static_cast<std::size_t>(n))
      view.WrappedComments.resize(static_cast<std::size_t>(n) + 1);
    SolutionView::WrappedComment& kept = view.WrappedComments[static_cast<std::size_t>(n)];
    const int size = canvas.Metrics.FontSize();
    // Each value that affects the wrap is compared, so a changed comment, window width or font
    // causes a new wrap, and an unchanged one is reused.
    if (kept.Comment != comment || kept.Width != width || kept.Font != font ||
        kept.FontSize != size || kept.CharWidth != CW())
      kept = {comment, width, font, size, CW(), WrapKeyComment(comment, width, widthOf)};
    return kept.Lines;
  }

  // The key variables in key order, one a line, each followed by its
  // comment in the preferences' key-variable style and colour.
  void DrawKeyVariables() {
    Section main;
    main.block = MainBlock;
    int maxWidth = 0;
    for (int i = 1; i <= KeyVarCount; ++i) {
      const VariableRec& v = *MainBlock->Var(KeyVarList[static_cast<std::size_t>(i)]);
      const std::string units = v.isStringVar ? std::string() : UnitsText(v.Units);
      maxWidth =
          std::max(maxWidth, NameDisplayWidth(v.Name + " = " + VariableValueText(v) + " " + units));
    }
    // Comments begin at one common position, 4 columns after the widest variable. A margin of 2, a
    // width of 200 and 8-pixel columns give (2 + 25 + 4) * 8 = 248.
    const int commentX = (leftMargin + maxWidth / CW() + 4) * CW();
    const int right = pixelWidth - 32;
    const SolutionFont font = FormatInfo.KeyVarStyleNo == 1   ? SolutionFont::Italic
                              : FormatInfo.KeyVarStyleNo == 2 ? SolutionFont::Bold
                                                              : SolutionFont::Normal;
    const RgbColor color = canvas.Color ? ColorNoToRGB(FormatInfo.KeyVarColorNo) : SolutionBlack;
    numberOfColumns = 1;
    gridColumns = std::max(1, maxWidth / CW());
    for (int i = 1; i <= KeyVarCount; ++i) {
      const std::int32_t n = KeyVarList[static_cast<std::size_t>(i)];
      VariableRec& v = *MainBlock->Var(n);
      v.SolnRect = {};
      // Comes before the test of Show, so a hidden key variable still leaves its line empty.
      Advance();
      if (v.Show == 0) continue;
      if (OktoPrint()) DrawCell(*MainBlock, main, n, v, leftMargin);
      const std::string comment = KeyVariableComment(n);
      if (!comment.empty()) {
        const std::vector<std::string>& lines = WrappedLines(n, comment, right - commentX, font);
        for (std::size_t k = 0; k < lines.size(); ++k) {
          // The first comment line shares the variable's line, so only the following ones move
          // down.
          if (k > 0) Advance();
          if (OktoPrint()) canvas.AddText(commentX, canvas.LineY(line), lines[k], font, color);
        }
        if (DoUnderlineKeyVars && OktoPrint())
          canvas.AddUnderline(commentX, canvas.LineY(line) + canvas.LineHeight * 9 / 10,
                              right - commentX);
      }
      // A variable that was drawn has its rectangle stretched across the window and down to the
      // last line of its comment, so that a hit on the comment finds the variable. The copy in
      // Cells keeps the cell's own size.
      if (v.SolnRect.Right > v.SolnRect.Left) {
        v.SolnRect.Right = std::max(v.SolnRect.Right, pixelWidth);
        v.SolnRect.Bottom = (line + 1) * canvas.LineHeight + canvas.TopMargin;
      }
    }
    headerWidth = std::max(headerWidth, commentX + CW());
  }

  // --- the Uncertainty Results tab ------------------------------------------

  std::string UncertaintyCellText(std::int32_t n) {
    // Used for measuring only, and has to match what DrawCell writes for these variables, or the
    // columns after it would overlap.
    const VariableRec& v = *MainBlock->Var(n);
    return v.Name + " = " + VariableValueText(v) + UncertaintyText(n) + " " +
           (v.isStringVar ? std::string() : UnitsText(v.Units));
  }

  // The measuring counterpart of DrawDerivative: a change to the text of one needs the same change
  // in the other.
  std::string DerivativeText(std::int32_t c, std::int32_t m, Extended derivative) const {
    const VariableRec& measured = *MainBlock->Var(m);
    return std::string(1, SymbolPartialSign) + MainBlock->Var(c)->Name + "/" + SymbolPartialSign +
           measured.Name + " = " + ValueToText(measured.DisplayF, derivative) + " ";
  }

  // ∂C/∂M = derivative at column x; a Module section names M locally.
  void DrawDerivative(std::int32_t c, std::int32_t m, Extended derivative, int x,
                      const Section* moduleSection = nullptr) {
    const std::string partial(1, SymbolPartialSign);
    // Writes one piece and moves x past it, rounded up to whole columns, so that the symbol and
    // plain styles can alternate on one line.
    const auto write = [&](int code, const std::string& text) {
      canvas.WriteStr(x, line, 0, code, text);
      x += (canvas.SWidth + CW() - 1) / CW();
    };
    write(SymbolText, partial);
    DrawVariableName(canvas, x, line, MainBlock->Var(c)->Name, 0, PlainStyleText);
    write(PlainStyleText, "/");
    write(SymbolText, partial);
    const VariableRec& measured = *MainBlock->Var(m);
    DrawVariableName(canvas, x, line,
                     moduleSection ? ShownName(measured, *moduleSection) : measured.Name, 0,
                     PlainStyleText);
    write(PlainStyleText, " = " + ValueToText(measured.DisplayF, derivative) + " ");
  }

  // Every calculated variable with its uncertainty, and under it each
  // measured variable with the partial derivative and its share.
  void DrawUncertaintyResults() {
    Section main;
    main.block = MainBlock;
    Advance();
    numberOfColumns = 1;
    const auto calc = [](std::int32_t i) {
      return static_cast<std::int32_t>(UncertaintyCalcVars[static_cast<std::size_t>(i)]);
    };
    const auto meas = [](std::int32_t j) {
      return UncertaintyMeasVars[static_cast<std::size_t>(j)];
    };
    const auto valid = [](std::int32_t n) { return n >= 1 && n <= MainBlock->NVars; };
    const std::int32_t calcCount = std::min(UncertaintyCalcCount, MaxUncertCalcVars);
    const std::int32_t measCount = std::min(UncertaintyMeasCount, MaxUncertVars);
    // Minimum widths in pixels of the variable and derivative columns; the loop below widens them
    // to the longest texts.
    int q = 5;
    int r = 125;
    const auto widen = [](int& width, const std::string& text) {
      if (const int w = NameDisplayWidth(text); w > width) width = w + 5;
    };
    for (std::int32_t i = 1; i <= calcCount; ++i) {
      if (!valid(calc(i))) continue;
      widen(q, UncertaintyCellText(calc(i)));
      for (std::int32_t j = 1; j <= measCount; ++j) {
        if (!valid(meas(j))) continue;
        // The measured variables are the same under each calculated one, so they are measured
        // once, in the first round.
        if (i == 1) widen(q, UncertaintyCellText(meas(j)));
        widen(r, DerivativeText(calc(i), meas(j), UncertaintyDerivative(i, j)));
      }
    }
    // From here on both widths are in columns. With 8-pixel characters, 205 pixels become 25 + 10
    // = 35 and 125 become 15 + 5 = 20, which puts the derivatives at column 40 and the share
    // heading at 60.
    q = q / CW() + 10;
    r = r / CW() + 5;
    if (TableRunNumber > 0 && TableWindows[ParametricKind] != nullptr) {
      canvas.WriteStr(leftMargin, line, 0, BoldText,
                      "(" + TableWindows[ParametricKind]->TableName + ", Run " +
                          std::to_string(TableRunNumber) + ")");
      Advance();
    }
    const std::string first = "Variable\xB1Uncertainty";
    const std::string percent = "% of uncertainty";
    const int firstWidth = canvas.Width(first, SolutionFont::Bold);
    if (q < firstWidth / CW() + 5) q = firstWidth / CW() + 6;
    canvas.WriteStr(leftMargin, line, 0, BoldText, first);
    canvas.WriteStr(q + 5, line, 0, BoldText, "Partial derivative");
    canvas.WriteStr(q + r + 5, line, 0, BoldText, percent);
    const int percentWidth = canvas.Width(percent, SolutionFont::Bold);
    headerWidth = std::max(headerWidth, ((q + r + 5) * CW() + percentWidth) * 5 / 4);

    for (std::int32_t i = 1; i <= calcCount; ++i) {
      const std::int32_t c = calc(i);
      if (!valid(c)) continue;
      VariableRec& cv = *MainBlock->Var(c);
      cv.SolnRect = {};
      // A hidden calculated variable loses only its own cell; the lines with its derivatives still
      // follow.
      if (UnpackFormatCode(std::abs(cv.Show)).Highlight > 0) {
        Advance();
        if (OktoPrint()) DrawCell(*MainBlock, main, c, cv, leftMargin, CellLook::Underlined);
      }
      for (std::int32_t j = 1; j <= measCount; ++j) {
        const std::int32_t m = meas(j);
        if (!valid(m)) continue;
        // The line is counted before the visibility test. Otherwise the line numbers, and with
        // them the scroll range, would change with the scroll position.
        Advance();
        if (!OktoPrint()) continue;
        VariableRec& mv = *MainBlock->Var(m);
        // The measured variables are hit where they stand under the first.
        const TRect kept = mv.SolnRect;
        DrawCell(*MainBlock, main, m, mv, 2, CellLook::Plain);
        if (i > 1) mv.SolnRect = kept;
        DrawDerivative(c, m, UncertaintyDerivative(i, j), q + 5);
        WriteShare(i, j, q + r + 7);
      }
      Advance();
    }
  }

  // --- the whole window -----------------------------------------------------

  void Run() {
    const bool tabsShown = !view.Tabs.empty();
    // A negative index means that no tab was chosen yet. An index at or above the number of tabs
    // is not caught here; Activate keeps it in range.
    if (view.TabIndex < 0 && tabsShown) view.TabIndex = 0;
    const SolutionTab* tab =
        tabsShown ? &view.Tabs[static_cast<std::size_t>(view.TabIndex)] : nullptr;
    view.TabName = tab ? tab->Caption : "Main";

    const bool keyTab = tab != nullptr && tab->Object == KeyVariablesTabObject;
    const bool uncertaintyTab = tab != nullptr && tab->Object == UncertaintyResultsTabObject;
    if (printing && (view.TabName == "Main" || keyTab)) {
      Advance();
      // Without the unit-check line the key list starts a line lower.
      if (keyTab && !FormatInfo.AutoCheckUnits) Advance();
      canvas.WriteStr(0, line, 0, BoldText, keyTab ? "KEY VARIABLES" : "SOLUTION");
    }
    if (keyTab) {
      // No unit-check, arrays or time lines on this tab.
      DrawKeyVariables();
      view.ButtonVisible = false;
      if (printing) {
        FlushToPage();
        return;
      }
      view.VScrollRange = std::max(0, (line + 2) * canvas.LineHeight + canvas.LineHeight / 2);
      view.HScrollRange = std::max(headerWidth, MinScrollWidth);
      return;
    }
    if (tab != nullptr && view.TabIndex == 0 && !view.toClip) {
      Advance();
      Heading(BoldBlueText, UnitHeaderText(MainBlock->doComplex, facts.Degrees, facts.UnitSummary));
    }
    if (facts.MinMaxRun) {
      Advance();
      Heading(GreenText, MinMaxSummaryText(facts.MinMax));
    }

    view.AllDone = false;
    if (FormatInfo.ShowLocal && tab != nullptr) {
      // Routine tabs hold a negative number and block tabs a positive one. Only the sign is used,
      // as the caption finds the entry. If the caption finds nothing, AllDone stays false and the
      // main grid is drawn instead.
      if (tab->Object < 0) {
        if (const std::int32_t n = RoutineShown(view.TabName); n > 0) DrawRoutine(n);
      } else if (tab->Object > 0) {
        if (const std::int32_t b = BlockShown(view.TabName); b > 0) DrawBlock(b);
      }
    }
    // Changes a global that VarinSolution also reads: it looks at CurrentBlock before falling back
    // to MainBlock.
    CurrentBlock = MainBlock;
    if (uncertaintyTab && uncertainty) {
      DrawUncertaintyResults();
    } else if (!view.AllDone) {
      Section main;
      main.block = MainBlock;
      DrawGrid(main);
    }
    const bool mainTab = view.TabName == "Main" || view.TabName == "Solution" || uncertaintyTab ||
                         !FormatInfo.ShowLocal;
    int problems = 0;
    // Stays -1 when this pass has no unit-check line to jump to.
    view.JumptoCheckUnits = -1;
    // A pass for the clipboard ends with the variables; the notes, the time and the button that
    // follow belong to the window.
    if (view.toClip) {
      view.VScrollRange = std::max(0, (line + 2) * canvas.LineHeight + canvas.LineHeight / 2);
      return;
    }
    if (FormatInfo.AutoCheckUnits) {
      problems = facts.UnitProblems;
      Advance();
      view.JumptoCheckUnits = line;
      Advance();
    } else {
      view.ButtonVisible = false;
    }
    // Block tabs have written this hint in DrawBlock already, and AllDone keeps it from appearing
    // twice.
    if (arraysLeftOut && !view.AllDone && !printing) {
      ArraysLine();
      Advance(2);
    }
    if (FormatInfo.AutoCheckUnits) {
      if (problems > 0) {
        canvas.WriteStr(leftMargin, line, 0, RedText, UnitProblemText(problems));
        if (mainTab) PlaceButton(canvas.SWidth, MainButtonGap);
      } else {
        canvas.WriteStr(leftMargin, line, 0, GreenText, UnitProblemText(0));
        // On other tabs the button stays as SectionUnitLine left it.
        if (mainTab) view.ButtonVisible = false;
      }
      Advance();
    }
    if (mainTab && view.HasAutoSetUnits && !view.HasAutoSetUnitString.empty()) {
      canvas.WriteStr(leftMargin, line, 0, PurpleText,
                      SuggestedUnitsText(view.HasAutoSetUnitString));
      Advance();
    }

    if (printing) {
      view.ButtonVisible = false;
      // The last line has had no Advance after it, so its items are still waiting to be drawn.
      FlushToPage();
      return;
    }
    Advance(FormatInfo.AutoCheckUnits ? 1 : 2);
    canvas.WriteStr(leftMargin, line, 0, GreenText, CalculationTimeText(facts.ElapsedMs));
    // Emptied first, so that a box from an earlier pass cannot be hit once there are no warnings.
    view.WarningBox = {};
    if (facts.WarningsOccurred) {
      const int column = leftMargin + (canvas.SWidth + CW() - 1) / CW() + 2;
      canvas.WriteStr(column, line, 0, PurpleText,
                      WarningNoteText(facts.WarningLines, facts.AlwaysDisplayWarnings));
      view.WarningBox = {column * CW() - 5, canvas.YW - 5, column * CW() + 85, canvas.YW + 24};
    }
    if (facts.EvalBlock > 0) {
      Advance();
      canvas.WriteStr(leftMargin, line, 0, GreyText,
                      "Variables in gray type may not have been correctly evaluated.");
    }

    view.VScrollRange = std::max(0, (line + 2) * canvas.LineHeight + canvas.LineHeight / 2);
    // The range covers the widest of the headings, the grid and the minimum: 4 grid columns of 25
    // characters at 8 pixels need 825. A visible button must fit as well.
    int range = std::max({headerWidth, gridColumns * numberOfColumns * CW() + 25, MinScrollWidth});
    if (view.ButtonVisible) range = std::max(range, view.ButtonLeft + ButtonWidth + 5);
    view.HScrollRange = range;
  }
};

// Rebuilds the tab strip from the current routines and blocks and clears the rectangles of the
// block variables. Run it before Display, which relies on Tabs, TabIndex and HasSuperscripts.
void SolutionView::Activate() {
  LastNCols = 0;
  Caption = FormatInfo.doComplex ? "Solution (Complex Mode)" : "Solution";
  HasSuperscripts = false;
  for (BlockRec* block : BlockList) {
    if (block == nullptr) continue;
    for (int n = 1; n <= block->NVars; ++n) {
      VariableRec& v = *block->Var(n);
      v.SolnRect = {};
      // One name with a '|' is enough to make the lines of the whole window taller.
      if (v.Name.find('|') != std::string::npos) HasSuperscripts = true;
    }
  }
  TakeArraysTableFormats();
  const bool keys = RebuildKeyVariables();
  const int remembered = TabIndex;
  if (UncertaintyResultsShown()) {
    // The results come first, the solution beside them.
    Tabs.clear();
    Tabs.push_back({UncertaintyResultsCaption, UncertaintyResultsTabObject});
    Tabs.push_back({"Solution", SolutionTabObjectMain});
    if (keys) Tabs.push_back({KeyVariablesCaption, KeyVariablesTabObject});
    if (FormatInfo.ShowLocal) AddBlockTabs();
    TabIndex = 0;
    return;
  }
  if (!FormatInfo.ShowLocal) {
    // The strip shows only while there are key variables.
    Tabs.clear();
    if (keys) {
      Tabs.push_back({"Main", SolutionTabObjectMain});
      Tabs.push_back({KeyVariablesCaption, KeyVariablesTabObject});
    }
    // Keeps the chosen tab if it still exists: index 5 of 2 tabs becomes 1, and -1 becomes 0. With
    // no tabs the index is -1.
    TabIndex = Tabs.empty() ? -1 : std::clamp(remembered, 0, static_cast<int>(Tabs.size()) - 1);
    return;
  }
  Tabs.clear();
  Tabs.push_back({"Main", SolutionTabObjectMain});
  if (keys) Tabs.push_back({KeyVariablesCaption, KeyVariablesTabObject});
  for (std::int32_t n = 1; n <= NUserFunctions && n < static_cast<int>(UserFunctions.size()); ++n) {
    UserFunctionRec* routine = UserFunctions[n];
    if (!RoutineTabbed(routine)) continue;
    // The limit holds for the strip as a whole. Routines are added before blocks, so blocks are
    // the first to go without a tab.
    if (Tabs.size() >= MaxSolutionTabs) break;
    Tabs.push_back({routine->Name, -n});
    for (ParRec* p = routine->FirstParHndl; p != nullptr; p = p->next) {
      p->Selected = false;
      p->SolnRect = {};
      if (p->Name.find('|') != std::string::npos) HasSuperscripts = true;
    }
  }
  AddBlockTabs();
  // An index past the end falls back to the first tab; a negative one stays -1, which Run turns
  // into 0.
  TabIndex = remembered >= 0 && remembered < static_cast<int>(Tabs.size()) ? remembered
             : remembered >= 0                                             ? 0
                                                                           : -1;
}

void SolutionView::Display(const SolutionMetrics& metrics, const SolutionFacts& facts, int width,
                           int /*scrollX*/, int scrollY, int clientHeight) {
  // Cleared before the early return, so that during a calculation the window holds no old items or
  // cells.
  Items.clear();
  Cells.clear();
  Invalidated = false;
  PRatio = 1;
  if (CalcInProgress || MainBlock == nullptr) return;
  PanelVisible = FormatInfo.ShowLocal || !Tabs.empty() || UncertaintyResultsShown();
  // Leaves room for the tab strip above the text when there is one; a clipboard picture has no
  // strip and gets a small margin.
  SolnTopMargin = toClip ? 5 : PanelVisible ? SolutionPanelHeight + 10 : 10;
  // Cells of another tab's paint are no targets.
  for (BlockRec* block : BlockList)
    if (block != nullptr)
      for (std::int32_t n = 1; n <= block->NVars; ++n) block->Var(n)->SolnRect = {};
  HasAutoSetUnits = false;
  HasAutoSetUnitString.clear();
  HasAutoSetUnitStringCount = 0;
  Pass pass(*this, facts, metrics, width, scrollY, clientHeight);
  // The canvas settings must be in place before Run, because line positions and rectangles are
  // computed from them while drawing.
  pass.canvas.TopMargin = SolnTopMargin;
  pass.canvas.Superscripts = HasSuperscripts;
  pass.canvas.Color = facts.Color;
  LineHeight = pass.canvas.LineHeight;
  pass.Run();
  LastLine = pass.line;
  Items = std::move(pass.canvas.Items);
}

// Prints the tab that is chosen on the screen. A print job must be under way, since the pass takes
// its page size and current line from it.
void SolutionView::Print(const SolutionFacts& facts) {
  if (CalcInProgress || MainBlock == nullptr) return;
  const PrintSolutionMetrics metrics;
  // The screen's cells stay for its hit tests.
  const std::vector<SolutionItem> items = Items;
  const std::vector<SolutionCell> cells = Cells;
  HasAutoSetUnits = false;
  HasAutoSetUnitString.clear();
  HasAutoSetUnitStringCount = 0;
  const int screenColumns = LastNCols;
  Pass pass(*this, facts, metrics);
  pass.canvas.Superscripts = HasSuperscripts;
  pass.canvas.Color = facts.Color && FormatInfo.PrintColor;
  PRatio = pass.canvas.PRatio;
  pass.Run();
  // Page and screen may differ in columns; leaving the page's count here would make the next
  // Display report a change.
  LastNCols = screenColumns;
  Items = items;
  Cells = cells;
}

// Stores the block's index as a positive number, where Activate stores routines as negative ones.
// Skips entry 0, as BlockShown does.
void SolutionView::AddBlockTabs() {
  for (std::size_t b = 1; b < BlockList.size(); ++b) {
    const BlockRec* block = BlockList[b];
    if (!BlockTabbed(block)) continue;
    if (Tabs.size() >= MaxSolutionTabs) break;
    Tabs.push_back({block->Name, static_cast<std::int32_t>(b)});
  }
}

// The slot for a tab is its index plus one. When it returns false, width and height are left
// untouched.
bool SolutionView::SavedSize(int tabIndex, int& width, int& height) const {
  if (tabIndex < 0 || tabIndex >= SavedTabSizes) return false;
  if (WWidth[static_cast<std::size_t>(tabIndex + 1)] <= TabsKeepSize) return false;
  width = WWidth[static_cast<std::size_t>(tabIndex + 1)];
  height = WHeight[static_cast<std::size_t>(tabIndex + 1)];
  return true;
}

// An index outside the saved range is ignored, so tabs beyond it do not keep a size.
void SolutionView::SaveSize(int tabIndex, int width, int height) {
  if (tabIndex < 0 || tabIndex >= SavedTabSizes) return;
  WWidth[static_cast<std::size_t>(tabIndex + 1)] = width;
  WHeight[static_cast<std::size_t>(tabIndex + 1)] = height;
}

// Answers true at the first thing found to show: a routine's locals while these are shown, or else
// a visible variable of the current block.
bool VarinSolution(bool uncertaintyResults, bool arraysTableShown) {
  if (FormatInfo.ShowLocal) {
    for (std::int32_t n = 1; n <= NUserFunctions && n < static_cast<int>(UserFunctions.size());
         ++n) {
      const UserFunctionRec* routine = UserFunctions[n];
      if (routine != nullptr && !routine->FromLibrary && RoutineHasLocals(*routine)) return true;
    }
  }
  const BlockRec* block = CurrentBlock ? CurrentBlock : MainBlock;
  if (block == nullptr) return false;
  for (int i = 1; i <= block->NAlphaVar && i < static_cast<int>(block->AlphaVar.size()); ++i) {
    const std::int32_t n = block->AlphaVar[i];
    if (n < 1 || n > block->NVars) continue;
    const VariableRec& v = *block->Var(n);
    if (UnpackFormatCode(std::abs(v.Show)).Highlight == 0) continue;
    const bool element = IsArrayElement(v.ArrayNo);
    // An array element does not count when it goes to the Arrays table instead, by the same
    // conditions as in RoutedToArraysTable.
    if (!element || uncertaintyResults || !arraysTableShown || !block->UseArrayTable) return true;
  }
  return false;
}

}  // namespace zol
