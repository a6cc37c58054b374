// A text lookup file reads the same when an equation names it and when
// "$OPENLOOKUP" loads it, and a header whose counts the file cannot hold is
// refused on both roads before anything is built.
#include "tables/lookup_text_form.h"

#include <gtest/gtest.h>

#include <string>

#include "core/error_state.h"
#include "core/folders.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/warning_list.h"
#include "tables/lookup_files.h"
#include "tables/table_form.h"
#include "tables/table_windows.h"
#include "tests/support/temp_folder.h"

namespace zol {
namespace {

std::string CellText(Extended value) {
  return value == UnsetValue ? "_" : std::to_string(static_cast<long long>(value));
}

// Rows separated by "|", cells by blanks, "_" for an empty cell; else the
// error message.
std::string ReadByEquation(const std::string& name) {
  LookupFileRec* file = nullptr;
  FindLookupTable(name, &file);
  if (ErrorState > 0) return GetMessageText(ErrorState);
  std::string text;
  for (std::int32_t r = 0; r < file->NR; ++r) {
    if (r > 0) text += "|";
    for (std::int32_t c = 0; c < file->NC; ++c)
      text += (c > 0 ? " " : "") + CellText(file->Columns[c].Data[r]);
  }
  return text;
}

std::string ReadByOpenLookup(const std::string& path) {
  const std::size_t tablesBefore = TableLists[LookupKind].size();
  OpenLookupFile(path, "", true);
  if (ErrorState > 0) {
    // A refused file leaves no table behind.
    EXPECT_EQ(tablesBefore, TableLists[LookupKind].size());
    return GetMessageText(ErrorState);
  }
  const TableForm& table = *TableWindows[LookupKind];
  std::string text;
  for (std::int32_t r = 1; r <= TableNR[LookupKind]; ++r) {
    if (r > 1) text += "|";
    std::string row;
    for (const TDataLink* link = table.FirstDataLink; link; link = link->Next)
      row += (row.empty() ? "" : " ") + CellText(link->Data[r]);
    text += row;
  }
  return text;
}

TEST(LookupTextForm, BothRoadsReadAlikeAndRefuseCountsTheFileCannotHold) {
  const std::string refused = "An error was encountered in reading a Lookup file or table. ";
  struct Case {
    const char* name;
    std::string text;
    std::string read;  // the cells, or the message
  };
  const Case cases[] = {
      // A short row leaves its cells empty; every line is one row.
      {"c.txt", "3 3\n1 2 3\n4 5\n7 8 9\n", "1 2 3|4 5 _|7 8 9"},
      // Without a count line the text is delimited, whatever its extension.
      {"d.txt", "1\t2\t3\n4\t5\n7\t8\t9\n", "1 2 3|4 5 _|7 8 9"},
      {"trailing.txt", "2 2 \n1 2\n", "2 2|1 2"},
      {"counted.dat", "-1 -2\nF2 a\nE3 b\n1 2\n3 4\n", "1 2|3 4"},
      // Values past the last column are skipped with the rest of the line.
      {"long.txt", "2 2\n1 2\n3 4 5 remark\n", "1 2|3 4"},
      {"lookup-count-overflow.dat", "2021474836470000000 1000",
       refused + "Line 1 of lookup-count-overflow.dat announces 2021474836470000000 rows, but no "
                 "lines follow it."},
      {"lookup-wide-header.dat", "1 -16000000\n",
       refused + "Line 1 of lookup-wide-header.dat announces 16000000 column lines, but no "
                 "lines follow it."},
      {"lowest.txt", "-1 -9223372036854775808\nA3 x\n",
       refused + "Line 1 of lowest.txt announces 9223372036854775808 column lines, but 1 line "
                 "follows it."},
      // Counts beyond 64 bits keep the largest value.
      {"beyond.txt", "99999999999999999999 2\n1 2\n",
       refused + "Line 1 of beyond.txt announces 9223372036854775807 rows, but 1 line follows it."},
      {"rows.txt", "3 -1\nA3 x\n1\n2\n",
       refused + "Line 1 of rows.txt announces 3 rows, but after its column lines 2 lines follow "
                 "it."},
      {"wide.txt", "1 2147483647\n1 2\n",
       refused + "Line 1 of wide.txt announces 1 rows of 2147483647 columns, more values than "
                 "its 17 bytes can hold."},
      {"empty-rows.txt", "0 9223372036854775807\n",
       refused + "Line 1 of empty-rows.txt announces 0 rows of 9223372036854775807 columns, more "
                 "values than its 22 bytes can hold."},
      {"binary.txt", std::string("1 1\n\0\x01\x02", 7), refused + "binary.txt is not a text file."},
      {"blank.txt", "\r\n \r\n", refused + "blank.txt holds no values."},
  };
  test::TempFolder folder;
  CurrentFolder = folder.Text();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.Write(c.name, c.text);
    ErrorState = 0;
    EXPECT_EQ(c.read, ReadByEquation(c.name));
    ErrorState = 0;
    EXPECT_EQ(c.read, ReadByOpenLookup(path));
  }
}

// A row longer than the columns is read and the rest of its line skipped:
// one warning names the file and the first such row, on both roads.
TEST(LookupTextForm, ARowLongerThanTheColumnsIsToldOnce) {
  test::TempFolder folder;
  CurrentFolder = folder.Text();
  const std::string path = folder.Write("remarks.txt", "3 2\n1 2\n3 4 5\n6 7 ! a comment\n");
  const std::string warning =
      "Row 2 of remarks.txt holds more than 2 values: the rest of its line is skipped, as in every "
      "such row.";
  for (const bool byEquation : {true, false}) {
    SCOPED_TRACE(byEquation ? "LOOKUP" : "open");
    SetupForWarnings();
    ErrorState = 0;
    EXPECT_EQ(byEquation ? ReadByEquation("remarks.txt") : ReadByOpenLookup(path), "1 2|3 4|6 7");
    EXPECT_EQ(WarningLines, std::vector<std::string>{warning});
  }
  SetupForWarnings();
}

TEST(LookupTextForm, CsvFilesThatHoldNoRowsSayWhy) {
  const std::string refused = "An error was encountered in reading a Lookup file or table. ";
  struct Case {
    const char* name;
    const char* text;
    std::string message;
  };
  const Case cases[] = {
      {"empty.csv", "", refused + "empty.csv holds no values."},
      {"names.csv", "a,b\n1,2\n",
       refused + "Line 1 of names.csv holds a, which is no number: a line of names is read only "
                 "by $OPENLOOKUP with a format file that says READHEADER."},
  };
  test::TempFolder folder;
  CurrentFolder = folder.Text();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    folder.Write(c.name, c.text);
    ErrorState = 0;
    EXPECT_EQ(c.message, ReadByEquation(c.name));
  }
}

}  // namespace
}  // namespace zol
