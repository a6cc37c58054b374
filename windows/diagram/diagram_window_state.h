// One diagram window as the model keeps it: the main window, or the child
// window of a hot area.  Its stored fields are a record in diagram/; the
// rest is the state of the run, which the view copies in (scroll positions,
// client size, tool-bar place) so that the model answers without Qt.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/types.h"
#include "diagram/diagram_records.h"
#include "plot/object_handle.h"
#include "plot/plot_records.h"
#include "windows/diagram/navigation_buttons.h"

namespace zol {

class PlotCanvas;
struct OutputMapping;

// The font settings of the text last drawn into a clipboard picture.
struct ClipFontInfo {
  int FontNo = 0;
  int SizeNo = 12;
  int StyleNo = 0;
  int Angle = 0;
  int ColorNo = 0;
  int Orientation = 0;
  bool operator==(const ClipFontInfo&) const = default;
};

// The extent of nothing drawn: the first point widens it.
inline constexpr TRect EmptyExtent{10000, 10000, 0, 0};

// The screen cursors the window's mouse editing asks for.
enum class DiagramCursor {
  Arrow,
  Drag,
  SizeAll,
  SizeNWSE,
  SizeNS,
  SizeNESW,
  SizeWE,
  HandPoint,
  Cross
};

// The drawing tools of the tool bar; a tool runs until its shape is done.
enum class DrawingTool { None, Line, Rectangle, Ellipse, PolyLine, Polygon };

// The pop-up menus of a right click in design mode: the one of a single
// item, the one of a selection, and a child window's own ("Properties",
// "Resize window").
enum class DiagramPopup { None, Item, Selection, Window };

// An item of a pop-up menu; a separator line follows it when
// SeparatorAfter.
struct DiagramPopupEntry {
  std::string_view Caption;
  bool SeparatorAfter = false;
};

struct DiagramWindowState {
  std::shared_ptr<DiagramWindowRec> Record;
  bool IsMain = false;

  // Shown by the program (the view follows it).
  bool Visible = false;
  // The mode: the design tool bar shows in design mode and hides in use mode.
  bool ToolBarVisible = true;
  std::int32_t StatusBarHeight = 19;
  std::int32_t ToolBarWidth = 150;
  std::int32_t ToolBarHeight = 60;
  // The Home and Up-a-level buttons of a child window.
  bool GotoDBtnVisible = false;
  bool UpaLevelBtnVisible = false;
  NavigationButtons Nav;
  std::int32_t ScrollX = 0;
  std::int32_t ScrollY = 0;
  // Everything drawn at the last paint: the scroll range.
  TRect MinMax = EmptyExtent;
  // The scroll ranges last set (MinMax.Right, MinMax.Bottom).
  std::int32_t ScrollRangeX = 0;
  std::int32_t ScrollRangeY = 0;

  // The mark of a diagram window among the document windows, and its help.
  std::int32_t Tag = 7;
  std::int32_t HelpContext = 9;
  PlotPoint PrintButtonPt{-999, -999};
  std::string PrintButtonCaption = "Print";
  bool SizingPrint = false;
  // While printing: where the diagram's origin lies on the page.
  std::int32_t PrintOffsetX = 0;
  std::int32_t PrintTop = 0;
  std::int32_t FrameNo = -1;
  std::int32_t MovieFrameNumber = -1;
  std::int32_t LastFrameNo = -1;
  std::int32_t CalcButtonTableID = 0;
  bool SkipCalcButtonConfirms = false;

  // Drawing goes into a clipboard picture: its text is measured on the
  // window's canvas (set by the copy while it runs) in the recorded font.
  bool toClip = false;
  PlotCanvas* WindowCanvas = nullptr;
  ClipFontInfo ClipFont;

  // The in-place editor over an input item in use mode: the item edited,
  // the editor's text (the view copies every change in), its place and
  // state.  LastErrorTime is the tick of the last refusal shown.
  DiagramTextRec* ETextPtr = nullptr;
  DiagramTextRec* LastETextPtr = nullptr;
  std::string EditText;
  TRect EditRect{0, 0, 0, 0};
  bool EditVisible = false;
  bool EditEnabled = false;
  // The view selects the editor's whole text and gives it the focus.
  bool EditSelectAll = false;
  bool HasError = false;
  std::optional<std::uint32_t> LastErrorTime;

  // The graphic object last hit (an index into the object list, -1 none)
  // and its part; an object is being dragged; the two rubber frames.
  std::int32_t SelectedObjectNo = -1;
  TObjectID ObjectID = TObjectID::Line;
  PlotObjectRec* SelectedObjectPtr = nullptr;
  bool MoveObject = false;
  TRect DiagRect{0, 0, 0, 0};
  TRect HotArea{0, 0, 0, 0};
  // Drawing goes into a picture file's bitmap (no selection shows).
  bool doJPG = false;
  // While the window is drawn on the printed page or into a picture: how
  // diagram coordinates go to the device (nullptr on the screen).
  const OutputMapping* Device = nullptr;

