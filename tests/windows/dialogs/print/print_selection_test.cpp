// The print selection over each kind of window: its caption and items as it
// opens, and what OK, All, None and Cancel leave in the items' flags.
#include "windows/dialogs/print/print_selection.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/model_status.h"
#include "tests/support/fixture.h"
#include "tests/tables/table_fixture.h"
#include "tests/windows/dialogs/print/print_windows.h"

namespace zol {
namespace {

// Opens a PrintSelection for one kind of window, presses its buttons and compares what reaches the
// windows' own flags with what was expected. SetUp puts fake windows and real tables, three items
// per kind, into the program's global window and table lists, from which the selection reads its
// items. A test then calls Toggle, Ok, All, None or Cancel, and Flags collects the result from
// wherever that kind keeps it. Because those lists and IntegralPrintSelected are global, SetUp has
// to set the flags afresh and TearDown has to empty the lists before the fake windows are
// destroyed.
class PrintSelectionTest : public ::testing::Test {
 protected:
  test::PrintingSolution solution;
  test::PrintingPlots plots;
  test::PrintingDiagram diagram;

  void SetUp() override {
    SetWindow<SolutionWindow>(&solution);
    SetWindow<PlotWindow>(&plots);
    SetWindow<DiagramWindow>(&diagram);
    solution.tabs = {{0, "Main", true}, {-1, "Pump", false}, {-2, "Valve", false}};
    plots.Make({"Pressure", "", "Flow"});
    // This has to follow Make, which resizes the flags to the captions and clears them. The empty
    // second caption is the one the list shows as "Plot 2".
    plots.flags = {true, false, false};
    diagram.areas = {"Pump", "Valve"};
    diagram.doPrint = true;
    diagram.areaFlags = {false, false};
    const std::int32_t x = test::AddMainVariable("x");
    for (const char* name : {"T1", "T2", "T3"})
      test::MakeParametricTable(2, {static_cast<SmallInt>(x)}, name);
    test::MakeLookupTable(2, 2, "Water");
    test::MakeLookupTable(2, 2, "Oil");
    test::MakeLookupTable(2, 2, "Air");
    // The sizes go into the globals first, because NewTable is given nothing but the kind.
    TableNR[ArraysKind] = TableNC[ArraysKind] = 2;
    for (const char* name : {"A1", "A2", "A3"}) {
      NewTable(ArraysKind);
      TableLists[ArraysKind].back()->Name = name;
    }
    TableNR[IntegralKind] = TableNC[IntegralKind] = 2;
    TableForm& integral = NewTable(IntegralKind);
    integral.Tabs = {"Run 1", "Run 2", "Run 3"};
    for (int kind : {ParametricKind, LookupKind, ArraysKind})
      TableLists[kind][0]->PrintSelected = true;
    // The array is global and outlives the fixture, so it is cleared whole before the first run is
    // chosen. Its flags count from 1: "Run 1" is at [1], not [0].
    IntegralPrintSelected = {};
    IntegralPrintSelected[1] = true;
  }
  void TearDown() override {
    for (int kind : {ParametricKind, LookupKind, ArraysKind, IntegralKind})
      DestroyTableWindow(kind);
    // SetWindow was given the addresses of fixture members, which die after this, so the table
    // must not go on pointing at them.
    WindowTable.fill(nullptr);
  }

