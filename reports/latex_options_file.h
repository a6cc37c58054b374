// The LaTeX report's options file "ZOL_TEX.ini": fifteen lines that keep the
// report dialog's settings from one report to the next, and the choices the
// dialog makes from the model when it opens.
#pragma once

#include <string>
#include <vector>

#include "reports/latex_report_options.h"

namespace zol {

class TableForm;

inline constexpr const char* LatexOptionsFileName = "ZOL_TEX.ini";

// The fifteen lines as the file holds them.
std::vector<std::string> LatexOptionLines(const LatexReportOptions& options);

// Takes the lines into the options; a line that is missing or does not
// read as its row says leaves its settings as they are.  Answers the number
// of the first line that did not read (0 when all did).  Line 3 is compared
// with options.LatexFileName, so that the title is taken only for the same
// report.
int ReadLatexOptionLines(const std::vector<std::string>& lines, LatexReportOptions& options);

// The same for the whole text of a file, its lines ended any way.
int ReadLatexOptionsText(const std::string& text, LatexReportOptions& options);

// The options file to read: the user's configuration folder first, then the
// program folder; empty when there is none.
std::string FindLatexOptionsFile();

// Reads the options file when there is one; the first line that did not
// read is reported once as a warning.
void LoadLatexOptionsFile(LatexReportOptions& options);

// Writes the options file (CR LF lines) to the user's configuration folder;
// a file that cannot be written is left as it is.
void StoreLatexOptionsFile(const LatexReportOptions& options);

// The Solution tabs are chosen one by one (local values on several tabs).
bool SeveralSolutionTabs();
// The Solution tabs chosen for the report.
int ChosenSolutionTabs();

// The Integral table when its runs are on tabs, each chosen on its own;
// nullptr otherwise.
const TableForm* IntegralWithRunTabs();
// The Integral tables chosen for the report: the chosen run tabs, else 1
// when the one table is chosen; 0 without the table.
int ChosenIntegralTables();

// The choices of the report dialog as it opens, for the open model: the
// report's file name and title, the Solution tabs, the tables chosen for
// the last report, then the options file.
void PrepareReportChoices(const std::string& modelFileName, LatexReportOptions& options);

// Without the dialog every table of every kind is reported.
void ChooseEveryTable(LatexReportOptions& options);

}  // namespace zol
