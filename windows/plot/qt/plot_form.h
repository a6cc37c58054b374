// The Plot window: created hidden at start-up and kept until the program
// ends (closing hides it).  It shows the plot of the selected tab, with the
// tab strip on top, the floating tool bar, the corner grip, a status bar
// for the crosshair read-out and the button that returns to a calling
// Diagram window.  Its model answers from the plot list; the form answers
// the plot list's questions of the view.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QImage>
#include <QWidget>

#include <memory>
#include <optional>

#include "core/qt/window_bases.h"
#include "windows/plot/delete_plot_dialog.h"
#include "windows/plot/plot_double_click.h"
#include "windows/plot/plot_keyboard.h"
#include "windows/plot/plot_mouse_editing.h"
#include "windows/plot/plot_new_objects.h"
#include "windows/plot/plot_window_model.h"
#include "windows/plot/qt/plot_animation_panel.h"
#include "windows/plot/qt/plot_tab_bar.h"
#include "windows/plot/qt/plot_tool_bar.h"

class QMenu;

namespace zol {

class TPlotForm;

// The client area: the plot drawn through the plot canvas with the editing
// overlay on top, and the mouse and keys that draw new objects and edit the
// plot.  While only the overlay changes (a paint of part of the client) the
// plot comes from the image of its last full drawing.
class PlotClient : public QWidget {
 public:
  explicit PlotClient(TPlotForm& form);
  SmallPoint Scroll() const { return scroll_; }
  void ScrollTo(SmallPoint scroll);
  // The plot changed: the next paint draws it anew.
  void FullUpdate();
  // The form is going: events that come while Qt takes the children down
  // no longer reach it.
  void Detach() { detached_ = true; }
  // Only the overlay changed: the union of its old and new areas is
  // repainted from the image.
  void OverlayUpdate();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool event(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void DrawRubber(QPainter& painter);
  void DrawOverlay(QPainter& painter);
  // Draws the plot into the image; false when there is nothing to show.
  bool DrawPlotImage();
  // The area the overlay covers now, in client coordinates.
  QRect OverlayArea() const;
  TPlotForm& form_;
  bool detached_ = false;
  SmallPoint scroll_;
  QImage plotImage_;
  bool plotDirty_ = true;
  QRect lastOverlay_;
};

class TPlotForm : public TGForm, public PlotViewLink {
 public:
  static constexpr int HelpContext = 7;
  explicit TPlotForm(QWidget* parent = nullptr);
  ~TPlotForm() override;

  PlotClient* Client;
  PlotTabBar* PlotTabControl;
  PlotToolBar* ToolBar;
  PlotAnimationPanel* AnimatePanel;
  QLabel* Corner;
  // The status bar of the crosshair read-out: a panel along the bottom.
  QLabel* StatusBar;
  QPushButton* ReturntoDiagramBtn;
  QMenu* PopupmyMenu;

  PlotWindowModel& PlotModel() { return plotModel_; }
  ObjectDrawing& Drawing() { return drawing_; }
  PlotMouseEditor& Editor() { return editor_; }
  PlotKeyboard& Keyboard() { return keyboard_; }

  // A plot button of Diagram window windowNo showed this window: the return
  // button leads back to it.
  void SetCallingDiagramForm(std::int32_t windowNo);
  void ReturntoDiagramBtnClick();
  // A right click on a tab: the tab information dialog on that plot.
  void OpenTabDialog(int tab);
  // The tool bar's buttons.
  void AddObjectButtonClick(DrawTool tool);
  void AlignButtonClick();
  // The Zoom button: the crosshairs go and the button stays down until a
  // band zooms.
  void ZoomBtnClick();
  void CloseToolBarClick();
  // The double click, also the right button: the Plot text dialog, the
  // item menu, the Modify Axis dialog or the tool bar shown or hidden, by
  // what lies under the point.
  void FormDblClick();
  // The item menu over the selection at a client point, its entries
  // enabled as the double click found them (without: as the selection
  // allows).
  void PopupItemMenu(const QPoint& at);
  void PopupItemMenu(const QPoint& at, const DoubleClickAnswer& entries);
  // The menu's Properties: the dialog of the selected text items or of the
  // selected object's kind.
  void Properties1Click();
  // The 3-D curve settings of the plot shown.
  void ModPlot3DBtnClick();
  // A drawing ended or was cancelled: the buttons go up.
  void DrawingEnded();

