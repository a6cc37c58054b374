// The Diagram window's model: one object of the run, in slot 6 with or
// without a display.  It keeps a state for the main window and one for each
// child window (shared by hot areas of one window with the same name), works
// on the items of diagram/diagram_items.h, answers the Diagram window
// interface of the core, and reaches its view through DiagramView.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/windows/diagram_window.h"
#include "core/windows/window_edit.h"
#include "windows/diagram/animation_bar.h"
#include "windows/diagram/diagram_find.h"
#include "windows/diagram/diagram_window_state.h"

namespace zol {

class PlotCanvas;
class TDGridDlg;
struct AlignDialogSetup;

// What the model asks of its view: the view registers itself and follows.
class DiagramView {
 public:
  virtual ~DiagramView() = default;
  virtual void ShowWindow(DiagramWindowState& window, bool front) = 0;
  virtual void HideWindow(DiagramWindowState& window) = 0;
  // The window's mode, bars or size changed; it is painted anew.
  virtual void Refresh(DiagramWindowState& window) = 0;
  // The window is painted at once (an animation's run is drawn before the
  // next one starts).
  virtual void RepaintNow(DiagramWindowState& window) { Refresh(window); }
  // The animation bar's buttons, boxes or place changed.
  virtual void AnimationBarChanged() {}
  // The main window closed while in front: the next document window.
  virtual void ActivateNextDocumentWindow() = 0;
  // The window is the main window's active child and maximised.
  virtual bool ActiveAndMaximized(const DiagramWindowState& window) = 0;
  // A child window's hot areas are gone: its state is about to be freed.
  virtual void WindowGone(DiagramWindowState& window) = 0;
  // The in-place editor's text, place or visibility changed.
  virtual void EditorChanged(DiagramWindowState& /*window*/) {}
  // The client size of the window changed in the model (Undo).
  virtual void ClientSizeChanged(DiagramWindowState& /*window*/) {}
  // The results changed: rich-text items rebuild their live values.
  virtual void LiveValuesChanged(DiagramWindowState& /*window*/) {}
  // The Change Window Size dialog: the scale in percent (-100 fit to
  // window), nothing when cancelled.
  virtual std::optional<std::int32_t> AskWindowScale(DiagramWindowState& /*window*/) {
    return std::nullopt;
  }
  // The "Alignment" dialog in its Diagram mode: the horizontal and vertical
  // choices, nothing when cancelled.
  virtual std::optional<std::pair<int, int>> AskAlignment(DiagramWindowState& /*window*/,
                                                          const AlignDialogSetup& /*setup*/) {
    return std::nullopt;
  }
  // The clipboard's pictures of the window (MIME type and bytes, at scale
  // 1): of the whole window, or of its selected objects and text items.
  virtual std::vector<std::pair<std::string, std::string>> PictureFormats(
      DiagramWindowState& /*window*/, bool /*selection*/) {
    return {};
  }
  // "Select clipboard format to paste" over the formats on offer: the
  // chosen MIME type, nothing when cancelled.
  virtual std::optional<std::string> AskPasteFormat(DiagramWindowState& /*window*/,
                                                    const std::vector<std::string>& /*offered*/) {
    return std::nullopt;
  }
  // An SVG drawing as a PNG image at its size at the screen's pixels per
  // inch; the screen's pixels per inch.
  virtual std::optional<std::string> RenderSvg(const std::string& /*svg*/) { return std::nullopt; }
  virtual int ScreenPPI() { return 96; }
  // Ctrl is held now.
  virtual bool CtrlHeld() { return false; }
  // The focused in-place editor pastes the clipboard's text; false when it
  // is not focused.
  virtual bool PasteIntoEditor(DiagramWindowState& /*window*/) { return false; }
  // The pointer's client point over the window (nothing when unknown), and
  // whether the focused control is a rich-text object's editor.
  virtual std::optional<PlotPoint> PointerPoint(DiagramWindowState& /*window*/) {
    return std::nullopt;
  }
  virtual bool RichEditFocused(DiagramWindowState& /*window*/) { return false; }
  // The editor of a rich-text object copies its selected text (or cuts it),
  // or copies all its text when none is selected; NoEditor when the object
  // has no editor.
  enum class RichCopy { NoEditor, Selection, Whole };
  virtual RichCopy CopyRichText(DiagramWindowState& /*window*/, PlotObjectRec& /*object*/,
                                bool /*cut*/) {
    return RichCopy::NoEditor;
  }
  // The editor of a rich-text object pastes the clipboard's text; false when
  // the object has no editor.
  virtual bool PasteIntoRichText(DiagramWindowState& /*window*/, PlotObjectRec& /*object*/) {
    return false;
  }
  // A pasted rich-text object's editor is shown with its height fitted to
  // its text, and focused.
  virtual void ShowPastedRichText(DiagramWindowState& /*window*/, PlotObjectRec& /*object*/) {}
  // The properties dialog of the window's selected objects of one kind
  // (line, box or ellipse, poly-line), modal.
  virtual void EditObjects(DiagramWindowState& /*window*/, PlotObjecttype /*kind*/) {}
  // The enhanced metafile of the window's selected objects and text items,
  // drawn as the clipboard draws them (nothing without a picture writer).
  virtual std::optional<std::vector<std::uint8_t>> SelectionMetafile(
      DiagramWindowState& /*window*/) {
    return std::nullopt;
  }
  // The editor of a rich-text object selects all its text.
  virtual void SelectAllRichText(DiagramWindowState& /*window*/, PlotObjectRec& /*object*/) {}
  // "Diagram Grid Information" filled from the dialog's fields; false when
  // cancelled.
  virtual bool AskGrid(DiagramWindowState& /*window*/, TDGridDlg& /*dialog*/) { return false; }
};

// The drawing-order commands of the item menu.
enum class DrawingOrderMove { Forward, ToFront, Backward, ToBack };

// The keys held with a mouse or key event.
struct MouseKeys {
  bool Ctrl = false;
  bool Shift = false;
  bool Alt = false;
};

enum class MouseButton { Left, Right, Middle };

// Key codes of the window's key events.
inline constexpr int KeyEnter = 13;
inline constexpr int KeyEscape = 27;
inline constexpr int KeyShift = 16;
inline constexpr int KeyControl = 17;
inline constexpr int KeyAlt = 18;
inline constexpr int KeyLeft = 37;
inline constexpr int KeyUp = 38;
inline constexpr int KeyRight = 39;
inline constexpr int KeyDown = 40;
inline constexpr int KeyDelete = 46;

// The "Show Plot Window Button" dialog's fields for a picture that shows a
// plot, and how it closed.
struct PlotPictureFields {
  std::int32_t PlotWindowNo = 0;
  std::int32_t LB = 0, TB = 0, WB = 0, HB = 0;
  bool MaintainAspect = false;
  std::int32_t HideVarNo = 0;
  std::array<std::int32_t, 4> VarNo{};
  bool isHidden = false;
};
enum class PlotButtonDialogResult { Cancel, OK, Delete };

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
  // The window's rich-text objects, in list order.
  std::vector<PlotObjectRec*> RichTextObjects(const DiagramWindowState& window) const;

