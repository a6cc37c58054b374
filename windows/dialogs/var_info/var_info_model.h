// The Variable Information dialog's model (TVarInfoDlg): for the variables of
// one program block, or the parameters and local variables of one user
// routine, a grid of guess (or value), limits, display style, digits and
// mode, units, key mark and comment.  Changes go straight into the model's
// records; the backups taken at opening are what Cancel restores.  While the
// dialog is shown, variable-information files read apply to its chosen item.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/model.h"
#include "info/var_info_file.h"
#include "windows/dialogs/var_info/var_rename.h"

namespace zol {

// The number form in which the dialog shows and prints the limits.
inline constexpr DecForm VarInfoLimitForm{FloatDecimal, 4};

// The name is an array element's (it ends with "]").
inline bool IsArrayElementName(const std::string& name) {
  return !name.empty() && name.back() == ']';
}

class TGForm;

// Set by the callers before the dialog is made: the dialog sets units (the
// units column current), and the command came from the Equations window.
extern bool VarInfoUnitsMode;
extern bool VarInfoFromEquations;
// The client height, the width and the two check boxes at the last OK (0 and
// false: the form's own).
extern int VarInfoDlgHeight;
extern int VarInfoDlgWidth;
extern bool VarInfoShowArrays;
extern bool VarInfoShowStrings;

// The text last typed into a guess or limit cell, blanks kept.
extern std::string LastCellText;

inline constexpr int VarInfoHelpContext = 35;
inline constexpr const char* VarInfoCaption = "Variable Information";
inline constexpr int VarInfoMaxKeyVariables = 500;

// Column numbers of the grid.
enum VarInfoColumn {
  NameColumn = 0,
  GuessColumn = 1,
  LowerColumn = 2,
  UpperColumn = 3,
  StyleColumn = 4,
  DigitsColumn = 5,
  ModeColumn = 6,
  UnitsColumn = 7,
  KeyColumn = 8,
  CommentColumn = 9,
};

// One entry of the block box: a block, or a routine of UserFunctions.
struct VarInfoItem {
  std::string caption;
  BlockRec* block = nullptr;
  std::int32_t routine = 0;
};

// How a cell's text stands in it.
enum class VarInfoPlace { Centred, Right, Left };

inline constexpr std::uint32_t VarInfoBlack = 0x000000;
inline constexpr std::uint32_t VarInfoGrey = 0x808080;
inline constexpr std::uint32_t VarInfoPurple = 0x800080;
inline constexpr std::uint32_t VarInfoLightGrey = 0xC0C0C0;

// One cell as drawn.  Right: cell right - text width - 8, at least cell
// left + 2; Left: cell left + offset.
struct VarInfoCell {
  std::string text;
  VarInfoPlace place = VarInfoPlace::Left;
  int offset = 0;
  std::uint32_t color = VarInfoBlack;
  bool bold = false;
  bool underline = false;
  bool operator==(const VarInfoCell&) const = default;
};

// Where the printout's columns start, in characters from the left margin:
// the guess (the longest name, at least 9, plus 3; the limits 15 and 30 and
// the units 45 further) and the comment (after the longest units, at least
// as wide as their heading, plus 3).
struct VarInfoPrintLayout {
  int guessColumn = 12;
  int commentColumn = 0;
};

// The popup menus of columns 4 to 6.
enum class VarInfoMenu { None, Style, Digits, Time, Display };

// What opening asks: the Equations editor's caret and selection when the
// dialog opens from there (caret -1: none).
struct VarInfoOpening {
  std::int32_t caret = -1;
  std::string selected;
  // Units mode for one equation: only these variables of CurrentBlock are
  // listed (empty: all).
  std::vector<std::int32_t> onlyVariables;
};

// The variables that units mode lists for one equation of block, each once;
// empty after message 467 when one is a Module's or Subprogram's local ("@")
// variable.
std::vector<std::int32_t> EquationVariablesForUnits(const BlockRec& block, const EquationRec& eqn);

// Whether the unit picker's list file can be found.
bool UnitsListAvailable();

// Units changed: every equation of every block and user routine is checked
// again (UnitsOK -9) when units are checked next.
void MarkUnitsUnchecked();

class VarInfoModel : public VarInfoDialogPresence {
 public:
  explicit VarInfoModel(const VarInfoOpening& opening = {});
  ~VarInfoModel() override;
  VarInfoModel(const VarInfoModel&) = delete;
  VarInfoModel& operator=(const VarInfoModel&) = delete;

