// The main of a window benchmark that needs nothing but an offscreen
// application round its runs.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

inline int RunOffscreenBenchmarks(int count, char** args) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The application sees only the program's name; the benchmark flags are
  // the library's.
  int applicationCount = 1;
  QApplication application(applicationCount, args);
  benchmark::Initialize(&count, args);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