  // The seam.
  bool IsVisible() override;
  void Hide() override;
  void ShowFocus() override;
  void BringToFront() override;
  void ClearForNewModel() override;
  // Back to the state of a fresh start (every start of the program and every
  // test): no child windows, the main window in design mode, nothing in front.
  void ResetForStart();
  bool ToolBarVisible() override;
  void HideorShowToolBar() override;
  bool HasInputOrOutput() override;
  void Repaint() override;
  std::vector<PlotButtonRef> PlotButtons() override;
  void SetPlotButtonNumber(std::int32_t index, std::int32_t plotNo) override;
  void FreePlotButton(std::int32_t index) override;
  void StepMovie(std::int32_t index) override;
  std::int32_t ClientSize(const std::string& name, bool height) override;
  bool ShowChildWindows(const std::string& name) override;
  void ShowDiagramWindowNo(std::int32_t n) override;
  void SetStoredShown(bool shown) override { storedShown_ = shown; }
  void SetStoredSize(std::int32_t width, std::int32_t height) override;
  std::optional<HeaderSettings> MainHeaderSettings() override;
  void SetMainHeaderSettings(const HeaderSettings& header) override;
  bool CompilingInputs() override;
  // Set while the refresh of the inputs brings the drop-downs in line with
  // their variables: what their changes compile opens no file dialog.
  bool UpdatingInputs() override { return updatingInputs_; }
  std::int32_t ShownInputItems() override;
  std::int32_t VisibleInputItems() override;
  // Commits the pending input of every diagram window; false when one was
  // refused.
  bool UnloadHide() override;
  // Every input and output item shows its variable: a pending in-place
  // input is committed first, numeric variables take their guesses as
  // values, drop-downs choose the entry equal to their variable's string
  // (diagram_input_file.cpp).
  void UpdateInputs() override;
  void UpdateInputsAfterReading() override;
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
  // The input item gets the focus: its drop-down list or slider becomes the
  // active control, else the editor opens over it.
  void FocusInput(DiagramWindowState& window, DiagramTextRec& item);
  // A click at (x, y) in use mode: commits, then opens the editor over the
  // input item there.
  // True when an input item was hit.
  bool SelectTextAt(DiagramWindowState& window, std::int32_t x, std::int32_t y);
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
  // What the Print dialog and the LaTeX report offer: anything drawn in
  // any window, the main window's print flag and the hot areas' flags.
  bool HasContent() override;
  bool DoPrint() override { return doPrint_; }
  void SetDoPrint(bool on) override { doPrint_ = on; }
  std::int32_t HotAreaCount() override;
  std::string HotAreaName(std::int32_t n) override;
  bool HotAreaPrintSelected(std::int32_t n) override;
  void SetHotAreaPrintSelected(std::int32_t n, bool on) override;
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
  // Measures text as the window's canvas does (a recording canvas without
  // a display).
  PlotCanvas& Metrics(DiagramWindowState& window);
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

