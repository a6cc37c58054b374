/*
 * Prints a small hand-made listing to a recording target and checks what lands on the page. Print
 * opens the print job, hands over the listing, closes the job and returns the items of the first
 * sheet below the header. Those come in printing order, one for each field, or for each stretch of
 * one font and colour within the equation, and the tests compare their text, place and style.
 */
#include "windows/residuals/residual_print.h"

#include <gtest/gtest.h>

#include "core/distributable_switches.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/print_job.h"
#include "core/program_flags.h"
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
  // targets is built from record, so record has to be declared first.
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

  std::vector<PrintedItem> Print() {
    // Emptied so that a test can print more than once and still find its own output on the first
    // sheet.
    record.Sheets.clear();
    EXPECT_TRUE(InitPrinter(std::make_unique<RecordingPrintTarget>(record), "m.txt", 1));
    PrintResidualListing(listing);
    FinishPrinting();
    // The header's lines (1 to 3) aside.
    std::vector<PrintedItem> items;
    for (const PrintedItem& item : record.Sheets.at(0))
      if (item.Y > 3 * PrintLineHeight) items.push_back(item);
    return items;
  }
};

TEST_F(ResidualPrintTest, FieldsStandInCharacterColumns) {
  const auto items = Print();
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
  // Six headings and nine pieces of the equation line: five fields and the equation cut in four.
  ASSERT_EQ(items.size(), std::size(expected));  // the legend line is not printed
  for (std::size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(expected[i].text);
    EXPECT_EQ(items[i].Text, expected[i].text);
    if (expected[i].column >= 0) {
      EXPECT_EQ(items[i].X, expected[i].column * cw + PrintLeftMargin);
    } else {
      // A piece within the equation starts where the one before it ends: " = " follows "x" by one
      // recorded character width.
      EXPECT_EQ(items[i].X,
                items[i - 1].X + static_cast<int>(items[i - 1].Text.size()) * record.CharWidth);
    }
    EXPECT_EQ(items[i].Style.Font, expected[i].font);
    EXPECT_EQ(items[i].Color, expected[i].color);
    EXPECT_TRUE(items[i].Style.Opaque);
  }
  // Item 6 is the first field after the six headings, one line lower.
  EXPECT_EQ(items[6].Y, items[0].Y + PrintLineHeight);
}

// Only a distributable program whose model hides its Equations window
// prints the Block field alone.
TEST_F(ResidualPrintTest, HiddenEquationsLeaveOnlyTheBlockField) {
  struct Case {
    bool distributable;
    bool hidesEquations;
    std::size_t items;
  };
  for (const Case c : {Case{false, false, 15}, Case{true, false, 15}, Case{false, true, 15},
                       Case{true, true, 2}}) {
    SCOPED_TRACE(std::to_string(c.distributable) + std::to_string(c.hidesEquations));
    DistributableMode = c.distributable;
    SwitchRows rows = DefaultSwitchRows;
    rows[static_cast<int>(SwitchRow::EquationsVisible)] = c.hidesEquations ? 0 : 1;
    SetModelSwitches(1, rows);
    const auto items = Print();
    // Put back before the assertions, as a failing ASSERT leaves the function at once and the next
    // test would inherit the switches.
    DistributableMode = false;
    ModelSwitches = {};
    ASSERT_EQ(items.size(), c.items);
    EXPECT_EQ(items[0].Text, "Block");
    // With two items the equation's block number comes right after "Block"; otherwise six headings
    // stand before it.
    EXPECT_EQ(items[c.items == 2 ? 1 : 6].Text, " 1");
  }
}

}  // namespace
}  // namespace zol
