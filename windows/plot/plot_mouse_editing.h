// Editing the shown plot with the mouse: a press picks a text item, an
// object or one of its handles, an edge or the resize corner of the plot
// rectangle, or the whole plot (Ctrl or the Move Plot button); the moves
// drag what was picked and the release stores the plot.  A press on nothing
// draws a band that selects what lies inside it, or in zoom mode zooms.
// The crosshair and its read-out follow the pointer while asked for.
//
// The view feeds in its events with client positions and the modifier
// state, and draws Overlay() over the plot: the outlines of dragged items,
// the plot outline, the band, the edge line and the crosshair.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/types.h"
#include "windows/plot/plot_crosshairs.h"
#include "windows/plot/plot_hit_test.h"
#include "windows/plot/plot_zoom.h"

namespace zol {

enum class PlotCursor : std::uint8_t {
  Arrow,
  Drag,
  SizeAll,
  SizeNWSE,
  SizeNESW,
  SizeVer,
  SizeHor,
  IBeam,
  Hidden,  // no pointer: the keyboard's crosshair stands in for it
};

enum class PlotMouseButton : std::uint8_t { Left, Right, Middle };

struct PlotModifiers {
  bool Shift = false;
  bool Ctrl = false;
  bool Alt = false;
  bool MouseButton = false;  // a mouse button is held
};

// What the editing needs of the window beyond the plot list's link.
class PlotEditView {
 public:
  virtual ~PlotEditView() = default;
  virtual SmallPoint Scroll() { return {}; }
  // The floating tool bar and the animation panel in client coordinates
  // (empty rectangles when hidden), and their drags.
  virtual TRect ToolBarRect() { return {}; }
  virtual TRect AnimatePanelRect() { return {}; }
  virtual void MoveToolBarBy(int /*dx*/, int /*dy*/) {}
  virtual void MoveAnimatePanelBy(int /*dx*/, int /*dy*/) {}
  // The tool bar's buttons that stay down.
  virtual bool ZoomButtonDown() { return false; }
  virtual void ReleaseZoomButton() {}
  virtual bool MovePlotButtonDown() { return false; }
  virtual void ReleaseMovePlotButton() {}
  virtual bool CrossHairsButtonDown() { return false; }
  virtual void ReleaseCrossHairsButton() {}
  virtual void EnableAlignButton(bool /*enabled*/) {}
  virtual void SetCursor(PlotCursor /*cursor*/) {}
  // The status bar with the read-out; hidden again when the crosshairs go.
  virtual void ShowStatus(const std::string& /*text*/) {}
  virtual void HideStatus() {}
  virtual bool StatusShown() { return false; }
  // The zoom's question; answers the modal result.
  virtual int AskZoom(YesNoChkQuestion& /*question*/) { return YesNoChkYes; }
  // The overlay changed: repaint it.
  virtual void OverlayChanged() {}
  // The band grabs the mouse and the keyboard while it runs.
  virtual void GrabInput(bool /*on*/) {}
};

// One shape of the overlay, in plot coordinates.
struct OverlayShape {
  ItemOutline outline;
  bool dotted = false;
};

class PlotMouseEditor {
 public:
  explicit PlotMouseEditor(PlotEditView& view) : view_(view) {}

  void Press(PlotMouseButton button, PlotPoint client, PlotModifiers mods);
  void Move(PlotPoint client, PlotModifiers mods);
  void Release(PlotMouseButton button, PlotPoint client, PlotModifiers mods);
  // The second press of a double click: it cancels a band.
  void DoubleClick();
  // A key while the band runs: Esc cancels it; answers whether the band
  // took the key (arrow keys go on to the key handler).
  bool BandKey(int key);

  // The Crosshairs button went down (or up): the scales are set up.
  void CrossHairsButtonClick(bool down);
  // The keyboard's crosshair: on while Ctrl and Shift are held, with the
  // pointer hidden.
  void StartKeyCrossHair(PlotPoint client);
  void EndKeyCrossHair();
  bool KeyCrossHair() const { return keyCrossHair_; }

  std::vector<OverlayShape> Overlay() const;
  bool BandRunning() const { return band_.has_value(); }

  // The mode of the press, at most one.
  bool MoveText = false;
  bool MoveObject = false;
  bool Moveit = false;
  bool Resizeit = false;
  bool MoveToolBar = false;
  std::int32_t ZoomIt = 0;
  PlotPoint ZoomPt;
  std::int32_t ZoomV = 0;
  std::int32_t DownX = 0, DownY = 0;
  PlotPoint LastClickPt;
  // The plot rectangle while it is moved or resized, and before a resize.
  TRect PlotRect;
  SmallRect oldPlotClipRect;
  SmallRect PlotTextRect, OldObjectRect;
  bool IsDblClick = false;
  // A right-button press asks for the double-click handler (it did not
  // stop an animation); the view runs the handler and clears it.
  bool DoubleClickDue = false;
  // The text tool waits for a place.
  bool inAddText = false;

 private:
  struct Band {
    PlotPoint start, end;
    bool cancelled = false;
  };
  PlotPoint ToPlot(PlotPoint client) const;
  // False when the press ends at once (no drag and no band).
  bool PressLeft(PlotPoint client, PlotModifiers mods);
  // Sets ObjectID for a drag that takes a selected object along with others.
  void PinGroupDrag();
  void EndBand(PlotModifiers mods);
  void SelectInside(const TRect& band);
  void DragObjects(int dx, int dy, PlotPoint at, bool shift);
  void DragTexts(int dx, int dy);
  void UpdateCrossHair(PlotPoint client);
  void HoverCursor(PlotPoint client);
  void FinishRelease();
  void UpdateAlignButton();
  bool IsPolar() const;

  PlotEditView& view_;
  std::optional<Band> band_;
  CrossHairScales scales_;
  // The undo copies of an item drag are due before it moves anything.
  bool undoAtFirstMove_ = false;
  bool keyCrossHair_ = false;
  bool crossHairShown_ = false;
};

// The end E of a line stays; the other end goes to p with Shift held:
// horizontal, vertical, or at a slope of 1/2, 1 or 2 in p's direction.
PlotPoint ConstrainLineEnd(PlotPoint fixedEnd, PlotPoint p);

}  // namespace zol