  // The selection of one window (diagram_selection.cpp).  NTextSelected
  // hides the editor when text items are selected and makes a single one
  // SelectedText; NObjectItemsSelected keeps SelectedObjectPtr on a selected
  // object; SetFirstSelectedText keeps the text anchor on a selected item.
  std::int32_t NTextSelected(DiagramWindowState& window);
  void SetFirstSelectedText(DiagramWindowState& window);
  std::int32_t NButtonsSelected(const DiagramWindowState& window) const;
  std::int32_t NCheckBoxesSelected(const DiagramWindowState& window) const;
  std::int32_t NRadioGroupsSelected(const DiagramWindowState& window) const;
  std::int32_t NObjectItemsSelected(DiagramWindowState& window);
  // A selected text item of the window is an input or output item.
  bool InputOutputSelected(const DiagramWindowState& window) const;

  // The one-step undo copy of the text items, the graphic objects, the
  // background picture and the client size (diagram_undo.cpp): MakeBackup
  // takes it, RestoreBackup exchanges it with the live items (so a second
  // Undo redoes), DisposeBackup drops it.
  void MakeBackup(DiagramWindowState& window);
  void RestoreBackup(DiagramWindowState& window);
  // The item lists were replaced: no window may point at the old items, so
  // each forgets its selection and closes its in-place editor.
  void ForgetItemsInAllWindows();
  void DisposeBackup() override;
  bool HasBackup() const { return backup_.Exists; }

  // The Edit menu and the object dialogs ask the window in front.
  EditFacts EditState() override;
  void Edit(EditCommand command) override;
  void MakeBackup() override { MakeBackup(Front()); }
  void UnselectAll() override { UnselectAll(Front()); }
  std::int32_t NObjectItemsSelected() override { return NObjectItemsSelected(Front()); }
  std::int32_t ClientWidth() override { return Front().ClientWidth(); }
  std::int32_t DiagramWindowNo() override { return Front().DiagramWindowNo(); }
  // The objects as the object dialogs read and write them
  // (diagram_object_records.cpp).
  std::vector<std::string> ObjectRecords() override;
  void SetObjectRecord(std::int32_t index, const std::string& record) override;
  void RemoveObject(std::int32_t index) override;

