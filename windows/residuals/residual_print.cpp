/*
 * Draws the listing's lines on the print page, one print line each. A line is split at its tabs,
 * each field starts at its fixed column, and the marks inside a field switch font and colour
 * between the runs of text. The preview state is checked before each line, so a cancelled job
 * stops between lines.
 */
#include "windows/residuals/residual_print.h"

#include <array>

#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/print_job.h"
#include "core/program_flags.h"

namespace zol {

namespace {

// The character columns of the fields, in order; without the Units field
// Calls and Equation take the Units and Calls columns.
constexpr std::array<int, 6> FieldColumns{0, 7, 20, 33, 39, 48};
constexpr RgbColor Black{0, 0, 0};
constexpr RgbColor Red{255, 0, 0};

bool IsLegend(const ResidualLine& line) {
  // A line that belongs to an equation is kept even if its text equals a legend text.
  if (line.Equation != nullptr) return false;
  for (int message : {MsgBoldBlockHint, MsgBoldVariablesHint, MsgIntegrationVariablesRed})
    if (line.Text == GetMessageText(message)) return true;
  return false;
}

// Draws one field from x, switching fonts at the marks.
void PrintField(const std::string& field, int x, int y, PrintTextStyle& style) {
  std::string run;
  // Moves x on by the width measured in the current style, so it must run before a mark changes
  // that style.
  auto flush = [&] {
    if (run.empty()) return;
    JobPage().Text(x, y, run, style);
    x += JobPage().TextWidth(run, style);
    run.clear();
  };
  for (const char c : field) {
    if (!IsMark(c)) {
      run += c;
      continue;
    }
    flush();
    // Any mark other than BoldOn, the red ones included, goes back to the normal font.
    style.Font = c == BoldOn ? PrintBoldFont : PrintNormalFont;
    if (c == RedOn) style.Color = Red;
    if (c == RedOff) style.Color = Black;
  }
  flush();
}

}  // namespace

void PrintResidualListing(const ResidualListing& listing) {
  const bool blockFieldOnly = EquationsHiddenFromUser();
  for (const ResidualLine& line : listing.Lines) {
    if (PreviewAction >= PreviewCancel) return;
    if (IsLegend(line)) continue;
    PrintAdvanceLine(1);
    // Shared by the fields of one line: a mark left on in one field still holds in the next.
    PrintTextStyle style;
    style.Opaque = true;
    const int y = CurrentLineY();
    std::size_t start = 0;
    for (std::size_t field = 0; start <= line.Text.size(); ++field) {
      std::size_t end = line.Text.find('\t', start);
      // The sixth field takes the rest of the line, further tabs included, which keeps the index
      // within FieldColumns.
      const bool last = end == std::string::npos || field + 1 == FieldColumns.size();
      if (last) end = line.Text.size();
      const int x = FieldColumns[field] * PrintCharWidth + PrintLeftMargin;
      PrintField(line.Text.substr(start, end - start), x, y, style);
      if (last || blockFieldOnly) break;
      start = end + 1;
    }
  }
}

void PrintResiduals(ResidualListingServices& services) {
  ResidualListing listing;
  listing.Build(services);
  PrintResidualListing(listing);
}

}  // namespace zol
