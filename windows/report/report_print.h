// The report on paper: its formatted text laid out line by line in a
// rectangle of the page, a new page whenever one fills.  Hidden runs (the
// fields' marks) are not printed.  Lengths are device pixels; the text's
// twips become pixels at the device's resolution.
#pragma once

#include <optional>

#include "core/print_job.h"
#include "core/rich_text.h"

namespace zol {

// Where the laid-out report goes.
class ReportSheets {
 public:
  virtual ~ReportSheets() = default;
  virtual PrintPage& Page() = 0;
  // Starts the next page; answers the top of its text, or nothing when the
  // printout stops there.
  virtual std::optional<int> NextPage() = 0;
};

// The text's columns and its first page's rows.
struct ReportFrame {
  int Left = 0;
  int Right = 0;
  int Top = 0;
  int Bottom = 0;
  int Ppi = 96;
};

// Lays document out in frame, going on to further pages of sheets; answers
// the number of pages it printed on.
int PrintReportDocument(const RichDocument& document, const ReportFrame& frame,
                        ReportSheets& sheets);

// The report in the open print job: from the current print line, 720 twips
// inside the page at the left and top and 360 at the right and bottom.  The
// print line is left where it was.
void PrintReportInJob(const RichDocument& document);

// The report alone on target, titled "ZOL Report Window": 720 twips inside
// the page at the left and top, none at the right and bottom, no page
// header.  False when the device did not print it (the user was told).
bool PrintReportAlone(const RichDocument& document, PrintTarget& target, int copies);

}  // namespace zol
