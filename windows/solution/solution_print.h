// The Solution window on paper: its drawing items on the print job's page,
// measured with the print fonts.
#pragma once

#include "core/print_job.h"
#include "windows/solution/solution_canvas.h"

namespace zol {

// The print font of a Solution font.
PrintTextStyle SolutionPrintStyle(SolutionFont font, RgbColor color = {});

// Measures with the job's print fonts.
class PrintSolutionMetrics : public SolutionMetrics {
 public:
  int TextWidth(std::string_view text, SolutionFont font) const override;
  int FontSize() const override;
};

// Draws one item on the job's page, offsetX pixels to the right.
void DrawSolutionItem(const SolutionItem& item, int offsetX);

}  // namespace zol
