#include "windows/residuals/residual_print.h"

#include <gtest/gtest.h>

#include "core/message_ids.h"
#include "core/messages.h"
#include "core/print_job.h"
#include "tests/support/recording_print_page.h"

namespace zol {
namespace {

using test::PrintedItem;
using test::RecordedPrint;
using test::RecordingPrintTarget;
using test::RecordingPrintTargets;

class ResidualPrintTest : public ::testing::Test {
 protected:
  RecordedPrint record;
  RecordingPrintTargets targets{record};
  ResidualListing listing;

  void SetUp() override {
    listing.Lines = {
        {"Block\tRel. Res. \tAbs. Res.\tUnits\tCalls\tEquations", nullptr, nullptr,
         ResidualLineColor::Red},
        {std::string(" 1\t 1.000E-12\t 2.000E-12\t OK \t3\t") + BoldOn + "x" + BoldOff + " = " +
             RedOn + "T" + RedOff + " + 1",
         nullptr, nullptr},
        {GetMessageText(MsgBoldVariablesHint), nullptr, nullptr, ResidualLineColor::Blue},
    };
  }

  std::vector<PrintedItem> Print(bool blockFieldOnly) {
    EXPECT_TRUE(InitPrinter(std::make_unique<RecordingPrintTarget>(record), "m.txt", 1));
    PrintResidualListing(listing, blockFieldOnly);
    FinishPrinting();
    std::vector<PrintedItem> items(record.Sheets.at(0).begin() + 3, record.Sheets.at(0).end());
    return items;
  }
};

TEST_F(ResidualPrintTest, FieldsStandInCharacterColumns) {
  const auto items = Print(false);
  const int cw = PrintCharWidth;
  struct Expected {
    std::string text;
    int column;  // characters from the margin; -1 follows the text before
    int font;
    RgbColor color;
  };
  const RgbColor black{0, 0, 0};
  const RgbColor red{255, 0, 0};
  const Expected expected[] = {
      {"Block", 0, PrintNormalFont, black},       {"Rel. Res. ", 7, PrintNormalFont, black},
      {"Abs. Res.", 20, PrintNormalFont, black},  {"Units", 33, PrintNormalFont, black},
      {"Calls", 39, PrintNormalFont, black},      {"Equations", 48, PrintNormalFont, black},
      {" 1", 0, PrintNormalFont, black},          {" 1.000E-12", 7, PrintNormalFont, black},
      {" 2.000E-12", 20, PrintNormalFont, black}, {" OK ", 33, PrintNormalFont, black},
      {"3", 39, PrintNormalFont, black},          {"x", 48, PrintBoldFont, black},
      {" = ", -1, PrintNormalFont, black},        {"T", -1, PrintNormalFont, red},
      {" + 1", -1, PrintNormalFont, black},
  };
  ASSERT_EQ(items.size(), std::size(expected));  // the legend line is not printed
  for (std::size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(expected[i].text);
    EXPECT_EQ(items[i].Text, expected[i].text);
    if (expected[i].column >= 0) {
      EXPECT_EQ(items[i].X, expected[i].column * cw + PrintLeftMargin);
    } else {
      EXPECT_EQ(items[i].X,
                items[i - 1].X + static_cast<int>(items[i - 1].Text.size()) * record.CharWidth);
    }
    EXPECT_EQ(items[i].Style.Font, expected[i].font);
    EXPECT_EQ(items[i].Color, expected[i].color);
    EXPECT_TRUE(items[i].Style.Opaque);
  }
  EXPECT_EQ(items[6].Y, items[0].Y + PrintLineHeight);
}

TEST_F(ResidualPrintTest, HiddenEquationsLeaveOnlyTheBlockField) {
  const auto items = Print(true);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].Text, "Block");
  EXPECT_EQ(items[1].Text, " 1");
}

}  // namespace
}  // namespace zol
