// `zol MODEL /PRINT FILE.pdf [WORDS]`: the model solved as /SOLVE solves it
// when a word asks for results (with "/SOLVETABLE", its table run instead),
// then its windows printed into a PDF file in one print job, the words those
// of the PRINT macro command ("EQU SOL" without any) and REPORT, the Report
// window's text.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zol {

struct PdfPrintRequest {
  std::string File;   // as typed (UTF-8)
  std::string Words;  // upper-cased, separated by blanks
};

// Takes "/PRINT", the file after it and the words after that out of args;
// nothing when args has no "/PRINT".  A "/PRINT" without a file leaves File
// empty.
std::optional<PdfPrintRequest> TakePdfPrintRequest(std::vector<std::string>& args);

// The file is a PDF file by its name; otherwise message 2504 is on standard
// error.
bool CheckPdfPrintFile(const PdfPrintRequest& request);

// Whether a word names a window that shows the solved model (the Solution,
// the Residuals, the Formatted Equations, the Diagram, the Report); the
// Equations, the tables and the plots print as the document holds them, as
// the PRINT macro command prints them.
bool PrintWordsNeedSolve(const PdfPrintRequest& request);

// Every table and plot word has its number (PAR1, LOOK2, PLOT3; ARR alone
// is the first Arrays table).
bool PrintWordsComplete(const PdfPrintRequest& request);
inline constexpr const char* PdfPrintUsage =
    "usage: zol MODEL /PRINT FILE.pdf [EQU SOL RES FOR DIAG PARn LOOKn ARRn INT PLOTn REPORT]";

// Prints the solved model; prints the PDF's path and answers 0, or answers 1
// with the message on standard error.
int PrintModelToPdf(const PdfPrintRequest& request);

}  // namespace zol
