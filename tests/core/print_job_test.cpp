/*
 * Exercises printing from the page range text to the finished sheets. A job is opened on a
 * recording target, text is placed at the current line, and advancing the line turns pages and
 * draws headers as needed. The job state is global (current line, page number, line height,
 * flags), so a job has to be finished before the next one opens. What was drawn stays in a record
 * that outlives the target, and the tests read it after the job has ended.
 */
#include "core/print_job.h"

#include <gtest/gtest.h>

#include "core/drawing_state.h"
#include "core/error_state.h"
#include "core/page_range.h"
#include "core/printer_orientation.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "tests/support/fixture.h"
#include "tests/support/recording_print_page.h"

namespace zol {
namespace {

using test::FakeUI;
using test::PrintedItem;
using test::RecordedPrint;
using test::RecordingPrintTarget;
using test::RecordingPrintTargets;

// A blank text selects every page, a reversed range selects none, and repeated commas are skipped.
// The text is evaluated from the left for one page at a time, so "2 - 4" still matches page 2
// before the lone hyphen is reached and reported for the other pages.
TEST(PageRange, MatchesPagesAndReportsBadCharacters) {
  struct Case {
    const char* range;
    std::vector<int> matching;  // of pages 1..10
    const char* offending;      // nullptr: no error
  };
  const Case cases[] = {
      {"1-3,5", {1, 2, 3, 5}, nullptr},
      {"3-1", {}, nullptr},
      {"1 3 6-9", {1, 3, 6, 7, 8, 9}, nullptr},
      {"1;3;6-9", {1, 3, 6, 7, 8, 9}, nullptr},
      {"1,3,6-9", {1, 3, 6, 7, 8, 9}, nullptr},
      {"1,,3", {1, 3}, nullptr},
      {"   ", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, nullptr},
      {"2-3-4", {}, "-"},
      {"1--3", {}, "-"},
      {"1a", {}, "a"},
      {"3-", {}, "-"},
      {"-3", {}, "-"},
      {"2 - 4", {2}, "-"},
      {"99999999999", {}, "99999999999"},
  };
  AllPages = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range);
    PageRangeText = c.range;
    std::vector<int> matching;
    for (int page = 1; page <= 10; ++page) {
      // Cleared for each page, so the state after the loop belongs to page 10. None of the faulty
      // ranges matches that page, which means its scan did run into the offending text.
      ErrorState = 0;
      if (PageInRange(page)) matching.push_back(page);
      if (c.offending == nullptr) {
        EXPECT_EQ(ErrorState, 0);
      }
    }
    if (c.offending != nullptr) {
      EXPECT_EQ(ErrorState, ErrIllegalCharacter);
      EXPECT_EQ(ErrorMessageText,
                std::string("Illegal character ") + c.offending +
                    " was encountered while evaluating the page range.  Use a comma, or space to "
                    "separate page numbers and a hyphen to specify a range, e.g. 1,3,6-9.");
    }
    EXPECT_EQ(matching, c.matching);
  }
  // A number far too long for any integer type must end as a reported error, neither wrapping
  // round to a page number nor overrunning a buffer.
  PageRangeText = std::string(500, '7');
  ErrorState = 0;
  EXPECT_FALSE(PageInRange(1));
  EXPECT_EQ(ErrorState, ErrIllegalCharacter);
}

class PrintJobTest : public ::testing::Test {
 protected:
  // Declared before the targets, which hold a reference to it and so must be built after it and
  // destroyed before it.
  RecordedPrint record;
  RecordingPrintTargets targets{record};

  bool Open(const std::string& title = "model.txt") {
    // The job takes ownership of the target, while the drawing goes into the shared record and can
    // be read once the target is gone.
    return InitPrinter(std::make_unique<RecordingPrintTarget>(record), title, 1);
  }
  // Writes "line k" on every line of pages of content lines.
  void WriteLines(int lines) {
    // The text is drawn before the advance, so when the advance turns the page, the next line
    // lands below the new header.
    for (int k = 1; k <= lines; ++k) {
      JobPage().Text(PrintLeftMargin, CurrentLineY(), "line " + std::to_string(k), {});
      PrintAdvanceLine(1);
    }
  }
  static std::vector<std::string> Content(const std::vector<std::string>& texts) {
    std::vector<std::string> content;
    for (const std::string& text : texts)
      if (text.starts_with("line ")) content.push_back(text);
    return content;
  }
};

