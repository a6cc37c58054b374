/*
 * Loads lookup tables from text files, saves them again and checks the cells, titles, formats and
 * errors that result. The fixture makes a fresh temporary folder the current one. A test writes
 * its text there, OpenLookupFile turns it into the shown Lookup table, and Column, Cell and
 * StringCell read that table through the global table windows. Saving runs the other way, with
 * ReadBack returning the bytes written. ErrorState is global and outlives a load, so tests set it
 * to 0 before a load whose error they check; questions to the user are answered from lists queued
 * in FakeUI.
 */
#include "tables/lookup_file_io.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/charsets.h"
#include "core/error_state.h"
#include "core/folders.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model_status.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/user_interface.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/tables/table_fixture.h"

namespace zol {
namespace {

using test::FakeUI;
using test::MakeLookupTable;

std::string ReadBack(const std::string& path) {
  // Binary mode keeps "\r\n" as written, so the expected texts can check the line ends.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The column c (1-based) of the shown Lookup table.
TDataLink& Column(std::int32_t c) {
  TDataLink* link = TableWindows[LookupKind]->FirstDataLink;
  while (link && link->Column != c) link = link->Next;
  EXPECT_NE(nullptr, link);
  return *link;
}

// Rows count from 1, as columns do.
Extended Cell(std::int32_t r, std::int32_t c) { return Column(c).Data[r]; }
// A string cell stores the number of its text in the string pool, as an Extended like any other
// cell value, so it is cast back before the lookup.
std::string StringCell(std::int32_t r, std::int32_t c) {
  return GetPoolString(static_cast<std::int32_t>(Cell(r, c)));
}

class LookupFileIO : public ::testing::Test {
 protected:
  void SetUp() override { CurrentFolder = folder.Text(); }
  std::string Write(const std::string& name, const std::string& text) {
    return folder.Write(name, text);
  }
  // Loads a file written with that text; the result of the load.
  std::int32_t Load(const std::string& name, const std::string& text,
                    const std::string& format = "") {
    // With true as the last argument a load leaves ModelCompiled as it was;
    // ALoadedFileTakesThePlaceOfItsNamesake checks both values.
    return OpenLookupFile(Write(name, text), format, true);
  }
  TableForm& Lookup() { return *TableWindows[LookupKind]; }
  test::TempFolder folder;
};

TEST_F(LookupFileIO, CountedFormSizes) {
  std::string twenty = "20 3\r\n";
  for (int i = 1; i <= 20; ++i) twenty += std::to_string(i) + " 2 3\r\n";
  struct Case {
    const char* name;
    std::string text;
    std::int32_t rows, cols;
  };
  // The counted form starts with the numbers of rows and columns. A negative column count
  // announces one description line per column, and with -1 for the rows they are counted from the
  // lines, five in b.txt. The blank after "20 3 " is enough to make c.txt plain delimited text,
  // whose first line is then a row of data. In d.txt the semicolon does not separate, so "20;3" is
  // one string.
  const Case cases[] = {
      {"a.txt", twenty, 20, 3},
      {"b.txt", "-1 -2\r\nF2 T [C]\r\nA3 p\r\n1 2\r\n3 4\r\n5 6\r\n7 8\r\n9 10\r\n", 5, 2},
      // Not the counted form: delimited text of 1 and 2 columns.
      {"c.txt", "20 3 \r\n1 2\r\n", 2, 2},
      {"d.txt", "20;3\r\n", 1, 1},
  };
  // The format file is read for delimited text only.
  const std::string strings = Write("s.fmt", "ALLOWSTRINGS\r\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ErrorState = 0;
    ASSERT_EQ(0, Load(c.name, c.text, strings));
    ASSERT_EQ(0, ErrorState);
    EXPECT_EQ(c.rows, TableNR[LookupKind]);
    EXPECT_EQ(c.cols, TableNC[LookupKind]);
  }
  // The loop ends with d.txt as the shown table, so a.txt is opened again. It has no description
  // lines and its columns get default names.
  OpenLookupFile(folder.Text() + "/a.txt", "", true);
  EXPECT_EQ("Column3", DataLinkColumnName(&Column(3)));
  EXPECT_EQ(20, Cell(20, 1));
}

TEST_F(LookupFileIO, CountedColumnLines) {
  // Five description lines for two rows: a style letter, its digits and then a title. A letter
  // alone takes default digits, 1 for T and 3 for G, and X9 gives Auto with 9. The quotes keep
  // "Pump A" together although blanks separate the items.
  ASSERT_EQ(0, Load("c.txt",
                    "2 -5\r\nS0 Name\r\nF2 T [C]\r\nT\r\nG\r\nX9 x\r\n"
                    "'Pump A' 1.5 10 2 3\r\nb 2.5 20 4 5\r\n"));
  EXPECT_EQ("Name", Column(1).Title);
  EXPECT_TRUE(Column(1).isStrVar);
  EXPECT_EQ(StrVar, Column(1).LForm.Style);
  EXPECT_EQ("Pump A", StringCell(1, 1));
  // The unit is split from the name and kept behind a "\r" in the title.
  EXPECT_EQ("T\r[C]", Column(2).Title);
  EXPECT_EQ((DecForm{FixedDecimal, 2}), Column(2).LForm);
  EXPECT_EQ(2.5L, Cell(2, 2));
  EXPECT_EQ((DecForm{TimeForm, 1}), Column(3).LForm);
  EXPECT_EQ((DecForm{EngDecimal, 3}), Column(4).LForm);
  EXPECT_EQ((DecForm{Auto, 9}), Column(5).LForm);
}

TEST_F(LookupFileIO, DelimitedSeparators) {
  struct Case {
    const char* text;
    std::int32_t cols;
    Extended second;
  };
  // Whichever of tab and comma comes first in the line separates. In the first case that is the
  // tab, which leaves the comma as a thousands mark: "2,500" is 2500.
  const Case cases[] = {
      {"1\t2,500\r\n", 2, 2500},  // a tab before the first comma
      {"1 2  3\r\n", 3, 2},       // neither: the blank, a run of blanks as one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_EQ(0, Load("s.txt", c.text));
    EXPECT_EQ(c.cols, TableNC[LookupKind]);
    if (c.cols > 1) {
      EXPECT_EQ(c.second, Cell(1, 2));
    }
  }
  // A comma before the first tab: the tab belongs to the third field.
  ASSERT_EQ(0, Load("c.txt", "1,2,3\t4\r\n", Write("s.fmt", "ALLOWSTRINGS\r\n")));
  // The third field is "3\t4", which is no number, so the load needs ALLOWSTRINGS to go through
  // without a question.
  EXPECT_EQ(3, TableNC[LookupKind]);
  EXPECT_EQ("3\t4", StringCell(1, 3));
}

TEST_F(LookupFileIO, DecimalCommaReadsCommasAndPoints) {
  // The three characters change together: the comma can't be both decimal sign and separator. A
  // point is still read as a decimal sign, although it is the thousands mark here, so "1.5" gives
  // 1.5 and not 15.
  DecimalChar = ',';
  ArgSeparator = ';';
  ThousandsChar = '.';
  for (const char* text : {"1,5;2,5\r\n", "1.5;2.5\r\n"}) {
    SCOPED_TRACE(text);
    ASSERT_EQ(0, Load("c.txt", text));
    EXPECT_EQ(2, TableNC[LookupKind]);
    EXPECT_EQ(1.5L, Cell(1, 1));
    EXPECT_EQ(2.5L, Cell(1, 2));
  }
  // These are globals; the texts of the other tests are written for the decimal point.
  DecimalChar = '.';
  ArgSeparator = ',';
  ThousandsChar = ',';
}

TEST_F(LookupFileIO, NonNumericEntries) {
  // A quoted field holding the separator is one field without its quotes.
  const std::string fmt = Write("s.fmt", "ALLOWSTRINGS\r\n");
  // Were the comma inside the quotes taken as a separator, the first row would have three fields.
  ASSERT_EQ(0, Load("q.csv", "'a,b',1\r\n'c',2\r\n", fmt));
  EXPECT_EQ(2, TableNC[LookupKind]);
  EXPECT_TRUE(Column(1).isStrVar);
  EXPECT_EQ("a,b", StringCell(1, 1));
  EXPECT_TRUE(FakeUI().lookupProblems.empty());

  // Without ALLOWSTRINGS the problem question comes; cancelled, nothing stays.
  const std::size_t tabs = TableLists[LookupKind].size();
  const std::string bad = Write("bad.csv", "'a,b',1\r\n");
  // No answer is queued, so the fake user interface cancels the question. The code comes back both
  // as the result and in ErrorState, the path goes into ErrorArgs[1], and no tab is added.
  EXPECT_EQ(ErrLookupReadAborted, OpenLookupFile(bad, "", true));
  EXPECT_EQ(ErrLookupReadAborted, ErrorState);
  EXPECT_EQ(bad, ErrorArgs[1]);
  ASSERT_EQ(1u, FakeUI().lookupProblems.size());
  EXPECT_EQ(bad, FakeUI().lookupProblems[0].FileName);
  EXPECT_EQ(tabs, TableLists[LookupKind].size());

  // Answered with the string choice, the column holds strings.
  ErrorState = 0;
  // The answer carries the separator along with the string choice, as the load goes on with what
  // the user settled on.
  LookupFileProblem answer;
  answer.DelimChar = ',';
  answer.ConvertToStrings = true;
  FakeUI().lookupProblemAnswers = {answer};
  EXPECT_EQ(0, OpenLookupFile(bad, "", true));
  EXPECT_EQ("a,b", StringCell(1, 1));

  // In a later row: Yes turns the column's numbers into their texts.
  FakeUI().answers = {mrYes};
  // The first two rows have been read as numbers when "x" turns up in row 3. The earlier cells
  // must then become strings too, so 1.5 turns into "1.5".
  ASSERT_EQ(0, Load("later.csv", "1.5,1\r\n2,2\r\nx,3\r\n"));
  EXPECT_TRUE(Column(1).isStrVar);
  EXPECT_EQ("1.5", StringCell(1, 1));
  EXPECT_EQ("x", StringCell(3, 1));
  EXPECT_EQ(
      "A non-numeric character was encountered while attempting to paste 'x' in row 3 "
      "column 1.  Do you wish to have this column contain string data?",
      FakeUI().alerts.back().text);
  FakeUI().answers = {mrNo};
  // Answering No gives up the whole load, not just the one cell.
  EXPECT_EQ(ErrUserCancelled, Load("later2.csv", "1,1\r\nx,3\r\n"));
}

TEST_F(LookupFileIO, LineEndsOfEveryKindReadAlike) {
  // The third text has bare "\r" line ends and none after its last row, which must still count as
  // a row.
  for (const char* text : {"1\t2\r\n3\t4\r\n", "1\t2\n3\t4\n", "1\t2\r3\t4"}) {
    ASSERT_EQ(0, Load("l.txt", text));
    EXPECT_EQ(2, TableNR[LookupKind]);
    EXPECT_EQ(2, TableNC[LookupKind]);
    EXPECT_EQ(2, Cell(1, 2));
    EXPECT_EQ(3, Cell(2, 1));
  }
}

TEST_F(LookupFileIO, FormatFiles) {
  const std::string data = "skipped\r\nskipped\r\nflow\thead\r\nm3/s\tm\r\n0.1\t48\r\n";
  // SKIP drops two lines, READHEADER takes the next as names and READUNIT the one after as units,
  // which leaves one row of data. The unit joins the name behind "\r" just as it stands, without
  // brackets.
  ASSERT_EQ(0, Load("d.txt", data, Write("f.fmt", "SKIP 2\r\nREADHEADER\r\nREADUNIT\r\n")));
  EXPECT_EQ(1, TableNR[LookupKind]);
  EXPECT_EQ("flow\rm3/s", Column(1).Title);
  EXPECT_EQ(48, Cell(1, 2));

  // SKIP has to stand before the first column line. The line number in the message counts the "/
  // note" line as well, and the load itself still returns 0, so only ErrorState tells of the
  // error.
  const std::string late = Write("late.fmt", "1-5\tF2\tT\r\n/ note\r\nSKIP 2\r\n");
  EXPECT_EQ(0, Load("d.txt", data, late));
  EXPECT_EQ(ErrSyntaxInLine, ErrorState);
  EXPECT_EQ("Syntax error in line 3 of " + late + " which reads as SKIP 2.",
            GetMessageText(ErrSyntaxInLine));
  // The second tab is missing. A column line needs it even when the title is empty, as in
  // "7-9\tS\t" below.
  const std::string badColumn = Write("bad.fmt", "1-5\tF2\r\n");
  ErrorState = 0;
  Load("d.txt", data, badColumn);
  EXPECT_EQ(ErrSyntaxInLine, ErrorState);

  ErrorState = 0;
  Load("d.txt", data, "nosuch.fmt");
  EXPECT_EQ("File nosuch.fmt was not found.", GetMessageText(ErrNotFound));

  ErrorState = 0;
  // Column ranges count characters from 1 and include both ends: in "  1.5 abc" 1-5 holds "  1.5"
  // and 7-9 holds "abc". The words nan and inf are in the data because the C library's number
  // parsing accepts them, while a table must not.
  ASSERT_EQ(0, Load("fixed.txt", "  1.5 abc\r\n 2x   def\r\n  nan\r\n  inf\r\n",
                    Write("x.fmt", "1-5\tF2\tT\t[C]\r\n7-9\tS\t\r\n")));
  EXPECT_EQ("T\r[C]", Column(1).Title);
  EXPECT_EQ((DecForm{FixedDecimal, 2}), Column(1).LForm);
  EXPECT_EQ(1.5L, Cell(1, 1));
  // Fields that are no numbers leave their cells unset.
  for (std::int32_t r : {2, 3, 4}) EXPECT_EQ(UnsetValue, Cell(r, 1)) << "row " << r;
  EXPECT_EQ("Col 2\r", Column(2).Title);
  EXPECT_EQ("def", StringCell(2, 2));

  // More fixed columns than a table block can hold: nothing is made.
  std::string wide;
  // The loop runs from 0 to 12000 inclusive and so describes 12001 columns, all reading the same
  // character.
  for (int c = 0; c <= 12000; ++c) wide += "1-1\tA\t\r\n";
  ErrorState = 0;
  const std::size_t tabs = TableLists[LookupKind].size();
  Load("wide.txt", "1\r\n", Write("wide.fmt", wide));
  EXPECT_EQ(ErrOpenFileUnexpected, ErrorState);
  EXPECT_EQ(tabs, TableLists[LookupKind].size());

  ErrorState = 0;
  ASSERT_EQ(0, Load("semi.txt", "1;2\r\n", Write("s.fmt", "SEPARATOR ;\r\n")));
  EXPECT_EQ(2, TableNC[LookupKind]);
  ASSERT_EQ(0, Load("bar.txt", "1|2\r\n", Write("b.fmt", "SEPARATOR |\r\n")));
  EXPECT_EQ(2, Cell(1, 2));
}

// A file named with a folder is read from that folder, with the format file
// beside it, and dated from there, whichever folder the search starts in.
TEST_F(LookupFileIO, AFileNamedWithAFolderIsReadAndDatedFromThere) {
  const std::string data = Write("sub/t.txt", "1;5\r\n2;10\r\n");
  // The format file is passed by its bare name and lies only beside the data. If it were not
  // found, "2;10" would stay one field and there would be no second column.
  Write("sub/f.fmt", "SEPARATOR ;\r\n");
  // A namesake further down, an hour older, so that its date differs too.
  const std::string namesake = Write("sub/sub/t.txt", "1;998\r\n2;999\r\n");
  // If the path were applied a second time from inside "sub", it would lead to this namesake. Its
  // cells hold 999 instead of 10, and its date is an hour off.
  std::filesystem::last_write_time(namesake,
                                   std::filesystem::last_write_time(data) - std::chrono::hours(1));
  // The second start, "other", has no "sub/t.txt" below it, so the file must be found by way of a
  // folder the program remembers.
  RememberFolder(folder.Text());
  for (const std::string& start : {folder.Text(), folder.MakeFolder("other")}) {
    SCOPED_TRACE(start);
    ErrorState = 0;
    CurrentFolder = start;
    ASSERT_EQ(0, OpenLookupFile("sub/t.txt", "f.fmt", true));
    EXPECT_EQ(10, Cell(2, 2));
    // MultipleTableID counts from 1 and the list from 0.
    const double date = TableLists[LookupKind][Lookup().MultipleTableID - 1]->DateTime;
    EXPECT_EQ(FileDateTime(data), date);
    // Two failed date lookups could agree on 0, so equality alone would not prove that a date was
    // read.
    EXPECT_NE(0, date);
  }
}

TEST_F(LookupFileIO, ALoadedFileTakesThePlaceOfItsNamesake) {
  // The tab to be replaced stands second of four, so that a table appended at the end or a shifted
  // neighbour would show. Its name differs from the file's in case only.
  MakeLookupTable(1, 1, "A");
  MakeLookupTable(1, 1, "PUMP");
  MakeLookupTable(1, 1, "B");
  MakeLookupTable(1, 1, "C");
  const std::string pump = Write("Pump.txt", "1\t2\r\n");
  ModelCompiled = true;
  ASSERT_EQ(0, OpenLookupFile("'" + pump + "'", "", false));
  // Loaded by a command, not by the compiler: the compiled model is gone.
  EXPECT_FALSE(ModelCompiled);
  ASSERT_EQ(4u, TableLists[LookupKind].size());
  EXPECT_EQ(2, Lookup().MultipleTableID);
  EXPECT_EQ("Pump", TableLists[LookupKind][1]->Name);
  EXPECT_EQ("Pump", Lookup().Tabs[1]);
  // IDs stay equal to the place in the list plus one after the exchange.
  for (std::int32_t i = 0; i < 4; ++i) EXPECT_EQ(i + 1, TableLists[LookupKind][i]->ID);
  // The name is kept as it was given, quotes included, although the file was opened without them.
  EXPECT_EQ("'" + pump + "'", TableLists[LookupKind][1]->CopyLookupName);
  EXPECT_EQ(FileDateTime(pump), TableLists[LookupKind][1]->DateTime);
  EXPECT_NE(0, TableLists[LookupKind][1]->DateTime);

  ModelCompiled = true;
  ASSERT_EQ(0, OpenLookupFile(pump, "", true));
  EXPECT_TRUE(ModelCompiled);
  EXPECT_EQ(4u, TableLists[LookupKind].size());
}

TEST_F(LookupFileIO, SavedTextForms) {
  // One formatted number column and one string column, so that each save below shows number
  // format, quoting and titles at once.
  TableForm& t = MakeLookupTable(2, 2, "T");
  Column(1).Title = "T\r[C]";
  Column(1).LForm = {FixedDecimal, 2};
  Column(2).Title = "Name";
  Column(2).LForm = {StrVar, 0};
  Column(2).isStrVar = true;
  Column(1).Data[1] = 1.25L;
  Column(1).Data[2] = 2.5L;
  Column(2).Data[1] = InternString("a");
  Column(2).Data[2] = InternString("b c");
  (void)t;

  const std::string csv = folder.Text() + "/t.csv";
  // Going by the expected texts, of the six flags after the kind the second writes the counted
  // form, the third the titles, the fourth swaps rows and columns, and the sixth leaves out the
  // quotes around strings. Numbers are written in their column's format, so 2.5 becomes 2.50, and
  // the "\r" in a title becomes a blank.
  SaveLookupFile(csv, LookupKind, false, false, true, false, false, false);
  EXPECT_EQ("'T [C]','Name'\r\n1.25,'a'\r\n2.50,'b c'\r\n", ReadBack(csv));
  const std::string tab = folder.Text() + "/t.dat";
  SaveLookupFile(tab, LookupKind, false, false, false, false, false, true);
  EXPECT_EQ("1.25\ta\r\n2.50\tb c\r\n", ReadBack(tab));
  SaveLookupFile(tab, LookupKind, false, false, false, true, false, false);
  EXPECT_EQ("1.25\t2.50\r\n'a'\t'b c'\r\n", ReadBack(tab));

  const std::string lookup = folder.Text() + "/back.txt";
  // The counted form writes "2 -2" and a description line per column, so that loading it again
  // restores titles, formats and the string column, which the checks after the reload confirm.
  SaveLookupFile(lookup, LookupKind, false, true, true, false, false, false);
  EXPECT_EQ("2 -2\r\nF2 T [C]\r\nS0 Name \r\n1.25\t'a'\r\n2.50\t'b c'\r\n", ReadBack(lookup));
  ASSERT_EQ(0, OpenLookupFile(lookup, "", true));
  EXPECT_EQ("T\r[C]", Column(1).Title);
  EXPECT_EQ((DecForm{FixedDecimal, 2}), Column(1).LForm);
  EXPECT_EQ(2.5L, Cell(2, 1));
  EXPECT_EQ("b c", StringCell(2, 2));

  // A failed save is told by ErrorState and an alert that names the path and the reason.
  SaveLookupFile("/nonexistent-folder/x.txt", LookupKind, false, false, false, false, false, false);
  EXPECT_EQ(ErrPreparedText, ErrorState);
  EXPECT_EQ("Can not write to /nonexistent-folder/x.txt: The folder does not exist.",
            FakeUI().alerts.back().text);
}

TEST_F(LookupFileIO, SumRowIsNotSavedOfAParametricTable) {
  // With the sum shown, a third line for 1 + 2 would appear in the file if the save took the sum
  // row for a run.
  FormatInfo.ShowSum = true;
  const SmallInt x = static_cast<SmallInt>(test::AddMainVariable("x", "m"));
  TableForm& p = test::MakeParametricTable(2, {x}, "P");
  p.SetmyCell(0, 1, ParametricKind, 1, 1, 1);
  p.SetmyCell(0, 2, ParametricKind, 2, 1, 1);
  const std::string file = folder.Text() + "/p.txt";
  SaveLookupFile(file, ParametricKind, false, false, true, false, false, false);
  EXPECT_EQ("'x  [m]'\r\n1\r\n2\r\n", ReadBack(file));
  // FormatInfo is global, so the sum row is switched off again for later tests.
  FormatInfo.ShowSum = false;
}

}  // namespace
}  // namespace zol