  // Mouse editing (diagram_mouse_editing.cpp).  The view passes client
  // points; the handlers work in diagram coordinates and leave the cursor,
  // the status texts and a pop-up menu in the window's state.
  void FormMouseDown(DiagramWindowState& window, MouseButton button, MouseKeys keys, std::int32_t x,
                     std::int32_t y);
  void FormMouseMove(DiagramWindowState& window, MouseKeys keys, std::int32_t x, std::int32_t y);
  void FormMouseUp(DiagramWindowState& window, MouseButton button, MouseKeys keys, std::int32_t x,
                   std::int32_t y);
  // Esc ends a rubber band or a drawing tool; other keys go on to the
  // window's key handling.
  void FormKeyDown(DiagramWindowState& window, int key, MouseKeys keys);
  // The window lost the mouse during a gesture: it ends as a release at the
  // last point.
  void MouseCaptureLost(DiagramWindowState& window);
  // A gesture or drawing tool is under way: other commands wait.
  bool GestureRunning(const DiagramWindowState& window) const;
  // Design mode: picks the text item at pt (diagram coordinates) and
  // selects it as the keys say; true when one was picked.
  bool SelectTextAt(DiagramWindowState& window, PlotPoint pt, MouseKeys keys);
  // The band's items wholly inside it are selected, edges included.
  static bool RectInsideBand(const TRect& item, const TRect& band);
  void DragObjects(DiagramWindowState& window, PlotPoint pt, MouseKeys keys);
  void DragTexts(DiagramWindowState& window, PlotPoint pt);
  void DragControls(DiagramWindowState& window, PlotPoint pt);
  // The selected buttons, check boxes and radio groups of the window move
  // by dx, dy, all but the one the pointer drags; a drag that started on a
  // check box or radio group keeps negative places.
  void DragControls(DiagramWindowState& window, std::int32_t dx, std::int32_t dy,
                    const DiagramControlRec* dragged, bool keepNegative);
  void FitObjectContents(DiagramWindowState& window, PlotObjectRec& object);
  // Asks about each hot area of the window that the new one overlaps;
  // true when the user refused one.
  bool HotAreaOverlapRefused(DiagramWindowState& window, const TRect& area);

  // The tools Align, Group and Ungroup follow the selection
  // (diagram_grouping.cpp).
  void UpdateToolbarButtons(DiagramWindowState& window);
  // The window's size changed: the navigation buttons the user has not
  // placed go to the bottom-right corner, auto-sized rich-text items span
  // the client area less 10 (diagram_window_commands.cpp).
  void FormResize(DiagramWindowState& window);
  // The keys of design mode (diagram_keyboard.cpp): Delete, the arrows that
  // move the selection or a hot area, Ctrl with Shift and Alt.
  virtual void KeyReachedWindow(DiagramWindowState& window, int key, MouseKeys keys);
  // A click on the place of a transparent button of the window (which use
  // mode hides) is that button's release; true when one took it
  // (plot_button_clicks.cpp).
  virtual bool PassClickToButton(DiagramWindowState& window, PlotPoint pt);
  // The properties dialog of the button's kind, modal, in design mode
  // (button_editing.cpp).
  virtual void ButtonRightButtonDown(DiagramWindowState& window, DiagramButtonRec& button);
  // Measures the window's texts, such as button captions.
  PlotCanvas& TextMetrics(DiagramWindowState& window) { return Metrics(window); }
  // An item of the pop-up menus of an item or a selection, by its caption
  // (diagram_popup_commands.cpp).
  void PopupCommand(DiagramWindowState& window, const std::string& item);
  // The items of the pop-up menu of an item or a selection, in order.
  static std::span<const DiagramPopupEntry> PopupEntries(DiagramPopup popup);
  // The text item dialog for an item, modal (a slider's right click, a
  // drop-down's double click in design mode).
  virtual void OpenTextItemDialog(DiagramWindowState& window, DiagramTextRec& item);

