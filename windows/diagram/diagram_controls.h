// The check boxes and radio groups of a Diagram window as the model keeps
// them: their tools, their dialogs, what a click does in use mode (the
// model is updated and the windows repainted), and the selection, drag and
// resize of design mode.  The Qt controls of the view call these.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/handler_slot.h"
#include "diagram/diagram_records.h"

namespace zol {

class DiagramModel;
class PlotCanvas;
class TCheckBoxDlg;
class TRadioDlg;
struct DiagramWindowState;

// Shows a control dialog modally and answers its modal result (OK, Cancel
// or Delete of check_box_dialog.h).  The windowed program registers its
// dialogs; without them a dialog is cancelled.
class DiagramControlDialogs {
 public:
  virtual ~DiagramControlDialogs() = default;
  virtual int ShowCheckBoxDialog(TCheckBoxDlg& /*dialog*/);
  virtual int ShowRadioDialog(TRadioDlg& /*dialog*/);
};

HandlerSlot<DiagramControlDialogs>& DiagramControlDialogRunners();

// The control's stored place, and where it stands in the scrolled window.
void PlaceAt(const DiagramWindowState& window, DiagramControlRec& control, std::int32_t left,
             std::int32_t top);

// A press on a control: where in the control, where on the screen, and the
// keys held.
struct ControlPress {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  std::int32_t ScreenX = 0;
  std::int32_t ScreenY = 0;
  bool Ctrl = false;
  bool Shift = false;
};

// A press within this many pixels of a radio group's bottom-right corner
// resizes it.
inline constexpr std::int32_t SizingCornerReach = 4;

// The tools "Add/edit Checkbox" and "Add/edit Radio Group": a selected
// control of the kind in the window opens its own dialog, else the dialog
// of a new one, which OK adds to the window.
void AddCheckBoxClick(DiagramModel& model, DiagramWindowState& window);
void AddRadioGroupClick(DiagramModel& model, DiagramWindowState& window);

// The control's dialog (a right click or double click in design mode): OK
// takes its settings, Delete removes the control.
void EditCheckBox(DiagramModel& model, DiagramWindowState& window, DiagramCheckBoxRec& box);
void EditRadioGroup(DiagramModel& model, DiagramWindowState& window, DiagramRadioGroupRec& group);

// The box's size for its caption: the caption's width in its font plus
// twice the font size plus 25, and the caption's height.
void MeasureCheckBox(PlotCanvas& metrics, DiagramCheckBoxRec& box);

// Use mode: a click on a check box toggles it; a click on a radio button
// chooses it.  Either updates the model from the diagram and repaints.  In
// design mode a radio button's choice goes back and the group is selected.
void CheckBoxClick(DiagramModel& model, DiagramCheckBoxRec& box);
void RadioGroupClick(DiagramModel& model, DiagramWindowState& window, DiagramRadioGroupRec& group,
                     std::int32_t index);

// Design mode: the press selects (Ctrl toggles, Shift adds) and starts a
// drag (a radio group's bottom-right corner resizes it), and answers true
// when the window then has more than one selected item, so that no control
// keeps the keys; a move drags the control and the window's other selected
// items, the first step taking the undo copy; the release ends the drag and
// marks the document changed.
// The selection part of a press, shared by every control.
bool SelectControlOnPress(DiagramModel& model, DiagramWindowState& window,
                          DiagramControlRec& control, const ControlPress& press);
// The other selected items of the window follow a dragged control: text
// items stay at 0 or more, unlocked objects move with their points, and
// controls keep their stored places, negative ones too when keepNegative.
void MoveOtherSelected(DiagramModel& model, DiagramWindowState& window,
                       const DiagramControlRec& dragged, std::int32_t dx, std::int32_t dy,
                       bool keepNegative);
bool ControlLeftButtonDown(DiagramModel& model, DiagramWindowState& window,
                           DiagramChoiceControlRec& control, const ControlPress& press);
bool RadioGroupLeftButtonDown(DiagramModel& model, DiagramWindowState& window,
                              DiagramRadioGroupRec& group, const ControlPress& press);
void CheckBoxMouseMove(DiagramModel& model, DiagramWindowState& window, DiagramCheckBoxRec& box,
                       std::int32_t screenX, std::int32_t screenY);
void RadioGroupMouseMove(DiagramModel& model, DiagramWindowState& window,
                         DiagramRadioGroupRec& group, std::int32_t screenX, std::int32_t screenY);
void ControlLeftButtonUp(DiagramChoiceControlRec& control);
void RadioGroupLeftButtonUp(DiagramRadioGroupRec& group);
bool AtSizingCorner(const DiagramRadioGroupRec& group, std::int32_t x, std::int32_t y);

// The status bar in design mode: panel 0 the pointer in the window, panel 2
// the kind, the base of the left-position variable's name and the name.
std::string CursorStatusText(const DiagramControlRec& control, std::int32_t x, std::int32_t y);
std::string CheckBoxStatusText(const DiagramCheckBoxRec& box);
std::string RadioGroupStatusText(const DiagramRadioGroupRec& group);

// The window's check boxes and radio groups, in list order.
std::vector<DiagramCheckBoxRec*> CheckBoxesOf(const DiagramWindowState& window);
std::vector<DiagramRadioGroupRec*> RadioGroupsOf(const DiagramWindowState& window);

// Whether a control view's record is still one of those its window shows:
// a dialog, an undo or a new model may free the record before the window
// syncs its views.  Only addresses are compared, so a freed record is never
// read; a record found here is live and of the view's own kind, even when
// it took the address of a freed one.
template <class Record>
bool StillListed(const std::vector<Record*>& shown, const Record& record) {
  return std::find(shown.begin(), shown.end(), &record) != shown.end();
}

}  // namespace zol
