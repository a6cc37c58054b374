/*
 * Turns a link's text into a request and carries it out. ReadReportLink only decides, going
 * through the table for the first row whose word occurs in the link and whose needed window
 * exists; RunReportLink then shows the window, opens the calculator, runs the calculation or opens
 * the target.
 */
#include "windows/report/report_links.h"

#include "core/desktop_open.h"
#include "core/link_target.h"
#include "core/windows/calculator_window.h"
#include "windows/diagram/diagram_shell.h"
#include "core/types.h"

namespace zol {

namespace {

using Run = EquationsLink::Run;

// A row holds while its window exists (NoWindow: always).
constexpr int NoWindow = -1;

struct LinkRow {
  const char* Word;
  int Show;         // the window shown, or NoWindow
  int NeedsWindow;  // the window that must exist, or NoWindow
  bool Calculator;
  Run Calculation;
};

// Words are searched for anywhere in the link, so a longer word must stand before one it contains:
// "SOLVETABLE" also holds "SOLVE". Likewise "FORMATTEDEQUATIONS" meets FORMAT first and falls
// through to EQUATION when there is no formatted window.
constexpr LinkRow Rows[] = {
    {"PARAMETRIC", ParametricTableSlot, ParametricTableSlot, false, Run::None},
    {"LOOKUP", LookupTableSlot, LookupTableSlot, false, Run::None},
    {"ARRAY", ArraysTableSlot, ArraysTableSlot, false, Run::None},
    {"INTEGRAL", IntegralTableSlot, IntegralTableSlot, false, Run::None},
    {"FORMAT", FormattedEquationsSlot, FormattedEquationsSlot, false, Run::None},
    {"SOLUTION", SolutionWindowSlot, SolutionWindowSlot, false, Run::None},
    {"EQUATION", EquationsWindowSlot, NoWindow, false, Run::None},
    {"CALCULATOR", NoWindow, NoWindow, true, Run::None},
    {"PLOT", PlotWindowSlot, PlotWindowSlot, false, Run::None},
    {"DIAGRAM", DiagramWindowSlot, NoWindow, false, Run::None},
    {"SOLVETABLE", NoWindow, ParametricTableSlot, false, Run::SolveTable},
    {"SOLVE", NoWindow, NoWindow, false, Run::Solve},
    {"MINMAXTABLE", NoWindow, ParametricTableSlot, false, Run::MinMaxTable},
    {"MINMAX", NoWindow, NoWindow, false, Run::MinMax},
};

bool Holds(const LinkRow& row) {
  return row.NeedsWindow == NoWindow || WindowTable[row.NeedsWindow] != nullptr;
}

}  // namespace

EquationsLink ReadReportLink(const std::string& link) {
  EquationsLink result;
  const std::string upper = UpperCase(link);
  const std::size_t zol = upper.find("\\ZOL_");
  if (zol == std::string::npos) {
    // The link goes in as written, not in capitals, so the target keeps its case.
    result.Target = ReadLinkTarget(link).Target;
    return result;
  }
  result.What = EquationsLink::Kind::Command;
  // Skips the five characters of "\ZOL_".
  const std::string word = upper.substr(zol + 5);
  // When no row fits, the result stays a Command that asks for nothing.
  for (const LinkRow& row : Rows) {
    if (word.find(row.Word) == std::string::npos) continue;
    if (!Holds(row)) continue;
    if (row.Show != NoWindow) result.Show = static_cast<WindowSlot>(row.Show);
    result.Calculator = row.Calculator;
    result.Calculation = row.Calculation;
    break;
  }
  return result;
}

void RunReportLink(const std::string& link) {
  const EquationsLink asked = ReadReportLink(link);
  if (asked.What != EquationsLink::Kind::Command) {
    if (!asked.Target.empty()) OpenOnDesktop(asked.Target);
    return;
  }
  // The window is tested again because the EQUATION and DIAGRAM rows are taken without asking
  // whether theirs exists.
  if (asked.Show && WindowTable[*asked.Show] != nullptr) WindowTable[*asked.Show]->ShowFocus();
  if (asked.Calculator) Calculator().ShowFocus();
  DiagramShell& shell = DiagramShells().Get();
  switch (asked.Calculation) {
    case Run::SolveTable: shell.SolveTable(); break;
    case Run::Solve: shell.Solve(); break;
    case Run::MinMaxTable: shell.MinMaxTable(); break;
    case Run::MinMax: shell.MinMax(); break;
    case Run::None: break;
  }
}

}  // namespace zol
