// The PDF of a LaTeX report: pdflatex run in the report's folder until its
// cross references settle, its outcome judged by exit status and PDF file.
#pragma once

#include <chrono>
#include <string>

namespace zol {

inline constexpr std::chrono::milliseconds PdfBuildTimeLimit{120'000};

// The pdflatex program: configured (the options file's path) when it names
// an existing file, else pdflatex on PATH; empty when there is none.
std::string FindPdfEngine(const std::string& configured);

enum class PdfBuildOutcome { Built, NoEngine, ReadOnly, Failed };

struct PdfBuildResult {
  PdfBuildOutcome Outcome = PdfBuildOutcome::Failed;
  std::string PdfFileName;
  std::string Problem;  // a failed build: the log's first error line, or what went wrong
};

// Builds the ".pdf" beside the ".tex".  Without an engine, or over a PDF
// marked read-only, nothing is touched;
// a failed build leaves the PDF of an earlier build as it was.
// A built PDF leaves no ".aux" and ".log"; a failed build keeps the ".log".
PdfBuildResult BuildPdf(const std::string& texFileName, const std::string& engine,
                        std::chrono::milliseconds limit = PdfBuildTimeLimit);

// The message of a build that made no PDF (none for a built one).
std::string PdfBuildMessage(const std::string& texFileName, const PdfBuildResult& result);

// The first error line of a pdflatex log: a "!" line or a file:line: line.
std::string FirstLogErrorLine(const std::string& log);

}  // namespace zol
