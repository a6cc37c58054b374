// The Diagram window's model: one object of the run, in slot 6 with or
// without a display.  It keeps a state for the main window and one for each
// child window (shared by hot areas of one window with the same name), works
// on the items of diagram/diagram_items.h, answers the Diagram window
// interface of the core, and reaches its view through DiagramView.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/windows/diagram_window.h"
#include "windows/diagram/diagram_window_state.h"

namespace zol {

class PlotCanvas;

// What the model asks of its view: the view registers itself and follows.
class DiagramView {
 public:
  virtual ~DiagramView() = default;
  virtual void ShowWindow(DiagramWindowState& window, bool front) = 0;
  virtual void HideWindow(DiagramWindowState& window) = 0;
  // The window's mode, bars or size changed; it is painted anew.
  virtual void Refresh(DiagramWindowState& window) = 0;
  // The main window closed while in front: the next document window.
  virtual void ActivateNextDocumentWindow() = 0;
  // The window is the main window's active child and maximised.
  virtual bool ActiveAndMaximized(const DiagramWindowState& window) = 0;
  // A child window's hot areas are gone: its state is about to be freed.
  virtual void WindowGone(DiagramWindowState& window) = 0;
  // The in-place editor's text, place or visibility changed.
  virtual void EditorChanged(DiagramWindowState& /*window*/) {}
};

// Keys held while a window paints.
struct PaintKeys {
  bool Ctrl = false;
  bool Shift = false;
};

class DiagramModel : public DiagramWindow {
 public:
  DiagramModel();
  ~DiagramModel() override;
  DiagramModel(const DiagramModel&) = delete;
  DiagramModel& operator=(const DiagramModel&) = delete;

  void SetView(DiagramView* view) { view_ = view; }

  // Window 0 is the main window; window n the child window of hot area n
  // (nullptr when there is none).  A child window's state is made when first
  // asked for, hidden, with the caption "Input Parameters".
  DiagramWindowState& MainWindow() { return main_; }
  DiagramWindowState* Window(std::int32_t windowNo);
  DiagramWindowState* WindowOfRecord(const DiagramWindowRec* record);
  // The main window, then every child window made so far.
  std::vector<DiagramWindowState*> AllWindows();

  // The seam.
  bool IsVisible() override;
  void Hide() override;
  void ShowFocus() override;
  void BringToFront() override;
  void ClearForNewModel() override;
  bool ToolBarVisible() override;
  void HideorShowToolBar() override;
  bool HasInputOrOutput() override;
  void Repaint() override;
  std::vector<PlotButtonRef> PlotButtons() override;
  void SetPlotButtonNumber(std::int32_t index, std::int32_t plotNo) override;
  void FreePlotButton(std::int32_t index) override;
  std::int32_t ClientSize(const std::string& name, bool height) override;
  bool ShowChildWindows(const std::string& name) override;
  void SetStoredShown(bool shown) override { storedShown_ = shown; }
  void SetStoredSize(std::int32_t width, std::int32_t height) override;
  std::optional<HeaderSettings> MainHeaderSettings() override;
  void SetMainHeaderSettings(const HeaderSettings& header) override;
  bool CompilingInputs() override;
  std::int32_t ShownInputItems() override;
  std::int32_t VisibleInputItems() override;
  // Commits the pending input of every diagram window; false when one was
  // refused.
  bool UnloadHide() override;
  // A renamed variable is renamed in the statements of the drop-down
  // entries (diagram_rename.cpp).
  void RenameVariableInItems(const std::string& oldName, const std::string& newName) override;

  // Typed input in use mode.  LoadShow opens the editor over SelectedText;
  // UnloadHide commits the editor's text into the item and its variable
  // (false when refused: the editor stays open and says why);
  // RespondtoTabKey commits and moves on to the next input item.
  void LoadShow(DiagramWindowState& window);
  bool UnloadHide(DiagramWindowState& window);
  void RespondtoTabKey(DiagramWindowState& window);
  // A click at (x, y) in use mode: commits, then opens the editor over the
  // input item there.
  void SelectTextAt(DiagramWindowState& window, std::int32_t x, std::int32_t y);
  // The editor's text as typed.
  void theEditChange(DiagramWindowState& window, const std::string& text);
  // The editor lost the focus.
  void theEditExit(DiagramWindowState& window);
  // The window became active: the input items show their variables.
  void FormActivate(DiagramWindowState& window);
  void FormDeactivate(DiagramWindowState& window) { UnloadHide(window); }
  // Every diagram window is painted anew.
  void InvalidateAllWindows();
  // The message of the last refused input: 437 not a number, 438 beyond a
  // bound.
  std::int32_t RefusedMessage = 0;

  // A window is shown (headless the main window also when the document
  // stored it shown), and shows or hides.
  bool Shown(const DiagramWindowState& window) const;
  void Show(DiagramWindowState& window, bool front);
  void HideWindow(DiagramWindowState& window);