// The device is 5100 by 6600 dots at 600 per inch, so the margins of 300 are half an inch. Font
// sizes are points times 600 / 72: 9 points give 75 and 7 points give 58.3, stored as 58.
TEST_F(PrintJobTest, PageMetricsFollowTheDeviceAndThePreferences) {
  FormatInfo.PFontSizeNo = 0;
  ASSERT_TRUE(Open());
  EXPECT_EQ(OutputPPI, 600);
  EXPECT_EQ(PrintLeftMargin, 300);
  EXPECT_EQ(PrintRightMargin, 300);
  EXPECT_EQ(PrintPageWidth, 5100);
  EXPECT_EQ(record.Fonts[PrintNormalFont].Size, 75);
  EXPECT_FALSE(record.Fonts[PrintNormalFont].CellHeight);
  EXPECT_EQ(record.Fonts[PrintSmallFont].Size, 58);
  EXPECT_TRUE(record.Fonts[PrintSmallFont].CellHeight);
  EXPECT_EQ(record.Fonts[PrintSmallSymbolFont].Face, "Symbol");
  for (int slot = 0; slot < PrintFontCount; ++slot) {
    EXPECT_EQ(record.Fonts[slot].Bold, slot == PrintBoldFont);
    EXPECT_EQ(record.Fonts[slot].Italic, slot == PrintItalicFont);
  }
  FinishPrinting();

  FormatInfo.PFontSizeNo = 6;
  const auto fonts = MakePrintFonts(600);
  // 14 points give 116.7, rounded to 117, and the small font of 12 points gives exactly 100.
  EXPECT_EQ(fonts[PrintNormalFont].Size, 117);
  EXPECT_EQ(fonts[PrintSmallFont].Size, 100);
  FormatInfo.PFontSizeNo = 9;  // out of range: 9 points, the small one as tall
  EXPECT_EQ(MakePrintFonts(600)[PrintNormalFont].Size, 75);
  EXPECT_EQ(MakePrintFonts(600)[PrintSmallFont].Size, 75);

  struct Spacing {
    int index;
    int lineHeight;
  };
  for (const Spacing s : {Spacing{0, 72}, Spacing{1, 75}, Spacing{2, 100}, Spacing{7, 100}}) {
    SCOPED_TRACE(s.index);
    FormatInfo.LineSpaceInd = static_cast<SmallInt>(s.index);
    ASSERT_TRUE(Open());  // index 7 keeps the line height of the job before
    EXPECT_EQ(PrintLineHeight, s.lineHeight);
    // Whole lines only: 6600 / 72 is 91.7 and counts as 91.
    EXPECT_EQ(LinesPerPage, 6600 / s.lineHeight);
    FinishPrinting();
  }
  FormatInfo.LineSpaceInd = 0;
  // Lines this tall would fit only about three times into 6600, but the count is held at 5 so that
  // header and free lines still leave a page to work with.
  record.Metrics = {2000, 0, 25};
  ASSERT_TRUE(Open());
  EXPECT_EQ(LinesPerPage, 5);
  FinishPrinting();
}

TEST_F(PrintJobTest, HeadersOfFirstAndLaterPages) {
  ASSERT_TRUE(Open("model.txt"));
  const int lh = PrintLineHeight;
  EXPECT_EQ(CurrentLine, 4);
  WriteLines(LinesPerPage);  // runs onto page 2
  EXPECT_EQ(PageNumber, 2);
  FinishPrinting();
  ASSERT_EQ(record.Sheets.size(), 2u);
  const auto& first = record.Sheets[0];
  ASSERT_GE(first.size(), 4u);
  EXPECT_EQ(first[0].Text, "File:model.txt");
  EXPECT_EQ(first[0].X, 300);
  EXPECT_EQ(first[0].Y, 2 * lh);
  const std::string right = record.DateTime + "  Page 1";
  EXPECT_EQ(first[1].Text, right);
  // Right-aligned: the start plus the text width must meet the right margin at 4800.
  EXPECT_EQ(first[1].X + static_cast<int>(right.size()) * record.CharWidth, 5100 - 300);
  EXPECT_EQ(first[2].Text, "ZOL Ver. 9.068");
  EXPECT_EQ(first[2].Y, 3 * lh);
  // Centred between the margins: 4500 is the page width less both margins, and 14 is the number of
  // characters in the program name.
  EXPECT_EQ(first[2].X, 300 + (4500 - 14 * record.CharWidth) / 2);
  EXPECT_EQ(first[3].Text, "line 1");
  EXPECT_EQ(first[3].Y, 4 * lh);
  const auto& second = record.Sheets[1];
  EXPECT_EQ(second[1].Text, record.DateTime + "  Page 2");
  EXPECT_EQ(second[3].Y, 5 * lh);  // content from line 5
}

TEST_F(PrintJobTest, AltAndDistributableHeaders) {
  FakeUI().altDown = true;
  ASSERT_TRUE(Open());
  EXPECT_EQ(CurrentLine, 4);
  WriteLines(1);
  FinishPrinting();
  EXPECT_EQ(record.Texts(0), std::vector<std::string>{"line 1"});

  FakeUI().altDown = false;
  // The record collects sheets across jobs, so the earlier ones are dropped before sheets are
  // counted again.
  record.Sheets.clear();
  DistributableMode = true;
  ASSERT_TRUE(Open());
  EXPECT_EQ(CurrentLine, 3);
  WriteLines(LinesPerPage);
  FinishPrinting();
  ASSERT_EQ(record.Sheets.size(), 2u);
  EXPECT_EQ(record.Sheets[0][0].Text, "ZOL Ver. 9.068");
  EXPECT_EQ(record.Sheets[0][0].Y, PrintLineHeight);
  EXPECT_EQ(record.Sheets[1][0].Text.substr(0, 5), "line ");
}

