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

namespace zol {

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
  bool ShowsRoutine() const { return routine_ > 0; }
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
  int RowCount() const { return static_cast<int>(VarNoArray.size()); }
  // The row of a block's variable number; -1 when it is not listed.
  int RowOfVariable(std::int32_t varNo) const;
  // The variable number of a block's row (0 for a routine's).
  std::int32_t VariableOfRow(int row) const;

  // The text, place, colour and font of a cell; focused: the current cell
  // while the grid has the focus.
  VarInfoCell Cell(int col, int row, bool focused = false) const;
  // Whether the cell may become current.
  bool CanSelect(int col, int row) const;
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
  // Puts back every listed record as it was at opening.
  void Cancel();
  // The file buttons.
  void OpenFile();
  void SaveFile();
  // Ends the dialog: the chosen block's CurrentBlock put back.
  void Close();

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
  void ListRows();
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

  std::vector<VarInfoItem> items_;
  std::vector<Backup> backups_;
  std::vector<std::string> commentsBackup_;
  int chosen_ = 0;
  BlockRec* block_ = nullptr;
  std::int32_t routine_ = 0;
  BlockRec* heldBlock_ = nullptr;
  // Grid row r shows entry r: for a block a variable number, for a routine
  // an index into routineRows_.
  std::vector<std::int32_t> VarNoArray;
  std::vector<RoutineRow> routineRows_;
  std::vector<std::string> arrayNames_;
  std::vector<std::int32_t> onlyVariables_;
  bool showArrays_ = true;
  bool showStrings_ = false;
  bool arraysEnabled_ = false;
  bool stringsEnabled_ = false;
  int startRow_ = 0;
  int startColumn_ = GuessColumn;
};

}  // namespace zol
