/*
 * Checks how the text of a report link becomes an action: a calculation, a window to show, the
 * calculator, or an address for the desktop. ReadReportLink only decides, and its answer depends
 * on which windows stand in WindowTable; RunReportLink also carries the action out through the
 * registered shell and desktop opener. Those registrations are global and point at objects of the
 * test, so they are cleared before the objects go.
 */
#include "windows/report/report_links.h"

#include <gtest/gtest.h>

#include "core/desktop_open.h"
#include "windows/diagram/diagram_shell.h"

namespace zol {
namespace {

using Kind = EquationsLink::Kind;
using LinkRun = EquationsLink::Run;

class ReportLinks : public ::testing::Test {
 protected:
  WindowModel parametric, formatted;
  // The two window models are members of the fixture, so the table must let go of them before they
  // are destroyed.
  void TearDown() override {
    WindowTable[ParametricTableSlot] = nullptr;
    WindowTable[FormattedEquationsSlot] = nullptr;
  }
};

TEST_F(ReportLinks, CommandWordsRunTheFirstRowThatHolds) {
  struct Case {
    const char* link;
    bool withTables;  // the Parametric and Formatted Equations windows exist
    std::optional<WindowSlot> show;
    bool calculator;
    LinkRun run;
  };
  // The table commands fall back to the plain calculation when there is no Parametric window:
  // SolveTable becomes Solve and MinMaxTable becomes MinMax. The last case shows that a command is
  // also found in lower case and after other words.
  const Case cases[] = {
      {"\\ZOL_Solve", false, std::nullopt, false, LinkRun::Solve},
      {"\\ZOL_SolveTable", false, std::nullopt, false, LinkRun::Solve},
      {"\\ZOL_SolveTable", true, std::nullopt, false, LinkRun::SolveTable},
      {"\\ZOL_MinMaxTable", false, std::nullopt, false, LinkRun::MinMax},
      {"\\ZOL_MinMaxTable", true, std::nullopt, false, LinkRun::MinMaxTable},
      {"\\ZOL_Diagram", false, DiagramWindowSlot, false, LinkRun::None},
      {"\\ZOL_Format", true, FormattedEquationsSlot, false, LinkRun::None},
      // Without the window the row does not hold, and nothing else does.
      {"\\ZOL_Format", false, std::nullopt, false, LinkRun::None},
      {"\\ZOL_Calculator", false, std::nullopt, true, LinkRun::None},
      {"\\ZOL_Parametric", true, ParametricTableSlot, false, LinkRun::None},
      {"see \\zol_equations", false, EquationsWindowSlot, false, LinkRun::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.link) + (c.withTables ? " with tables" : ""));
    // Set in both directions for each case, so no case inherits the windows of the one before it.
    WindowTable[ParametricTableSlot] = c.withTables ? &parametric : nullptr;
    WindowTable[FormattedEquationsSlot] = c.withTables ? &formatted : nullptr;
    const EquationsLink link = ReadReportLink(c.link);
    EXPECT_EQ(link.What, Kind::Command);
    EXPECT_EQ(link.Show, c.show);
    EXPECT_EQ(link.Calculator, c.calculator);
    EXPECT_EQ(link.Calculation, c.run);
  }
}

TEST_F(ReportLinks, OtherLinksGoToTheDesktopOnlyAsAddressesOrDocuments) {
  EXPECT_EQ(ReadReportLink("https://example.org").Target, "https://example.org");
  EXPECT_EQ(ReadReportLink("mailto:a@example.org").Target, "mailto:a@example.org");
  // A program is never opened, nor a file that is not there.
  EXPECT_EQ(ReadReportLink("file:/bin/sh").Target, "");
  // An empty target is how a refused link comes back, so there is nothing to hand to the desktop.
  EXPECT_EQ(ReadReportLink("file:/no/such/file.pdf").Target, "");
  // Web addresses share the Document kind with files.
  EXPECT_EQ(ReadReportLink("https://example.org").What, Kind::Document);
}

// One object plays both the shell and the desktop, so calculations and opened addresses land in a
// single list in the order they happened.
struct ReportLinksShell : DiagramShell, DesktopOpener {
  std::vector<std::string> calls;
  void Solve() override { calls.push_back("Solve"); }
  void SolveTable() override { calls.push_back("SolveTable"); }
  bool Open(const std::string& address) override {
    calls.push_back("open " + address);
    return true;
  }
};

// Writes to the shell's list through a reference, so the shell must outlive the window.
struct ShownWindow : WindowModel {
  std::vector<std::string>& calls;
  explicit ShownWindow(std::vector<std::string>& c) : calls(c) {}
  void ShowFocus() override { calls.push_back("show"); }
};

TEST_F(ReportLinks, ClicksRunCommandsShowWindowsAndOpenAddresses) {
  ReportLinksShell shell;
  DiagramShells().Set(&shell);
  Desktop().Set(&shell);
  ShownWindow diagram(shell.calls);
  WindowTable[DiagramWindowSlot] = &diagram;
  for (const char* link : {"\\ZOL_Solve", "\\ZOL_Diagram", "https://example.org", "file:/bin/sh"})
    RunReportLink(link);
  // The fixture's TearDown does not clear this slot, and the window is local to the test.
  WindowTable[DiagramWindowSlot] = nullptr;
  DiagramShells().Set(nullptr);
  Desktop().Set(nullptr);
  // Four links give three calls, because the program link leaves no trace.
  EXPECT_EQ(shell.calls, (std::vector<std::string>{"Solve", "show", "open https://example.org"}));
}

}  // namespace
}  // namespace zol
