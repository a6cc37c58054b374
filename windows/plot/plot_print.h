// The shown plot printed on the print job's page: its scale (the page's
// width less the margins, but no larger than the plot's physical size on
// the screen times Fudge), the lines it takes with its description, the
// description's lines, and the drawing itself, after which the plot is
// exactly as it was.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/print_job.h"
#include "core/types.h"
#include "plot/plot_canvas.h"

namespace zol {

// The printed plot is this much smaller than its physical size on the
// screen at most.
inline constexpr double PrintFudge = 0.8683;

// The extent of the working copy's plot with its text items and objects
// (their far corners only while they lie on a screen of that size).
TRect PlotPrintExtent(int screenWidth, int screenHeight);
// DrawScale for an extent that wide, on a screen of xDotsInInch.
Extended PlotPrintScale(int extentWidth, int xDotsInInch);
// The print lines the plot takes: its height at the scale, two more, and
// three for a description.
int PlotPrintLines(int extentHeight, Extended scale, bool description);
// The description's printed lines: one when it fits the page's width and
// holds no line break, else at most three pieces cut at blanks, "+", "-"
// or "^" where a line grows wider than the page less three left margins.
std::vector<std::string> PlotDescriptionLines(const std::string& description,
                                              const std::function<int(const std::string&)>& width);

// The description's font: "Times New Roman", plain, 10 points at the page's
// resolution.
PrintTextStyle PlotDescriptionStyle();

// What Print draws the description with.
struct PlotPrintText {
  std::function<int(const std::string&)> Width;
  std::function<void(int x, int y, const std::string& line)> Write;
};

// Prints the working copy's plot on the job's page through canvas: room is
// made with PrintAdvanceLine (a new page when it does not fit), the
// description written, the plot mapped onto the page, centred, drawn, and
// every rectangle and point put back.
void PrintPlot(PlotCanvas& canvas, const PlotPrintText& text, int xDotsInInch, int screenWidth,
               int screenHeight);

}  // namespace zol
