#include "windows/equations/equations_print.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/drawing_state.h"
#include "core/equation_fonts.h"
#include "core/palette.h"
#include "core/print_job.h"
#include "core/settings.h"
#include "core/user_interrupt.h"
#include "tests/support/recording_print_page.h"

namespace zol {
namespace {

using test::PrintedItem;
using test::RecordedPrint;
using test::RecordingPrintTarget;
using test::RecordingPrintTargets;

class EquationsPrintTest : public ::testing::Test {
 protected:
  RecordedPrint record;
  RecordingPrintTargets targets{record};
  TabStopArray stops{};

  void SetUp() override {
    ScreenPPI = 96;
    TabStopsFromPreference({0, 0, 0, 0, 0}, stops);  // 20, 40, ... for printing
  }

  // The items of the text, printed in one job, after the header.
  std::vector<PrintedItem> Print(const std::string& text) {
    EXPECT_TRUE(InitPrinter(std::make_unique<RecordingPrintTarget>(record), "m.txt", 1));
    PrintEquationsText(text, stops);
    FinishPrinting();
    std::vector<PrintedItem> items;
    for (const auto& sheet : record.Sheets)
      for (const PrintedItem& item : sheet)
        if (item.Y > 3 * PrintLineHeight || &sheet != &record.Sheets.front()) items.push_back(item);
    return items;
  }
};

TEST_F(EquationsPrintTest, TabStopsScaleToThePrinter) {
  OutputPPI = 600;
  EXPECT_EQ(PrintTabStop(20), 134);  // 134.5 rounds to even
  EXPECT_EQ(PrintTabStop(40), 269);
  const auto items = Print("a\tb\r\n");
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[1].X, 300 + 134);
}

TEST_F(EquationsPrintTest, CommentsAndDirectivesTakeTheirFonts) {
  FormatInfo.PrintCommentStyleNo = {2, 1};
  FormatInfo.CommentColorNo = {1, 2};
  FormatInfo.PrintColor = true;
  const RgbColor teal{0, 128, 128};
  const RgbColor black{0, 0, 0};
  auto items = Print("{note} x = 1\r\n\"!warn\"\r\n$UnitSystem SI\r\n");
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0].Text, "{note}");
  EXPECT_TRUE(items[0].Style.Italic);
  EXPECT_EQ(items[0].Color, ColorNoToRGB(1));
  EXPECT_EQ(items[1].Text, " x = 1");
  EXPECT_EQ(items[1].Style, PrintTextStyle{});
  EXPECT_EQ(items[2].Text, "\"!warn\"");
  EXPECT_TRUE(items[2].Style.Bold);
  EXPECT_EQ(items[2].Color, ColorNoToRGB(2));
  EXPECT_EQ(items[3].Text, "$UnitSystem SI");
  EXPECT_EQ(items[3].Color, teal);
  EXPECT_GT(items[2].Y, items[0].Y);

  record.Sheets.clear();
  FormatInfo.PrintColor = false;
  items = Print("{note} x = 1\r\n");
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].Color, black);
  EXPECT_TRUE(items[0].Style.Italic);

  // A brace comment runs on over line ends.
  record.Sheets.clear();
  items = Print("{a\r\nb} c\r\n");
  ASSERT_EQ(items.size(), 3u);
  EXPECT_TRUE(items[1].Style.Italic);
  EXPECT_EQ(items[1].Text, "b}");
  EXPECT_FALSE(items[2].Style.Italic);
}

