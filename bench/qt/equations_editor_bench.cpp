// The Equations editor, offscreen: setting a 1,310,720-byte text and
// applying 20,000 comment colours as a compile does, against setting the
// same text alone (goal: ratio at most 5); and one keystroke at the end of
// that text (key handling, the change handler and keeping EquationsText
// current; goal under 10 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/ratio_reporter.h"
#include "core/equations_text.h"
#include "windows/equations/qt/equation_form.h"

namespace {

int argc = 1;
char name[] = "equations_editor_bench";
char* argv[] = {name, nullptr};

constexpr int Comments = 20000;

// Lines of "x123=123 {a comment}" padded to the limit; the comment places
// (1-based, as the compiler gives them) beside it.
struct BenchText {
  std::string text;
  std::vector<std::pair<int, int>> comments;
};

const BenchText& Text() {
  static const BenchText made = [] {
    BenchText bench;
    int n = 0;
    while (bench.text.size() < static_cast<size_t>(zol::MaxEquationsBytes) - 200) {
      std::string line = "x" + std::to_string(n) + "=" + std::to_string(n);
      if (n < Comments) {
        const int open = static_cast<int>(bench.text.size() + line.size()) + 1;
        line += " {note " + std::to_string(n) + "}";
        bench.comments.push_back({open + 2, static_cast<int>(bench.text.size() + line.size())});
      } else {
        line += std::string(40, ' ');
      }
      bench.text += line + "\r\n";
      ++n;
    }
    bench.text.resize(static_cast<size_t>(zol::MaxEquationsBytes) - 1);
    return bench;
  }();
  return made;
}

zol::TEquationForm& Form() {
  static auto* form = [] {
    auto* made = new zol::TEquationForm;
    made->resize(800, 600);
    made->show();
    return made;
  }();
  return *form;
}

void BM_SetText(benchmark::State& state) {
  for (auto _ : state) {
    zol::EquationsText = Text().text;
    Form().ShowEquationsText();
  }
}
BENCHMARK(BM_SetText)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SetTextAndComments(benchmark::State& state) {
  for (auto _ : state) {
    zol::EquationsText = Text().text;
    Form().ShowEquationsText();
    for (const auto& [start, stop] : Text().comments) Form().Editor->SetComment(start, stop, 0);
  }
}
BENCHMARK(BM_SetTextAndComments)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_KeystrokeAtTheEnd(benchmark::State& state) {
  zol::EquationsText = Text().text;
  Form().ShowEquationsText();
  Form().Editor->moveCursor(QTextCursor::End);
  for (auto _ : state) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(Form().Editor, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(Form().Editor, &release);
    state.PauseTiming();
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(Form().Editor, &back);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_KeystrokeAtTheEnd)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(::argc, ::argv);
  RatioReporter reporter([](const RatioReporter& r) {
    std::printf("text and comments %.1f ms, text alone %.1f ms, ratio %.2f; keystroke %.2f ms\n",
                r.NsPerCall("BM_SetTextAndComments"), r.NsPerCall("BM_SetText"),
                r.NsPerCall("BM_SetTextAndComments") / r.NsPerCall("BM_SetText"),
                r.NsPerCall("BM_KeystrokeAtTheEnd"));
  });
  return RunBenchmarks(argc, argv, reporter);
}
