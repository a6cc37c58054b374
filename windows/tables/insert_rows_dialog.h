// The dialogs that insert or delete rows and Lookup columns
// (TInsertRunsDlg, TInsertColsDlg): their settings, texts and what OK does
// to the chosen tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "windows/tables/table_choice.h"

namespace zol {

class TableForm;

// Where rows or columns go: at the top (left), at the bottom (right), or
// after a numbered row (column).
enum class InsertPlace : int { AtTop = 0, AtBottom = 1, After = 2 };

class InsertRunsForm {
 public:
  // kind: Parametric or Lookup (any other kind counts as Parametric).  The
  // shown table's undo snapshot is taken.
  explicit InsertRunsForm(int kind);
  // The dialog of a table window's "Insert Row(s)" (insert) or "Delete
  // Row(s)" item, placed by its selection (FromRowMenu).
  InsertRunsForm(const TableForm& table, bool insert);
  ~InsertRunsForm();
  InsertRunsForm(const InsertRunsForm&) = delete;
  InsertRunsForm& operator=(const InsertRunsForm&) = delete;

  static constexpr std::int32_t MaxRows = 999999;
  const int TN;
  bool doInsert = true;
  bool InsertEnabled = true, DeleteEnabled = true;
  InsertPlace Where = InsertPlace::AtTop;
  std::int32_t Row = 1;
  std::int32_t NRows = 1;
  TableChoice TableIDBox;
  // The last row an OK inserted (0: none), for the window to scroll to.
  std::int32_t LastInsertedRow = 0;

  int HelpContext() const;
  std::string Caption() const;
  std::string ModeText(bool insert) const;  // "Insert Runs" ...
  std::string PlaceText(InsertPlace place) const;
  std::string CountLabel() const;  // "No. of runs" ...
  bool RowEnabled() const { return Where == InsertPlace::After; }
  bool OKEnabled() const { return TableIDBox.AllowsOK(); }
  // The window of its kind exists.
  bool WindowExists() const;

  // The settings of the table window's "Insert Row(s)" (insert) and
  // "Delete Row(s)" items for its selection.
  void FromRowMenu(const TableForm& table, bool insert);

  // Every chosen table in turn gets the insertion or deletion.
  void OKBtnClick();
  // The undo snapshot goes.
  void CancelBtnClick();

 private:
  std::int32_t holdTableID_ = 0;
};

class InsertColsForm {
 public:
  InsertColsForm();
  ~InsertColsForm();
  InsertColsForm(const InsertColsForm&) = delete;
  InsertColsForm& operator=(const InsertColsForm&) = delete;

  static constexpr int HelpContext = 61;
  static constexpr std::int32_t MaxColumns = 999;
  bool doInsert = true;
  InsertPlace Where = InsertPlace::AtTop;
  std::int32_t Col = 2;
  std::int32_t NCols = 1;
  // The Lookup tables by tab caption; the chosen one (from 0).
  std::vector<std::string> Tables;
  std::int32_t TableIndex = 0;

  std::string PlaceText(InsertPlace place) const;
  bool ColEnabled() const { return Where == InsertPlace::After; }
  // Delete chosen while "At right" is: the choice moves to the first place.
  void SetInsert(bool insert);

  // Closes the dialog (true) or keeps it open.
  bool OKBtnClick();
};

// The "Insert or Delete" dialogs both ask message 416 before a table loses
// every row or column: OK deletes it (the window with its only table).
bool DeleteWholeTable(TableForm& table);

}  // namespace zol
