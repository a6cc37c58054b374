// The table window of one kind without its grid: the shown table's state
// (the live state), the cell interface that every other subsystem reads and
// writes cells through, and the operations on whole tables and tabs.  The
// Qt grid is a view over these fields.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "core/table_columns.h"
#include "core/types.h"
#include "core/window_places.h"
#include "core/windows/window_slots.h"
#include "tables/table_store.h"
#include "tables/table_view.h"

namespace zol {

class WindowModel;

// The one-step undo snapshot of a Parametric or Lookup window: copies of the
// shown table's columns and its counts.  An empty column list is no
// snapshot.
struct UndoInfoRec {
  std::int32_t NR = -1, NC = -1;
  std::int32_t TN = 0;
  std::int32_t RowCount = 0, ColCount = 0;
  TDataLink* FirstDataLink = nullptr;
  UndoInfoRec() = default;
  UndoInfoRec(const UndoInfoRec&) = delete;
  UndoInfoRec& operator=(const UndoInfoRec&) = delete;
  ~UndoInfoRec() { FreeDataLinks(FirstDataLink); }
};

// The grid as plain numbers: counts include the header row and column.
struct GridState {
  std::int32_t RowCount = 0;
  std::int32_t ColCount = 0;
  std::int32_t LeftCol = 1;
  std::int32_t TopRow = 1;
  TRect Selection;
  std::vector<std::int32_t> ColWidths;  // entry i: grid column i (0: run numbers)

  std::int32_t ColWidth(std::int32_t i) const;
  void SetColWidth(std::int32_t i, std::int32_t width);
  void SetColCount(std::int32_t n);
};

// The table window of one kind (TN); the four kinds differ only in their
// WindowTable interface (tables/table_windows.cpp).
class TableForm {
 public:
  explicit TableForm(int kind);
  virtual ~TableForm();
  TableForm(const TableForm&) = delete;
  TableForm& operator=(const TableForm&) = delete;

  // The WindowTable entry of the window.
  virtual WindowModel* Window() = 0;

  const int TN;  // the kind
  TDataLink* FirstDataLink = nullptr;
  std::int32_t NExtraRows = 0;
  std::string TableName;
  std::int32_t MultipleTableID = 0;
  std::vector<TRowInfoItem> RowInfo;
  std::int32_t EditRow = -1, EditCol = -1;
  std::string EditS;
  Extended EditV = UnsetValue;
  bool EditErr = false;
  bool EditStrVar = false;
  bool doEFormat = false;
  DecForm EForm{FloatDecimal, 11};
  bool doingCopytoClip = false;
  // A paste runs: the grid lets Ctrl select and keeps its editing off.
  bool Pasting = false;
  // 0 a plain paste; 1 the first clipboard line names the columns; 2 it
  // names them and the second line holds their units (Lookup only).
  std::int32_t doingLookupPasteSpecial = 0;
  // The column on which a menu was opened, and the row of the row menu.
  std::int32_t TableChangeColumn = 0;
  std::int32_t SelRowInfo = 0;
  UndoInfoRec UndoInfo;
  bool ShowUncertainty = false;
  // A "Print Selection" job prints the selected block only.
  bool PrintSelection = false;
  std::int32_t FirstVarNo = 0, LastVarNo = 0;
  std::int32_t FirstPRun = 0;  // Integral window: the run of the first tab
  GridState Grid;
  std::int32_t WindowHeight = 0, WindowWidth = 0;
  std::int32_t WindowTop = 0, WindowLeft = 0;
  // The table's record in the document's window positions: the table has
  // no screen window, so it keeps what it read and writes it back.
  StoredWindowPlace Place;
  std::int32_t TabIndex = -1;     // the tab control's selected tab
  std::vector<std::string> Tabs;  // the tab captions
  std::string TabHint;
  std::string Caption;
  // The window's screen view; null without a display.
  TableScreen* Screen = nullptr;

  std::int32_t NRowInfo() const { return static_cast<std::int32_t>(RowInfo.size()); }
  int WindowNo() const { return TableKindToWindowNo(TN); }

