// The table clipboard against the table store, with the recording fake's
// clipboard and answers.
#include "windows/tables/table_clipboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/alerts.h"
#include "core/charsets.h"
#include "core/error_state.h"
#include "core/memory.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "tests/support/fixture.h"
#include "tests/support/recorded_macro_lines.h"
#include "tests/tables/table_fixture.h"
#include "windows/tables/table_editing.h"
#include "windows/tables/table_popup.h"

namespace zol {
namespace {

using test::FakeUI;

// Lookup "Table 1": columns X [m] and Y [s], rows 1..3 holding 1 2, 3 4, 5 6.
TableForm& XYLookup(std::int32_t rows = 3) {
  TableForm& table = test::MakeLookupTable(rows, 2, "Table 1");
  test::TableColumn(table, 1).Title = "X\r[m]";
  test::TableColumn(table, 2).Title = "Y\r[s]";
  for (std::int32_t r = 1; r <= std::min(rows, 3); ++r) {
    test::TableColumn(table, 1).Data[r] = 2 * r - 1;
    test::TableColumn(table, 2).Data[r] = 2 * r;
  }
  return table;
}

// Parametric "Table 1" of runs rows over P [kPa] and N (no units).
TableForm& PNParametric(std::int32_t runs) {
  const auto p = test::AddMainVariable("P", "kPa", {FixedDecimal, 0});
  const auto n = test::AddMainVariable("N", "", {Auto, 4});
  return test::MakeParametricTable(runs, {static_cast<SmallInt>(p), static_cast<SmallInt>(n)},
                                   "Table 1");
}

std::string Copied(TableForm& table, TRect selection, bool headers, bool eFormat = false) {
  table.Grid.Selection = selection;
  EXPECT_TRUE(CopyTtoClip(table, headers, eFormat));
  return FakeUI().clipboard.empty() ? std::string() : FakeUI().clipboard.back();
}

void PasteAt(TableForm& table, std::int32_t col, std::int32_t row, const std::string& text) {
  FakeUI().clipboard = {text};
  table.Grid.Selection = {col, row, col, row};
  Paste(table);
}

std::string CellString(TableForm& table, std::int32_t row, std::int32_t col) {
  return GetPoolString(static_cast<std::int32_t>(test::TableColumn(table, col).Data[row]));
}

TEST(TableCopy, TextsOfTheSelection) {
  TableForm& lookup = XYLookup();
  EXPECT_EQ("X\tY\r\n[m]\t[s]\r\n1\t2\r\n3\t4\r\n5\t6", Copied(lookup, {1, 1, 2, 3}, true));
  // Afterwards the selection is its top-left cell.
  EXPECT_EQ((TRect{1, 1, 1, 1}), lookup.Grid.Selection);
  // A selection beyond the table is cut back to it.
  EXPECT_EQ("5\t6", Copied(lookup, {1, 3, 9, 9}, false));

  TableForm& param = PNParametric(3);
  test::EnterColumn(param, 1, {1234567, 2, 3});
  test::EnterColumn(param, 2, {0.5, 0.25, 1.0L / 3});
  EXPECT_EQ("P\tN\r\n[kPa]\t\r\n1234567\t0.5", Copied(param, {1, 1, 2, 1}, true));
  // No thousands separators in a copy, and the preference survives it.
  FormatInfo.DoThousandsSeparator = true;
  EXPECT_EQ("1234567", Copied(param, {1, 1, 1, 1}, false));
  EXPECT_TRUE(FormatInfo.DoThousandsSeparator);

  // "Copy (E-format)" and a copy with Shift held: 11 digits exponential.
  const std::string third = ValueToText({FloatDecimal, 11}, 1.0L / 3);
  EXPECT_EQ(third, Copied(param, {2, 3, 2, 3}, false, true));
  FakeUI().shiftDown = true;
  EXPECT_EQ(third, Copied(param, {2, 3, 2, 3}, false));
  FakeUI().shiftDown = false;
  EXPECT_EQ("0.3333", Copied(param, {2, 3, 2, 3}, false));

  // An uncertainty follows its value.
  TDataLink& n = test::TableColumn(param, 2);
  n.UncertaintyPos = 1;
  n.UncertData.assign(n.Data.size(), UnsetValue);
  n.UncertData[1] = 0.1L;
  EXPECT_EQ(
      "0.5\xB1"
      "0.1",
      Copied(param, {2, 1, 2, 1}, false));
}

TEST(TableCopy, StringCellsKeepTheirTextAndTheCopyIsRecorded) {
  TableForm& lookup = XYLookup();
  TDataLink& x = test::TableColumn(lookup, 1);
  x.LForm.Style = StrVar;
  x.isStrVar = true;
  x.Data[1] = InternString("abc");
  EXPECT_EQ("abc\t2.00000000000E+00", Copied(lookup, {1, 1, 2, 1}, false, true));

  TableForm& param = PNParametric(3);
  MacroRecording = true;
  test::RecordedMacroLines lines;
  Copied(param, {1, 1, 2, 3}, false);
  EXPECT_EQ(std::vector<std::string>{"Copy ParametricTable 'Table 1' R1 C1 R3 C2"}, lines.lines);
}

// One paste into a fresh table; the expected cells as texts of rows 1..3
// of columns 1 and 2 ("-" an empty, not entered cell).
struct PasteCase {
  const char* name;
  std::string clip;
  std::int32_t col, row;
  std::vector<std::vector<std::string>> cells;  // [row][col]
};

std::string CellShown(TableForm& table, std::int32_t row, std::int32_t col) {
  TDataLink& link = test::TableColumn(table, col);
  if (link.isStrVar) return "'" + CellString(table, row, col) + "'";
  if (link.Data[row] == UnsetValue) return link.TableConst[row] ? "E" : "-";
  return RoundTripText({Auto, 10}, link.Data[row]);
}

TEST(TablePaste, CellsOfTheClipboardText) {
  const std::vector<PasteCase> cases = {
      {"tabs and CR LF", "1\t2\r\n3\t4", 1, 2, {{"-", "-"}, {"1", "2"}, {"3", "4"}}},
      {"LF alone", "1\t2\n3\t4", 1, 2, {{"-", "-"}, {"1", "2"}, {"3", "4"}}},
      {"runs of blanks", "1 2  3", 1, 1, {{"1", "2"}, {"-", "-"}, {"-", "-"}}},
      {"empty cell", "\t7", 1, 1, {{"-", "7"}, {"-", "-"}, {"-", "-"}}},
      {"thousands", "1,234.5", 2, 3, {{"-", "-"}, {"-", "-"}, {"-", "1234.5"}}},
      {"NUL ends the text",
       std::string("1\t2\0"
                   "3",
                   5),
       1,
       1,
       {{"1", "2"}, {"-", "-"}, {"-", "-"}}},
      {"no such column", "1", 3, 1, {{"-", "-"}, {"-", "-"}, {"-", "-"}}},
  };
  for (const PasteCase& c : cases) {
    SCOPED_TRACE(c.name);
    TableForm& table = PNParametric(3);
    PasteAt(table, c.col, c.row, c.clip);
    for (std::int32_t r = 1; r <= 3; ++r)
      for (std::int32_t col = 1; col <= 2; ++col)
        EXPECT_EQ(c.cells[r - 1][col - 1], CellShown(table, r, col)) << r << "," << col;
    DestroyTableWindow(ParametricKind);
  }
}

TEST(TablePaste, QuotesStringColumnsAndTheDecimalComma) {
  TableForm& table = PNParametric(3);
  FakeUI().answers = {mrYes};
  PasteAt(table, 1, 1, "'a b' 3");
  EXPECT_TRUE(test::TableColumn(table, 1).isStrVar);
  EXPECT_EQ("a b", CellString(table, 1, 1));
  EXPECT_EQ(3, test::TableColumn(table, 2).Data[1]);
  // A string column does not split at blanks.
  PasteAt(table, 1, 2, "New York");
  EXPECT_EQ("New York", CellString(table, 2, 1));
  // The start cell's text is the pending edit's, so a commit writes it again.
  EXPECT_EQ("New York", table.EditS);

  DecimalChar = ',';
  ArgSeparator = ';';
  ThousandsChar = '.';
  // A pending edit on the start cell is committed with the pasted number,
  // written as the grid writes it.
  for (const char* text : {"1,5", "1.5", "1.234,5"}) {
    table.GridSetEditText(2, 1, "7");
    PasteAt(table, 2, 1, text);
    EXPECT_EQ(text[3] ? 1234.5L : 1.5L, test::TableColumn(table, 2).Data[1]) << text;
  }
}

TEST(TablePaste, NonNumericTextAsksForAStringColumn) {
  FormatInfo.ShowSum = true;
  TableForm& table = PNParametric(3);
  ASSERT_EQ(1, table.NExtraRows);
  test::EnterColumn(table, 1, {7, 8, 9});
  table.FillSumAvg(1);

  // No: the cells before the refused one stay, the sums follow them.
  DocumentSaved = true;
  FakeUI().answers = {mrNo};
  PasteAt(table, 1, 1, "1\r\n1,234,567.5\r\n5");
  ASSERT_EQ(1u, FakeUI().alerts.size());
  SetErrorArg(1, "'1,234,567.5'");
  SetErrorArg(2, "row 2 column 1");
  EXPECT_EQ(GetMessageText(MsgPasteAsStrings), FakeUI().alerts[0].text);
  EXPECT_EQ(AlertIcon::Warning, FakeUI().alerts[0].icon);
  EXPECT_EQ(1, test::TableColumn(table, 1).Data[1]);
  EXPECT_EQ(UnsetValue, test::TableColumn(table, 1).Data[2]);
  EXPECT_EQ(9, test::TableColumn(table, 1).Data[3]);
  EXPECT_EQ(10, test::TableColumn(table, 1).Data[4]);  // the sum
  EXPECT_FALSE(DocumentSaved);
  EXPECT_FALSE(table.Pasting);

  // Yes: the column's earlier numbers become their texts.
  FakeUI().answers = {mrYes};
  PasteAt(table, 1, 2, "1,234,567.5");
  EXPECT_TRUE(test::TableColumn(table, 1).isStrVar);
  EXPECT_EQ("1", CellString(table, 1, 1));
  EXPECT_EQ("1,234,567.5", CellString(table, 2, 1));
  EXPECT_EQ("9", CellString(table, 3, 1));
}

TEST(TablePaste, GrowsTheTableAfterOneQuestion) {
  TableForm& table = PNParametric(10);
  FormatInfo.ShowSum = false;
  test::RecordedMacroLines lines;
  MacroRecording = true;
  FakeUI().answers = {mrYes};
  PasteAt(table, 1, 9, "1\t2\t3\r\n4\r\n5\t6\r\n");
  ASSERT_EQ(1u, FakeUI().alerts.size());
  SetErrorArg(1, "rows");
  EXPECT_EQ(GetMessageText(MsgAddClipboardRows), FakeUI().alerts[0].text);
  EXPECT_EQ(11, TableNR[ParametricKind]);
  EXPECT_EQ(12, table.Grid.RowCount);
  EXPECT_EQ(12, table.NRowInfo());
  EXPECT_EQ(5, test::TableColumn(table, 1).Data[11]);
  EXPECT_EQ(6, test::TableColumn(table, 2).Data[11]);
  // The extra cell of a Parametric line is dropped; a cell the paste does
  // not reach stays empty and not entered.
  EXPECT_EQ(UnsetValue, test::TableColumn(table, 2).Data[10]);
  EXPECT_EQ(0, test::TableColumn(table, 2).TableConst[10]);
  EXPECT_EQ(std::vector<std::string>{"Paste Parametric 'Table 1' R9 C1"}, lines.lines);
  EXPECT_EQ((TRect{1, 9, 1, 9}), table.Grid.Selection);

  // No keeps the rows pasted so far.
  FakeUI().alerts.clear();
  FakeUI().answers = {mrNo};
  PasteAt(table, 1, 10, "1\r\n2\r\n3");
  EXPECT_EQ(1u, FakeUI().alerts.size());
  EXPECT_EQ(11, TableNR[ParametricKind]);
  EXPECT_EQ(2, test::TableColumn(table, 1).Data[11]);

  // With the sum row, the sums count the added rows.
  FormatInfo.ShowSum = true;
  TableForm& summed = PNParametric(2);
  FakeUI().answers = {mrYes};
  PasteAt(summed, 1, 1, "1\r\n2\r\n3");
  ASSERT_EQ(3, TableNR[ParametricKind]);
  EXPECT_EQ(5, summed.Grid.RowCount);
  EXPECT_EQ(6, test::TableColumn(summed, 1).Data[4]);
}

TEST(TablePaste, LookupTablesAddColumns) {
  TableForm& table = XYLookup();
  AutoDigits = 6;
  FakeUI().answers = {mrYes};
  PasteAt(table, 2, 1, "1\t2\t3\r\n4\t5\t6");
  ASSERT_EQ(1u, FakeUI().alerts.size());
  SetErrorArg(1, "columns");
  EXPECT_EQ(GetMessageText(MsgAddClipboardRows), FakeUI().alerts[0].text);
  EXPECT_EQ(4, TableNC[LookupKind]);
  EXPECT_EQ(5, table.Grid.ColCount);
  TDataLink& last = test::TableColumn(table, 4);
  EXPECT_EQ("Column4", last.Title);
  EXPECT_EQ((DecForm{Auto, 6}), last.LForm);
  EXPECT_EQ(6, last.Data[2]);
  // A Lookup table's new cells count as entered.
  EXPECT_EQ(1, last.TableConst[3]);
}

TEST(TablePaste, PasteSpecialTitlesTheColumns) {
  TableForm& table = XYLookup();
  FakeUI().clipboard = {"T\tP\r\nC\tkPa\r\n1\t2"};
  LookupTablePaste choice;
  choice.FormActivate();
  EXPECT_EQ(1, choice.RowEdit);
  EXPECT_EQ(0, choice.Option);
  choice.Option = 2;
  PasteSpecial(table, choice);
  EXPECT_EQ("T\r[C]", test::TableColumn(table, 1).Title);
  EXPECT_EQ("P\r[kPa]", test::TableColumn(table, 2).Title);
  EXPECT_EQ(1, test::TableColumn(table, 1).Data[1]);
  EXPECT_EQ(2, test::TableColumn(table, 2).Data[1]);
  EXPECT_EQ(5, test::TableColumn(table, 1).Data[3]);
  EXPECT_EQ(0, table.doingLookupPasteSpecial);
}

TEST(TablePaste, WithoutClipboardTextNothingIsPasted) {
  TableForm& table = XYLookup();
  FakeUI().clipboard.clear();
  DocumentSaved = true;
  table.Grid.Selection = {1, 1, 1, 1};
  Paste(table);
  EXPECT_EQ(1, test::TableColumn(table, 1).Data[1]);
  EXPECT_FALSE(DocumentSaved);
}

TEST(TablePaste, AStartBelowTheDataIsCutBack) {
  FormatInfo.ShowSum = true;
  TableForm& table = PNParametric(3);
  test::EnterColumn(table, 1, {1, 2, 3});
  table.FillSumAvg(1);
  PasteAt(table, 1, 4, "9");  // the sum row
  EXPECT_EQ(9, test::TableColumn(table, 1).Data[3]);
  EXPECT_EQ(12, test::TableColumn(table, 1).Data[4]);
  EXPECT_EQ(3, TableNR[ParametricKind]);
}

TEST(TablePaste, AFailedRowLeavesTheTableAsItWas) {
  TableForm& table = XYLookup();
  FakeUI().answers = {mrYes};
  // The second column's room for the new row cannot be had (the undo
  // snapshot takes one allocation a column).
  InjectAllocationFailures(1, 3);
  PasteAt(table, 1, 3, "9\t9\r\n8\t8");
  EXPECT_EQ(3, TableNR[LookupKind]);
  EXPECT_EQ(9, test::TableColumn(table, 1).Data[3]);
  for (std::int32_t c = 1; c <= 2; ++c) EXPECT_EQ(5u, test::TableColumn(table, c).Data.size());
  InjectAllocationFailures(0);
}

}  // namespace
}  // namespace zol
