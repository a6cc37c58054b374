// Repainting the table grid offscreen in a 1200 x 800 window: a Parametric
// table of 10,000 runs x 8 columns (entered, computed, string and
// uncertainty columns, the sum row, a row colour every 10th row and a border
// every 100th) after one-row scrolls, page steps and Ctrl+End, against the
// same table of 100 runs and against a plain widget that paints the same
// visible texts; and a Lookup table of 1,000 columns x 100 rows scrolled
// sideways.  Goals: at most 2 x the plain widget, the 10,000-run repaint
// within 1.2 x the 100-run one, a repaint under 8 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "core/equation_fonts.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/settings.h"
#include "core/string_pool.h"
#include "core/text_helpers.h"
#include "windows/tables/qt/table_window.h"

namespace {

// Each benchmark builds its table in the global model state, shows it in a fixed-size form and
// then, in the timed loop, moves the grid's position and repaints the viewport. ParametricTable
// begins with a global reset, so a table reference from an earlier benchmark must not be used
// after the next one starts. Qt gets the argc and argv declared here, while the benchmark library
// gets the real command line. QApplication keeps a reference to argc, so these have to outlive it.
int argc = 1;
char name[] = "table_grid_bench";
char* argv[] = {name, nullptr};

// Appends one variable to MainBlock and returns its number. Numbers start at 1: the array is
// resized to NVars + 1, so the first variable goes into slot 1.
zol::SmallInt Variable(const std::string& varName, const std::string& units, zol::DecForm form) {
  using namespace zol;
  if (!MainBlock) CreateMainBlock();
  BlockRec& block = *MainBlock;
  ++block.NVars;
  block.Variable.resize(block.NVars + 1);
  VariableRec* v = block.Variable.Replace(block.NVars, std::make_unique<VariableRec>());
  v->Name = varName;
  v->UCName = UpperCase(varName);
  v->Units = units;
  v->DisplayF = form;
  v->isStringVar = form.Style == StrVar;
  return static_cast<SmallInt>(block.NVars);
}

zol::TableForm& ParametricTable(std::int32_t runs) {
  using namespace zol;
  ResetAllGlobalState();
  EquationCharWidth = 8;
  EquationLineHeight = 16;
  FormatInfo.ShowSum = true;
  std::vector<SmallInt> vars;
  for (int c = 1; c <= 8; ++c) {
    const DecForm form = c == 3 ? DecForm{StrVar, 0} : DecForm{Auto, 4};
    vars.push_back(
        Variable((c == 3 ? "S" : "T_") + std::to_string(c) + (c == 3 ? "$" : ""), "kJ/kg-K", form));
  }
  // The column variables and their count are set before CreateParametricTable, which is itself
  // passed only the run count and the name.
  ParametricColumnVars = vars;
  ParametricColumnCount = 8;
  CreateParametricTable(runs, "Table 1");
  TableForm& table = *TableWindows[ParametricKind];
  const Extended text = InternString("text");
  for (TDataLink* link = table.FirstDataLink; link; link = link->Next) {
    for (std::int32_t r = 1; r <= runs; ++r) {
      // Data and TableConst are indexed by run from 1. Run 4 of column 2 holds 4 * 1.25 + 2 = 7;
      // column 3 holds the interned string's value in every run.
      link->Data[r] = link->Column == 3 ? text : r * 1.25L + link->Column;
      link->TableConst[r] = link->Column <= 2;
    }
    if (link->Column == 4) {
      link->UncertaintyPos = 0;
      link->UncertData.assign(runs + 2, 0.5L);
    }
    // Comes after the column's data is filled, since the sums are taken from it.
    table.FillSumAvg(link->Column);
  }
  table.ShowUncertainty = true;
  table.ManageRowInfo();
  // RowInfo counts from 0 where Data counts from 1, hence r - 1: run 10 is coloured through
  // RowInfo[9].
  for (std::int32_t r = 10; r <= runs; r += 10) table.RowInfo[r - 1].ColorNo = 3;
  for (std::int32_t r = 100; r <= runs; r += 100) table.RowInfo[r - 1].Border = true;
  return table;
}

zol::TTableForm& Window(zol::TableForm& table) {
  // The static pointer keeps the form alive after the return, so the reference stays good until
  // the next call replaces the form.
  static std::unique_ptr<zol::TTableForm> form;
  form = std::make_unique<zol::TTableForm>(table);
  form->Grid->setFixedSize(1200, 800);
  form->show();
  QApplication::processEvents();
  return *form;
}

void OneRowScroll(benchmark::State& state) {
  zol::TableForm& table = ParametricTable(static_cast<std::int32_t>(state.range(0)));
  zol::TTableForm& form = Window(table);
  // Scrolled within the rows, so that every repaint fills the window.
  const std::int32_t steps = std::min<std::int32_t>(1000, table.Grid.RowCount - 45);
  std::int32_t top = 1;
  for (auto _ : state) {
    table.Grid.TopRow = top;
    form.Grid->viewport()->repaint();
    // Cycles through 1 to steps: with steps = 1000, 999 goes to 1000 and 1000 back to 1.
    top = top % steps + 1;
  }
}
BENCHMARK(OneRowScroll)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

void PageSteps(benchmark::State& state) {
  zol::TableForm& table = ParametricTable(10000);
  zol::TTableForm& form = Window(table);
  const std::int32_t page = form.Grid->VisibleRows();
  std::int32_t top = 1;
  for (auto _ : state) {
    table.Grid.TopRow = top;
    form.Grid->viewport()->repaint();
    top += page;
    // Returns to the first row before a page could run past the last run. With 40 visible rows the
    // last top is 9921, as 9961 exceeds 9960.
    if (top > 10000 - page) top = 1;
  }
}
BENCHMARK(PageSteps)->Unit(benchmark::kMillisecond);

void CtrlEnd(benchmark::State& state) {
  zol::TableForm& table = ParametricTable(10000);
  zol::TTableForm& form = Window(table);
  for (auto _ : state) {
    // Going home first makes each KeyEnd a full jump; without it, later rounds would start at the
    // end already. Both key calls are part of the time.
    form.Layout().KeyHome(true);
    form.Layout().KeyEnd(true, form.Grid->VisibleCols(), form.Grid->VisibleRows());
    form.Grid->viewport()->repaint();
  }
}
BENCHMARK(CtrlEnd)->Unit(benchmark::kMillisecond);

// The same visible texts, formatted beforehand, in the same rectangles.
class PlainGrid : public QWidget {
 public:
  PlainGrid() {
    // Texts are stored row by row, nine to a row, so paintEvent finds row r, column c at r * 9 +
    // c. Its loop bounds of 40 and 9 must match these.
    for (int r = 0; r < 40; ++r)
      for (int c = 0; c < 9; ++c) texts_.push_back(QString::number(r * 1.25 + c));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    painter.setFont(font);
    // At 1200 x 800 the size checks in the loops cut nothing off: 40 rows take 800 pixels and 9
    // columns 819.
    const int w = 91, h = 20;
    for (int r = 0; r < 40 && r * h < height(); ++r) {
      for (int c = 0; c < 9 && c * w < width(); ++c) {
        const QRect cell(c * w, r * h, w - 1, h - 1);
        painter.fillRect(cell, Qt::white);
        painter.setPen(Qt::gray);
        painter.drawLine(cell.topRight(), cell.bottomRight());
        painter.drawLine(cell.bottomLeft(), cell.bottomRight());
        painter.setPen(Qt::black);
        painter.drawText(cell.adjusted(0, 0, -8, 0), Qt::AlignRight | Qt::AlignVCenter,
                         texts_[r * 9 + c]);
      }
    }
  }

