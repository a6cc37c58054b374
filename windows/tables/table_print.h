// A table on paper: a heading (the table's kind and name, its description,
// the column names and units) and one line a row, the columns split into
// groups as wide as the page allows, each group printing all its rows
// before the next begins.  Drawn on the print job's page in the table
// printout's own fonts.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/print_job.h"
#include "tables/table_form.h"

namespace zol {

// Prints table tableID of the window's kind (0, or the one shown: the table
// shown) into the open job: all of it, or the selected block while the
// window's PrintSelection is set.  Another table is read from its record;
// the window keeps showing its own.
void PrintTable(TableForm& table, std::int32_t tableID);

// "Print Selection": the selected block of the shown table as a job of its
// own, titled after the document.
void PrintTableSelection(TableForm& table);

// The table printout's fonts at ppi pixels per inch: face and size from
// FormatInfo.PFontNo and PFontSizeNo (2 points less), numbers outside the
// lists keeping the job's.
std::array<PrintFontSpec, PrintFontCount> TablePrintFonts(int ppi);

// The width of a printed text; with FormatInfo.ShowSubscripts the characters
// after the first "_" or "^" count 0.8 of their width and the markers none.
int PrintedTextWidth(const std::string& text, const PrintTextStyle& style);

// A description too wide for width cut into at most three lines: each of
// the first two ends at the first blank, "+", "-" or "^" from the 50th
// character on once the text has become wider than width (at the width
// itself when none follows); the rest, without leading blanks, is the third.
std::vector<std::string> DescriptionLines(const std::string& text, int width,
                                          const std::function<int(const std::string&)>& measure);

// Registers the printout as the table windows' printer.
void InstallTablePrinter();

}  // namespace zol