  // The drawing tools of the tool bar (diagram_drawing_tools.cpp).  An object
  // button edits the selected object of its kind in its dialog, or starts
  // the tool that draws a new one; the tool then takes the window's mouse
  // and key events until its shape is done.
  void lineButtonClick(DiagramWindowState& window);
  void BoxButtonClick(DiagramWindowState& window);
  void CircleButtonClick(DiagramWindowState& window);
  void PolylineButtonClick(DiagramWindowState& window, bool isPolyLine);
  void TextButtonClick(DiagramWindowState& window);
  // The object dialog of a kind for the window's selection.
  virtual void OpenObjectDialog(DiagramWindowState& window, PlotObjecttype kind);
  void AddLine(DiagramWindowState& window);
  void AddBox(DiagramWindowState& window, int kind);
  void AddPolyLine(DiagramWindowState& window, bool isPolyLine);
  // A press on the tool bar's body drags the tool bar (tool-bar
  // coordinates); its release ends the drag.
  void ToolBarMouseDown(DiagramWindowState& window, MouseButton button, MouseKeys keys,
                        std::int32_t x, std::int32_t y);
  void ToolBarMouseMove(DiagramWindowState& window, MouseKeys keys, std::int32_t x, std::int32_t y);
  void ToolBarMouseUp(DiagramWindowState& window, MouseButton button, MouseKeys keys,
                      std::int32_t x, std::int32_t y);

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
  // The bar's buttons and the animation they run (diagram_animation.cpp).
  AnimationBar& Animation() { return *animation_; }
  std::int32_t AnimationSpeed() override;
  void SetAnimationSpeed(std::int32_t speed) override;
  void SetRunText(const std::string& text) override;
  bool StepButtonDown() override;
  bool StopButtonDown() override;
  void AnimateInvalidate() override;
  bool MovieRecording() override { return animation_->MovieSaving(); }
  bool LoopButtonDown() override { return animation_->LoopDown(); }
  void SetLoopText(const std::string& text) override;
  // The "Animation Control Bar" answer of the Calculate tool: the bar shows
  // at its place, at least 10 pixels in, with Stop down.
  void ShowAnimationBar();
  void AnimationBarChanged() {
    if (view_) view_->AnimationBarChanged();
  }
  void RepaintNow(DiagramWindowState& window) {
    if (view_) view_->RepaintNow(window);
  }
  // The settings dialog closed with result (1 OK, 3 Delete).
  void AnimationSettingsClosed(const class TAnimButtonDlg& dialog, int result);

  // Zooms the window by a percentage; -100 fits the diagram to the client
  // area.
  void Zoom(DiagramWindowState& window, std::int32_t zoom);

  // Delete: the window's selected items go, the clipboard is left alone;
  // one Undo brings back the text items and objects.
  void DeleteSelection(DiagramWindowState& window);
  // Removes the window's selected text items, objects, buttons, check
  // boxes and radio groups.
  void RemoveSelection(DiagramWindowState& window);
  // Moves the selection, or with Ctrl and Shift the hot area under the
  // pointer, by one pixel.
  void MoveSelectionBy(DiagramWindowState& window, std::int32_t dx, std::int32_t dy);
  void MoveHotAreaBy(DiagramWindowState& window, std::int32_t dx, std::int32_t dy);

  // The alignment command (diagram_alignment.cpp): with two or more text
  // items and objects selected, the undo copy, the dialog, the alignment,
  // and the selection cleared.  ApplyAlignment takes the dialog's choices
  // (0 no change, 1 leading sides, 2 trailing sides, 3 centres, 4 space
  // equally).
  void AlignButtonClick(DiagramWindowState& window);
  void ApplyAlignment(DiagramWindowState& window, int horizontal, int vertical);

  // The clipboard (diagram_clipboard.cpp).  Copy answers 0, or 105 when
  // the clipboard cannot be written.  Cut copies and removes the
  // selection; Paste reads the Diagram streams, else gives text to the
  // focused in-place editor, else makes an object of a picture (with Ctrl
  // held at its own size).
  using ClipboardFormats = std::vector<std::pair<std::string, std::string>>;
  int CopytoClip(DiagramWindowState& window);
  bool CopyMainWindow() override;
  int CuttoClip(DiagramWindowState& window);
  void Paste(DiagramWindowState& window, bool ctrlHeld = false);
  bool SomethingSelected(const DiagramWindowState& window) const;
  // The selection's extent, and its picture drawn from that extent's corner.
  TRect SelectionExtent(const DiagramWindowState& window) const;
  void PaintSelection(DiagramWindowState& window, PlotCanvas& canvas);
  // The whole window's picture size: the extent of its last paint and a
  // 20-pixel margin.
  TRect WholePictureSize(const DiagramWindowState& window) const;
  // A new rich-text object over most of the client area holding the
  // clipboard's text or rich text; its editor is fitted to the text.
  void PasteAsFormattedText(DiagramWindowState& window, const std::string& mimeType);

  // Double click, zoom and window size (diagram_double_click.cpp,
  // diagram_zoom.cpp).  A double click at a client point: the dialog of the
  // item under it, or the window's size.  FormDblClick works on LastClickPt
  // (the "Properties" items and a right click on an empty place run it).
  void DoubleClick(DiagramWindowState& window, MouseKeys keys, std::int32_t x, std::int32_t y);
  virtual void FormDblClick(DiagramWindowState& window);
  // Scales everything of the window by ScaleFactor (negative: fit to the
  // client area with a 15-pixel margin); with Ctrl held only the
  // background picture and the extent.  One Undo takes it back.
  void ZoomWindow(DiagramWindowState& window, Extended ScaleFactor, bool ctrlHeld = false);
  // "Resize window": the Change Window Size dialog, then the zoom.
  void doResize(DiagramWindowState& window);
  // A child window's "Properties": the dialog of the hot area that opens it.
  void ChildWindowProperties(DiagramWindowState& window);

