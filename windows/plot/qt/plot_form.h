// The Plot window: created hidden at start-up and kept until the program
// ends (closing hides it).  It shows the plot of the selected tab, with the
// tab strip on top, the floating tool bar, the corner grip, a status bar
// for the crosshair read-out and the button that returns to a calling
// Diagram window.  Its model answers from the plot list; the form answers
// the plot list's questions of the view.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "core/qt/window_bases.h"
#include "windows/plot/plot_new_objects.h"
#include "windows/plot/plot_window_model.h"
#include "windows/plot/qt/plot_animation_panel.h"
#include "windows/plot/qt/plot_tab_bar.h"
#include "windows/plot/qt/plot_tool_bar.h"

class QMenu;

namespace zol {

class TPlotForm;

// The client area: the plot drawn through the plot canvas, and the mouse
// and keys that draw new objects.
class PlotClient : public QWidget {
 public:
  explicit PlotClient(TPlotForm& form);
  SmallPoint Scroll() const { return scroll_; }
  void ScrollTo(SmallPoint scroll);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void DrawRubber(QPainter& painter);
  TPlotForm& form_;
  SmallPoint scroll_;
};

class TPlotForm : public TGForm, public PlotViewLink {
 public:
  static constexpr int HelpContext = 7;
  explicit TPlotForm(QWidget* parent = nullptr);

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

  // A Diagram window's plot button showed this window: the return button
  // leads back to it.
  void SetCallingDiagramForm(WindowModel* diagram);
  void ReturntoDiagramBtnClick();
  // A right click on a tab: the tab information dialog on that plot.
  void OpenTabDialog(int tab);
  // The tool bar's buttons.
  void AddObjectButtonClick(DrawTool tool);
  void AlignButtonClick();
  void CloseToolBarClick();
  // The item menu over the selection (a right click on an item opens it).
  void PopupItemMenu(const QPoint& at);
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
    Extended FudgeH() override { return form_.FudgeH; }
    Extended FudgeV() override { return form_.FudgeV; }
    // Copy: the plot as a picture (or the selected items, CopyToClip).
    void Edit(EditCommand command) override;

   private:
    TPlotForm& form_;
  };
  FormPlotModel plotModel_;
  ObjectDrawing drawing_;
  WindowModel* callingDiagram_ = nullptr;
  // Resizes the window makes itself (a tab loaded, the window shown) do not
  // change the document; the window system may report them later.
  bool ownResize_ = true;
  QSize ownSize_;
};

}  // namespace zol
