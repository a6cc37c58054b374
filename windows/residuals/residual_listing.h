// The text of the Residuals window: per listed block a summary line, a header
// and one line per equation (block, relative and absolute residual, unit
// mark, calls, equation), the special lines of the main block and the
// legend.  Fields are separated by tabs; the bytes 1 and 2 enclose bold
// text, 3 and 4 red text.  Each line keeps its equation (null for the other
// lines) and its block, and each equation's ResPVPos its line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zol {

struct BlockRec;
struct EquationRec;

inline constexpr char BoldOn = '\x01';
inline constexpr char BoldOff = '\x02';
inline constexpr char RedOn = '\x03';
inline constexpr char RedOff = '\x04';
// One of the bold and red marks.
inline constexpr bool IsMark(char c) {
  return c == BoldOn || c == BoldOff || c == RedOn || c == RedOff;
}
inline const char* const ResidualNotSet = "    ******    ";

// What the listing needs of the compiler and the unit checker.
class ResidualListingServices {
 public:
  virtual ~ResidualListingServices() = default;
  // Checks the equation's units; the verdict goes to UnitsOK, the finding's
  // text (empty when none) is the answer.
  virtual std::string CheckUnits(EquationRec& /*eqn*/) { return {}; }
  // The text with each computed array subscript replaced by its value.
  // The text with each computed array subscript replaced by its value in
  // the block.
  virtual std::string EvaluateSubscripts(const std::string& text, BlockRec& /*block*/) {
    return text;
  }
  // Calls of a table run's "T" lines: the runs of the table run.
  virtual std::int32_t TableRunCount() { return 1; }
};

enum class ResidualLineColor { Plain, Blue, Red };

struct ResidualLine {
  std::string Text;
  EquationRec* Equation = nullptr;
  BlockRec* Block = nullptr;
  ResidualLineColor Color = ResidualLineColor::Plain;
};

class ResidualListing {
 public:
  std::vector<ResidualLine> Lines;
  bool HasIntegral = false;  // an integration variable was marked red

  // Lists every block of BlockList that shows residuals, the main block last.
  void Build(ResidualListingServices& services);
  // The whole text without formatting marks, lines ending in "\n".
  std::string PlainText() const;

  // The line's Units field (empty when the listing has none).
  std::string UnitsField(std::size_t line) const;
  void SetUnitsField(std::size_t line, const std::string& field);
  // The window's commands on a line run through RunWindowCommand: the two
  // unit commands change the model and are refused while a calculation
  // runs (false, or no finding).
  // "Disable Unit Checking" or "Enable Unit Checking" on the line's
  // equation: its Units field, UncheckedEquations and DocumentSaved follow.
  bool ToggleUnitChecking(std::size_t line);
  // "Check Units" on the line's equation; the finding's text, empty when
  // none.  The Units field shows the new verdict.
  std::optional<std::string> CheckUnits(std::size_t line, ResidualListingServices& services);
  // "Jump to Equation Window": the Equations window in front with the
  // line's equation selected.
  bool JumpToEquation(std::size_t line) const;

  // The widest field of each column, as width(text, bold) measures the text
  // without marks; a field with a bold mark is measured bold.  The last
  // field of a line runs on to its end and takes no column.
  std::vector<int> ColumnWidths(
      const std::function<int(const std::string& text, bool bold)>& width) const;

  // The status bar over a line: each variable of its equation once, with its
  // value (and units when asked); empty for a line without equation.
  std::string StatusText(std::size_t line, bool withUnits) const;

 private:
  bool unitsShown_ = false;
  bool anyBold_ = false;
  void ListBlock(BlockRec& block, ResidualListingServices& services);
  void AddLine(std::string text, EquationRec* eqn, BlockRec* block,
               ResidualLineColor color = ResidualLineColor::Plain);
  void AddSpecialLines(BlockRec& block, ResidualListingServices& services);
  void AddEquationLine(EquationRec& eqn, BlockRec& block, std::vector<std::int32_t>& marks,
                       ResidualListingServices& services);
};

// The text as shown: without the bold and red marks.
std::string WithoutMarks(const std::string& text);

// The text of an equation's line in the listing, before the marks.
std::string ResidualEquationText(const EquationRec& eqn, BlockRec& block,
                                 ResidualListingServices& services);
// The residual field of the listing: "    ******    " when not set.
std::string ResidualField(long double value, bool signField);

}  // namespace zol
