// The report on paper: the layout of its lines in a frame, and its pages in
// a print job and alone, on the recording target (600 pixels per inch, every
// character 25 pixels wide).
#include "windows/report/report_print.h"

#include <gtest/gtest.h>

#include <tuple>

#include "tests/support/recording_print_page.h"
#include "tests/windows/diagram/diagram_fixture.h"
#include "windows/report/report_fields.h"

namespace zol {
namespace {

using PrintedText = std::tuple<std::string, int, int>;  // text, x, y

CharacterFormat TwelvePointFormat() {
  CharacterFormat format;
  format.Size = 12 * TwipsPerPoint;
  return format;
}

RichParagraph Paragraph(const std::string& text) {
  RichParagraph paragraph;
  AppendText(paragraph, text, TwelvePointFormat());
  return paragraph;
}

// Pages that record; a new page is a new sheet with its text at the top.
class RecordedSheets : public ReportSheets {
 public:
  explicit RecordedSheets(test::RecordedPrint& record) : page_(record), record_(record) {
    record_.Sheets.emplace_back();
  }
  PrintPage& Page() override { return page_; }
  std::optional<int> NextPage() override {
    record_.Sheets.emplace_back();
    return 0;
  }

 private:
  test::RecordingPrintPage page_;
  test::RecordedPrint& record_;
};

std::vector<PrintedText> TextsOf(const std::vector<test::PrintedItem>& sheet) {
  std::vector<PrintedText> texts;
  for (const test::PrintedItem& item : sheet)
    if (item.What == test::PrintedItem::Kind::Text) texts.emplace_back(item.Text, item.X, item.Y);
  return texts;
}

// At 1440 pixels per inch a twip is a pixel: 12-point text is 240 pixels,
// 217 above its baseline and 51 below, so lines are 268 apart.
TEST(ReportPrintLayout, LinesWrapAlignAndTab) {
  struct Case {
    const char* name;
    RichParagraph paragraph;
    int width;
    std::vector<PrintedText> texts;
  };
  RichParagraph right = Paragraph("ab");
  right.Format.Alignment = ParagraphAlignment::Right;
  RichParagraph centre = Paragraph("ab");
  centre.Format.Alignment = ParagraphAlignment::Center;
  RichParagraph tab = Paragraph("a\tb");
  tab.Format.TabStops = {300};
  RichParagraph hanging = Paragraph("aaa bbb ccc ddd");
  hanging.Format.LeftIndent = 100;
  hanging.Format.FirstIndent = -100;
  RichParagraph field = Paragraph("x");
  CharacterFormat hidden = TwelvePointFormat();
  hidden.Hidden = true;
  AppendText(field, "##01_1_", hidden);
  AppendText(field, "y", TwelvePointFormat());
  RichParagraph subscript = Paragraph("x");
  CharacterFormat lowered = TwelvePointFormat();
  lowered.Size = 160;
  lowered.Offset = -80;
  AppendText(subscript, "1", lowered);
  const std::vector<Case> cases{
      {"words wrap after their blanks",
       Paragraph("aaa bbb ccc"),
       250,
       {{"aaa ", 0, 0}, {"bbb ", 100, 0}, {"ccc", 0, 268}}},
      {"a word wider than the line is cut",
       Paragraph("abcdefghijklmn"),
       250,
       {{"abcdefghij", 0, 0}, {"klmn", 0, 268}}},
      {"right", right, 250, {{"ab", 200, 0}}},
      {"centre", centre, 250, {{"ab", 100, 0}}},
      {"tab stop", tab, 1000, {{"a", 0, 0}, {"b", 300, 0}}},
      {"default tab stops every half inch", Paragraph("a\tb"), 1000, {{"a", 0, 0}, {"b", 720, 0}}},
      {"the lines after the first at the left indent",
       hanging,
       350,
       {{"aaa ", 0, 0}, {"bbb ", 100, 0}, {"ccc ", 200, 0}, {"ddd", 100, 268}}},
      {"hidden marks take no room", field, 250, {{"x", 0, 0}, {"y", 25, 0}}},
      {"a subscript sits lower on the line", subscript, 250, {{"x", 0, 0}, {"1", 25, 152}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::RecordedPrint record;
    RecordedSheets sheets(record);
    RichDocument document;
    document.Paragraphs.push_back(c.paragraph);
    EXPECT_EQ(PrintReportDocument(document, {0, c.width, 0, 10000, 1440}, sheets), 1);
    EXPECT_EQ(TextsOf(record.Sheets[0]), c.texts);
  }
}

class ReportPrintJob : public ::testing::Test {
 protected:
  test::RecordedPrint record;
  RichDocument document;

  // Lines "Line 1" ... and a field of kind 2 for P in the first.
  void SetUp() override {
    BlockList.clear();
    CreateMainBlock();
    const SmallInt p = test::AddMainVariable("P", 101.325L, "kPa");
    MainBlock->Variable[p]->DisplayF = {FixedDecimal, 1};
    for (int n = 1; n <= 120; ++n)
      document.Paragraphs.push_back(Paragraph("Line " + std::to_string(n) + ": "));
    std::vector<VarInfo> list;
    InsertField(document, {0, 8}, FieldKind::ValueUnits, p, false, list);
  }

  // Where the report's lines began: sheet, and the place of their first
  // word.
  std::vector<std::tuple<std::size_t, PrintedText>> Lines() const {
    std::vector<std::tuple<std::size_t, PrintedText>> lines;
    for (std::size_t sheet = 0; sheet < record.Sheets.size(); ++sheet)
      for (const PrintedText& text : TextsOf(record.Sheets[sheet]))
        if (std::get<0>(text) == "Line ") lines.emplace_back(sheet, text);
    return lines;
  }
};

// 120 lines of 112 pixels: 55 on the first page below the header (from
// line 4 at 72 pixels a line), 54 on the next below theirs, the rest on a
// third.  The text stays 720 twips (300 pixels) from the left edge and 360
// (150) from the bottom.
TEST_F(ReportPrintJob, ThreePagesFromTheCurrentLineWithTheMargins) {
  ASSERT_TRUE(InitPrinter(std::make_unique<test::RecordingPrintTarget>(record), "report", 1));
  ASSERT_EQ(CurrentLine, 4);
  ASSERT_EQ(PrintLineHeight, 72);
  PrintReportInJob(document);
  EXPECT_EQ(CurrentLine, 4);
  FinishPrinting();

  ASSERT_EQ(record.Sheets.size(), 3u);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 120u);
  EXPECT_EQ(lines[0], std::make_tuple(std::size_t{0}, PrintedText{"Line ", 300, 4 * 72}));
  EXPECT_EQ(std::get<0>(lines[54]), 0u);
  EXPECT_EQ(lines[55], std::make_tuple(std::size_t{1}, PrintedText{"Line ", 300, 5 * 72}));
  EXPECT_EQ(std::get<0>(lines[109]), 2u);
  for (const auto& [sheet, text] : lines) EXPECT_LE(std::get<2>(text) + 112, 6600 - 150);

  // The field prints its value; no mark reaches the paper.
  const auto first = record.Texts(0);
  EXPECT_EQ(std::vector<std::string>(first.begin() + 3, first.begin() + 7),
            (std::vector<std::string>{"Line ", "1: ", "101.3 ", "[kPa]"}));
  for (const auto& sheet : record.Sheets)
    for (const test::PrintedItem& item : sheet) EXPECT_EQ(item.Text.find("##"), std::string::npos);
}

// Alone: its own document, no page header, 720 twips at the left and top
// and the page's full height below.
TEST_F(ReportPrintJob, AloneItIsADocumentOfItsOwnWithoutHeaders) {
  document.Paragraphs.resize(60);
  test::RecordingPrintTarget target(record);
  ASSERT_TRUE(PrintReportAlone(document, target, 2));
  EXPECT_EQ(record.Title, "ZOL Report Window");
  EXPECT_EQ(record.Copies, 2);
  EXPECT_EQ(record.Ended, 1);
  // (6600 - 300) / 112: 56 lines on the first sheet.
  ASSERT_EQ(record.Sheets.size(), 2u);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 60u);
  EXPECT_EQ(lines[0], std::make_tuple(std::size_t{0}, PrintedText{"Line ", 300, 300}));
  EXPECT_EQ(lines[56], std::make_tuple(std::size_t{1}, PrintedText{"Line ", 300, 300}));
  for (const std::string& text : record.Texts(0)) EXPECT_FALSE(text.starts_with("File:"));

  record.FailBegin = true;
  EXPECT_FALSE(PrintReportAlone(document, target, 1));
}

}  // namespace
}  // namespace zol
