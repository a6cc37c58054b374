// Printing an Equations text of 10,000 lines into a PDF file through the
// print job (headers, pages, comment runs and line breaks included), against
// the same lines drawn with bare QPainter::drawText calls on a QPdfWriter in
// the same font, one line under the other.  Goal: the job takes at most
// twice the bare drawing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <string>
#include <vector>

#include "bench/qt/bare_pdf.h"
#include "bench/ratio_reporter.h"
#include "core/drawing_state.h"
#include "core/global_reset.h"
#include "core/print_job.h"
#include "core/qt/print_targets.h"
#include "windows/equations/equations_print.h"

namespace {

int argc = 1;
char name[] = "print_pdf_bench";
char* argv[] = {name, nullptr};

constexpr int Lines = 10000;

std::vector<std::string> EquationLines() {
  std::vector<std::string> lines;
  for (int i = 1; i <= Lines; ++i) {
    const std::string n = std::to_string(i);
    lines.push_back("x_" + n + " = 2*y_" + n + " + sin(z_" + n + ")  {line " + n + "}");
  }
  return lines;
}

const QString File = QDir::temp().filePath("print_pdf_bench.pdf");

void Job(benchmark::State& state) {
  std::string text;
  for (const std::string& line : EquationLines()) text += line + "\r\n";
  zol::TabStopArray stops{};
  zol::TabStopsFromPreference({0, 0, 0, 0, 0}, stops);
  static zol::QtPrintTargets targets;
  zol::PrintTargets().Set(&targets);
  zol::PrintFileName = File.toStdString();
  for (auto _ : state) {
    zol::BeginPrintJob("bench.txt", 1);
    zol::PrintEquationsText(text, stops);
    zol::EndPrintJob();
  }
  zol::PrintFileName.clear();
}

void Bare(benchmark::State& state) {
  std::vector<QString> lines;
  for (const std::string& line : EquationLines()) lines.push_back(QString::fromStdString(line));
  for (auto _ : state) {
    BarePdf pdf(File, 75);
    QPdfWriter& writer = pdf.writer;
    QPainter& painter = pdf.painter;
    const QFontMetrics metrics = pdf.Metrics();
    const int lineHeight = metrics.height() * 6 / 5;
    const int linesPerPage = writer.height() / lineHeight - 3;
    int line = 0;
    for (const QString& text : lines) {
      if (line == linesPerPage) {
        writer.newPage();
        line = 0;
      }
      painter.drawText(300, (line + 4) * lineHeight + metrics.ascent(), text);
      ++line;
    }
  }
}

BENCHMARK(Job)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Bare)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int count, char** args) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  zol::ResetAllGlobalState();
  benchmark::Initialize(&count, args);
  RatioReporter reporter([](const RatioReporter& report) {
    report.PrintRatio("job / bare drawing", "Job", "Bare", 2);
  });
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  QFile::remove(File);
  return 0;
}
