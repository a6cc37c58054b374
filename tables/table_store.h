// How tables are stored: the column records, the record of each table (tab),
// the per-kind globals and the small helpers around them.  A table window of
// each kind (tables/table_form.h) shows one of its tables at a time.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/palette.h"
#include "core/types.h"

namespace zol {

class TableForm;

// Table kinds; index 0 of the per-kind arrays is unused.
inline constexpr int ParametricKind = 1;
inline constexpr int LookupKind = 2;
inline constexpr int ArraysKind = 3;
inline constexpr int IntegralKind = 4;

// TableNR of a kind whose window does not exist.
inline constexpr std::int32_t NoTableRows = -10;
// The default width of a column in pixels.
inline constexpr std::int32_t DefaultColumnWidth = 90;
// UncertaintyPos of a column without uncertainty data.
inline constexpr std::int32_t NoUncertainty = -32760;

enum IncType : std::uint8_t { LastValue, Increment, Multiplier, LastValuelog };

// One column of a table.  Data and TableConst hold the rows 1..NR at their
// row number, the sum row at NR + 1 and one spare.
struct TDataLink {
  std::int32_t Column = 0;
  std::int32_t VarNo = 0;
  std::int32_t ColWidth = DefaultColumnWidth;
  std::int32_t HoldColWidth = DefaultColumnWidth;
  std::vector<Extended> Data;
  std::vector<std::uint8_t> TableConst;  // the entered flags
  DecForm LForm;
  TDataLink* Next = nullptr;
  std::int32_t Mark = 0;
  std::int32_t SizeData = 0;  // bytes: 10 per value
  std::int32_t SizeTableConst = 0;
  std::int32_t BackColorIndex = 0;
  bool isStrVar = false;
  std::int32_t MaxColWidth = 25;
  IncType theIncType = LastValue;
  Extended LastIntegralValue = 0;
  // Integral tables: per run (tab), the column's values of that run.
  std::vector<std::vector<Extended>> IntegralDataList;
  bool Selected = false;
  std::int32_t VarNoCopy = 0;
  bool RepeatApplyChecked = false;
  std::int32_t RepeatApplyItemIndex = 0;
  std::int32_t RepeatApplyRows = 10;
  Extended FirstValueField = 0;
  Extended IncorLastValueField = 1;
  Extended SumUncertainty = 0;
  std::int32_t LastSumRow = 0;
  Extended LastSum = 0;
  std::int32_t UncertaintyPos = NoUncertainty;
  std::vector<Extended> UncertData;  // empty: none
  std::string Title;
  std::string Equation;
};

// Display information of one grid row.
struct TRowInfoItem {
  bool Border = false;
  bool Extra = false;
  SmallInt ColorNo = -1;
};

// The stored state of one table (tab).
struct MultipleTableRec {
  std::int32_t ID = 0;
  std::int32_t NR = 0, NC = 0;
  std::int32_t RowCount = 0, ColCount = 0;
  std::int32_t NExtra = 0;
  std::int32_t LeftCol = 1, TopRow = 1;
  std::int32_t WH = 0, WW = 0;
  TDataLink* FirstLink = nullptr;
  std::string Name;
  std::string Description;
  std::vector<TRowInfoItem> RowInfo;  // NRInfo entries
  TRect SelRect;
  std::int32_t ECol = -1, ERow = -1;
  bool PrintSelected = false;
  bool HoldPrintSelected = false;
  bool ShowDescriptionHint = true;
  bool PrintDescription = false;
  bool ShowMTRUncertainty = false;
  std::int32_t FirstR = 1, LastR = 0;
  double DateTime = 0;
  std::uint32_t TabColor = ButtonFaceTColor;
  SmallInt FirstRunVarNo = 0, LastRunVarNo = 0;
  SmallInt MinArrayNumber = 0, MaxArrayNumber = 0;
  std::string CopyLookupName;

  MultipleTableRec() = default;
  MultipleTableRec(const MultipleTableRec&) = delete;
  MultipleTableRec& operator=(const MultipleTableRec&) = delete;
  ~MultipleTableRec();  // frees the column list
  std::int32_t NRInfo() const { return static_cast<std::int32_t>(RowInfo.size()); }
};

// Per-kind globals, index = kind 1..4.
extern std::array<TableForm*, 5> TableWindows;
// The records of a kind in tab order; empty while no table of it exists.
extern std::array<std::vector<std::unique_ptr<MultipleTableRec>>, 5> TableLists;
extern std::array<std::int32_t, 5> TableNR;
extern std::array<std::int32_t, 5> TableNC;
// Entry i - 1: the variable (main block) of Parametric column i.
extern std::vector<SmallInt> ParametricColumnVars;
// The entries of ParametricColumnVars that the next Parametric table takes.
extern std::int32_t ParametricColumnCount;
// The lowest first index shown in the Arrays table.
extern std::int32_t MinArrayNumber;
// The print flags of the Integral table's tabs, entries 1..100.
inline constexpr int MaxIntegralPrintTabs = 100;
extern std::array<bool, MaxIntegralPrintTabs + 1> IntegralPrintSelected;
// The kind of the next table window to be created.
extern std::int32_t NewTableKind;
// The run range of the Parametric table.
extern std::int32_t FirstRun;
extern std::int32_t LastRun;
// The format of a new Lookup column.
extern DecForm DefaultLookupColumnForm;

// "Parametric Table" .. "Integral Table", "?" for any other kind.
std::string TableKindName(int kind);
// 4, 6, 8, 10 for kinds 1..4, else 0; and back.
int TableKindToWindowNo(int kind);
int WindowNoToTableKind(int windowNo);

// A column's name: its title up to the first carriage return.
std::string DataLinkColumnName(const TDataLink* link);
// The units part of a title: from its "[" to the end, empty without one.
std::string TitleUnits(const std::string& title);

// A new column for n rows (n + 1 values and flags), every value unset, the
// flags false for the Parametric window (number 4) and true for the others.
// Null when memory ran out (the error has been shown).
TDataLink* NewDataLink(std::int32_t n, int windowNo);
// Frees a column list.
void FreeDataLinks(TDataLink*& first);

}  // namespace zol
