// The design tools that make save, load, help, link and print buttons in a
// Diagram window.  Each repaints the windows and marks the document changed
// when it made a button.
#pragma once

namespace zol {

class DiagramModel;
struct DiagramWindowState;

// "Add Save Inputs Button", "Add Load Inputs Button", "Add Help button":
// a new button at (10, 10) edited in its set-up dialog.
void MakeSaveButtonClick(DiagramModel& model, DiagramWindowState& window);
void MakeLoadButtonClick(DiagramModel& model, DiagramWindowState& window);
void AddHelpBtnClick(DiagramModel& model, DiagramWindowState& window);
// "Add file link button": "Link Button Properties" with its defaults.
void ZOLLinkClick(DiagramModel& model, DiagramWindowState& window);
// "Add Print Button": no dialog; the button lands on the window's last print
// button with its caption, else at (10, 10) captioned "Print".
void MakePrintButtonClick(DiagramModel& model, DiagramWindowState& window);

}  // namespace zol