// With 60 lines, 57 is the last usable one; an advance to 58 turns the page instead.
TEST_F(PrintJobTest, AdvanceKeepsThreeLinesFree) {
  record.Geometry.Height = 60 * 72;
  ASSERT_TRUE(Open());
  ASSERT_EQ(LinesPerPage, 60);
  CurrentLine = 56;
  PrintAdvanceLine(1);
  EXPECT_EQ(PageNumber, 1);
  EXPECT_EQ(CurrentLine, 57);
  PrintAdvanceLine(1);
  EXPECT_EQ(PageNumber, 2);
  EXPECT_EQ(CurrentLine, 5);  // the first line below the header
  FinishPrinting();
}

TEST_F(PrintJobTest, PagesOutsideTheRangeAreLaidOutButNotPrinted) {
  record.Geometry.Height = 12 * 72;  // 12 lines: 4 to 9 on page 1, 5 to 9 later
  ASSERT_TRUE(Open());
  // Fifteen lines fill 6 on page 1 and 5 on page 2, leaving 4 for page 3.
  WriteLines(15);
  FinishPrinting();
  ASSERT_EQ(record.Sheets.size(), 3u);
  const std::vector<std::string> fullPage2 = record.Texts(1);

  record.Sheets.clear();
  AllPages = false;
  PageRangeText = "2";
  ASSERT_TRUE(Open());
  WriteLines(15);
  FinishPrinting();
  ASSERT_EQ(record.Sheets.size(), 1u);
  // Skipped pages must still be laid out, otherwise page 2 would start with the wrong line. The
  // single sheet keeps its number 2 as well.
  EXPECT_EQ(record.Texts(0), fullPage2);
  EXPECT_EQ(record.Texts(0)[1], record.DateTime + "  Page 2");
}

TEST_F(PrintJobTest, WaitingForFreeLinesStopsAfterOneNewPage) {
  record.Geometry.Height = 6 * 72;
  ASSERT_TRUE(Open());
  ASSERT_EQ(LinesPerPage, 6);
  // Seven lines can never fit on a page of six, so waiting until they do would turn pages for
  // ever.
  PrintWaitForLines(7);
  EXPECT_EQ(PageNumber, 2);
  FinishPrinting();
}

// The flags are set by hand to values that a starting or failing job would change. The refused
// call has to return before it touches any of them or the job title.
TEST_F(PrintJobTest, ASecondJobLeavesTheOpenOneAlone) {
  Printing = true;
  PreviewMode = true;
  ASSERT_TRUE(Open("model.txt"));
  PreviewAction = PreviewNext;
  EXPECT_FALSE(BeginPrintJob("other.txt", 1));
  EXPECT_TRUE(Printing);
  EXPECT_TRUE(PreviewMode);
  EXPECT_TRUE(PrintingActive);
  EXPECT_EQ(PreviewAction, PreviewNext);
  EXPECT_EQ(JobTitle, "model.txt");
  EndPrintJob();
  EXPECT_EQ(record.Jobs, 1);
}

// Covers the three moments of failure: the device refuses to begin, there is no device, and the
// device breaks down while drawing. Each gives exactly one alert.
TEST_F(PrintJobTest, DeviceFailuresGive412AndLeaveNoJob) {
  record.FailBegin = true;
  PrintFileName = "out.pdf";
  EXPECT_FALSE(BeginPrintJob("model.txt", 1));
  EXPECT_FALSE(Printing);
  EXPECT_FALSE(PrintingActive);
  ASSERT_EQ(FakeUI().alerts.size(), 1u);
  EXPECT_EQ(FakeUI().alerts[0].text,
            "Printer exception encountered.  Please check the printer and try again.");

  // No printer at all: the job does not begin, and says so.
  FakeUI().alerts.clear();
  record.FailBegin = false;
  PrintFileName.clear();
  EXPECT_FALSE(BeginPrintJob("model.txt", 1));
  ASSERT_EQ(FakeUI().alerts.size(), 1u);
  EXPECT_EQ(FakeUI().alerts[0].text, "No printer is available; nothing was printed.");

  // A printer that fails during the job: one 412, nothing more drawn.
  FakeUI().alerts.clear();
  ASSERT_TRUE(Open());
  record.FailDuring = true;
  // The code that prints does not have to check for failure after each line; later drawing calls
  // are ignored and FinishPrinting still closes the job.
  WriteLines(200);
  FinishPrinting();
  EXPECT_EQ(FakeUI().alerts.size(), 1u);
  EXPECT_EQ(record.Sheets.size(), 1u);
  EXPECT_FALSE(PrintingActive);
}

}  // namespace
}  // namespace zol