 private:
  std::vector<QString> texts_;
};

void Baseline(benchmark::State& state) {
  PlainGrid grid;
  grid.setFixedSize(1200, 800);
  grid.show();
  QApplication::processEvents();
  // update() would only queue a request, and this loop never returns to the event loop to serve
  // it.
  for (auto _ : state) grid.repaint();
}
BENCHMARK(Baseline)->Unit(benchmark::kMillisecond);

void LookupSideways(benchmark::State& state) {
  using namespace zol;
  ResetAllGlobalState();
  EquationCharWidth = 8;
  EquationLineHeight = 16;
  // The size goes in through these globals before NewTable, which is passed only the kind.
  TableNR[LookupKind] = 100;
  TableNC[LookupKind] = 1000;
  TableForm& table = NewTable(LookupKind);
  for (TDataLink* link = table.FirstDataLink; link; link = link->Next)
    for (std::int32_t r = 1; r <= 100; ++r) link->Data[r] = r + link->Column;
  TTableForm& form = Window(table);
  std::int32_t left = 1;
  for (auto _ : state) {
    table.Grid.LeftCol = left;
    form.Grid->viewport()->repaint();
    // Runs the left column from 1 to 980 and back to 1, short of the table's 1,000 columns.
    left = left % 980 + 1;
  }
}
BENCHMARK(LookupSideways)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int count, char** args) {
  // Must precede the QApplication, whose constructor picks the platform plugin.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  RatioReporter reporter([](const RatioReporter& r) {
    // The names must match the registered ones, argument included. A ratio is left out when the
    // command line filters out either side.
    r.PrintRatio("one-row scroll repaint of 10,000 runs / plain widget", "OneRowScroll/10000",
                 "Baseline", 2);
    r.PrintRatio("one-row scroll repaint of 10,000 runs / of 100 runs", "OneRowScroll/10000",
                 "OneRowScroll/100", 1.2);
  });
  return RunBenchmarks(count, args, reporter);
}