  // The block box: its items, the chosen one, and whether it is shown.
  const std::vector<VarInfoItem>& Items() const { return items_; }
  int ChosenItem() const { return chosen_; }
  bool BlocksBoxVisible() const { return items_.size() > 1; }
  // Another item: its rows, with row 0 current.
  void ChooseItem(int index);
  // The item of the block with that Tag; -1 when none.
  int ItemOfBlock(std::int32_t tag) const;
  bool ShowsRoutine() const { return VarFuncOpen > 0; }
  bool ShowsMainProgram() const { return !ShowsRoutine() && block_ == MainBlock; }

  // The check boxes and the Guess / Value choice.
  bool ShowArrays() const { return showArrays_; }
  bool ShowStrings() const { return showStrings_; }
  bool ArraysEnabled() const { return arraysEnabled_; }
  bool StringsEnabled() const { return stringsEnabled_; }
  void SetShowArrays(bool show);
  void SetShowStrings(bool show);
  bool ShowValue = false;
  bool GuessChoiceEnabled() const { return !ShowsRoutine(); }

  // Columns in use: 10 for the main program, else 8.
  int ColumnCount() const { return ShowsMainProgram() ? 10 : 8; }
  // The number of listed rows.
  int NVarNoArray() const { return static_cast<int>(VarNoArray.size()); }
  // The row of a block's variable number; -1 when it is not listed.
  int RowOfVariable(std::int32_t varNo) const;
  // The variable number of a block's row (0 for a routine's).
  std::int32_t VariableOfRow(int row) const;

  // The text, place, colour and font of a cell; focused: the current cell
  // while the grid has the focus.
  VarInfoCell Cell(int col, int row, bool focused = false) const;
  // Whether the cell may become current.
  bool GridSelectCell(int col, int row) const;
  // The column Right or Tab (forward) and Left (back) go to from col; col
  // itself when they stay.
  int NextColumn(int col, bool forward) const;

  // The menu a click in column 4, 5 or 6 of the row opens.
  VarInfoMenu MenuOfCell(int col, int row) const;
  // The item a menu checks for the row: style tag, digits, or display mode;
  // -1 for none.
  int CheckedItem(VarInfoMenu menu, int row) const;
  // Menu choices for the row: style tag 1..5, digits 0..9, mode 0..4.
  void ChooseStyle(int row, int tag);
  void ChooseDigits(int row, int digits);
  void ChooseDisplayMode(int row, int mode);
  // "Copy to rows below" of the menu, from row to the last row.
  void CopyToRowsBelow(VarInfoMenu menu, int row);

  // A click in the key column: marks or unmarks the row's variable; false
  // (with the error sound) when it cannot be marked.
  bool ToggleKey(int row);
  // The unit picker's choice for the row.
  void SetUnits(int row, const std::string& units);
  std::string Units(int row) const;

  bool UpdateEnabled() const;
  // Copies the current values into the guesses of the chosen block.
  void Update();
  // Update was pressed: the guesses it copied are not the user's changes.
  bool didUpdateVars = false;
  // The window in front when the dialog opened.
  TGForm* HoldFrontWindow = nullptr;
  // Puts back every listed record as it was at opening.
  void Cancel();
  // The file buttons.
  void OpenFile();
  void SaveFile();
  // Ends the dialog: the chosen block's CurrentBlock put back.
  void Close();

  // The text the in-place editor starts with for a cell.
  std::string GridGetEditText(int col, int row) const;
  // Applies the editor's text to the row's record (the last text stands):
  // a new name (completed by OK), a guess or limit as a number, a link to a
  // variable or, when rejected, an expression (isEqn), units, a comment.
  void GridSetEditText(int col, int row, const std::string& text);
  // The cell whose text was rejected; ErrCol below 1: none.
  int ErrRow = 0;
  int ErrCol = 0;
  // Turns the rejected cell's text into an expression link held by a hidden
  // variable; false, with the failure's message shown, when it is none.
  bool isEqn();
  // A click on another cell while one is rejected: the rejected cell (row,
  // column) to become current again when its text is no expression either
  // (with the error sound).  The rejection ends either way.
  std::optional<std::pair<int, int>> GridClick(int col, int row);
  // The fill handle: the source row's guess, limit (and link) or units copied
  // to every row down to targetRow.
  void FillDown(int col, int sourceRow, int targetRow);

  // OK, and Apply when apply: completes the changes and carries renames into
  // the Equations text and the Diagram; false when an error keeps the dialog
  // open.
  bool ApplyChanges(bool apply);

  // Print: the listed rows of the chosen item on the print job; nothing when
  // the job cannot start.
  void Print() const;
  VarInfoPrintLayout PrintLayout() const;