  // PlotViewLink
  bool ToolBarVisible() override;
  SmallPoint ToolBarPosition() override;
  void ShowToolBar(bool visible, int left, int top) override;
  PlotViewSize ToolBarSize() override;
  PlotViewSize WindowSize() override;
  PlotViewSize ClientSize() override;
  bool MinimizedOrMaximized() override;
  void ResizeWindow(int width, int height) override;
  SmallPoint AnimatePanelPosition() override;
  PlotViewSize AnimatePanelSize() override;
  void PlaceAnimatePanel(int left, int top) override;
  void SetAnimatePanel(bool visible, bool loop) override;
  void CaptionChanged(const std::string& caption) override;
  void Repaint() override;
  SmallPoint DotsPerInch() override;
  PlotViewSize ScreenSize() override;
  void Close() override;

  // The screen's physical dots per inch and their ratio to the logical ones.
  int XDotsInInch = 96, YDotsInInch = 96;
  double FudgeH = 1, FudgeV = 1;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FormActivate();
  void FormDeactivate();
  void PlaceChildren();

  class FormPlotModel : public PlotWindowModel {
   public:
    explicit FormPlotModel(TPlotForm& form) : PlotWindowModel(form), form_(form) {}
    void Hide() override { form_.Hide(); }
    bool IsVisible() override { return form_.IsVisible; }
    void ShowFocus() override;
    void BringToFront() override;
    void SetCallingDiagramForm(std::int32_t windowNo) override {
      form_.SetCallingDiagramForm(windowNo);
    }
    Extended FudgeH() override { return form_.FudgeH; }
    Extended FudgeV() override { return form_.FudgeV; }
    // Copy: the plot as a picture (or the selected items, CopyToClip).
    void Edit(EditCommand command) override;

   private:
    TPlotForm& form_;
  };
  // What the mouse and key editing asks of the window.
  class FormEditView : public PlotEditView {
   public:
    explicit FormEditView(TPlotForm& form) : form_(form) {}
    SmallPoint Scroll() override;
    TRect ToolBarRect() override;
    TRect AnimatePanelRect() override;
    void MoveToolBarBy(int dx, int dy) override;
    void MoveAnimatePanelBy(int dx, int dy) override;
    bool ZoomButtonDown() override;
    void ReleaseZoomButton() override;
    bool MovePlotButtonDown() override;
    void ReleaseMovePlotButton() override;
    bool CrossHairsButtonDown() override;
    void ReleaseCrossHairsButton() override;
    void EnableAlignButton(bool enabled) override;
    void SetCursor(PlotCursor cursor) override;
    void ShowStatus(const std::string& text) override;
    void HideStatus() override;
    bool StatusShown() override;
    int AskZoom(YesNoChkQuestion& question) override;
    void OverlayChanged() override;
    void GrabInput(bool on) override;

   private:
    TPlotForm& form_;
  };
  FormPlotModel plotModel_;
  ObjectDrawing drawing_;
  FormEditView editView_{*this};
  PlotMouseEditor editor_{editView_};
  PlotKeyboard keyboard_{editor_, editView_};
  std::optional<std::int32_t> callingDiagram_;
  std::unique_ptr<DialogOpener> deletePlotOpener_;
  // Resizes the window makes itself (a tab loaded, the window shown) do not
  // change the document; the window system may report them later.
  bool ownResize_ = true;
  QSize ownSize_;
};

}  // namespace zol
