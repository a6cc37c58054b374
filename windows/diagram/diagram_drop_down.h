// An input item's drop-down list as the Diagram window's model works it:
// set-up, font and width, the entries file read when the list gets the
// focus, the choice of an entry (with the entry commands that turn other
// items between input and output), the owner-drawn entries, and the mouse.
// The state lives in the item (DiagramTextRec::DropDown); a TDropDown is a
// handle over it for one call, made by the view or the model.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "diagram/diagram_records.h"
#include "windows/diagram/diagram_controls.h"

namespace zol {

class DiagramModel;
class PlotCanvas;
struct DiagramWindowState;

// The room a list leaves round its widest entry for its frame and button.
inline constexpr std::int32_t DropDownWidthAroundEntries = 28;

// The window's input items with a drop-down list, and with a slider, in
// list order.
std::vector<DiagramTextRec*> DropDownItemsOf(const DiagramWindowState& window);
std::vector<DiagramTextRec*> SliderItemsOf(const DiagramWindowState& window);

class TDropDown {
 public:
  TDropDown(DiagramModel& model, DiagramWindowState& window, DiagramTextRec& item);

  // A new list over the item (an existing one keeps its entries): its font,
  // 200 × 22 pixels at the item's left and top, owner-drawn when the item's
  // Justification is above 0, never read from a file.
  void Setup();
  // Colours and font from the item: the text colour is the rounded value of
  // the colour variable when that has a value; the font height is minus
  // |SizeNo| pixels.
  void SetFont();
  // The width is the widest entry plus 28, measured on the scratch canvas
  // (owner-drawn entries as doFancyDraw draws them).
  void SettheWidth(PlotCanvas& scratch);
  void LoadtheText();
  void UnLoadtheText();
  // Entry index drawn into rect: the fill, then the text 2 pixels in.
  void DrawItem(PlotCanvas& canvas, std::int32_t index, const TRect& rect);
  // The list gets the focus: a changed entries file is read again (a
  // missing or unreadable one sets FileNo 0 and keeps the entries); with
  // none chosen the first is chosen.
  void DoEnter();
  // The user chose entry index.
  void DoChange(std::int32_t index);
  // The commands after the text's "//": each name=? turns the first item of
  // this window on that variable into an input (make) or back into an
  // output.
  void ApplyEntryCommands(const std::string& text, bool make);

  // Mouse on the list.  Ctrl without Shift passes press, move and release
  // on to the window (at the point moved by the list's place).  Otherwise a
  // press in design mode toggles the item's selection; answers whether the
  // list's own handling (opening it) runs.
  bool LeftButtonDown(const ControlPress& press);
  void MouseMove(const ControlPress& press);
  void LeftButtonUp(const ControlPress& press);
  // Design mode: commits a pending edit and opens the text item dialog.
  void RightButtonDown();
  void ComboDblClick() { RightButtonDown(); }

  DiagramDropDown& State() { return *item_.DropDown; }

 private:
  DiagramModel& model_;
  DiagramWindowState& window_;
  DiagramTextRec& item_;
};

}  // namespace zol
