// A Diagram button (TPlotButton) as the model keeps it: the design-mode
// selection and drag, the status texts, and the action a use-mode release
// runs for each kind.  The Qt button of the view (qt/plot_button_view.h)
// turns its mouse events into these calls.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/handler_slot.h"
#include "diagram/diagram_records.h"
#include "windows/diagram/diagram_controls.h"

namespace zol {

class DiagramModel;
class PlotCanvas;
struct DiagramWindowState;

// The link actions, by LinkButtonNo.
enum class LinkAction : std::int32_t {
  RunProgram = 1,
  OpenModel = 2,
  OpenDistributableModel = 3,
  OpenDiagramWindow = 4,
  PlayMacro = 5,
  OpenLookupFile = 6,
};

// What the button actions ask of the windows above the Diagram window and
// of the main window.  The windowed program registers them; without them
// (no display, or model tests) each does nothing.
class DiagramButtonTargets {
 public:
  virtual ~DiagramButtonTargets() = default;
  // The Plot window: plot n (from 1) shown in front, with its button that
  // returns to the Diagram window of windowNo.
  virtual void ShowPlotFromDiagram(std::int32_t /*plotNo*/, std::int32_t /*windowNo*/) {}
  // The main window: may the open document go, then open fileName.
  virtual bool CanClear() { return true; }
  virtual void OpenFileName(const std::string& /*fileName*/) {}
  // The main window's Print command (its dialog).
  virtual void PrintCommand() {}
  // Model n of the distributable program that runs.
  virtual void OpenDistributableModel(std::int32_t /*n*/) {}
  // The Lookup table window: whether a tab bears name, and reading a file.
  virtual bool LookupTabNamed(const std::string& /*name*/) { return false; }
  virtual void OpenLookupFile(const std::string& /*path*/) {}
};

HandlerSlot<DiagramButtonTargets>& DiagramButtonTargetSlot();

// Design mode: the press selects (Ctrl toggles, Shift adds, a plain press
// on an unselected button clears the window's selection first) and starts
// the drag; answers true when the window then has more than one selected
// item.  Use mode: nothing is selected and no drag starts.
bool ButtonLeftButtonDown(DiagramModel& model, DiagramWindowState& window, DiagramButtonRec& button,
                          const ControlPress& press);
// Design mode: the drag moves the button and the window's other selected
// items (controls dragged along stay at 0 or more).
void ButtonMouseMove(DiagramModel& model, DiagramWindowState& window, DiagramButtonRec& button,
                     std::int32_t screenX, std::int32_t screenY);
// The release: a drag ends and marks the document changed; in use mode the
// kind's action runs.
void ButtonLeftButtonUp(DiagramModel& model, DiagramWindowState& window, DiagramButtonRec& button);
// The double click ends any drag; in design mode it opens the properties
// dialog of the kind (plot_button_clicks.cpp).
void ButtonDoubleClick(DiagramModel& model, DiagramWindowState& window, DiagramButtonRec& button);
// The action of the kind, as a use-mode release runs it.
void RunButtonAction(DiagramModel& model, DiagramWindowState& window, DiagramButtonRec& button);

// The button leaves ButtonList and is freed.
void RemoveButton(const DiagramButtonRec& button);

// The window's buttons, in list order.
std::vector<DiagramButtonRec*> ButtonsOf(const DiagramWindowState& window);

// A print button without dialog: the window is printed at once, titled
// after the document.
void PrintDiagramFromButton(DiagramModel& model, DiagramWindowState& window);

// Status panel 2 in design mode: the kind's text, the base of the
// left-position variable's name and the button's name.
std::string ButtonStatusText(const DiagramButtonRec& button);

// The width a caption needs: the caption and four blanks in the button
// font, plus 20 with a glyph.
std::int32_t SizeButtonCaption(PlotCanvas& metrics, const std::string& caption, bool withGlyph);

// The width a dialog's OK gives a button: the width typed, raised to what
// the caption needs, except with the picture face, whose picture is drawn
// at the typed size (its caption is then the picture's file name).
std::int32_t DialogButtonWidth(std::int32_t typed, std::int32_t captionNeeds, std::uint8_t face);

}  // namespace zol