TEST_F(EquationsPrintTest, LongLinesBreakAfterAnOperator) {
  std::string line = "a = b";
  while (line.size() < 300) line += " + c";
  for (const bool indent : {true, false}) {
    SCOPED_TRACE(indent);
    std::string text = line;
    FormatInfo.PrintIndentEquations = indent;
    record.Sheets.clear();
    const auto items = Print(text + "\r\n");
    ASSERT_GE(items.size(), 2u);
    const int usable = PrintPageWidth - PrintLeftMargin - PrintRightMargin;
    std::string joined;
    for (std::size_t i = 0; i < items.size(); ++i) {
      EXPECT_LE(static_cast<int>(items[i].Text.size()) * record.CharWidth, usable);
      EXPECT_EQ(items[i].X, i == 0 ? 300 : 300 + (indent ? 45 : 0));
      if (i > 0) {
        EXPECT_EQ(items[i].Y, items[i - 1].Y + PrintLineHeight);
        EXPECT_NE(items[i].Text[0], ' ');  // the blank at the break is skipped
        const char last = items[i - 1].Text.back();
        EXPECT_TRUE(last == '+' || last == ' ' || last == '=');
      }
      joined += items[i].Text;
    }
    std::erase(joined, ' ');
    std::erase(text, ' ');
    EXPECT_EQ(joined, text);
  }

  // Without a break character the line is cut where it is full, also in
  // the largest text the editor holds.
  record.Sheets.clear();
  auto items = Print(std::string(400, 'x') + "\r\n");
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].Text.size(), 180u);
  record.Sheets.clear();
  items = Print(std::string(1310720, 'x'));
  const auto lines = std::count_if(items.begin(), items.end(),
                                   [](const PrintedItem& item) { return item.Text[0] == 'x'; });
  EXPECT_EQ(lines, (1310720 + 179) / 180);
}

// With fractional advances a text is wider than its characters summed: the
// cut still keeps every piece inside the right margin, fills the line, and
// a run that begins late on a line moves to the next one when nothing fits.
TEST_F(EquationsPrintTest, WrappedLinesStayInsideTheMargin) {
  record.Advance = 25.4;  // one character 25, ten 254
  FormatInfo.PrintIndentEquations = false;
  const std::string plus = [] {
    std::string line = "a = b";
    while (line.size() < 300) line += "+c";
    return line;
  }();
  for (const std::string& line :
       {std::string(400, 'x'), plus, "{" + std::string(175, 'n') + "}" + std::string(40, 'y')}) {
    SCOPED_TRACE(line.substr(0, 12));
    record.Sheets.clear();
    const auto items = Print(line + "\r\n");
    const int limit = PrintPageWidth - PrintRightMargin;
    std::string joined;
    for (std::size_t i = 0; i < items.size(); ++i) {
      const int width = static_cast<int>(std::lround(items[i].Text.size() * record.Advance));
      EXPECT_LE(items[i].X + width, limit) << items[i].Text;
      joined += items[i].Text;
    }
    EXPECT_EQ(joined, line);
  }
  // A full line: one more character would not have fitted.
  record.Sheets.clear();
  const auto items = Print(std::string(400, 'x') + "\r\n");
  const int room = PrintPageWidth - PrintRightMargin - PrintLeftMargin;
  EXPECT_GT(std::lround((items[0].Text.size() + 1) * record.Advance), room);
}

TEST_F(EquationsPrintTest, AnInterruptStopsTheWalk) {
  InterruptRequested = true;
  EXPECT_TRUE(Print("x = 1\r\ny = 2\r\n").empty());
  InterruptRequested = false;
}

TEST_F(EquationsPrintTest, SelectionPrintsLineByLine) {
  PrintFileName = "sel.pdf";
  Printselection1Click("a = 1\r\nb\t= 2");
  EXPECT_FALSE(Printing);
  ASSERT_EQ(record.Sheets.size(), 1u);
  const auto& sheet = record.Sheets[0];
  ASSERT_EQ(sheet.size(), 5u);  // the header's three texts, then two lines
  EXPECT_EQ(sheet[3].Text, "a = 1");
  EXPECT_EQ(sheet[4].Text, "b     = 2");
  EXPECT_EQ(sheet[4].Y, sheet[3].Y + PrintLineHeight);
  EXPECT_EQ(sheet[3].X, 300);
}

}  // namespace
}  // namespace zol
