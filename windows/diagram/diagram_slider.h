// An input item's slider as the Diagram window's model works it: set-up
// over its item, the value a position writes into the variable, and the
// mouse (use mode: the model is updated; design mode: the slider is
// selected and dragged).  The state lives in the item
// (DiagramTextRec::Slider); a TSlider is a handle over it for one call.
#pragma once

#include <cstdint>

#include "diagram/diagram_records.h"
#include "windows/diagram/diagram_controls.h"
#include "windows/diagram/diagram_window_state.h"

namespace zol {

class DiagramModel;

class TSlider {
 public:
  TSlider(DiagramModel& model, DiagramWindowState& window, DiagramTextRec& item);

  // A new slider over the item on varNo (the window's extent grows by its
  // corners); the position is not set.
  void Setup(std::int32_t varNo);
  // The position changed: the variable's Value (only that) follows it
  // between its limits, which follow their limit variables; the hint
  // shows the value unless the item shows it.  A limit at the infinity
  // marker writes nothing.
  void DoChange(std::int32_t position);

  // Use mode: the model is updated after the track bar moved (the view
  // calls DoChange first).  Design mode: the slider is selected alone and
  // a drag starts.
  void LeftButtonDown(const ControlPress& press);
  // Answers the cursor: the diagonal sizing cursor near the bottom-right
  // corner when no drag runs.
  DiagramCursor MouseMove(const ControlPress& press);
  // Ends a drag: the item takes the slider's place.
  void LeftButtonUp();
  // Either mode: the text item dialog.
  void RightButtonDown();

  DiagramSlider& State() { return *item_.Slider; }

 private:
  // The stored place follows the slider, the drag goes on from the press,
  // and the window's extent grows by the slider.
  void HoldAt(const ControlPress& press);
  DiagramModel& model_;
  DiagramWindowState& window_;
  DiagramTextRec& item_;
};

}  // namespace zol