  // The flags of the mode's items, in list order.
  std::vector<bool> Flags(int mode) {
    std::vector<bool> flags;
    switch (mode) {
      case SelectSolutionTabs:
        for (const auto& tab : solution.tabs) flags.push_back(tab.PrintSelected);
        break;
      case SelectDiagramWindows:
        // The main diagram comes before its areas, in the order of the list: "Main Diagram
        // Window", "Pump", "Valve".
        flags.push_back(diagram.doPrint);
        for (bool on : diagram.areaFlags) flags.push_back(on);
        break;
      case SelectPlots: flags = plots.flags; break;
      case SelectIntegralTables:
        for (int i = 1; i <= 3; ++i)
          flags.push_back(IntegralPrintSelected[static_cast<std::size_t>(i)]);
        break;
      default:
        // The parametric, lookup and arrays modes end here; the mode doubles as the window number
        // from which the table kind is found.
        for (auto& record : TableLists[WindowNoToTableKind(mode)])
          flags.push_back(record->PrintSelected);
    }
    return flags;
  }
};

struct ModeCase {
  int mode;
  const char* caption;
  const char* firstItem;
  const char* secondItem;
};

TEST_F(PrintSelectionTest, EachModeListsItsItemsAndWritesThemBack) {
  const ModeCase cases[] = {
      {SelectSolutionTabs, "Select Solution Windows to print", "Main", "Pump"},
      {SelectParametricTables, "Select Parametric Tables to print", "T1", "T2"},
      {SelectLookupTables, "Select Lookup Tables to print", "Water", "Oil"},
      {SelectDiagramWindows, "Select Diagram Windows to print", "Main Diagram Window", "Pump"},
      {SelectArraysTables, "Select Arrays Tables to print", "A1", "A2"},
      {SelectPlots, "Select Plots to print", "Pressure", "Plot 2"},
      {SelectIntegralTables, "Select Integral Tables to print", "Run 1", "Run 2"},
  };
  // What each button leaves: the flags and the box state it answers.
  struct Press {
    std::function<void(PrintSelection&)> act;
    std::vector<bool> flags;
    PrintBoxState state;
  };
  // Each press starts from {true, false, false}. Toggle(1) makes two of three, which is grey;
  // Toggle(0) leaves none, which is unchecked; All sets all three even after Toggle(0) has emptied
  // the choice.
  const Press presses[] = {
      {[](PrintSelection& s) { s.Toggle(1), s.Ok(); }, {true, true, false}, BoxGrey},
      {[](PrintSelection& s) { s.Toggle(0), s.Ok(); }, {false, false, false}, BoxUnchecked},
      {[](PrintSelection& s) { s.Toggle(0), s.All(); }, {true, true, true}, BoxChecked},
      {[](PrintSelection& s) { s.None(); }, {false, false, false}, BoxUnchecked},
      // Cancel keeps the flags of the opening: one of three, some.
      {[](PrintSelection& s) { s.Toggle(1), s.Toggle(2), s.Cancel(); },
       {true, false, false},
       BoxGrey},
  };
  for (const ModeCase& c : cases) {
    for (const Press& press : presses) {
      // Every list opens with its first item alone chosen.
      PrintSelection opening(c.mode);
      for (std::size_t i = 0; i < opening.Checked.size(); ++i) opening.Checked[i] = i == 0;
      // Ok writes the choice to the windows, wiping out what the previous press left, so the
      // selection built next reads exactly one chosen item.
      opening.Ok();

      PrintSelection selection(c.mode);
      EXPECT_EQ(selection.Caption, c.caption);
      ASSERT_EQ(selection.Items.size(), 3u) << c.caption;
      EXPECT_EQ(selection.Items[0], c.firstItem);
      EXPECT_EQ(selection.Items[1], c.secondItem);
      EXPECT_EQ(selection.HoldNSelected, 1);
      EXPECT_EQ(selection.HelpTopic, c.mode == SelectLookupTables ? 174 : 0);
      press.act(selection);
      EXPECT_EQ(Flags(c.mode), press.flags) << c.caption;
      EXPECT_EQ(selection.cbState, press.state) << c.caption;
    }
  }
}

// The copies keep the last LaTeX report's choice, whatever is chosen here.
TEST_F(PrintSelectionTest, TheLastReportsChoiceIsLeftAlone) {
  TableLists[ParametricKind][1]->HoldPrintSelected = true;
  // The held choice differs from the print flags in both kinds. All would show up by setting the
  // first table's hold, and None by clearing the second plot's.
  plots.hold = {false, true, false};
  PrintSelection tables(SelectParametricTables);
  tables.All();
  PrintSelection plotList(SelectPlots);
  plotList.None();
  EXPECT_FALSE(TableLists[ParametricKind][0]->HoldPrintSelected);
  EXPECT_TRUE(TableLists[ParametricKind][1]->HoldPrintSelected);
  EXPECT_EQ(plots.hold, (std::vector<bool>{false, true, false}));
}

TEST_F(PrintSelectionTest, LongListsKeepEveryItemThatHasAFlag) {
  const std::int32_t x = test::AddMainVariable("y");
  // SetUp has already made three tables, so this adds 297. Item 299 is then the last, as the list
  // counts from 0.
  while (TableLists[ParametricKind].size() < 300)
    test::MakeParametricTable(2, {static_cast<SmallInt>(x)}, "P");
  PrintSelection tables(SelectParametricTables);
  ASSERT_EQ(tables.Items.size(), 300u);
  tables.Toggle(299);
  tables.Ok();
  EXPECT_TRUE(TableLists[ParametricKind][299]->PrintSelected);
  // Two of the 300 are chosen, T1 from SetUp and the last one, hence grey.
  EXPECT_EQ(tables.cbState, BoxGrey);

  plots.Make(std::vector<std::string>(100, ""));
  PrintSelection plotList(SelectPlots);
  ASSERT_EQ(plotList.Items.size(), 100u);
  EXPECT_EQ(plotList.Items[99], "Plot 100");
  plotList.All();
  EXPECT_EQ(plots.flags, std::vector<bool>(100, true));

  // The integral tables have flags for their first hundred tabs only; a
  // longer run lists those.
  TableWindows[IntegralKind]->Tabs.assign(150, "Run");
  PrintSelection integrals(SelectIntegralTables);
  ASSERT_EQ(integrals.Items.size(), static_cast<std::size_t>(MaxIntegralPrintTabs));
  integrals.All();
  // The state is judged against the listed items alone: all hundred are chosen, so the box is
  // checked although the window has 150 tabs.
  EXPECT_EQ(integrals.cbState, BoxChecked);
  // With flags counted from 1, the last listed tab uses the index MaxIntegralPrintTabs itself, so
  // the array needs one element more than that.
  EXPECT_TRUE(IntegralPrintSelected[MaxIntegralPrintTabs]);
}

}  // namespace
}  // namespace zol