  // The window that is in front, as the view reports it (nullptr none).
  DiagramWindowState* FrontWindow = nullptr;

  // Queries of the paint pass, Solve and Solve Table.
  bool HasInput(const DiagramWindowState& window) const;
  bool HasInputorOutput(const DiagramWindowState& window) const;

  // Prints the window at the print job's current line, scaled to fit the
  // page's printable width and height and centred; a new page follows a
  // diagram too tall for the rest of the page unless it is printed alone.
  void Print() override { Print(main_, false); }
  void PrintArea(std::int32_t area, bool wholePage) override;
  void Print(DiagramWindowState& window, bool JustPrintingDiagram);

  // The window's paint pass into a picture of scale times the extent of
  // its last paint (the extent's top-left corner at the picture's origin):
  // no selection shows, and every stored place and DrawScale are back
  // afterwards.
  void PaintPicture(DiagramWindowState& window, PlotCanvas& canvas, Extended scale);
  // The extent of a paint pass: the window painted once onto a canvas that
  // only measures (the window's own without one).
  TRect MeasureExtent(DiagramWindowState& window);
  TRect MeasureExtent(DiagramWindowState& window, PlotCanvas& metrics);
  // The window holds objects, text items, check boxes or radio groups.
  bool HoldsDrawing(const DiagramWindowState& window) const;

  // The index in the object list of the window's topmost object under
  // MPt, or -1; sets SelectedObjectNo, ObjectID and SelectedObjectPtr.  With
  // doClear a hit clears the selection first (a body hit only when the
  // object is not selected and Shift is not held); a poly-line hit selects
  // the poly-line and its vertex.
  std::int32_t OnObject(DiagramWindowState& window, PlotPoint MPt, bool doClear,
                        bool shift = false);

  // The window's Clear command: asks first; false when nothing was cleared.
  bool Clear(DiagramWindowState& window);

  // The mode switch of one window, and its pieces.
  void HideorShowToolBar(DiagramWindowState& window);
  void CloseToolBarClick(DiagramWindowState& window) { HideorShowToolBar(window); }
  void UnselectAll(DiagramWindowState& window);
  // Drops the one-step undo copy.
  void DisposeBackup();

  // The window's close box: it only hides; in front, a child window fronts
  // the main window and the main window hands over to the next one.
  void FormClose(DiagramWindowState& window);
  // The mouse wheel scrolls by its delta; answers the new vertical position.
  std::int32_t FormMouseWheel(DiagramWindowState& window, std::int32_t delta);

  // The paint pass of one window on a canvas.
  void FormPaint(DiagramWindowState& window, PlotCanvas& canvas, PaintKeys keys = {});

  // The scroll ranges follow the extent.
  void SetScrolls(DiagramWindowState& window);

  // The background picture's size for drawing into the window: DWidth and
  // DHeight.  A picture without a size takes the client area less 20 pixels
  // and keeps that size.
  void PrepareMetaFile(DiagramWindowState& window);
  void DisposeMetaFile();
  // Extents of the background picture in 0.01 mm; 0 a picture without size.
  std::int32_t PictureExtentX = 0;
  std::int32_t PictureExtentY = 0;

  // Per model of a distributable program: fit the diagram to the screen once.
  std::array<bool, 101> AllowFittoScreen{};
  // The animation bar of the main window: its place in the diagram and its
  // size, which its view copies in.
  bool AnimationBarVisible = false;
  PlotPoint AnimationBarPlace{10, 10};
  PlotPoint AnimationBarSize{0, 0};

  // Zooms the window; -100 fits the diagram to the client area.  The zoom
  // commands that set it come with the window's editing; until then the
  // diagram keeps its scale.
  void Zoom(DiagramWindowState& window, std::int32_t zoom);

 private:
  DiagramWindowState main_;
  std::map<const DiagramWindowRec*, std::unique_ptr<DiagramWindowState>> children_;
  DiagramView* view_ = nullptr;
  bool storedShown_ = false;
  // Measures text when the window has no canvas of its own (no display).
  std::unique_ptr<PlotCanvas> metrics_;

  PlotCanvas& Metrics(DiagramWindowState& window);
  void EditorChanged(DiagramWindowState& window);
  void ShowInputError(DiagramWindowState& window, const std::string& text);
  // Where an item lies: in use mode its left and top may follow variables.
  TRect ItemPlace(const DiagramWindowState& window, const DiagramTextRec& item) const;

  // Frees the states of child windows whose hot areas are gone.
  void ForgetGoneChildren();
  void Refresh(DiagramWindowState& window);
  // A distributable program's model fits the window to the screen once.
  void FitToScreenOnce(DiagramWindowState& window);
  // Frees the text items and objects of one window.
  void EmptyWindow(std::int32_t windowNo);
};

// The model of the run, installed in slot 6 by InstallDiagramModel.
DiagramModel& TheDiagramModel();
void InstallDiagramModel();

}  // namespace zol