  // --- the store and the cell interface
  // Makes a new, empty table from TableNR/TableNC (and ParametricColumnVars)
  // and shows it on a new tab.
  void MultipleTableSetup();
  void SetMultipleTableList();
  // Writes the live state back into the shown table's record.
  void MultipleTableRefresh();
  // One cell or header item (see the row codes in table_form.cpp); S is the
  // display text in and out.
  Extended GetMyCell(std::int32_t ID, std::int32_t Row, int Mode, bool& Entered, std::string& S,
                     std::int32_t Col);
  // The same read without the display text (value, Entered and errors as
  // GetMyCell gives them), for the evaluator and the table runs.
  Extended ReadCell(std::int32_t ID, std::int32_t Row, int Mode, bool& Entered, std::int32_t Col);
  // A data cell of a column already found, as GetMyCell reads it.
  Extended GetLinkCell(TDataLink& link, std::int32_t Row, int Mode, bool& Entered, std::string& S);
  void SetmyCell(std::int32_t ID, Extended V, int aTN, std::int32_t Row, std::int32_t Col,
                 int SetTableConst);
  void ClearTableRun(std::int32_t RunNo);
  void FillSumAvg(std::int32_t Column);
  bool StrVarType(std::int32_t Col);
  TDataLink* theDataLink(std::int32_t ColNo) const;
  void HeaderInfo(const TDataLink& link, std::string& Name, DecForm& Form,
                  std::string& Units) const;

  // Frees the undo snapshot's columns and empties it.
  void DisposeUndo();

  // --- the in-place editor
  // The text the editor shows for a data cell: the rejected text of the
  // pending cell, else the cell's display text.
  std::string GridGetEditText(std::int32_t Col, std::int32_t Row);
  // The editor's text becomes the pending edit of the cell (rows below the
  // data are ignored).
  void GridSetEditText(std::int32_t Col, std::int32_t Row, const std::string& Value);
  // Writes the pending edit into the shown table; false (with the error
  // sound, the cell selected and the text still pending) when the text is
  // not a number.
  bool RegisterEdit();
  void ClearPendingEdit();

  // --- tabs
  void TabControl1Change();
  void DeleteSingleTable(std::int32_t N);
  void DisposeAll();
  void ManageRowInfo();
  void MultipleTableRowsCols(std::int32_t ID, std::int32_t& NRows, std::int32_t& NCols) const;
  bool ExistingName(const std::string& S, std::int32_t& N) const;
  // The tables as lower layers read them (core/table_columns.h): the count
  // and name of the kind's tables, and table ID's counts and columns (0:
  // the table shown); false when there is no table ID.
  std::int32_t TableRecordCount() const;
  std::string TableRecordName(std::int32_t ID) const;
  std::int32_t TabNumber(const std::string& name) const;  // 0: no tab of that name
  bool ReadColumnFacts(std::int32_t ID, TableFacts& table) const;
  void RenumberTableIDs();
  // Moves the table of tab index `from` (the shown one) to index `to`, the
  // tab with it; indexes outside the tabs leave the order alone.
  void MoveTable(std::int32_t from, std::int32_t to);
  void DuplicateTable();
  // Shows table n (1-based) the way callers outside the window do.
  void ShowTable(std::int32_t n);

  // --- text forms
  void WriteTable(std::ostream& out, bool Full);
  // Export mode only: reads the cell lines of the export text.
  void ReadTable(std::istream& in);
  void SaveTable(std::string FileName, bool doAppend);
  // The Parametric table as a ".PAR" file; a failed write is error 105.
  void StoreTable(const std::string& FileName);

 private:
  // The column list of table ID for a read; null when there is none.
  TDataLink* ColumnsOf(std::int32_t ID, const MultipleTableRec*& record) const;
  Extended ReadCellValue(std::int32_t ID, std::int32_t Row, int Mode, bool& Entered, std::string* S,
                         std::int32_t Col);
  Extended LinkCellValue(TDataLink& link, std::int32_t Row, int Mode, bool& Entered, std::string* S,
                         bool wantUncertainty);
  void FreeUnownedColumns();
  // After a set-up that stopped: the table shown before it is shown again.
  void ShowTableBeforeSetup();
  // Empties the computed cells of a run in a column list of nr rows.
  void ClearRun(TDataLink* first, std::int32_t nr, std::int32_t RunNo);
  void SwitchParametricOrLookup(const MultipleTableRec& q);
  void SwitchArrays();
  void LoadArrays(const MultipleTableRec& q);
  void SwitchIntegral();
  void TakeWindowSize(const MultipleTableRec& q);
};

// Deletes every character 0.
void RemoveNulChars(std::string& S);

// Creates the table window of NewTableKind (it sets up its first table) and
// puts it in its slots; the window of that kind must not exist.
TableForm* CreateTableWindow();
// A new table of the kind from TableNR/TableNC, on a new tab of the kind's
// window (a new window sets it up as its first table).
TableForm& NewTable(int kind);
// Frees the window of a kind and everything it holds; TableNR of the kind
// becomes -10, TableNC 0, and its slots empty.
void DestroyTableWindow(int kind);

// A Parametric table of Runs rows over the first ParametricColumnCount
// entries of ParametricColumnVars, named Name.
void CreateParametricTable(std::int32_t Runs, const std::string& Name);

}  // namespace zol