  DiagramTextRec* SelectedText = nullptr;
  DiagramTextRec* FirstSelectedText = nullptr;
  // The item whose drop-down list or slider has the focus (nullptr none).
  DiagramTextRec* ActiveControl = nullptr;
  // The anchor of a selection: the list index of the first item added to
  // it (-1 none) and its kind.
  std::int32_t FirstSelected = -1;
  PSelectType FirstSelectedType = PSelectType::pNone;

  // The mouse gesture under way (diagram coordinates): a double click was
  // handled, the click is a right click, the undo copy of this drag exists;
  // what is being moved or drawn; the pointer at the last mouse event, the
  // tick of the press and where it was.
  bool IsDblClick = false;
  bool isRightMouseClick = false;
  bool MadeBackup = false;
  bool MoveText = false;
  bool Moveit = false;
  bool MoveToolBar = false;
  bool MoveAnimationBar = false;
  bool MakeHotArea = false;
  std::int32_t DownX = 0;
  std::int32_t DownY = 0;
  std::uint32_t DownXTime = 0;
  PlotPoint LastClickPt;
  TRect HoldTextRect{0, 0, 0, 0};
  TRect OldObjectRect{0, 0, 0, 0};
  // The rubber band of a selection: its anchor and the pointer (diagram
  // coordinates), while TrackingBand.
  bool TrackingBand = false;
  PlotPoint BandAnchor;
  PlotPoint BandPoint;
  // The drawing tool that runs (its button stays down), the object it
  // draws (an index into the object list), whether the first press came,
  // the rubber end point, the tick of the last release; LineRightButtonDown
  // repeats a line or poly-line tool until its button is released.
  DrawingTool Tool = DrawingTool::None;
  std::int32_t ToolObjectNo = -1;
  bool ToolPressed = false;
  PlotPoint ToolPoint;
  std::uint32_t ToolReleaseTime = 0;
  bool LineRightButtonDown = false;
  // What the view shows: the cursor, the status bar's cursor and action
  // panels, and a pop-up menu asked for at PopupPoint (client coordinates).
  DiagramCursor Cursor = DiagramCursor::Arrow;
  std::string CursorPanel;
  std::string ActionPanel;
  DiagramPopup Popup = DiagramPopup::None;
  PlotPoint PopupPoint;
  bool UngroupEnabled = false;
  bool AddPointEnabled = false;
  bool DeletePointEnabled = false;
  bool GroupEnabled = false;
  // The tools Align, Group and Ungroup of the tool bar.
  bool AlignToolEnabled = false;
  bool GroupToolEnabled = false;
  bool UngroupToolEnabled = false;
  // Keyboard editing: the hot-area frames show (Ctrl with Shift), the
  // cursor position shows (Alt); the hot area an arrow moved last (1-based,
  // -1 none) and the tick of that key; a Delete runs (the clipboard is left
  // alone).
  bool ShowHotAreas = false;
  bool ShowCursorXY = false;
  std::int32_t LastHA = -1;
  std::uint32_t LastKeyDown = 999;
  bool Deleting = false;

  // The items are freed: nothing points at them, and the editor closes.
  void ForgetItems() {
    ETextPtr = LastETextPtr = SelectedText = FirstSelectedText = ActiveControl = nullptr;
    SelectedObjectPtr = nullptr;
    SelectedObjectNo = -1;
    EditVisible = EditSelectAll = HasError = false;
  }

  std::int32_t DiagramWindowNo() const { return Record->DiagramWindowNo; }
  // An item of window number itemWindow belongs to this window.
  bool Holds(std::int32_t itemWindow) const { return itemWindow == DiagramWindowNo(); }
  std::int32_t InWindowNo() const { return Record->InWindowNo; }
  bool DesignMode() const { return ToolBarVisible; }
  // The status bar shows in design mode only.
  bool StatusBarVisible() const { return DesignMode(); }
  // The in-place editor and the drop-downs take input in use mode only.
  bool InputEnabled() const { return !DesignMode(); }
  std::int32_t ClientWidth() const { return Record->ClientWidth; }
  std::int32_t ClientHeight() const { return Record->ClientHeight; }
  // The window's height: the client area and a shown status bar.
  std::int32_t FormHeight() const {
    return Record->ClientHeight + (StatusBarVisible() ? StatusBarHeight : 0);
  }
};

// Widens the extent by a point: 9999 counts as 0, and left and top stay at 0
// or more.  Nothing changes while printing.
void SetMinMax(DiagramWindowState& window, std::int32_t x, std::int32_t y);
void SetMinMaxRect(DiagramWindowState& window, const TRect& rect);

// The rectangle with ordered corners, grown by w and h on each side.
TRect myInflateRect(TRect rect, std::int32_t w, std::int32_t h);

}  // namespace zol
