// Printing a Parametric table of 10,000 runs and 6 columns with a
// description into a PDF file through the print job, against the same text
// runs and rules drawn with bare QPainter calls on a QPdfWriter, page by
// page.  Goal: the job takes at most 1.5 times the bare drawing.  Measure
// does what the printout's measuring does (every printed cell's text made
// and measured once) inside an open job; its share of Job is reported.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/qt/bare_pdf.h"
#include "bench/ratio_reporter.h"
#include "core/global_reset.h"
#include "core/model.h"
#include "core/number_text.h"
#include "core/print_job.h"
#include "core/qt/print_targets.h"
#include "tables/table_form.h"
#include "tables/table_store.h"
#include "windows/tables/table_print.h"

namespace {

// Job and Measure each build a table through MakeTable and direct the print job to File, while
// Bare draws strings prepared from the same Cell values into its own PDF writer. The timings meet
// in the closing function in main, which also reads the page count that Job leaves in a global.
// PrintIntoFile must come before a job begins, and the output name is cleared again after the
// timed loop.
int argc = 1;
char name[] = "table_print_bench";
char* argv[] = {name, nullptr};

constexpr int Runs = 10000;
constexpr int Columns = 6;

const QString File = QDir::temp().filePath("table_print_bench.pdf");

// The value of run r in column c.
long double Cell(int r, int c) { return r * (c + 1) + 0.125L * c; }

// Appends six new variables to MainBlock on each call and builds the columns from those, without
// resetting the global state; main does that once before the benchmarks.
zol::TableForm& MakeTable() {
  using namespace zol;
  if (!MainBlock) CreateMainBlock();
  std::vector<SmallInt> vars;
  for (int c = 0; c < Columns; ++c) {
    BlockRec& block = *MainBlock;
    ++block.NVars;
    block.Variable.resize(block.NVars + 1);
    VariableRec* v = block.Variable.Replace(block.NVars, std::make_unique<VariableRec>());
    v->Name = "T_" + std::to_string(c + 1);
    v->UCName = UpperCase(v->Name);
    v->Units = "kPa";
    v->DisplayF = {Auto, 4};
    vars.push_back(static_cast<SmallInt>(block.NVars));
  }
  ParametricColumnVars = vars;
  ParametricColumnCount = Columns;
  CreateParametricTable(Runs, "Table 1");
  TableForm& table = *TableWindows[ParametricKind];
  int c = 0;
  // c follows the position in the link chain from 0, while runs count from 1. Run 4 of the third
  // column gets Cell(4, 2) = 4 * 3 + 0.25 = 12.25.
  for (TDataLink* link = table.FirstDataLink; link; link = link->Next, ++c)
    for (int r = 1; r <= Runs; ++r) link->Data[r] = Cell(r, c);
  TableLists[ParametricKind][0]->Description = "Runs of the bench table";
  TableLists[ParametricKind][0]->PrintDescription = true;
  return table;
}

// Keeps the page count of the last Job iteration for the report; it stays 0 when Job is filtered
// out.
int pages = 0;

// The jobs print into File.
void PrintIntoFile() {
  // Static because its address is handed to PrintTargets() and must stay valid after this function
  // returns.
  static zol::QtPrintTargets targets;
  zol::PrintTargets().Set(&targets);
  zol::PrintFileName = File.toStdString();
}

void Job(benchmark::State& state) {
  zol::TableForm& table = MakeTable();
  PrintIntoFile();
  for (auto _ : state) {
    zol::BeginPrintJob("bench.zol", 1);
    zol::PrintTable(table, 1);
    // Read while the job is still open.
    pages = zol::PageNumber;
    zol::EndPrintJob();
  }
  zol::PrintFileName.clear();
}

void Measure(benchmark::State& state) {
  zol::TableForm& table = MakeTable();
  PrintIntoFile();
  for (auto _ : state) {
    zol::BeginPrintJob("bench.zol", 1);
    // The fonts depend on OutputPPI, which is read here after the job has begun.
    zol::UsePrintFonts(zol::TablePrintFonts(zol::OutputPPI));
    int widest = 0;
    for (const zol::TDataLink* link = table.FirstDataLink; link; link = link->Next)
      for (int r = 1; r <= Runs; ++r)
        widest =
            std::max(widest, zol::PrintedTextWidth(zol::ValueToText(link->LForm, link->Data[r]),
                                                   zol::PrintTextStyle{}));
    // Keeps the compiler from dropping the measuring, whose result is otherwise unused.
    benchmark::DoNotOptimize(widest);
    zol::EndPrintJob();
  }
  zol::PrintFileName.clear();
}

void Bare(benchmark::State& state) {
  // The texts are made before the timed loop, so Bare's time holds drawing and PDF output but no
  // number formatting.
  std::vector<QString> labels;
  std::vector<std::vector<QString>> cells(Columns);
  for (int r = 1; r <= Runs; ++r) {
    labels.push_back(QString("Run %1").arg(r));
    for (int c = 0; c < Columns; ++c)
      cells[static_cast<std::size_t>(c)].push_back(
          QString::number(static_cast<double>(Cell(r, c))));
  }
  for (auto _ : state) {
    // Constructed and destroyed within each iteration, so opening and closing the PDF count
    // towards the time.
    BarePdf pdf(File, 67);
    QPdfWriter& writer = pdf.writer;
    QPainter& painter = pdf.painter;
    const QFontMetrics metrics = pdf.Metrics();
    const int lineHeight = metrics.height() * 6 / 5;
    const int linesPerPage = writer.height() / lineHeight - 8;
    int line = 0;
    for (int r = 0; r < Runs; ++r) {
      // Breaking before a row, not after one, avoids an empty last page when the rows fill the
      // final page exactly.
      if (line == linesPerPage) {
        writer.newPage();
        line = 0;
      }
      const int y = (line + 8) * lineHeight;
      painter.drawText(300, y + metrics.ascent(), labels[static_cast<std::size_t>(r)]);
      for (int c = 0; c < Columns; ++c) {
        const QString& text = cells[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
        // drawText takes the left end and the baseline, so subtracting the text's width aligns it
        // right, at x = 1000 for the first column and 3500 for the sixth.
        painter.drawText(1000 + 500 * c - metrics.horizontalAdvance(text), y + metrics.ascent(),
                         text);
      }
      // Each row draws its own piece of the vertical rule; the pieces join because the next row
      // starts at y + lineHeight.
      painter.drawLine(900, y, 900, y + lineHeight);
      ++line;
    }
  }
}

BENCHMARK(Job)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Measure)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Bare)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int count, char** args) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  zol::ResetAllGlobalState();
  benchmark::Initialize(&count, args);
  RatioReporter reporter([](const RatioReporter& report) {
    std::printf("pages printed: %d\n", pages);
    report.PrintRatio("job / bare drawing", "Job", "Bare", 1.5);
    // Avoids dividing by zero when Job did not run. Measure at 30 ms and Job at 120 ms would print
    // 25 %.
    if (report.NsPerCall("Job") > 0)
      std::printf("measuring's share of the job: %.0f %%\n",
                  100 * report.NsPerCall("Measure") / report.NsPerCall("Job"));
  });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  QFile::remove(File);
  return 0;
}
