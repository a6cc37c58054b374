/*
 * Checks how marks in a Diagram's rich text, a "#" with a digit and a variable's name, turn into
 * values, units and typeset names. The LiveValues tests pass a design text through OneLine,
 * FillLiveValues and Shown, which writes the filled first paragraph as strings, so that a run's
 * text, size and offset are compared together. The variables come from the fixture's SetUp and
 * have to exist before the fill. MarkSubscripts and ToggleSubscript are tested by themselves,
 * without variables.
 */
#include "windows/diagram/diagram_rich_text.h"

#include <gtest/gtest.h>

#include "core/rich_text.h"
#include "tests/windows/diagram/diagram_fixture.h"

namespace zol {
namespace {

// Sizes and offsets count in twentieths of a point, so this is 240; the 160 and -80 expected below
// are 2/3 and 1/3 of it.
constexpr std::int32_t Twelve = 12 * TwipsPerPoint;

// The size stays at its default, which has to be 12 points for Shown to add no size to plain runs.
CharacterFormat Plain() {
  CharacterFormat f;
  f.FontName = "Arial";
  return f;
}

RichDocument OneLine(const std::string& text) {
  RichDocument document;
  AppendText(document.Paragraphs.emplace_back(), text, Plain());
  return document;
}

// The runs of the first paragraph as "text" or "text/size/offset" when the
// size or offset differ from plain 12-point text, "S:" before Symbol text.
std::vector<std::string> Shown(const LiveText& live) {
  std::vector<std::string> runs;
  for (const RichRun& run : live.Shown.Paragraphs.at(0).Runs) {
    std::string s = (IsSymbolFont(run.Format) ? "S:" : "") + run.Text;
    if (run.Format.Size != Twelve || run.Format.Offset != 0)
      s += "/" + std::to_string(run.Format.Size) + "/" + std::to_string(run.Format.Offset);
    runs.push_back(s);
  }
  return runs;
}

class LiveValues : public test::DiagramFixture {
 protected:
  void SetUp() override {
    DiagramFixture::SetUp();
    AddVariable("DELTAT", 5, "K");
    AddVariable("P", 101.3L);
    AddVariable("T_1", 300);
    AddVariable("X", 3, "m");
  }
};

TEST_F(LiveValues, MarksShowTheirVariables) {
  struct Case {
    std::string design;
    std::vector<std::string> shown;
  };
  // The digit picks the parts shown: 1 the value, 2 value and units, 3 name, value and units, 4
  // the units, 5 the name. A "#" without a digit goes together with the character after it, so
  // "a#xb" gives "ab".
  const Case cases[] = {
      {"p = #1P kPa", {"p = 101.3 kPa"}},
      // T, then 1 at 2/3 of the size, lowered by a third of it.
      {"#5T_1", {"T", "1/160/-80"}},
      {"#3DELTAT", {"S:D", "T=5 [K]"}},
      {"#2X.", {"3 [m]."}},
      {"#4X", {"[m]"}},
      {"a#xb", {"ab"}},
      {"a#", {"a"}},
      {"#1Q", {"1Q"}},  // no variable Q: the name stays without its "#"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.design);
    const LiveText live = FillLiveValues(OneLine(c.design));
    EXPECT_EQ(Shown(live), c.shown);
    // A digit after the "#" is enough to set the flag: "#1Q" has to set it although there is no
    // variable Q.
    EXPECT_TRUE(live.HasZOLVariable || c.design.find('#') == std::string::npos ||
                c.design == "a#xb" || c.design == "a#");
  }
}

TEST_F(LiveValues, TextWithoutMarksIsNotRewritten) {
  const LiveText live = FillLiveValues(OneLine("p = 5 kPa"));
  EXPECT_FALSE(live.HasZOLVariable);
  EXPECT_FALSE(live.Replaced);
}

TEST_F(LiveValues, FormatsAndPicturesEndNames) {
  // A bold "1" inside the name ends it: P is found, "1" follows in bold.
  RichDocument design = OneLine("#1P");
  CharacterFormat bold = Plain();
  bold.Bold = true;
  AppendText(design.Paragraphs[0], "1", bold);
  // A format change between "#" and the digit is passed over, and the value
  // takes the format of the "#".
  CharacterFormat red = Plain();
  red.Color = RgbColor{255, 0, 0};
  RichParagraph& second = design.Paragraphs.emplace_back();
  AppendText(second, "#", red);
  AppendText(second, "1P", Plain());
  const LiveText live = FillLiveValues(design);
  ASSERT_EQ(live.Shown.Paragraphs.size(), 2u);
  const std::vector<RichRun>& first = live.Shown.Paragraphs[0].Runs;
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].Text, "101.3");
  EXPECT_EQ(first[1].Text, "1");
  EXPECT_TRUE(first[1].Format.Bold);
  ASSERT_EQ(live.Shown.Paragraphs[1].Runs.size(), 1u);
  EXPECT_EQ(live.Shown.Paragraphs[1].Runs[0].Text, "101.3");
  EXPECT_EQ(live.Shown.Paragraphs[1].Runs[0].Format.Color, red.Color);
}

TEST_F(LiveValues, AtMostTwentySubscriptsAPass) {
  std::string design;
  // T_1 comes from SetUp, so the loop starts at 2 and the design text has 21 names to show.
  for (int i = 2; i <= 21; ++i) AddVariable("T_" + std::to_string(i), i);
  for (int i = 1; i <= 21; ++i) design += "#5T_" + std::to_string(i) + " ";
  const std::vector<std::string> shown = Shown(FillLiveValues(OneLine(design)));
  // Twenty lowered numbers, then "T_21" as it stands.
  EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                          [](const std::string& s) { return s.ends_with("/160/-80"); }),
            20);
  EXPECT_EQ(shown.back(), " T_21 ");
}

TEST(MarkSubscripts, TypesetsRunsAndDropsAccents) {
  struct Case {
    std::string text;
    // A \x01 stands before the text of each run. The literals are split after it because a hex
    // escape would take in a following digit or the letter "a".
    std::string marked;
    std::size_t runs;
  };
  const Case cases[] = {
      {"T_1",
       "T\x01"
       "1",
       1},
      {"m^2",
       "m\x01"
       "2",
       1},
      {"v_dot ", "v", 0},
      {"x_a_b",
       "x\x01"
       "a,b",
       1},
      {"a^2 [m]",
       "a\x01"
       "2 [m]",
       1},
  };
  for (const Case& c : cases) {
    std::vector<SubscriptRun> runs;
    EXPECT_EQ(MarkSubscripts(c.text, runs), c.marked) << c.text;
    EXPECT_EQ(runs.size(), c.runs) << c.text;
  }
}

TEST(ToggleSubscript, RaisesLowersAndReturns) {
  CharacterFormat twelve;
  twelve.Size = Twelve;
  const CharacterFormat raised = ToggleSubscript(twelve, true);
  EXPECT_EQ(raised.Size, 8 * TwipsPerPoint);
  EXPECT_EQ(raised.Offset, 4 * TwipsPerPoint);
  // Toggling a raised format gives back the 12 points whichever direction is asked; it does not go
  // straight to lowered.
  EXPECT_EQ(ToggleSubscript(raised, true), twelve);
  EXPECT_EQ(ToggleSubscript(raised, false), twelve);
  EXPECT_EQ(ToggleSubscript(twelve, false).Offset, -4 * TwipsPerPoint);
}

}  // namespace
}  // namespace zol