  // The row and column the dialog opens on.
  int StartRow() const { return startRow_; }
  int StartColumn() const { return startColumn_; }

  std::optional<VarInfoTarget> ShownTarget() override;

 private:
  struct RoutineRow {
    std::string name;
    ParRec* par = nullptr;
  };
  struct ParBackup {
    ParRec* par;
    bool setUnits;
    DecForm displayF;
    std::string units;
    bool autoSetUnits;
    SmallInt show;
  };
  struct Backup {
    BlockRec* block = nullptr;
    std::vector<std::pair<std::int32_t, VariableRec>> variables;
    std::vector<ParBackup> pars;
  };

  // Opening: the key list, the box items and their backups, and the item,
  // row and column the dialog starts on.
  void FormCreate(const VarInfoOpening& opening);
  // Lists the chosen item's rows (arrays collapsed or not, strings or not).
  void SetSize();
  void ListBlockRows();
  void ListRoutineRows();
  const RoutineRow& RoutineRowOf(int row) const;
  VariableRec* VarOfRow(int row) const;
  DecForm& FormOfRow(int row) const;
  SmallInt& ShowOfRow(int row) const;
  bool IsStringRow(int row) const;
  bool CollapsedArrayRow(int row) const;
  std::string SupplierText(std::int32_t varNo, int which, std::int32_t supplier) const;
  VarInfoCell BlockCell(int col, int row, bool focused) const;
  VarInfoCell RoutineCell(int col, int row) const;
  // Cell entry.
  void EnterGuessOrLimit(int col, int row, const std::string& typed);
  void EnterUnits(std::int32_t n, const std::string& units);
  void Link(VariableRec& var, int col, std::int32_t supplier);
  void Reject(int row, int col);
  std::int32_t VariableNamed(const std::string& name) const;
  bool ShowExpressionError();
  // Applying.
  bool ApplyBlock(Backup& backup, bool ctrl, bool& renamed);
  bool NameIsFree(const BlockRec& block, std::int32_t n, const std::string& newName) const;
  void CarryRename(const BlockRec& block, const RenameRequest& rename);
  std::int32_t ShiftedPosition(std::int32_t position) const;
  void KeepNamesInBackups();
  // An array's first element (variable n, copy its state at opening) passes
  // its changes on to the other elements; rename gives them the new array
  // name.
  void FixAllArrayElmts(BlockRec& block, const VariableRec& copy, std::int32_t n, bool force,
                        bool rename, const std::string& newArray, const std::string& oldArray,
                        bool ctrl);
  // The same over a whole block, or, for none, over the shown routine.
  void FixArrayUnits(BlockRec* block, bool ctrl);
  void RecordVarInfoLines() const;
  std::string PrintedName(int row) const;
  // After OK: the result windows closed, Parametric titles and Arrays tables
  // brought up to date, the window in front at opening in front again.
  void RefreshWindows(bool renamed);

  std::vector<VarInfoItem> items_;
  // One backup a box item, in item order.
  std::vector<Backup> BackupList;
  std::vector<std::string> commentsBackup_;
  int chosen_ = 0;
  BlockRec* block_ = nullptr;
  // The shown routine of UserFunctions; 0 while a block is shown.
  std::int32_t VarFuncOpen = 0;
  // CurrentBlock at opening, put back when the dialog closes.
  BlockRec* HoldBlockPtr = nullptr;
  // The slot of the window in front at opening.
  int heldFrontWindowNo_ = 0;
  // DialogActive before the dialog opened.
  bool heldDialogActive_ = false;
  // Grid row r shows entry r: for a block a variable number, for a routine
  // an index into FuncParHndlList, the shown routine's rows.
  std::vector<std::int32_t> VarNoArray;
  std::vector<RoutineRow> FuncParHndlList;
  // Upper-case names of the arrays met while listing a block.
  std::vector<std::string> ArrayNameList;
  std::vector<std::int32_t> onlyVariables_;
  bool showArrays_ = true;
  bool showStrings_ = false;
  bool arraysEnabled_ = false;
  bool stringsEnabled_ = false;
  int startRow_ = 0;
  int startColumn_ = GuessColumn;
  // Replacements made in the Equations text by this OK, one entry a rename:
  // the positions it replaced at (ascending, in the text before it) and the
  // length it added at each.  The positions the compiler gave (blocks,
  // comments) move by them.
  struct TextEdits {
    std::vector<std::int32_t> at;
    std::int32_t delta;
  };
  std::vector<TextEdits> textEdits_;
};

}  // namespace zol
