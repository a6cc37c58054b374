// The Create LaTeX/PDF Report dialog without its widgets: the choices it
// opens with (from the model, the tables' and plots' last report, and the
// options file), the group captions ("[X] Equations", "[3] Plots"), the
// clicks, the unit panels, and Create, which writes the report, builds and
// shows the PDF, tidies up and stores the options.
#pragma once

#include <array>
#include <string>

#include "reports/latex_report_options.h"
#include "windows/dialogs/print/print_dialog_model.h"

namespace zol {

// The dialog's help topic, also of its Setup file dialog.
inline constexpr int LatexHelpTopic = 368;

enum LatexGroup : int {
  LatexDiagramGroup,
  LatexEquationsGroup,
  LatexSolutionGroup,
  LatexArraysGroup,
  LatexParametricGroup,
  LatexIntegralGroup,
  LatexLookupGroup,
  LatexPlotsGroup,
  LatexReportGroup,
  LatexGroupCount,
};

struct LatexGroupFacts {
  std::string Caption;
  bool Enabled = true;
};

class LatexDialogModel {
 public:
  // The controls' values: edits and spin boxes read and write these.
  LatexReportOptions Options;
  std::array<LatexGroupFacts, LatexGroupCount> Groups;
  bool ShowPdfEnabled = true;
  // After Create: the PDF to hand to the desktop ("" none).
  std::string PdfToShow;

  // The dialog opens on the model of that file ("" untitled).
  void Open(const std::string& modelFileName);
  void Click(LatexGroup group, const PrintSelectionDialog& choose);
  // The unit panels: the margins convert their numbers, the widths do not.
  void SwitchMarginUnit();
  void SwitchPlotWidthUnit();
  void SwitchDiagramWidthUnit();
  // "Landscape" was clicked and is now checked or not.
  void LandscapeClicked(bool checked);
  // "Create PDF document" was clicked and is now checked or not.
  void PdfClicked(bool checked);
  void Browse();
  void Setup();
  // Writes the report and builds its PDF; true when the dialog closes.
  bool Create();
  // The tables and plots take the last report's choice back.
  void Cancel();

 private:
  void SetSolutionCaption();
  void SetTableCaption(LatexGroup group);
  void SetPlotsCaption();
  void SetIntegralCaption(int chosen);
};

// "[X] name", "[ ] name", or "[n] name" with "s" for n > 1.
std::string GroupCaption(const std::string& mark, const std::string& name);

}  // namespace zol
