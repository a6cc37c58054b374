// One fuzz input for "ZOL_TEX.ini": the file's text read into the LaTeX
// report's options.  Shared by the libFuzzer target and the plain test that
// replays its corpus.  Besides the sanitizers: every count stays within the
// report dialog's limits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "reports/latex_options_file.h"

namespace zol::fuzz {

inline void RunLatexOptionsInput(const std::uint8_t* data, std::size_t size) {
  LatexReportOptions options;
  options.LatexFileName = "x.tex";
  ReadLatexOptionsText(std::string(reinterpret_cast<const char*>(data), size), options);
  const auto within = [](int n, int low, int high) { return n >= low && n <= high; };
  if (!within(options.NSolnCols, 1, 8) || !within(options.FontSize, 10, 12) ||
      !within(options.JPGQuality, 1, 99))
    std::abort();
  for (int n :
       {options.NArrayCols, options.NParTableCols, options.NLookupCols, options.NIntegralCols})
    if (!within(n, 1, 20)) std::abort();
  // What is read is written back as fifteen lines.
  if (LatexOptionLines(options).size() != 15) std::abort();
}

}  // namespace zol::fuzz
