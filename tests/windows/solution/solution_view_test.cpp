/*
 * Checks what the Solution window's view produces, without a window: lists of cells, drawing items
 * and tabs that follow from the model and the run's facts. Most tests fill a main block by hand,
 * set flags in the shared FormatInfo, run Activate and Display, and then search the resulting
 * items for texts, colours and positions. Activate builds the tabs and takes over formats, while
 * Display lays out the tab chosen by TabIndex, so it can be repeated alone after a change of tab.
 * Smaller tests call the text, name and unit functions directly, and one sends the view to a
 * recorded printer.
 */
#include "windows/solution/solution_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/charsets.h"
#include "core/display_names.h"
#include "core/equation_fonts.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/solution_format_codes.h"
#include "core/print_job.h"
#include "core/string_pool.h"
#include "core/windows/arrays_table_window.h"
#include "tests/support/recording_print_page.h"

namespace zol {
namespace {

// Every character 8 pixels wide, small ones 6.
class SolutionViewMetrics : public SolutionMetrics {
 public:
  // Widths depend on length alone, so positions can be worked out by hand: three characters take
  // 24 pixels in a normal font and 18 in a small one.
  int TextWidth(std::string_view text, SolutionFont font) const override {
    const bool small = font == SolutionFont::Small || font == SolutionFont::SmallSymbol;
    return static_cast<int>(text.size()) * (small ? 6 : 8);
  }
};

// Gives the angle in radians and turns -pi into pi. For x = -1 and y = -0.0 atan2 returns -pi,
// which would show a negative real number with a negative angle.
void Polar(Extended x, Extended y, Extended& radius, Extended& angle) {
  angle = std::atan2(y, x);
  if (std::fabs(angle + 3.14159265358979323846L) < 1E-7L) angle = 3.14159265358979323846L;
  radius = std::sqrt(x * x + y * y);
}

struct Var {
  std::string name;
  Extended value = 0;
  std::string units;
};

// Builds a main block without a solver, so each test decides the values, units and flags of its
// variables. The block list and the FormatInfo settings are shared by all tests, which is why the
// set-up clears the list and turns local values off.
class SolutionViewTest : public ::testing::Test {
 protected:
  SolutionViewMetrics metrics;
  SolutionView view;
  SolutionFacts facts;
  BlockRec* block = nullptr;

  void SetUp() override {
    EquationCharWidth = 8;
    EquationLineHeight = 14;
    // Old blocks go before the main block is made, so blocks added by a test are numbered from the
    // start again, as names like "@1\\1.q" need.
    BlockList.clear();
    block = CreateMainBlock();
    CurrentBlock = block;
    FormatInfo.ShowLocal = false;
    facts.UnitSummary = "SI C kPa kJ mass deg";
    facts.ToPolar = Polar;
  }

  // Appends a variable to the given block, or to the main block when none is given, and returns it
  // so that a test can set further fields. The display order is the order of adding.
  VariableRec& Add(const std::string& name, Extended value, const std::string& units = {},
                   BlockRec* into = nullptr) {
    BlockRec* block = into ? into : this->block;
    // Variables count from 1, so slot 0 stays empty and the table needs n + 1 places. The third
    // variable has number 3 in a table of 4.
    const int n = block->NVars + 1;
    block->Variable.resize(static_cast<std::size_t>(n) + 1);
    if (block->AlphaVar.size() < static_cast<std::size_t>(n) + 1)
      block->AlphaVar.resize(static_cast<std::size_t>(n) + 1);
    auto var = std::make_unique<VariableRec>();
    var->Name = name;
    var->Value = value;
    var->Units = units;
    var->InUse = 1;
    var->DisplayF = {Auto, 4};
    // The reference is taken before the pointer is moved into the block. It stays valid because
    // only the ownership moves, not the record.
    VariableRec& added = *var;
    block->Variable.Replace(static_cast<std::size_t>(n), std::move(var));
    block->AlphaVar[static_cast<std::size_t>(n)] = static_cast<SmallInt>(n);
    // Both counts must agree with the two tables, for the variables are reached by number and by
    // their place in the alphabetical list.
    block->NVars = block->NAlphaVar = static_cast<SmallInt>(n);
    return added;
  }

  // A full pass as after an activation. Tests that only change TabIndex or a flag call Display
  // themselves and so keep the tabs already built.
  void Paint(int width = 600) {
    view.Activate();
    view.Display(metrics, facts, width, 0, 0, 100000);
  }

  std::vector<std::string> CellTexts() const {
    std::vector<std::string> texts;
    for (const SolutionCell& cell : view.Cells) texts.push_back(cell.Text);
    return texts;
  }

