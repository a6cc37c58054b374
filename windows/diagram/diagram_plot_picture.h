// Plots shown as pictures in a Diagram window: an enhanced metafile of the
// plot as the Plot window copies it ("DIAGPLOT"), made again whenever the
// diagram asks (UpdateDiagPlots), and the plot-access tool with the right
// click of a plot button, both through "Show Plot Window Button".
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "diagram/diagram_records.h"
#include "plot/plot_records.h"

namespace zol {

class DiagramModel;
class TDiagPlotButtonDlg;
struct DiagramWindowState;

// The picture of plot plotNo (from 1), with its table-following curves
// brought up to date first when followTables; the Plot window shows the tab
// it showed before.  Nothing when there is no such plot or no picture could
// be drawn.
std::optional<std::vector<std::uint8_t>> DiagramPlotPicture(std::int32_t plotNo, bool followTables);

// A new picture object of the window from the dialog's plot, place, size
// and aspect setting, appended to the objects.
PlotObjectRec& AddPlotPicture(const DiagramWindowState& window, const TDiagPlotButtonDlg& dialog);

// The tool "Add plot access button" (nothing while no plot exists): a plot
// button or a picture of a plot from the dialog.  Answers true when one was
// made.
bool PlotButtonClick(DiagramModel& model, DiagramWindowState& window);

// The right click in design mode on a plot button (nothing while no plot
// exists): OK takes the dialog's settings, Delete removes the button.
void EditPlotButton(DiagramModel& model, DiagramWindowState& window, DiagramButtonRec& button);

}  // namespace zol
