/*
 * Handles the life of check boxes and radio groups in a diagram window: adding, editing and
 * deleting them through dialogs, clicking them, and dragging or resizing them with the mouse. A
 * dialog is filled from the record, run through a replaceable runner, and copied back only on OK,
 * after an undo copy. A drag runs from button down through mouse moves to button up, and its state
 * is kept in the control (MoveButton, DownX, DownY) and in the window's MadeBackup. The records
 * are owned by the global Diagram lists, so a deleted control leaves dangling any pointer still
 * held to it.
 */
#include "windows/diagram/diagram_controls.h"

#include <algorithm>

#include "core/program_flags.h"
#include "diagram/command_lines.h"
#include "diagram/diagram_items.h"
#include "plot/diagram_objects.h"
#include "plot/recording_canvas.h"
#include "windows/diagram/check_box_dialog.h"
#include "windows/diagram/diagram_bindings.h"
#include "windows/diagram/diagram_control_renderers.h"
#include "windows/diagram/diagram_model.h"
#include "windows/diagram/diagram_mouse_geometry.h"
#include "windows/diagram/diagram_shell.h"
#include "windows/diagram/radio_group_dialog.h"

namespace zol {

namespace {

constexpr std::size_t MaxStatusText = 255;

// Only the bold and italic bits are replaced; other bits already in the style pass through, so an
// edit does not lose them.
std::uint8_t StyleBits(bool bold, bool italic, std::uint8_t others) {
  std::uint8_t style = others & ~(ControlBold | ControlItalic);
  if (bold) style |= ControlBold;
  if (italic) style |= ControlItalic;
  return style;
}

// Without a window canvas, text is measured on one shared recording canvas. It is emptied at each
// use so that recorded lines do not pile up.
PlotCanvas& ControlMetrics(DiagramWindowState& window) {
  static RecordingCanvas measuring;
  if (window.WindowCanvas) return *window.WindowCanvas;
  measuring.Lines.clear();
  return measuring;
}

template <class Control>
Control* SelectedOfWindow(const std::vector<std::unique_ptr<Control>>& list,
                          const DiagramWindowState& window) {
  // Several controls may be selected; the first in list order is the one returned, or null when
  // the window has none.
  for (const auto& control : list)
    if (window.Holds(control->WindowNo) && control->Selected) return control.get();
  return nullptr;
}

template <class Control>
void Remove(std::vector<std::unique_ptr<Control>>& list, const Control& control) {
  // Matches by address, not by content, so an identical twin survives. The record is destroyed
  // here, and the caller's reference must not be used afterwards.
  std::erase_if(list, [&](const auto& entry) { return entry.get() == &control; });
}

TRect AsTRect(const SmallRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }

// The first step of a drag takes the undo copy.
void BackupOnFirstStep(DiagramModel& model, DiagramWindowState& window, std::int32_t dx,
                       std::int32_t dy) {
  // ControlLeftButtonDown clears MadeBackup, so a whole drag gives one undo step and a press
  // without movement gives none. The copy must be taken before the control moves, or undo would
  // return to a place partway along the drag.
  if (window.MadeBackup || (dx == 0 && dy == 0)) return;
  model.MakeBackup(window);
  window.MadeBackup = true;
}

// A check box takes the dialog's settings (its size measured last).
void TakeCheckBoxDialog(DiagramWindowState& window, DiagramCheckBoxRec& box,
                        const TCheckBoxDlg& dialog, bool measurePlain) {
  // The memos run opposite to what one might expect: Memo1 holds the commands for the unchecked
  // state and Memo2 those for the checked one. EditCheckBox loads them in the same order.
  box.DowhenNotChecked = CommandLinesFromText(dialog.Memo1);
  box.DoWhenChecked = CommandLinesFromText(dialog.Memo2);
  PlaceAt(window, box, dialog.theLeft, dialog.theTop);
  box.Caption = dialog.theCaption;
  box.FontSize = static_cast<SmallInt>(dialog.FontSize);
  box.FontColor = dialog.theFontColor;
  // Worked out before FontStyle is overwritten for measuring, because StyleBits takes the
  // remaining bits from the old value.
  const std::uint8_t style = StyleBits(dialog.Bold, dialog.Italic, box.FontStyle);
  // A new box is measured in the plain style, an edited one in its own.
  box.FontStyle = measurePlain ? 0 : style;
  // Caption and FontSize must already be set, as the size is derived from them.
  MeasureCheckBox(ControlMetrics(window), box);
  box.FontStyle = style;
  box.Hidden = dialog.Hide;
  box.Name = dialog.Name;
  box.HideVarNo = dialog.HideVarNo;
  box.ExecuteonChange = dialog.ExecuteonChange;
  box.VarNo = dialog.VarNo;
}

void TakeRadioDialog(DiagramWindowState& window, DiagramRadioGroupRec& group,
                     const TRadioDlg& dialog) {
  const RadioPreview& preview = dialog.RadioGroup1;
  PlaceAt(window, group, dialog.theLeft, dialog.theTop);
  group.Width = preview.Width;
  group.Height = preview.Height;
  group.Caption = dialog.GroupCaption;
  group.FontSize = static_cast<SmallInt>(preview.FontSize);
  group.FontColor = preview.FontColor;
  group.FontStyle = StyleBits(preview.Bold, preview.Italic, group.FontStyle);
  group.Name = dialog.Name;
  group.Hidden = dialog.Hide;
  group.Items = preview.Items;
  // The dialog may have more command slots than there are items, so only the first ones are taken,
  // one per item. It must have at least as many slots as items for this range to be valid.
  group.DowhenChecked.assign(
      dialog.doWhenChecked.begin(),
      dialog.doWhenChecked.begin() + static_cast<std::ptrdiff_t>(preview.Items.size()));
  // Both are set together because a click in design mode puts ItemIndex back to LastButtonChecked;
  // a stale value there would undo the choice made in the dialog.
  group.ItemIndex = group.LastButtonChecked = preview.ItemIndex;
  group.Columns = dialog.SpinColumns;
  group.ExecuteonChange = dialog.ExecuteonChange;
  group.HideVarNo = dialog.HideVarNo;
  group.FillColorVarNo = dialog.FillColorVarNo;
  // EditRadioGroup loads the dialog from NativeColor, while the device renderer paints with Color,
  // so a new background has to reach both.
  group.Color = group.NativeColor = dialog.BackColorBox;
  group.VarNo = dialog.VarNo;
}

}  // namespace

// Keeps the two positions of a control in step: HoldLeft and HoldTop in the diagram, Left and Top
// in the scrolled window. With ScrollX at 120, a left of 500 is stored as HoldLeft 500 and Left
// 380. Setting one pair alone would make the control jump at the next placement.
void PlaceAt(const DiagramWindowState& window, DiagramControlRec& control, std::int32_t left,
             std::int32_t top) {
  control.HoldLeft = left;
  control.HoldTop = top;
  control.Left = left - window.ScrollX;
  control.Top = top - window.ScrollY;
}

// The default runner answers cancel, so where it is in use the add and edit functions leave the
// diagram's records as they are.
int DiagramControlDialogs::ShowCheckBoxDialog(TCheckBoxDlg& /*dialog*/) {
  return ControlDialogCancel;
}

int DiagramControlDialogs::ShowRadioDialog(TRadioDlg& /*dialog*/) { return ControlDialogCancel; }

// The one slot through which the add and edit functions reach their dialogs. Being a static inside
// the function, it is built at first use and does not depend on the start-up order of other
// globals.
HandlerSlot<DiagramControlDialogs>& DiagramControlDialogRunners() {
  static HandlerSlot<DiagramControlDialogs> runners;
  return runners;
}

// Save and Restore matter because the canvas may be the window's own, whose font must not change.
// The width leaves room beyond the text that grows with the font: a caption 60 wide at size 11
// gives 60 + 22 + 25 = 107.
void MeasureCheckBox(PlotCanvas& metrics, DiagramCheckBoxRec& box) {
  metrics.Save();
  metrics.SelectFont(ControlFontNo, 1.0, box.FontSize, 0, 0, 0, box.FontStyle);
  box.Width = metrics.TextWidth(box.Caption) + 2 * box.FontSize + 25;
  box.Height = metrics.TextHeight(box.Caption);
  metrics.Restore();
}

// With a check box already selected in this window, the command edits that one and adds nothing.
void AddCheckBoxClick(DiagramModel& model, DiagramWindowState& window) {
  if (DiagramCheckBoxRec* selected = SelectedOfWindow(Diagram.CheckButtonList, window)) {
    EditCheckBox(model, window, *selected);
    return;
  }
  TCheckBoxDlg dialog;
  dialog.isNew = true;
  dialog.FormActivate();
  if (DiagramControlDialogRunners().Get().ShowCheckBoxDialog(dialog) == ControlDialogOK) {
    // The undo copy comes before the new box enters the list, so that undo takes the box away
    // again.
    model.MakeBackup(window);
    auto box = std::make_unique<DiagramCheckBoxRec>();
    box->WindowNo = window.DiagramWindowNo();
    // The new box is filled completely while still outside the list, which takes ownership of it
    // only afterwards.
    TakeCheckBoxDialog(window, *box, dialog, true);
    Diagram.CheckButtonList.push_back(std::move(box));
  }
  model.InvalidateAllWindows();
}

// Works as AddCheckBoxClick does, including the switch to editing when a group of this window is
// selected.
void AddRadioGroupClick(DiagramModel& model, DiagramWindowState& window) {
  if (DiagramRadioGroupRec* selected = SelectedOfWindow(Diagram.RadioGroupList, window)) {
    EditRadioGroup(model, window, *selected);
    return;
  }
  TRadioDlg dialog;
  dialog.isNew = true;
  dialog.FormActivate();
  if (DiagramControlDialogRunners().Get().ShowRadioDialog(dialog) == ControlDialogOK) {
    model.MakeBackup(window);
    auto group = std::make_unique<DiagramRadioGroupRec>();
    group->WindowNo = window.DiagramWindowNo();
    TakeRadioDialog(window, *group, dialog);
    Diagram.RadioGroupList.push_back(std::move(group));
  }
  model.InvalidateAllWindows();
}

void EditCheckBox(DiagramModel& model, DiagramWindowState& window, DiagramCheckBoxRec& box) {
  TCheckBoxDlg dialog;
  dialog.isNew = false;
  dialog.theCaption = box.Caption.substr(0, MaxItemText);
  dialog.FontSize = box.FontSize;
  dialog.theFontColor = box.FontColor;
  dialog.Bold = (box.FontStyle & ControlBold) != 0;
  dialog.Italic = (box.FontStyle & ControlItalic) != 0;
  dialog.theLeft = box.HoldLeft;
  dialog.theTop = box.HoldTop;
  dialog.Name = CutName(box.Name);
  dialog.Hide = box.Hidden;
  dialog.Memo1 = CommandLinesText(box.DowhenNotChecked);
  dialog.Memo2 = CommandLinesText(box.DoWhenChecked);
  dialog.ExecuteonChange = box.ExecuteonChange;
  dialog.VarNo = box.VarNo;
  dialog.HideVarNo = box.HideVarNo;
  // The fields are filled before FormActivate is called, and the dialog is shown only after that.
  dialog.FormActivate();
  const int result = DiagramControlDialogRunners().Get().ShowCheckBoxDialog(dialog);
  // OK and delete both change the document and need the undo copy first; cancel takes none, so it
  // adds no empty undo step.
  if (result == ControlDialogOK || result == ControlDialogDelete) model.MakeBackup(window);
  if (result == ControlDialogOK) {
    TakeCheckBoxDialog(window, box, dialog, false);
  } else if (result == ControlDialogDelete) {
    DocumentSaved = false;
    Remove(Diagram.CheckButtonList, box);
  }
  model.InvalidateAllWindows();
}

void EditRadioGroup(DiagramModel& model, DiagramWindowState& window, DiagramRadioGroupRec& group) {
  TRadioDlg dialog;
  dialog.isNew = false;
  dialog.GroupCaption = group.Caption;
  dialog.SpinSize = group.FontSize;
  dialog.theFontColor = group.FontColor;
  dialog.Bold = (group.FontStyle & ControlBold) != 0;
  dialog.Italic = (group.FontStyle & ControlItalic) != 0;
  dialog.theLeft = group.HoldLeft;
  dialog.theTop = group.HoldTop;
  dialog.theWidth = group.Width;
  dialog.theHeight = group.Height;
  dialog.Name = CutName(group.Name);
  dialog.Hide = group.Hidden;
  // A stored column count below 1 is raised to 1 before the dialog sees it.
  dialog.SpinColumns = std::max(1, group.Columns);
  dialog.BackColorBox = group.NativeColor;
  dialog.LoadButtons(group.Items, group.ItemIndex);
  // The two lists may differ in length, so copying stops at the shorter one; slots beyond the
  // group's commands keep what the dialog had in them.
  for (std::size_t i = 0; i < group.DowhenChecked.size() && i < dialog.doWhenChecked.size(); ++i)
    dialog.doWhenChecked[i] = group.DowhenChecked[i];
  dialog.ExecuteonChange = group.ExecuteonChange;
  dialog.VarNo = group.VarNo;
  dialog.HideVarNo = group.HideVarNo;
  dialog.FillColorVarNo = group.FillColorVarNo;
  dialog.FormActivate();
  const int result = DiagramControlDialogRunners().Get().ShowRadioDialog(dialog);
  if (result == ControlDialogOK || result == ControlDialogDelete) model.MakeBackup(window);
  if (result == ControlDialogOK) {
    // The font went in through SpinSize and theFontColor, but it is read back from the dialog's
    // preview, as are the items and the size.
    TakeRadioDialog(window, group, dialog);
  } else if (result == ControlDialogDelete) {
    DocumentSaved = false;
    Remove(Diagram.RadioGroupList, group);
  }
  model.InvalidateAllWindows();
}

// The new state is set before the update, so that the diagram is evaluated with it, and the
// windows are repainted last to show the results.
void CheckBoxClick(DiagramModel& model, DiagramCheckBoxRec& box) {
  box.Checked = !box.Checked;
  DiagramShells().Get().DoDiagramUpdate();
  model.InvalidateAllWindows();
}

// In design mode a click selects the group and must not change its choice, so ItemIndex is put
// back to the last accepted item. In use mode the click takes effect and runs a diagram update.
void RadioGroupClick(DiagramModel& model, DiagramWindowState& window, DiagramRadioGroupRec& group,
                     std::int32_t index) {
  if (window.DesignMode()) {
    group.ItemIndex = group.LastButtonChecked;
    model.UnselectAll(window);
    group.Selected = true;
    model.InvalidateAllWindows();
    return;
  }
  group.ItemIndex = index;
  DiagramShell& shell = DiagramShells().Get();
  shell.DoDiagramUpdate();
  // Taken from ItemIndex rather than index, so that a change made to the choice during the update
  // is the one remembered. Until this line LastButtonChecked still holds the earlier choice.
  group.LastButtonChecked = group.ItemIndex;
  model.InvalidateAllWindows();
  shell.CheckShowWindow();
}

void MoveOtherSelected(DiagramModel& model, DiagramWindowState& window,
                       const DiagramControlRec& dragged, std::int32_t dx, std::int32_t dy,
                       bool keepNegative) {
  if (dx == 0 && dy == 0) return;
  for (auto& item : Diagram.TextList) {
    if (!item->Selected || !window.Holds(item->WindowNo)) continue;
    MoveTextBy(*item, dx, dy);
    SetMinMaxRect(window, AsTRect(item->theRect));
  }
  for (auto& object : DiagramObjects.ObjectList) {
    // Locked objects stay where they are even when they are selected along with the rest.
    if (!object->Selected || object->Locked || !window.Holds(object->WindowNo)) continue;
    MoveObjectBy(*object, dx, dy);
    SetMinMaxRect(window, Normalized(AsTRect(object->theRect)));
  }
  // The dragged control is passed along because the mouse-move functions have already placed it; a
  // second move would double its step.
  model.DragControls(window, dx, dy, &dragged, keepNegative);
}

bool SelectControlOnPress(DiagramModel& model, DiagramWindowState& window,
                          DiagramControlRec& control, const ControlPress& press) {
  // Ctrl is tested first and so wins over Shift. A plain press on a control that is already
  // selected leaves the others selected, which lets the whole selection be dragged; on an
  // unselected one it starts a new selection.
  if (press.Ctrl) {
    control.Selected = !control.Selected;
  } else if (press.Shift || control.Selected) {
    control.Selected = true;
  } else {
    model.UnselectAll(window);
    control.Selected = true;
  }
  // Counted after the change and across all five kinds: Ctrl on one of two selected controls
  // leaves one, and the answer is false.
  const bool several = model.NTextSelected(window) + model.NObjectItemsSelected(window) +
                           model.NButtonsSelected(window) + model.NCheckBoxesSelected(window) +
                           model.NRadioGroupsSelected(window) >
                       1;
  return several;
}

bool ControlLeftButtonDown(DiagramModel& model, DiagramWindowState& window,
                           DiagramChoiceControlRec& control, const ControlPress& press) {
  const bool several = SelectControlOnPress(model, window, control, press);
  control.MoveButton = true;
  // Screen coordinates are kept because the control moves under the mouse during the drag, which
  // would shift any position measured from the control itself.
  control.DownX = press.ScreenX;
  control.DownY = press.ScreenY;
  window.MadeBackup = false;
  model.InvalidateAllWindows();
  return several;
}

bool RadioGroupLeftButtonDown(DiagramModel& model, DiagramWindowState& window,
                              DiagramRadioGroupRec& group, const ControlPress& press) {
  const bool several = ControlLeftButtonDown(model, window, group, press);
  // The sizing test uses press.X and press.Y, measured from the group's top-left corner, not the
  // screen position. Both flags get the same answer, so a drag from the corner changes width and
  // height together.
  group.ResizeWidth = group.ResizeHeight = AtSizingCorner(group, press.X, press.Y);
  return several;
}

bool AtSizingCorner(const DiagramRadioGroupRec& group, std::int32_t x, std::int32_t y) {
  // The reach is inclusive and extends to both sides of the bottom-right corner, so a press
  // slightly outside the group's size also counts.
  return std::abs(x - group.Width) <= SizingCornerReach &&
         std::abs(y - group.Height) <= SizingCornerReach;
}

void CheckBoxMouseMove(DiagramModel& model, DiagramWindowState& window, DiagramCheckBoxRec& box,
                       std::int32_t screenX, std::int32_t screenY) {
  if (!box.MoveButton) return;
  const std::int32_t dx = screenX - box.DownX;
  const std::int32_t dy = screenY - box.DownY;
  BackupOnFirstStep(model, window, dx, dy);
  PlaceAt(window, box, box.HoldLeft + dx, box.HoldTop + dy);
  MoveOtherSelected(model, window, box, dx, dy, true);
  // Each step is measured from the previous one. Pressed at 100 and moved to 104 and then 110, the
  // box goes 4 and then 6; if DownX stayed at 100, the second step would be 10 and the box would
  // run ahead of the mouse.
  box.DownX = screenX;
  box.DownY = screenY;
}

void RadioGroupMouseMove(DiagramModel& model, DiagramWindowState& window,
                         DiagramRadioGroupRec& group, std::int32_t screenX, std::int32_t screenY) {
  if (!group.MoveButton) return;
  const std::int32_t dx = screenX - group.DownX;
  const std::int32_t dy = screenY - group.DownY;
  BackupOnFirstStep(model, window, dx, dy);
  std::int32_t left = group.HoldLeft;
  std::int32_t top = group.HoldTop;
  // A step goes either into the size or into the position, so the top-left corner stays fixed
  // while the group is resized.
  if (group.ResizeWidth) {
    group.Width += dx;
  } else {
    left += dx;
  }
  if (group.ResizeHeight) {
    group.Height += dy;
  } else {
    top += dy;
  }
  PlaceAt(window, group, left, top);
  MoveOtherSelected(model, window, group, dx, dy, true);
  group.DownX = screenX;
  group.DownY = screenY;
}

void ControlLeftButtonUp(DiagramChoiceControlRec& control) {
  // A release that does not end a press on this control is ignored and leaves DocumentSaved alone.
  if (!control.MoveButton) return;
  control.MoveButton = false;
  DocumentSaved = false;
}

void RadioGroupLeftButtonUp(DiagramRadioGroupRec& group) {
  ControlLeftButtonUp(group);
  // Clearing the sizing flags ends the resize along with the drag.
  group.ResizeWidth = group.ResizeHeight = false;
}

// Takes x and y relative to the control and adds its scrolled place, giving a position in the
// window: x 10 in a control with Left 380 shows 390, whatever HoldLeft is.
std::string CursorStatusText(const DiagramControlRec& control, std::int32_t x, std::int32_t y) {
  return " Cursor: " + std::to_string(x + control.Left) + ", " + std::to_string(y + control.Top);
}

std::string CheckBoxStatusText(const DiagramCheckBoxRec& box) {
  // The limit applies to the whole text, so a long name loses its end while the leading words
  // remain.
  return (" Check box " + ControlBaseOfLeftVariable(box.VarNo[0]) + box.Name)
      .substr(0, MaxStatusText);
}

std::string RadioGroupStatusText(const DiagramRadioGroupRec& group) {
  return (" Radio button group " + ControlBaseOfLeftVariable(group.VarNo[0]) + group.Name)
      .substr(0, MaxStatusText);
}

// The pointers are in list order and own nothing; they hold only until a control is removed from
// the list, so they should be fetched again after an edit.
std::vector<DiagramCheckBoxRec*> CheckBoxesOf(const DiagramWindowState& window) {
  std::vector<DiagramCheckBoxRec*> boxes;
  for (auto& box : Diagram.CheckButtonList)
    if (window.Holds(box->WindowNo)) boxes.push_back(box.get());
  return boxes;
}

std::vector<DiagramRadioGroupRec*> RadioGroupsOf(const DiagramWindowState& window) {
  std::vector<DiagramRadioGroupRec*> groups;
  for (auto& group : Diagram.RadioGroupList)
    if (window.Holds(group->WindowNo)) groups.push_back(group.get());
  return groups;
}

}  // namespace zol
