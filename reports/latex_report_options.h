// The choices of a LaTeX report, with the report dialog's defaults.  The
// dialog and the options file fill it; the report writer only reads it.
#pragma once

#include <string>

namespace zol {

struct LatexReportOptions {
  std::string LatexFileName;  // the ".tex" to write
  std::string Title;
  bool doEquations = true;
  bool doDiagram = true;
  bool doIntegralTable = false;
  bool doReport = true;
  int NSolnWindows = 0;  // Solution tabs chosen; 0 writes no Solution
  bool HasEquationNumber = true;
  bool OneEquationperLine = true;
  bool CommentsSeparate = false;  // "Comments on new line"
  bool LeftJustified = true;
  bool doColor = false;
  bool LandScape = false;
  bool PageNumbers = true;
  int FontSize = 10;
  int JPGQuality = 75;
  // The page geometry as typed, in MarginUnit ("in", else centimetres).
  std::string TextWidth = "6.5";
  std::string TextHeight = "9";
  std::string LeftMargin = "1.0";
  std::string TopMargin = "1.0";
  std::string MarginUnit = "in";
  std::string PlotWidth = "5.0";
  std::string PlotWidthUnit = "in";
  std::string DiagramWidth = "5.0";
  std::string DiagramWidthUnit = "in";
  int NSolnCols = 2;
  int NParTableCols = 8;
  int NLookupCols = 8;
  int NArrayCols = 8;
  int NIntegralCols = 8;
  // The PDF build: the pdflatex program and the dialog's three PDF boxes.
  std::string pdfLatexEXE;
  bool doPDF = true;
  bool ShowPDF = true;
  bool DeleteTEX = true;
  // Set by the caller while the results of an uncertainty propagation are
  // shown: values then carry their uncertainties.
  bool UncertaintyResultsReady = false;
};

}  // namespace zol
