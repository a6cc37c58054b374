// The listings of the Debug window: the missing or redundant equations of an
// unbalanced block, the constrained variables and equations after a solve,
// the findings of unit checking and the chain of calls at an error.  Each is
// laid out as text runs (row, x in pixels, kind, text) against a text-width
// function, with the marks that clicks on the window use.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/types.h"

namespace zol {

// A variable's value this close to a limit counts as held at the limit.
inline constexpr Extended DebugLimitTolerance = 1E-99L;

struct BlockRec;
struct EquationRec;

enum class DebugModeType : std::uint8_t {
  DebugMode = 0,
  ConstrainedMode = 1,
  ChkUnitsMode = 2,
  TraceBackMode = 3
};

// Text kinds: 1 black; 2 red, underlined; 3 blue; 4 green; 6 bold; 11 grey;
// 21 underlined; 31 blue, italic; any other black.
enum DebugTextKind : int {
  KindPlain = 1,
  KindRedUnderlined = 2,
  KindBlue = 3,
  KindGreen = 4,
  KindBold = 6,
  KindGrey = 11,
  KindUnderlined = 21,
  KindBlueItalic = 31
};

struct DebugTextRun {
  std::int32_t Row = 0;
  std::int32_t X = 0;  // pixels from the left of the document
  int Kind = KindPlain;
  std::string Text;
};

// A horizontal line drawn under a heading of the unit-check listing.
struct DebugRule {
  std::int32_t X1 = 0, X2 = 0, Y = 0;
};

// What the listings need of the editor and of the unit checker.
class DebugListingServices {
 public:
  virtual ~DebugListingServices() = default;
  // The 0-based line of the Equations text that holds the position, -1 when
  // there is no editor.
  virtual std::int32_t LineIndexOf(std::int32_t /*position*/) { return -1; }
  // The characters of the Equations text from a 1-based position.
  virtual std::string EditorText(std::int32_t /*selBeg*/, std::int32_t /*length*/) { return {}; }
  // Checks an equation's units (routine: the 1-based user routine, 0 for an
  // equation of a block); the error number (0 none) and its text.
  virtual std::int32_t CheckUnits(EquationRec& /*eqn*/, std::int32_t /*routine*/,
                                  std::string& /*text*/) {
    return 0;
  }
};

// What a click on the window asks for.
struct DebugHit {
  enum Action { Nothing, JumpToLine, JumpToVariable, ShowResiduals, EquationMenu, VariableInfo };
  Action What = Nothing;
  std::int32_t Line = 0;            // JumpToVariable: 1-based line; JumpToLine: a text position
  std::string Name;                 // JumpToVariable: the name searched from the line
  EquationRec* Equation = nullptr;  // JumpToLine (traceback), EquationMenu
  std::int32_t FuncNo = 0;          // EquationMenu: the user routine, 0 a block's equation
  BlockRec* Block = nullptr;        // VariableInfo
  std::int32_t VarNo = 0;           // VariableInfo
};

using DebugTextWidth = std::function<std::int32_t(const std::string& text, int kind)>;

class DebugListing {
 public:
  DebugModeType Mode = DebugModeType::DebugMode;
  std::int32_t CharWidth = 8;
  std::int32_t LineHeight = 16;

  // The result of the last Paint.
  std::vector<DebugTextRun> Runs;
  std::vector<DebugRule> Rules;
  std::int32_t Rows = 0;     // row counter after the listing, + 2
  std::int32_t Widest = 50;  // widest text in pixels

  // Marks for clicks.
  std::int32_t VP_OnceStart = 0, VP_BlockStart = 0, VP_OnceStop = 0;
  TRect ResidualRect;
  std::int32_t BadBlock = 0;
  std::int32_t DegreesOfFreedom = 0;  // of the block, as DebugMode saw it
  // SelBeg of each listed redundant equation, in list order.
  std::vector<std::int32_t> LineStart;
  bool DidDuplicateSearch = false;
  std::vector<EquationRec*> OverDefinedEqnList;  // kept between paints

  // Lays out the listing of Mode for block (DebugWindowBlock).
  void Paint(BlockRec& block, const DebugTextWidth& width, DebugListingServices& services);
  // A click at (x, y) in document pixels; msSinceActivation below 100 does
  // nothing (the click that activates the window).
  DebugHit HitTest(std::int32_t x, std::int32_t y, std::int64_t msSinceActivation) const;
  // The caption of the window in Mode.
  std::string Caption() const;
  // The runs as plain text, one string per row (rows without runs empty).
  std::vector<std::string> RowTexts() const;
  // The same, each run padded with blanks to its column.
  std::vector<std::string> ColumnRowTexts() const;
  // The text of one row.
  std::string RowText(std::int32_t row) const;

 private:
  struct VariableRow {
    std::int32_t Row;
    BlockRec* Block;
    std::int32_t VarNo;
    std::int32_t Line;  // DebugMode: where to jump
    bool Once;          // in the once-only list
  };
  struct EquationRow {
    std::int32_t Row;
    EquationRec* Equation;
    std::int32_t FuncNo;
  };
  std::vector<VariableRow> variableRows_;
  std::vector<EquationRow> equationRows_;
  BlockRec* block_ = nullptr;
  const DebugTextWidth* width_ = nullptr;
  std::int32_t row_ = 0;
  std::int32_t pen_ = 0;

  void WriteStr(std::int32_t column, int kind, const std::string& text);
  void WriteAtPen(int kind, const std::string& text);
  void NoteWidest() { Widest = std::max(Widest, pen_ + 5); }

  void ListDebug(DebugListingServices& services);
  void ListConstrained();
  void ListCheckUnits(DebugListingServices& services);
  void ListTraceBack(DebugListingServices& services);

  void WriteOnceOnlyList();
  void WriteHeadline(std::int32_t d, std::size_t listed);
  void WriteResidualsLink(const char* after);
  void BadBlockSearch();
  void RedundantEquationSearch();
  void WriteHeading(const std::string& text);
};

// The block the Debug window analyses, and the window's place and size kept
// between openings.
extern BlockRec* DebugWindowBlock;
struct DebugWindowGeometry {
  std::int16_t Width = 670, Height = 450, Left = 30, Top = 60;
};
extern DebugWindowGeometry DebugGeometry;

// An equation's text as the Debug window lists it: a leading "~" removed,
// blanks trimmed, a blank for an empty text.
std::string DebugEquationText(const std::string& text);

// A user routine's equation text with its relational markers made readable.
std::string FixRelationalMarkers(const std::string& text);

}  // namespace zol
