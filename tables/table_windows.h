// The four table windows as the WindowTable slots hold them: each is the
// table store's window (TableForm) behind its kind's interface.
#pragma once

#include <string>

#include "core/windows/arrays_table_window.h"
#include "core/windows/integral_table_window.h"
#include "core/windows/lookup_table_window.h"
#include "core/windows/parametric_table_window.h"
#include "tables/table_form.h"
#include "tables/table_printer.h"

namespace zol {

// A table kind's window interface answered by its table: the window
// commands go to the table's screen while it has one.
template <class Interface>
class ScreenTableWindow : public Interface, public TableForm {
 public:
  explicit ScreenTableWindow(int kind) : TableForm(kind) {}
  WindowModel* Window() override { return this; }
  void Hide() override {
    if (Screen) Screen->Hide();
  }
  void ShowFocus() override {
    if (Screen) Screen->ShowFocus();
  }
  void BringToFront() override {
    if (Screen) Screen->BringToFront();
  }
  EditFacts EditState() override { return Screen ? Screen->EditState() : EditFacts{}; }
  void Edit(EditCommand command) override {
    if (Screen) Screen->Edit(command);
  }
};

class ParametricTableForm : public ScreenTableWindow<ParametricTableWindow> {
 public:
  ParametricTableForm() : ScreenTableWindow(ParametricKind) {}
  void ClearForNewModel() override { DisposeAll(); }
  std::string TableName() override { return TableForm::TableName; }
  std::string RunCell(std::int32_t varNo) override;
  void ShowSumRow(bool on) override;
  std::int32_t TabIndex() override { return TableForm::TabIndex; }
  void SelectTab(std::int32_t index) override { ShowTable(index + 1); }
  std::int32_t VariableColumn(std::int32_t varNo) override;
  bool CellEntered(std::int32_t column, std::int32_t row) override;
  Extended CellValue(std::int32_t column, std::int32_t row) override;
  std::int32_t TableCount() override { return TableRecordCount(); }
  std::string TableCaption(std::int32_t n) override { return TableRecordName(n); }
  std::int32_t FindTab(const std::string& name) override { return TabNumber(name); }
  bool ReadTableColumns(std::int32_t n, TableFacts& table) override {
    return ReadColumnFacts(n, table);
  }
  void Print(std::int32_t n) override { TablePrinters().Get().Print(*this, n); }
};

class LookupTableForm : public ScreenTableWindow<LookupTableWindow> {
 public:
  LookupTableForm() : ScreenTableWindow(LookupKind) {}
  void ClearForNewModel() override { DisposeAll(); }
  std::int32_t TableCount() override { return TableRecordCount(); }
  std::int32_t TabIndex() override { return TableForm::TabIndex; }
  void SelectTab(std::int32_t index) override { ShowTable(index + 1); }
  std::string TableFileName(std::int32_t n) override;
  double TableFileTime(std::int32_t n) override;
  std::string TableCaption(std::int32_t n) override { return TableRecordName(n); }
  std::int32_t FindTab(const std::string& name) override { return TabNumber(name); }
  bool ReadTableColumns(std::int32_t n, TableFacts& table) override {
    return ReadColumnFacts(n, table);
  }
  void DeleteLookupTable(std::int32_t n) override;
  std::string OpenLookupFile(const std::string& fileName, const std::string& formatFile) override;
  void RenameOpenedLookupTable(const std::string& newName) override;
  void Print(std::int32_t n) override { TablePrinters().Get().Print(*this, n); }
};

class ArraysTableForm : public ScreenTableWindow<ArraysTableWindow> {
 public:
  ArraysTableForm() : ScreenTableWindow(ArraysKind) {}
  void ClearForNewModel() override { DisposeAll(); }
  std::int32_t ArrayTablePosition(const std::string& name) override;
  void DeleteArraysTable(std::int32_t position) override;
  void ShowTab(std::int32_t position) override;
  bool MainColumnFormat(std::int32_t column, DecForm& form, std::string& units) override;
  void Print(std::int32_t n) override { TablePrinters().Get().Print(*this, n); }
};

// The stepping writes its rows into the table's own columns (Table()); the
// grid's columns take them whenever the row count is settled.
class IntegralTableForm : public ScreenTableWindow<IntegralTableWindow> {
 public:
  IntegralTableForm() : ScreenTableWindow(IntegralKind) {}
  void ClearForNewModel() override { DestroyTableWindow(IntegralKind); }
  std::int32_t VariableColumn(std::int32_t varNo) override;
  IntegralTableData* Table() override { return rows_.Columns.empty() ? nullptr : &rows_; }
  void RowCountChanged() override;
  void ManageRowInfo() override;
  void Print() override { TablePrinters().Get().Print(*this, 0); }
  // The grid's columns, in order, become the stepping's table of integral
  // record `record`, with TableNR rows.
  void StartRows(std::int32_t record);
  // The grid's TableNR rows, as a model document gave them, become the
  // table INTEGRALVALUE reads; they belong to no stepping until the next
  // set-up.
  void RowsFromGrid();

 private:
  IntegralTableData rows_;
  // The leading rows of the grid's columns that hold the stepping's rows as
  // written: while the table grows only the rest is copied again.
  std::size_t rowsCopied_ = 0;
};

// The table font of the preferences changed: every open table window
// measures again and redraws.
void TableFontsChanged();

}  // namespace zol