  // Arranging items (diagram_drawing_order.cpp, diagram_grouping.cpp,
  // diagram_points.cpp, diagram_select_all.cpp).  The drawing order moves
  // the one selected object, else the one selected text item, within the
  // shared list.  Group makes one picture object of the window's selected
  // objects and text items; Ungroup brings back the members of each
  // selected group on top, selected.  Add Point and Delete Point work on
  // the selected vertex of the selected poly-line.  The grid tool's button
  // went down or up.
  void MoveInDrawingOrder(DiagramWindowState& window, DrawingOrderMove move);
  void GroupBtnClick(DiagramWindowState& window);
  void UnGroupBtnClick(DiagramWindowState& window);
  void doSelectAll(DiagramWindowState& window);
  void AddPoint1Click(DiagramWindowState& window);
  void Deletepoint1Click(DiagramWindowState& window);
  void DrawGridBClick(DiagramWindowState& window, bool down);

  // Dialogs of later parts of the window, which do nothing until they land.
  // The text item dialog and the hot-area dialog (item_dialog_runs.cpp);
  // AddTextItem opens the text item dialog for a new item.
  virtual void EditTextItem(DiagramWindowState& window, DiagramTextRec& item);
  virtual void ModifyHotArea(DiagramWindowState& window, std::int32_t areaNo);
  void AddTextItem(DiagramWindowState& window);
  // "Show Plot Window Button" for a picture of a plot, and the pictures of
  // plots drawn again (diagram_plot_picture.cpp).
  virtual PlotButtonDialogResult EditPlotPicture(DiagramWindowState& window,
                                                 PlotPictureFields& fields);
  virtual void UpdateDiagPlots();

  // Frees the states of child windows whose hot areas are gone.
  void ForgetGoneChildren();

  // The Search menu's Find and Next (diagram_find_commands.cpp): Find asks
  // for a variable and shows the first item that uses it, Next the one after
  // (wrapping), each selected in its window.
  void Find();
  void FindNext();
  DiagramFindList FindList;

  // The Home and Up-a-level buttons of a child window
  // (diagram_navigation.cpp).  A click goes to the main window or to the
  // parent window and closes this one.  In design mode a right press asks
  // for a new caption, any other press drags the button (client
  // coordinates); the release answers whether it moved, else it is a click.
  void GotoDBtnClick(DiagramWindowState& window);
  void UpaLevelBtnClick(DiagramWindowState& window);
  void NavButtonClick(DiagramWindowState& window, NavButton which);
  void NavButtonMouseDown(DiagramWindowState& window, NavButton which, MouseButton button,
                          std::int32_t x, std::int32_t y);
  void NavButtonMouseMove(DiagramWindowState& window, std::int32_t x, std::int32_t y);
  bool NavButtonMouseUp(DiagramWindowState& window);
  // Placed buttons stand at their places, the others in the corner.
  void PlaceNavButtons(DiagramWindowState& window);

  // The Copy command's picture (diagram_window_commands.cpp): the main
  // window saved as a JPEG, or a bitmap for a ".BMP" name.
  void SaveasJPG();
  // Shows or hides the tool bars of the main and every child window (only
  // while a document window is in front; always hides in a distributable
  // program).
  void doToolBars(bool show) override;
  // A key released: Alt ends the cursor position, Ctrl or Shift the hot
  // areas shown.
  void FormKeyUp(DiagramWindowState& window, int key);
  // A press on the in-place editor while nothing is edited edits the item
  // edited last.
  void theEditMouseDown(DiagramWindowState& window);

