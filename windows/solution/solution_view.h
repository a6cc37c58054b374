// The Solution window's model: its tabs, and the drawing pass that lays out
// one tab (the main program's variables, a Function's or Procedure's locals,
// a Module's call sections or a Subprogram) into a SolutionCanvas, with the
// header, unit-check and time lines, each cell's rectangle (SolnRect) and
// the figures the window needs (scroll ranges, the Check Units button).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/model.h"
#include "windows/solution/solution_canvas.h"
#include "windows/solution/solution_texts.h"

namespace zol {

inline constexpr int MaxSolutionTabs = 750;
inline constexpr int SavedTabSizes = 20;  // tab indexes 0..19 keep a window size
inline constexpr int SolutionPanelHeight = 27;
inline constexpr int SolutionTabObjectMain = 0;
inline constexpr std::int32_t NoEvaluatedBlock = -32766;

// What the pass needs from the solver, the unit checks and the Warnings
// window; the window gathers it before each paint.
struct SolutionFacts {
  std::string UnitSummary;  // UnitSystemSummary
  bool Degrees = true;      // angles of the complex mode header
  int UnitProblems = 0;     // equations of the model with a unit problem
  std::uint32_t ElapsedMs = 0;
  bool WarningsOccurred = false;
  std::int32_t WarningLines = 0;
  bool AlwaysDisplayWarnings = true;
  std::int32_t EvalBlock = NoEvaluatedBlock;  // CurrentEquationBlock
  bool MinMaxRun = false;
  MinMaxSummary MinMax;
  bool ArraysTableShown = false;  // array elements may go to the Arrays table
  PolarConversion ToPolar = nullptr;
  bool Color = true;  // off while Shift is held
};

struct SolutionTab {
  std::string Caption;
  std::int32_t Object = SolutionTabObjectMain;  // 0 main, -n routine n, n block n
};

// A drawn cell as its text reads, for hit tests and for reading back.
struct SolutionCell {
  std::int32_t VarNo = 0;   // variable of the block drawn, 0 for a local
  ParRec* Local = nullptr;  // the local variable of a routine tab
  std::string Text;         // "name = value" as the cell reads
  TRect Rect;
};

class SolutionView {
 public:
  // Tabs of the strip; empty while the strip is hidden.
  std::vector<SolutionTab> Tabs;
  // Per tab index, the tabs chosen for printing and reports; the first is
  // chosen from the start.
  std::array<bool, MaxSolutionTabs + 1> PrintSelected{true};
  int TabIndex = -1;
  std::string Caption = "Solution";
  std::string TabName = "Main";
  bool PanelVisible = false;
  int SolnTopMargin = 10;
  int LastNCols = 0;
  bool HasSuperscripts = false;
  bool AllDone = false;
  bool HasAutoSetUnits = false;
  // Every cell drawn by the next pass becomes selected (Select All).
  bool doSelectAll = false;
  // The pass draws the picture of the clipboard copy: every line, from 5
  // pixels down, without the unit line, the unit-check and time lines and
  // the selection.
  bool toClip = false;
  std::string HasAutoSetUnitString;
  int HasAutoSetUnitStringCount = 0;
  int JumptoCheckUnits = -1;
  TRect WarningBox;
  TRect ArraysBox;
  // Each key variable's comment as wrapped on the screen (by variable
  // number), kept while the comment, the room and the font stay the same:
  // a scroll then measures nothing again.
  struct WrappedComment {
    std::string Comment;
    int Width = -1;
    SolutionFont Font = SolutionFont::Normal;
    int FontSize = 0;
    int CharWidth = 0;
    std::vector<std::string> Lines;
  };
  std::vector<WrappedComment> WrappedComments;
  // Window width and height per tab position 1..20 (entry 0 unused).
  std::array<int, SavedTabSizes + 1> WWidth{};
  std::array<int, SavedTabSizes + 1> WHeight{};

  // Results of the last pass.
  std::vector<SolutionItem> Items;
  std::vector<SolutionCell> Cells;
  bool Invalidated = false;  // the column count changed: paint once more
  int VScrollRange = 0;
  int HScrollRange = 0;
  bool ButtonVisible = false;
  int ButtonLeft = 0;
  int ButtonTop = 0;
  int LineHeight = 0;  // SolutionLineHeight of the pass
  int LastLine = -1;   // the pass's last line (CurrentLine)

  // The activation: caption, superscript flag, cleared rectangles and the
  // tabs (with FormatInfo.ShowLocal: "Main", then the routines and blocks
  // that have something to show, at most 750 tabs).
  void Activate();
  // Draws the selected tab; width is the window's client width in pixels,
  // scrollY and clientHeight the visible part (only its lines are drawn).
  void Display(const SolutionMetrics& metrics, const SolutionFacts& facts, int width, int scrollX,
               int scrollY, int clientHeight);
  // Prints the selected tab on the print job's page from CurrentLine: the
  // printer's columns and line height, "SOLUTION" over the main tab, no
  // calculation time, button or arrays line.
  void Print(const SolutionFacts& facts);
  // Printer pixels per inch / 96 during Print, else 1.
  double PRatio = 1;

  // The window size to restore for a tab (false when none is kept), and the
  // size to keep after a resize.
  bool SavedSize(int tabIndex, int& width, int& height) const;
  void SaveSize(int tabIndex, int width, int height);

 private:
  struct Pass;
  // A tab for each Module and Subprogram in use.
  void AddBlockTabs();
};

// The routine (its number in UserFunctions) and the block (its index in
// BlockList) that a tab of that caption shows; 0 when none.  A compile since
// the tabs were made may have numbered them anew.
std::int32_t RoutineShown(const std::string& name);
std::int32_t BlockShown(const std::string& name);

// True when there is something to show: with FormatInfo.ShowLocal some
// routine not from a library has local variables, else some variable of
// CurrentBlock with a non-zero highlight digit that is not an array element
// routed to the Arrays table (only while that window shows arrays).
bool VarinSolution(bool uncertaintyResults = false, bool arraysTableShown = false);

}  // namespace zol
