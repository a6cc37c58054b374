// A Diagram rich-text item with 200 live-value marks, offscreen: the
// refresh after a solve (ProcessLines) against loading the same text without
// marks into the editor.  Goal: the refresh under 50 ms, since every solve
// refreshes every such item.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/ratio_reporter.h"
#include "compiler/variables.h"
#include "core/model.h"
#include "windows/diagram/qt/diagram_rich_edit.h"

namespace {

int argc = 1;
char name[] = "rich_text_live_values_bench";
char* argv[] = {name, nullptr};

constexpr int Marks = 200;

// Lines naming the variables: "#1P_3" with marks, "P_3" without.
std::string Stream(bool marks) {
  std::string out = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\pard\\fs24 ";
  // The T names cycle through twenty: i = 19 gives T_20 and i = 20 wraps round to T_1, while each
  // P name occurs once.
  for (int i = 1; i <= Marks; ++i)
    out += "Pressure " + std::to_string(i) + " = " + (marks ? "#2" : "") + "P_" +
           std::to_string(i) + " (\\b #5T_" + std::to_string(i % 20 + 1) + "\\b0 )\\par ";
  return out + "}";
}

void BM_ProcessLines(benchmark::State& state) {
  zol::PlotObjectRec owner;
  owner.ObjectType = zol::PlotObjecttype::PRTF;
  const std::string stream = Stream(true);
  owner.RichText.emplace(stream.begin(), stream.end());
  zol::TmyRichEdit edit(owner);
  edit.resize(600, 400);
  edit.LoadFromOwner();
  edit.SetDesignMode(false);
  // Loading the text and leaving design mode happen once, before the loop, so only the refresh is
  // timed.
  for (auto _ : state) {
    edit.document()->setModified(true);  // as InvalidateAllWindows does
    edit.ProcessLines();
  }
  // Guards the figure: without a substituted value the loop would have timed a refresh that did no
  // real work. The expected text joins the value 101.3 and the unit kPa that main gives each P
  // variable.
  if (!edit.toPlainText().contains(QStringLiteral("101.3 [kPa]")))
    state.SkipWithError("no live value shown");
}
BENCHMARK(BM_ProcessLines)->Unit(benchmark::kMillisecond);

void BM_LoadWithoutMarks(benchmark::State& state) {
  zol::PlotObjectRec owner;
  zol::TmyRichEdit edit(owner);
  edit.resize(600, 400);
  const std::string stream = Stream(false);
  // The stream goes straight to the editor, so this owner needs no RichText of its own.
  for (auto _ : state) edit.LoadRichText(stream);
}
BENCHMARK(BM_LoadWithoutMarks)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // The parameters hide the file's own argc and argv, hence the :: here. QApplication keeps a
  // reference to its argc, which must outlive it; the real command line goes to RunBenchmarks.
  QApplication application(::argc, ::argv);
  zol::CreateMainBlock();
  for (int i = 1; i <= Marks; ++i) {
    zol::CreateVariable("P_" + std::to_string(i));
    // The variable just created is the last one, at index NVars, so this lookup must directly
    // follow CreateVariable.
    zol::VariableRec& var = *zol::MainBlock->Variable[zol::MainBlock->NVars];
    var.Value = 101.3L;
    var.Units = "kPa";
    var.InUse = 1;
  }
  for (int i = 1; i <= 21; ++i) {
    zol::CreateVariable("T_" + std::to_string(i));
    zol::MainBlock->Variable[zol::MainBlock->NVars]->Value = 300;
  }
  RatioReporter reporter([](const RatioReporter& r) {
    const double refresh = r.NsPerCall("BM_ProcessLines");
    const double load = r.NsPerCall("BM_LoadWithoutMarks");
    // The load time is the divisor of the ratio, so nothing is printed unless it is above zero.
    if (load > 0)
      std::printf(
          "refresh of %d marks %.2f ms (goal: under 50), load without marks %.2f ms, "
          "ratio %.2f\n",
          Marks, refresh, load, refresh / load);
  });
  return RunBenchmarks(argc, argv, reporter);
}