 private:
  DiagramWindowState& Front() { return FrontWindow ? *FrontWindow : main_; }
  std::unique_ptr<AnimationHost> animationHost_;
  std::unique_ptr<AnimationBar> animation_;
  // The undo copy's parts beside the backup lists of the item store.
  struct UndoCopy {
    bool Exists = false;
    std::vector<std::uint8_t> Picture;
    bool HasPicture = false;
    SmallPoint DiagramOffset;
    std::int32_t PictureExtentX = 0;
    std::int32_t PictureExtentY = 0;
    std::int32_t ClientWidth = 0;
    std::int32_t ClientHeight = 0;
    std::int32_t WindowNo = -1;
  };
  UndoCopy backup_;
  // The parts of the clipboard commands.
  ClipboardFormats SelectionFormats(DiagramWindowState& window);
  bool PastePrivateFormats(DiagramWindowState& window);
  // The glyphs of the buttons last copied that show one, by the id their
  // clipboard records carry (none: a built-in picture); ids keep counting
  // over the run, so that a record of an earlier copy finds no glyph rather
  // than another one.
  std::map<std::int32_t, std::shared_ptr<const RgbBitmap>> copiedGlyphs_;
  std::int32_t lastGlyphId_ = 0;
  // The first selected rich-text object with an editor copies (or cuts)
  // its text and ends the command; false when there is none.
  bool RichTextCopied(DiagramWindowState& window, bool cut);
  bool PastedIntoRichText(DiagramWindowState& window);
  void PastePicture(DiagramWindowState& window, bool ctrlHeld);
  // The keys held with the double click being handled.
  MouseKeys dblClickKeys_;
  // The parts of the double click: a text item's dialog after its pending
  // input is committed; the dialog of the object under pt (false: none);
  // a plot picture's "Show Plot Window Button".
  void EditText(DiagramWindowState& window, DiagramTextRec& item);
  bool EditObjectAt(DiagramWindowState& window, PlotPoint pt);
  void EditPlotPictureObject(DiagramWindowState& window, PlotObjectRec& object);
  void RenameNavButton(DiagramWindowState& window, NavButton which);
  // The parts of mouse editing.
  void RightMouseDown(DiagramWindowState& window, PlotPoint pt, MouseKeys keys);
  void LeftMouseDown(DiagramWindowState& window, PlotPoint pt, MouseKeys keys);
  void PickObject(DiagramWindowState& window, MouseKeys keys);
  void EndRubberBand(DiagramWindowState& window, bool cancelled);
  void FinishHotArea(DiagramWindowState& window);
  void MoveBackground(DiagramWindowState& window, PlotPoint pt, MouseKeys keys);
  void DescribeHover(DiagramWindowState& window, PlotPoint pt, MouseKeys keys);
  // The object under pt, without changing any selection; -1 none.
  std::int32_t ObjectUnder(DiagramWindowState& window, PlotPoint pt);
  // The rubber band, hot area, picture frame and poly-line segment that
  // follow the pointer, drawn over the paint.
  void DrawGestureOverlay(const DiagramWindowState& window, PlotCanvas& canvas);
  // Ungroup of one group: its members appended to the lists.
  void RestoreGroupMembers(DiagramWindowState& window, const PlotObjectRec& group);
  // The parts of the drawing tools.
  bool EditSelectedObject(DiagramWindowState& window, std::initializer_list<PlotObjecttype> kinds,
                          PlotObjecttype dialogKind);
  void StartTool(DiagramWindowState& window, DrawingTool tool);
  bool ToolMouseDown(DiagramWindowState& window, MouseButton button, PlotPoint client,
                     MouseKeys keys);
  bool ToolMouseMove(DiagramWindowState& window, PlotPoint client, MouseKeys keys);
  bool ToolMouseUp(DiagramWindowState& window, MouseButton button, PlotPoint client,
                   MouseKeys keys);
  void ToolReleasePoint(DiagramWindowState& window, PlotPoint client, MouseKeys keys);
  void EndTool(DiagramWindowState& window, bool cancelled);

  DiagramWindowState main_;
  std::map<const DiagramWindowRec*, std::unique_ptr<DiagramWindowState>> children_;
  DiagramView* view_ = nullptr;
  bool storedShown_ = false;
  // The main window's print flag of the Print dialog.
  bool doPrint_ = false;
  bool updatingInputs_ = false;
  // The refresh of UpdateInputs, of the output items too or not.
  void RefreshItems(bool outputs);
  // Measures text when the window has no canvas of its own (no display).
  std::unique_ptr<PlotCanvas> metrics_;

  void EditorChanged(DiagramWindowState& window);
  void ShowInputError(DiagramWindowState& window, const std::string& text);
  // Where an item lies: in use mode its left and top may follow variables.
  TRect ItemPlace(const DiagramWindowState& window, const DiagramTextRec& item) const;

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