  // The first run that begins with the text (runs of one style merge).
  const SolutionItem* FindText(const std::string& text) const {
    // Gives null when no run begins with the text, which tests use to prove that a line is absent.
    // The pointer is valid until the items are filled again.
    for (const SolutionItem& item : view.Items)
      if (item.Kind == SolutionItemKind::Text && item.Text.starts_with(text)) return &item;
    return nullptr;
  }
};

TEST(SolutionFormatCodes, DigitsAndColours) {
  // Each decimal digit is a field, from the thousands down: 1234 gives complex style 1, foreground
  // 2, background 3 and highlight 4.
  const FormatCode code = UnpackFormatCode(1234);
  EXPECT_EQ(code.ComplexStyle, 1);
  EXPECT_EQ(code.ForeColor, 2);
  EXPECT_EQ(code.BackColor, 3);
  EXPECT_EQ(code.Highlight, 4);
  EXPECT_EQ(SolutionForeColor(4), (RgbColor{128, 0, 128}));
  EXPECT_EQ(SolutionBackColor(8), (RgbColor{255, 255, 206}));
  EXPECT_EQ(SolutionBackColor(3), (RgbColor{0, 128, 128}));
  // Indexes on either side of the colour table, 0 and 10, fall back on black text over white.
  for (int index : {0, 10}) {
    EXPECT_EQ(SolutionForeColor(index), (RgbColor{0, 0, 0}));
    EXPECT_EQ(SolutionBackColor(index), (RgbColor{255, 255, 255}));
  }
}

TEST(SolutionTexts, LinesOfTheWindow) {
  MinMaxSummary run;
  run.Objective = "F";
  run.Independent = {"X", "Y"};
  run.Iterations = 12;
  run.Method = 1;
  MinMaxSummary none = run;
  none.Independent.clear();
  MinMaxSummary genetic = run;
  genetic.Method = 3;
  genetic.Individuals = 20;
  genetic.Generations = 50;
  // Times are in milliseconds and shown in seconds with one decimal and no leading zero, so 1234
  // gives 1.2 and 50 gives .0. Counts of 1 take the singular, and 0 has a sentence of its own.
  const struct {
    std::string got, want;
  } cases[] = {
      {CalculationTimeText(1234), "Calculation time = 1.2 sec."},
      {CalculationTimeText(50), "Calculation time = .0 sec."},
      {WarningNoteText(1, true), "(1 warning)"},
      {WarningNoteText(3, true), "(3 warnings)"},
      {WarningNoteText(3, false), "(Warnings are disabled)"},
      {UnitProblemText(1), "1 potential unit problem was detected."},
      {UnitProblemText(2), "2 potential unit problems were detected."},
      {UnitProblemText(0), "No unit problems were detected."},
      {UnitProblemText(1, "Function"), "1 potential unit problem was detected in this Function."},
      {SuggestedUnitsText("X  Y  "), "ZOL suggested units (shown in purple) for X  Y  ."},
      {UnitHeaderText(true, true, ""), "Complex Number Mode: Angular values in [degrees]"},
      {UnitHeaderText(false, true, "SI C kPa kJ mass deg"), "Unit Settings: SI C kPa kJ mass deg"},
      {MinMaxSummaryText(run), "Minimization of F(X,Y)  12 iterations:  Direct Search method"},
      {MinMaxSummaryText(none), "Minimization of F)  12 iterations:  Direct Search method"},
      {MinMaxSummaryText(genetic),
       "Minimization of F(X,Y)  12 iterations:  Genetic method (20 individuals, 50 generations)"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
  // The decimal character is a shared setting read at each call, so the same time now comes out
  // with a comma.
  DecimalChar = ',';
  EXPECT_EQ(CalculationTimeText(1234), "Calculation time = 1,2 sec.");
}

TEST_F(SolutionViewTest, ComplexValueTexts) {
  FormatInfo.doComplex = true;
  VariableRec& re = Add("Z_r", 0);
  VariableRec& im = Add("Z_i", 2);
  // The two parts of a complex number point at each other by variable number, and the second is
  // marked as imaginary. Either number can then be used to ask for the pair.
  re.PVarNo = 2;
  im.PVarNo = 1;
  im.EType = imagPart;
  ImaginaryUnitChar = 'i';
  // With a real part of 0 only the imaginary part is written, its sign in front: " 2 i" and, for
  // -2, "- 2 i".
  EXPECT_EQ(ComplexValueText(*block, 1, 0, Polar), " 2 i");
  im.Value = -2;
  EXPECT_EQ(ComplexValueText(*block, 1, 0, Polar), "- 2 i");
  ImaginaryUnitChar = 'j';
  re.Value = 3;
  EXPECT_EQ(ComplexValueText(*block, 1, 0, Polar), "3 - 2 j");
  // An imaginary part shows its pair, rectangular.
  EXPECT_EQ(ComplexValueText(*block, 2, 1, Polar), "3 - 2 j");
  // The third argument chooses the form. For 0 + 1i style 1 gives size 1 at 90 degrees, with the
  // degree sign as one code page 1252 byte.
  re.Value = 0;
  im.Value = 1;
  EXPECT_EQ(ComplexValueText(*block, 1, 1, Polar), "1<90\xB0");
  re.Value = -1;
  // A negative zero is the hard case: atan2 gives -pi, Polar makes it pi, and style 2 shows it in
  // radians as 3.142.
  im.Value = -0.0L;
  EXPECT_EQ(ComplexValueText(*block, 1, 2, Polar), "1<3.142");
}

// The runs of a drawn name: text, font and vertical offset from the line.
struct NameRun {
  std::string text;
  SolutionFont font;
  int dy;
  bool operator==(const NameRun&) const = default;
};

std::vector<NameRun> NameRuns(const std::string& name, SolutionItemKind* accent = nullptr) {
  SolutionViewMetrics metrics;
  SolutionCanvas canvas(metrics, 8, 16);
  int x = 0;
  DrawVariableName(canvas, x, 0, name, 0, PlainStyleText);
  std::vector<NameRun> runs;
  for (const SolutionItem& item : canvas.Items) {
    if (item.Kind == SolutionItemKind::Text) {
      // Subtracting the top margin leaves the offset from the line: 0 for normal text, positive
      // for a subscript, negative for a superscript.
      runs.push_back({item.Text, item.Font, item.Y - canvas.TopMargin});
    } else if (accent) {
      *accent = item.Kind;
    }
  }
  return runs;
}

TEST(SolutionNames, RunsOfNames) {
  using F = SolutionFont;
  const int sub = 16 / 3;
  const int super = -(16 / 3 + 1);
  // Brackets, underscores and bars become position instead of text. In "X_a|2" the superscript is
  // drawn before the subscript, and in "X_a_b" both parts join as "a,b". The case of a Greek name
  // picks the letter: ALPHA gives "a" and DELTA gives "D".
  const struct {
    std::string name;
    std::vector<NameRun> runs;
  } cases[] = {
      {"T[3]", {{"T", F::Normal, 0}, {"3", F::Small, sub}}},
      {"A[1,2]", {{"A", F::Normal, 0}, {"1,2", F::Small, sub}}},
      {"X|2", {{"X", F::Normal, 0}, {"2", F::Small, super}}},
      {"X_a|2", {{"X", F::Normal, 0}, {"2", F::Small, super}, {"a", F::Small, sub}}},
      {"X_a_b", {{"X", F::Normal, 0}, {"a,b", F::Small, sub}}},
      {"ALPHA_1", {{"a", F::Symbol, 0}, {"1", F::Small, sub}}},
      {"DELTAT", {{"D", F::Symbol, 0}, {"T", F::Normal, 0}}},
  };
  for (const auto& c : cases) EXPECT_EQ(NameRuns(c.name), c.runs) << c.name;

  // Starting from Text, a kind that is not an accent, shows that the call really reported one. The
  // ending itself must not appear among the runs.
  SolutionItemKind accent = SolutionItemKind::Text;
  EXPECT_EQ(NameRuns("T_DOT", &accent), (std::vector<NameRun>{{"T", F::Normal, 0}}));
  EXPECT_EQ(accent, SolutionItemKind::Dot);
  EXPECT_EQ(NameRuns("X_BAR", &accent), (std::vector<NameRun>{{"X", F::Normal, 0}}));
  EXPECT_EQ(accent, SolutionItemKind::Bar);
  // The dot is 1 pixel in radius up to the 14-point size, 2 in the larger.
  for (const auto& [sizeNo, radius] : {std::pair{0, 1}, {4, 1}, {5, 2}}) {
    FormatInfo.SFontSizeNo = static_cast<SmallInt>(sizeNo);
    SolutionViewMetrics metrics;
    SolutionCanvas canvas(metrics, 8, 16);
    int x = 0;
    DrawVariableName(canvas, x, 0, "T_DOT", 0, PlainStyleText);
    ASSERT_EQ(canvas.Items.back().Kind, SolutionItemKind::Dot);
    EXPECT_EQ(canvas.Items.back().W, radius) << sizeNo;
  }
  FormatInfo.SFontSizeNo = 0;
  // With subscripts turned off the name is one normal run, underscore included.
  FormatInfo.ShowSubscripts = false;
  EXPECT_EQ(NameRuns("X_1"), (std::vector<NameRun>{{"X_1", F::Normal, 0}}));
}

TEST(SolutionUnits, ExponentsAndSigns) {
  // A lone unit followed by digits gets a power mark, so m2 becomes m^2, while a compound such as
  // m2/s is left as written. Two asterisks also become the mark. The bytes 05 and 06 enclose a
  // letter meant for the Symbol font, where W is the ohm sign.
  const struct {
    std::string units, marked;
  } cases[] = {
      {"-", "[-]"},
      {"", ""},
      {"m2", "[m^2]"},
      {"s-1", "[s^-1]"},
      {"m2/s", "[m2/s]"},
      {"m3/kg", "[m3/kg]"},
      {"kJ/kg-K", "[kJ/kg-K]"},
      {"m^3/kg", "[m^3/kg]"},
      {"Ohm", "[\x05W\x06]"},
      {"m**2", "[m^2]"},
  };
  for (const auto& c : cases) EXPECT_EQ(MarkedUnitsText(c.units), c.marked) << c.units;

  // The raised part is drawn small and higher, the ohm sign in the Symbol font.
  SolutionViewMetrics metrics;
  SolutionCanvas canvas(metrics, 8, 16);
  WriteNiceUnits(canvas, "m^3/kg", 0, false, 0);
  ASSERT_GE(canvas.Items.size(), 3u);
  EXPECT_EQ(canvas.Items[1].Text, "3");
  EXPECT_EQ(canvas.Items[1].Font, SolutionFont::Small);
  EXPECT_LT(canvas.Items[1].Y, canvas.Items[0].Y);
  EXPECT_EQ(canvas.Items[0].Color, SolutionBlue);
  // The items are emptied between calls so that the indexes below count from the start of the new
  // text.
  canvas.Items.clear();
  // The fourth argument marks units suggested by the program, which are purple and not blue.
  // Bracket, W and bracket make three items because the font changes twice.
  WriteNiceUnits(canvas, "Ohm", 0, true, 0);
  ASSERT_EQ(canvas.Items.size(), 3u);
  EXPECT_EQ(canvas.Items[1].Text, "W");
  EXPECT_EQ(canvas.Items[1].Font, SolutionFont::Symbol);
  EXPECT_EQ(canvas.Items[1].Color, SolutionPurple);
  canvas.Items.clear();
  // Without colour the units are black even when they are marked as suggested.
  canvas.Color = false;
  WriteNiceUnits(canvas, "m", 0, true, 0);
  EXPECT_EQ(canvas.Items[0].Color, SolutionBlack);
}

// Local values off means no tab row: the top margin is 10 and the unit settings line is left out.
// Turning them on gives a single Main tab, moves the text down to 37 and adds that line in bold
// blue.
TEST_F(SolutionViewTest, MainTabLinesWithoutAndWithTabs) {
  Add("x", 3);
  Add("y", 4);
  facts.ElapsedMs = 1234;
  Paint();
  EXPECT_TRUE(view.Tabs.empty());
  EXPECT_EQ(view.SolnTopMargin, 10);
  EXPECT_EQ(view.TabName, "Main");
  EXPECT_EQ(FindText("Unit Settings: SI C kPa kJ mass deg"), nullptr);
  EXPECT_EQ(CellTexts(), (std::vector<std::string>{"x = 3", "y = 4"}));
  EXPECT_NE(FindText("No unit problems were detected."), nullptr);
  EXPECT_NE(FindText("Calculation time = 1.2 sec."), nullptr);

  FormatInfo.ShowLocal = true;
  Paint();
  ASSERT_EQ(view.Tabs.size(), 1u);
  EXPECT_EQ(view.Tabs[0].Caption, "Main");
  EXPECT_EQ(view.SolnTopMargin, 37);
  const SolutionItem* settings = FindText("Unit Settings: SI C kPa kJ mass deg");
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->Font, SolutionFont::Bold);
  EXPECT_EQ(settings->Color, SolutionBlue);
}

TEST_F(SolutionViewTest, PrintedTabUsesThePrinterColumnsAndLines) {
  Add("x", 3, "m");
  Add("y", 4);
  facts.ElapsedMs = 1234;
  // An array element kept off the grid makes the screen show its line to click on, so the test can
  // prove that this line is left out in print.
  facts.ArraysTableShown = true;
  block->UseArrayTable = true;
  Add("a[1]", 5).ArrayNo = 1;
  FormatInfo.AutoCheckUnits = true;
  facts.UnitProblems = 1;
  Paint();
  // Printing lays out the tab anew, so the cells of the screen are kept here to compare with
  // afterwards.
  const std::vector<std::string> screenCells = CellTexts();
  EXPECT_NE(FindText("Click on this line"), nullptr);

  test::RecordedPrint record;
  test::RecordingPrintTargets targets{record};
  ASSERT_TRUE(InitPrinter(std::make_unique<test::RecordingPrintTarget>(record), "m.txt", 1));
  view.Print(facts);
  FinishPrinting();
  EXPECT_DOUBLE_EQ(view.PRatio, 6.25);
  EXPECT_EQ(CellTexts(), screenCells);  // the screen's cells stay
  ASSERT_EQ(record.Sheets.size(), 1u);
  std::vector<std::string> texts;
  for (const test::PrintedItem& item : record.Sheets[0]) {
    if (item.Y <= 3 * PrintLineHeight) continue;  // the header
    texts.push_back(item.Text);
    // Every printed text must stand on a whole print line; an offset would show that screen
    // heights had been used.
    EXPECT_EQ(item.Y % PrintLineHeight, 0) << item.Text;
  }
  ASSERT_GE(texts.size(), 4u);
  EXPECT_EQ(texts[0], "SOLUTION");
  // Runs of one font and colour merge: a name and its value are one text.
  const auto has = [&](const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  };
  EXPECT_TRUE(has("x = 3 "));
  EXPECT_TRUE(has("y = 4 "));
  EXPECT_TRUE(has("1 potential unit problem was detected."));
  // The calculation time and the line to click on belong to the screen only, though the facts for
  // both are set.
  for (const std::string& text : texts) {
    EXPECT_FALSE(text.starts_with("Calculation time")) << text;
    EXPECT_FALSE(text.starts_with("Click on this line")) << text;
  }
  // A unit problem normally shows the button beside its message, but after printing it must be
  // hidden.
  EXPECT_FALSE(view.ButtonVisible);
  // The first cell stands at the left margin, a column of print characters
  // wide per character.
  const test::PrintedItem* x = nullptr;
  for (const test::PrintedItem& item : record.Sheets[0])
    if (item.Text.starts_with("x = ")) x = &item;
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->X, PrintLeftMargin);
}

TEST_F(SolutionViewTest, NotesOfTheRun) {
  VariableRec& x = Add("X", 1, "m");
  VariableRec& y = Add("Y", 2, "kg");
  x.AutoSetUnits = y.AutoSetUnits = true;
  // A variable from a block after the last one evaluated is drawn in grey. X is of block 3 and the
  // run ended in block 2, so its value may be stale, while Y stays black.
  x.DebugBlock = 3;
  facts.UnitProblems = 1;
  facts.WarningsOccurred = true;
  facts.WarningLines = 3;
  facts.EvalBlock = 2;
  Paint();
  const SolutionItem* problem = FindText("1 potential unit problem was detected.");
  ASSERT_NE(problem, nullptr);
  EXPECT_EQ(problem->Color, SolutionRed);
  EXPECT_TRUE(view.ButtonVisible);
  // The button stands 25 pixels past the end of the message, so its place depends on the measured
  // text and not on a fixed column.
  EXPECT_EQ(view.ButtonLeft, problem->X + metrics.TextWidth(problem->Text, problem->Font) + 25);
  EXPECT_EQ(FindText("ZOL suggested units (shown in purple) for X  Y  .")->Color, SolutionPurple);
  EXPECT_EQ(FindText("(3 warnings)")->Color, SolutionPurple);
  EXPECT_EQ(FindText("Variables in gray type may not have been correctly evaluated.")->Color,
            SolutionGrey);
  EXPECT_EQ(FindText("X")->Color, SolutionGrey);  // evaluated in block 3, after block 2
  EXPECT_EQ(FindText("Y")->Color, SolutionBlack);

  facts.UnitProblems = 0;
  Paint();
  // With no problem left the message turns green and the button goes away on the next pass, so
  // nothing remains of the earlier state.
  EXPECT_EQ(FindText("No unit problems were detected.")->Color, SolutionGreen);
  EXPECT_FALSE(view.ButtonVisible);
}

// The note names at most six variables, none of a Module and no string.
TEST_F(SolutionViewTest, SuggestedUnitsNameAtMostSix) {
  // Nine variables have suggested units. The Module variable and the string are skipped, A to F
  // fill the six places, and G is dropped.
  for (const char* name : {"@1\\1.q", "s$", "A", "B", "C", "D", "E", "F", "G"})
    Add(name, 1, "m").AutoSetUnits = true;
  Paint();
  EXPECT_NE(FindText("ZOL suggested units (shown in purple) for A  B  C  D  E  F  ."), nullptr);
}

TEST_F(SolutionViewTest, ColumnsWrapAndSettle) {
  Add("a", 1);
  Add("b", 2);
  Paint(2000);
  EXPECT_EQ(view.LastNCols, 2);
  // The number of columns feeds back into the layout, so a change asks for one more paint. The
  // second pass finds the same 2 columns and settles, which prevents endless repainting.
  EXPECT_TRUE(view.Invalidated);  // from 0 columns to 2: paint once more
  view.Display(metrics, facts, 2000, 0, 0, 100000);
  EXPECT_FALSE(view.Invalidated);

  for (char c = 'c'; c <= 'j'; ++c) Add(std::string(1, c), 5);
  // "a = 1 " is 6 characters (48 pixels) + 20: 8 columns of 8 pixels.
  Paint(8 * 8 * 3 + 10);
  EXPECT_EQ(view.LastNCols, 3);
  // Three cells of 64 pixels fit into 202, so the third is still on the first line, and the fourth
  // starts the next line under the first.
  EXPECT_EQ(view.Cells[2].Rect.Top, view.Cells[0].Rect.Top);
  EXPECT_GT(view.Cells[3].Rect.Top, view.Cells[0].Rect.Top);
  EXPECT_EQ(view.Cells[3].Rect.Left, view.Cells[0].Rect.Left);
  EXPECT_EQ(view.HScrollRange, 250);
  // There is room for 40 cells, but only 10 variables exist. The scroll range follows the
  // variables: 10 cells of 64 pixels plus 25 give 665.
  Paint(8 * 8 * 40);
  EXPECT_EQ(view.HScrollRange, 8 * 10 * 8 + 25);
}

TEST_F(SolutionViewTest, WhichVariablesAreShown) {
  // The last digit of 10 is the highlight, and 0 there hides the variable whatever the other
  // digits say.
  Add("hidden", 1).Show = 10;  // highlight digit 0
  // A negative InUse keeps this one out, and the next is left to its Module's tab because of the
  // prefix in its name. Only "shown" remains.
  Add("internal", 2).InUse = -9;
  Add("@2\\1.q", 3);
  Add("shown", 4);
  Paint();
  EXPECT_EQ(CellTexts(), (std::vector<std::string>{"shown = 4"}));
  EXPECT_TRUE(VarinSolution());
  // The first variable is hidden already, so setting the other three to 0 leaves nothing to show.
  for (int n = 2; n <= 4; ++n) block->Var(n)->Show = 0;
  EXPECT_FALSE(VarinSolution());
  // Array elements stay in the grid until the Arrays table shows them.
  VariableRec& element = Add("X[1]", 5);
  element.ArrayNo = 1;
  block->UseArrayTable = true;
  EXPECT_TRUE(VarinSolution());
  // With the second argument true the elements count as shown in the Arrays table, so the grid has
  // nothing left. Without it the element still counts.
  EXPECT_FALSE(VarinSolution(false, true));
}

// Once the Arrays table shows arrays, a block that uses it keeps its
// elements off the grid; for a Module's call section that is the Module's
// block, not the main block that holds the variables.
TEST_F(SolutionViewTest, ArrayElementsGoToTheArraysTableOfTheirBlock) {
  FormatInfo.ShowLocal = true;
  facts.ArraysTableShown = true;
  Add("x", 1);
  Add("Y[1]", 2).ArrayNo = 1;
  // The first added block has number 1, which is the number after @ in the names below; the second
  // number is the call. The variables themselves are stored in the main block.
  BlockRec* module = NewBlock();
  module->Name = "M";
  module->inUse = true;
  module->AppendtoMain = true;
  Add("@1\\1.q", 3);
  Add("@1\\1.R[1]", 4).ArrayNo = 2;
  const std::string hint = "Click on this line to see the array variables";

  block->UseArrayTable = true;
  Paint();
  EXPECT_EQ(CellTexts(), (std::vector<std::string>{"x = 1"}));
  EXPECT_NE(FindText(hint), nullptr);

  // The flags are exchanged, so each tab has to follow its own block: the Module's tab hides R[1],
  // while the main tab now shows Y[1].
  block->UseArrayTable = false;
  module->UseArrayTable = true;
  // Only the tab changes, so the list built by the last Paint is used again without another
  // activation.
  view.TabIndex = 1;
  view.Display(metrics, facts, 2000, 0, 0, 100000);
  EXPECT_EQ(CellTexts(), (std::vector<std::string>{"q = 3"}));
  EXPECT_NE(FindText(hint), nullptr);
  view.TabIndex = 0;
  view.Display(metrics, facts, 2000, 0, 0, 100000);
  EXPECT_EQ(CellTexts(), (std::vector<std::string>{"x = 1", "Y[1] = 2"}));
  EXPECT_EQ(FindText(hint), nullptr);
}

// An Arrays table whose column 1 shows three fixed digits in metres.
class ArraysShowingMetres : public ArraysTableWindow {
 public:
  // Returning false for other columns leaves the format of their variables as it was, which the
  // check on Y[1] proves.
  bool MainColumnFormat(std::int32_t column, DecForm& form, std::string& units) override {
    if (column != 1) return false;
    form = {FixedDecimal, 3};
    units = "m";
    return true;
  }
};

// A format set in the Arrays table shows in the Solution window once it
// is activated, for array elements with a column only.
TEST_F(SolutionViewTest, ArrayElementsTakeTheArraysTableFormat) {
  VariableRec& element = Add("X[1]", 1.5);
  element.ColNo = 1;
  VariableRec& other = Add("Y[1]", 2);
  other.ColNo = 2;
  VariableRec& plain = Add("z", 3);
  ArraysShowingMetres arrays;
  SetWindow<ArraysTableWindow>(&arrays);
  // The setting is shared by all tests, so its value is kept and put back at the end.
  const bool usedArrayWindow = FormatInfo.UseArrayWindow;
  FormatInfo.UseArrayWindow = false;
  // With the Arrays window turned off the activation must not ask it for formats, even though one
  // is registered.
  view.Activate();
  EXPECT_EQ(element.DisplayF, (DecForm{Auto, 4}));

  FormatInfo.UseArrayWindow = true;
  view.Activate();
  // The window is taken out of the register before the local object ends, so no pointer to it
  // stays behind.
  SetWindow<ArraysTableWindow>(nullptr);
  FormatInfo.UseArrayWindow = usedArrayWindow;
  EXPECT_EQ(element.DisplayF, (DecForm{FixedDecimal, 3}));
  EXPECT_EQ(element.Units, "m");
  EXPECT_EQ(other.DisplayF, (DecForm{Auto, 4}));
  EXPECT_EQ(plain.DisplayF, (DecForm{Auto, 4}));
}

TEST_F(SolutionViewTest, ComplexPartsShareOneCell) {
  FormatInfo.doComplex = true;
  ImaginaryUnitChar = 'i';
  VariableRec& re = Add("Z_r", 1);
  VariableRec& im = Add("Z_i", 2);
  re.PVarNo = 2;
  im.PVarNo = 1;
  im.EType = imagPart;
  Paint();
  // The pair takes one cell under the common name, without the _r and _i endings; the imaginary
  // variable gets no cell of its own.
  EXPECT_EQ(CellTexts(), (std::vector<std::string>{"Z = 1 + 2 i"}));
  EXPECT_EQ(view.Caption, "Solution (Complex Mode)");
  // The columns are measured without the suffix of the real part.
  re.Name = "Pressure_r";
  im.Name = "Pressure_i";
  Paint(2000);
  // The width is measured from the text as shown, without "_r", plus 20 pixels, in whole
  // characters. The range still counts both variables, though they share one cell.
  const int columns = (NameDisplayWidth("Pressure = 1 + 2 i ") + 20) / 8;
  EXPECT_EQ(view.HScrollRange, columns * 2 * 8 + 25);
  re.Show = 1001;  // polar, degrees: the angle sign of the Symbol font
  Paint();
  const SolutionItem* angle = FindText(std::string(1, SymbolAngleSign));
  ASSERT_NE(angle, nullptr);
  EXPECT_EQ(angle->Font, SolutionFont::Symbol);
}

TEST_F(SolutionViewTest, CellsOfOneVariable) {
  VariableRec& x = Add("x", 3, "m");
  FormatInfo.ShowSubscripts = false;
  Paint();
  EXPECT_EQ(FindText("[m]")->Color, SolutionBlue);
  x.AutoSetUnits = true;
  Paint();
  EXPECT_EQ(FindText("[m]")->Color, SolutionPurple);
  x.AutoSetUnits = false;
  FormatInfo.ShowSubscripts = true;

  // SolnRect: from 3 pixels before the cell to 6 past its units.
  Paint();
  // The top margin of 10 less 2 puts the cell's top at 8, and the line height of 16 its bottom at
  // 24.
  const int top = 10 - 2;  // line 0
  // The cell starts at 16 - 3 = 13. Six characters of "x = 3 " take 48 pixels and "[m]" 24, and 6
  // more give a right edge of 91.
  EXPECT_EQ(x.SolnRect, (TRect{2 * 8 - 3, top, 2 * 8 - 3 + 6 * 8 + 3 * 8 + 6, top + 16}));

  // The value of a string variable is its number in this pool, counted from 1. Number 2 shows
  // "text", while 99 lies beyond the end and shows the question marks.
  StringValues = {"??", "text"};
  VariableRec& s = Add("s$", 2, "m");
  s.isStringVar = true;
  VariableRec& bad = Add("t$", 99);
  bad.isStringVar = true;
  Paint();
  EXPECT_EQ(view.Cells[1].Text, "s$ = 'text'");
  // The literal is split because two question marks and a quote in a row form a trigraph, which
  // some language modes replace.
  EXPECT_EQ(view.Cells[2].Text,
            "t$ = '?"
            "?'");

  x.Show = 31;  // teal background: filled before the text over it
  Paint();
  // Items are drawn in list order, so the background has to be first or it would cover the text.
  ASSERT_EQ(view.Items[0].Kind, SolutionItemKind::Fill);
  EXPECT_EQ(view.Items[0].Color, (RgbColor{0, 128, 128}));
  EXPECT_EQ(view.Items[0].Rect, x.SolnRect);
  EXPECT_TRUE(view.Items[1].Text.starts_with("x"));

  // The last digit of Show picks the emphasis: 2 underlines, 3 is bold and 4 draws a frame.
  x.Show = 2;
  Paint();
  auto underline = std::find_if(view.Items.begin(), view.Items.end(), [](const auto& item) {
    return item.Kind == SolutionItemKind::Underline;
  });
  ASSERT_NE(underline, view.Items.end());
  EXPECT_EQ(underline->Y, x.SolnRect.Bottom - 2);
  x.Show = 3;
  Paint();
  EXPECT_EQ(FindText("x")->Font, SolutionFont::Bold);
  x.Show = 4;
  Paint();
  EXPECT_TRUE(std::any_of(view.Items.begin(), view.Items.end(),
                          [](const auto& item) { return item.Kind == SolutionItemKind::Frame; }));
  x.Show = 201;  // a foreground index overrides the colour
  Paint();
  EXPECT_EQ(FindText("x")->Color, SolutionRed);
  // Without colour, black wins over the foreground index still set by 201, and over the blue of
  // the units.
  facts.Color = false;
  Paint();
  for (const SolutionItem& item : view.Items)
    if (item.Kind == SolutionItemKind::Text) {
      EXPECT_EQ(item.Color, SolutionBlack) << item.Text;
    }
}

TEST_F(SolutionViewTest, NothingWhileCalculating) {
  Add("x", 3);
  // While this flag is set a paint leaves the item list empty, although the block has a variable
  // that could be shown.
  CalcInProgress = true;
  Paint();
  EXPECT_TRUE(view.Items.empty());
}

TEST_F(SolutionViewTest, TabsAndTheirSizes) {
  FormatInfo.ShowLocal = true;
  // With Main there would be 761 tabs, but the list stops at 750.
  for (int b = 1; b <= 760; ++b) {
    BlockRec* module = NewBlock();
    module->Name = "M" + std::to_string(b);
    module->inUse = true;
  }
  Add("x", 1);
  Paint();
  EXPECT_EQ(view.Tabs.size(), 750u);
  view.SaveSize(3, 400, 300);
  // A size is kept only for tabs of a limited index and only when it is large enough: tab 3 is
  // remembered, tab 20 is not, and neither is a width of 10.
  view.SaveSize(20, 400, 300);
  int w = 0;
  int h = 0;
  EXPECT_TRUE(view.SavedSize(3, w, h));
  EXPECT_EQ(w, 400);
  EXPECT_FALSE(view.SavedSize(20, w, h));
  view.SaveSize(4, 10, 300);
  EXPECT_FALSE(view.SavedSize(4, w, h));
}

TEST_F(SolutionViewTest, RoutineAndBlockTabs) {
  FormatInfo.ShowLocal = true;
  Add("x", 1);
  auto routine = std::make_unique<UserFunctionRec>();
  routine->Name = "F";
  routine->Used = true;
  routine->NCalls = 2;
  const struct {
    std::string name;
    Extended value;
  } locals[] = {{"F", 7}, {"z", 2}, {"b", 1}, {"unset", UnsetValue}, {"undef", LocalUnsetValue}};
  ParRec* head = nullptr;
  // The chain is built from the last entry to the first, since each new record goes in front. The
  // head then is F, in the order of the table.
  for (auto l = std::rbegin(locals); l != std::rend(locals); ++l) {
    auto* p = new ParRec;
    p->Name = l->name;
    p->Value = l->value;
    p->next = head;
    head = p;
  }
  routine->FirstParHndl = head;
  auto* mismatched = new EquationRec;  // checked already, with a unit problem
  mismatched->UnitsOK = 1;
  routine->FirstEqnHndl = mismatched;
  // Routines are numbered from 1, and the count set below tells how many of them are valid.
  UserFunctions.Replace(1, std::move(routine));
  NUserFunctions = 1;

  // A subprogram keeps its variables in its own block, so w is added there. A Module's variables
  // go to the main block, under names that start with the block number 2 and the number of the
  // call.
  BlockRec* sub = NewBlock();
  sub->Name = "S";
  sub->inUse = true;
  sub->isSubProgram = true;
  sub->NCalls = 1;
  sub->AccumulatedTime = 10;
  Add("w", 8, {}, sub);
  BlockRec* module = NewBlock();
  module->Name = "M";
  module->inUse = true;
  module->AppendtoMain = true;
  module->CallStatementList = {"CALL M(1)", "CALL M(2)"};
  Add("@2\\1.u", 5);
  Add("@2\\2.u", 6);

  Paint();
  // One tab each for Main, the Function, the Subprogram and the Module, in the order that the
  // TabIndex values below rely on.
  ASSERT_EQ(view.Tabs.size(), 4u);
  view.TabIndex = 1;
  view.Display(metrics, facts, 2000, 0, 0, 100000);
  EXPECT_NE(FindText("Local variables in Function F (2 calls, 0.00 sec)"), nullptr);
  // The locals come in alphabetical order without regard to case, and the two unset values are
  // left out.
  EXPECT_EQ(CellTexts(), (std::vector<std::string>{"b = 1", "F = 7", "z = 2"}));
  const SolutionItem* problem = FindText("1 potential unit problem was detected in this Function.");
  ASSERT_NE(problem, nullptr);
  // On a routine's tab the button stands 35 pixels past the message, not 25 as on the main tab.
  EXPECT_EQ(view.ButtonLeft, problem->X + metrics.TextWidth(problem->Text, problem->Font) + 35);

  // A compile since the activation numbered the routines anew: the tab
  // still shows the routine of its caption, and none when it is gone.
  UserFunctions[1]->Name = "G";
  auto moved = std::make_unique<UserFunctionRec>();
  moved->Name = "F";
  moved->Used = true;
  moved->NCalls = 5;
  moved->FirstParHndl = new ParRec;
  moved->FirstParHndl->Name = "k";
  moved->FirstParHndl->Value = 4;
  UserFunctions.Replace(2, std::move(moved));
  NUserFunctions = 2;
  // Display runs without Activate, so the tab keeps its old caption F while routine number 1 is
  // now G. Finding k = 4 proves the lookup by name, since the old number would show the wrong
  // routine.
  view.Display(metrics, facts, 2000, 0, 0, 100000);
  EXPECT_NE(FindText("Local variables in Function F (5 calls, 0.00 sec)"), nullptr);
  EXPECT_EQ(CellTexts(), (std::vector<std::string>{"k = 4"}));
  // Lowering the count drops F from the valid routines although its record still exists, so the
  // tab has nothing to show.
  NUserFunctions = 1;
  view.Display(metrics, facts, 2000, 0, 0, 100000);
  EXPECT_EQ(FindText("Local variables in Function"), nullptr);

  view.TabIndex = 2;
  view.Display(metrics, facts, 2000, 0, 0, 100000);
  EXPECT_NE(FindText("Local variables in Subprogram S (1 call, 0.01 sec)"), nullptr);
  // Both the program setting and the block's own flag are on for the heading to say Complex. The
  // 10 milliseconds show as 0.01 seconds, and one call takes the singular.
  FormatInfo.doComplex = sub->doComplex = true;
  view.Display(metrics, facts, 2000, 0, 0, 100000);
  EXPECT_NE(FindText("Local variables in (Complex) Subprogram S (1 call, 0.01 sec)"), nullptr);
  FormatInfo.doComplex = false;

  view.TabIndex = 3;
  view.Display(metrics, facts, 2000, 0, 0, 100000);
  // Each call has its own section, headed by its number and the call statement, and the cells of
  // both calls follow one another on the same tab.
  EXPECT_NE(FindText("Local variables in Module M\\2  (CALL M(2))"), nullptr);
  EXPECT_EQ(CellTexts(), (std::vector<std::string>{"u = 5", "u = 6"}));
}

}  // namespace
}  // namespace zol
