// The Diagram window as the layers below its view call it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/types.h"
#include "core/windows/window_slots.h"

namespace zol {

class DiagramWindow : public WindowModel {
 public:
  static constexpr WindowSlot Slot = DiagramWindowSlot;
  // The tool bar of the diagram window in front: whether it shows, and the
  // switch between use and design mode that shows or hides it.
  virtual bool ToolBarVisible() { return false; }
  virtual void HideorShowToolBar() {}
  // Shows or hides the tool bars of every diagram window.
  virtual void doToolBars(bool /*show*/) {}
  // Hide() hides the child diagram windows too.
  virtual bool IsVisible() { return false; }
  // The number of input items while the window is shown and its inputs take
  // part; the same count whenever it is shown, whatever its inputs' state
  // (the French Check summary counts these).
  virtual std::int32_t ShownInputItems() { return 0; }
  virtual std::int32_t VisibleInputItems() { return 0; }
  // The set-up reads the window's input items (they may hold directives),
  // or the window refreshes them.
  virtual bool CompilingInputs() { return false; }
  virtual bool UpdatingInputs() { return false; }
  // Commits a pending input before a calculation; false (the input was
  // refused) ends the command.
  virtual bool UnloadHide() { return true; }
  // Every input and output item shows its variable again (after a
  // variable-information file was read).
  virtual void UpdateInputs() {}
  // After a document was read: every input item shows its variable's guess,
  // which becomes the value; output items keep the results the document
  // stored.  The read replaced every item, so no edit is pending.
  virtual void UpdateInputsAfterReading() {}
  // The window holds an input or output item: after a calculation it shows
  // the results in place of the Solution window.
  virtual bool HasInputOrOutput() { return false; }
  // In the first input item whose selected drop-down entry holds the
  // directive text, puts the file name in place of the " ?".
  virtual void ReplaceQueryInDiagramItems(const std::string& /*directive*/,
                                          const std::string& /*fileName*/) {}
  // The animation controls: the speed setting (1..12), the run box, the step
  // button, and the repaint of the main and child diagram windows.
  virtual std::int32_t AnimationSpeed() { return 8; }
  virtual void SetAnimationSpeed(std::int32_t /*speed*/) {}
  virtual void SetRunText(const std::string& /*text*/) {}
  virtual bool StepButtonDown() { return false; }
  virtual bool StopButtonDown() { return false; }
  virtual void AnimateInvalidate() {}
  // Movie frames are being saved: every run is drawn, whatever the pace.
  virtual bool MovieRecording() { return false; }
  // The animated solve: the loop button, and the box of passes made.
  virtual bool LoopButtonDown() { return false; }
  virtual void SetLoopText(const std::string& /*text*/) {}
  // A variable was renamed: the input items' drop-down entries, the check
  // boxes' and the radio buttons' statements that name oldName (as a whole
  // name) name newName instead; a drop-down keeps its chosen entry.
  virtual void RenameVariableInItems(const std::string& /*oldName*/,
                                     const std::string& /*newName*/) {}
  // The client width (or height) of the child window whose name equals
  // name (upper case); "MAIN" with no such child names the main window; 0
  // when there is none.
  virtual std::int32_t ClientSize(const std::string& /*name*/, bool /*height*/) { return 0; }
  // Shows and fronts the child window of every hot area with that name
  // (case ignored); false when there is none.
  virtual bool ShowChildWindows(const std::string& /*name*/) { return false; }
  // Shows diagram window n in front: 0 the main window, n the child window
  // of hot area n; any other number shows nothing.
  virtual void ShowDiagramWindowNo(std::int32_t /*n*/) {}
  // The open document stored the window shown (window record 7): without a
  // display the window then counts as shown.  A new model clears it.
  virtual void SetStoredShown(bool /*shown*/) {}
  // The outer size of the main window that the open document stored:
  // without a display its client area follows it.
  virtual void SetStoredSize(std::int32_t /*width*/, std::int32_t /*height*/) {}
  // The main window's settings that a document's Diagram section keeps in
  // its header record: the animation bar's place, the grid, the design tool
  // bar's rectangle and whether the bars show.  Without a Diagram window
  // there are none.
  struct HeaderSettings {
    SmallPoint AnimationBar;
    SmallPoint GridSpacing;
    SmallRect ToolBar;
    SmallInt GridColorNo = 0;
    bool GridDrawn = false;
    bool ToolBarVisible = false;
    bool AnimationBarVisible = false;
  };
  virtual std::optional<HeaderSettings> MainHeaderSettings() { return std::nullopt; }
  // A document's header record gives the main window the tool bar's and the
  // animation bar's visibility and the animation bar's place (the grid and
  // the tool bar's place are in the window's record).
  virtual void SetMainHeaderSettings(const HeaderSettings& /*header*/) {}
  // Draws the diagram anew (the display settings changed).
  virtual void Repaint() {}
  // Prints the Diagram window on the print job's page.
  virtual void Print() {}
  // The plot buttons of the main Diagram window, in button-list order: each
  // one's index in the list and the plot number it shows.  Setting gives a
  // button another plot number; freeing removes it from the list.
  struct PlotButtonRef {
    std::int32_t Index = 0;
    std::int32_t PlotNo = 0;
  };
  virtual std::vector<PlotButtonRef> PlotButtons() { return {}; }
  virtual void SetPlotButtonNumber(std::int32_t /*index*/, std::int32_t /*plotNo*/) {}
  virtual void FreePlotButton(std::int32_t /*index*/) {}
  // An audio-visual button read from a document (index in the button list)
  // opens its film and shows the first frame.
  virtual void StepMovie(std::int32_t /*index*/) {}
  // What the Print dialog chooses from: whether the window holds anything
  // beyond the empty starting diagram, the main window's print flag, and
  // the hot areas' child windows (1-based) with their names and flags.
  virtual bool HasContent() { return false; }
  virtual bool DoPrint() { return false; }
  virtual void SetDoPrint(bool /*on*/) {}
  virtual std::int32_t HotAreaCount() { return 0; }
  virtual std::string HotAreaName(std::int32_t /*n*/) { return {}; }
  virtual bool HotAreaPrintSelected(std::int32_t /*n*/) { return false; }
  virtual void SetHotAreaPrintSelected(std::int32_t /*n*/, bool /*on*/) {}
  // Prints the main window (area 0) or hot area n's window; wholePage when
  // nothing else is printed, so that it may fill the page.
  virtual void PrintArea(std::int32_t /*area*/, bool /*wholePage*/) {}
  // The macro command COPY DIAGRAM: the picture of the whole main window
  // on the clipboard (nothing selected is copied as items); false when the
  // clipboard cannot be written.
  virtual bool CopyMainWindow() { return false; }
  // What the object dialogs (line, box, poly-line) use.  The graphic
  // objects of every diagram window share one list in the main window;
  // each object's WindowNo names its window (DiagramWindowNo of that
  // window).  Objects travel as records of the plot item stream
  // (windows/plot/plot_item_stream.h), one object each, so that this
  // layer needs no plot records.
  virtual std::int32_t DiagramWindowNo() { return 0; }
  virtual std::vector<std::string> ObjectRecords() { return {}; }
  virtual void SetObjectRecord(std::int32_t /*index*/, const std::string& /*record*/) {}
  virtual void RemoveObject(std::int32_t /*index*/) {}
  // The one-step undo copy of the diagram (objects, text items, buttons,
  // background picture) and its disposal.
  virtual void MakeBackup() {}
  virtual void DisposeBackup() {}
  virtual std::int32_t NObjectItemsSelected() { return 0; }
  virtual void UnselectAll() {}
  virtual std::int32_t ClientWidth() { return 0; }
};

}  // namespace zol
