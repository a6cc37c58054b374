// The Diagram windows: the main one, created hidden at start-up and kept for
// the run (closing hides it), and the child window of each hot area
// (THotAreaForm), made when first shown.  The client is a scroll area over
// a canvas that the model paints; the design tool bar floats inside the
// client and the status bar has three panels.  The view copies the scroll
// positions, the client size and the tool bar's place into the model.
#pragma once

#include <QFrame>
#include <QImage>
#include <QScrollArea>
#include <QWidget>
#include <map>
#include <memory>

#include "core/qt/window_bases.h"
#include "windows/diagram/diagram_model.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPainter;
class QToolButton;

namespace zol {

class AnimationBarView;
class MediaPlayerView;
class NavigationButtonsView;
class QtAVIDialogRunner;
class QtCalcButtonDialogs;
class QtPlotButtonDialogs;
class QtButtonDialogRunner;
class DiagramControlViews;
class QtControlDialogs;
class RichEdPopup;
class TDiagramForm;
class TmyRichEdit;

// The painted diagram, as large as the extent or the viewport.
class DiagramCanvas : public QWidget {
 public:
  explicit DiagramCanvas(TDiagramForm& form);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  TDiagramForm& form_;
};

class TDiagramForm : public TGForm {
 public:
  // The main window: puts the run's model in slot 6 and registers the view.
  explicit TDiagramForm(QWidget* parent = nullptr);
  ~TDiagramForm() override;

  DiagramModel& Model() const { return model_; }
  DiagramWindowState& State() const { return *state_; }
  // The model's view of this window: bars, caption and sizes follow it.
  void FollowModel();
  // The close image on the tool bar.
  QToolButton* CloseToolBarButton() const { return closeToolBar_; }
  QFrame* ToolBar() const { return toolBar_; }
  QWidget* StatusBar() const { return statusBar_; }
  DiagramCanvas* Canvas() const { return canvas_; }
  // The in-place editor over an input item in use mode.
  QLineEdit* Editor() const { return theEdit_; }
  // The editor follows the model: place, text, visibility and focus.
  void FollowEditor();
  // After a mouse or key event: the cursor, the status panels, the tool
  // bar's place and buttons, and a pop-up menu the model asked for.
  void FollowMouse();
  // The client area takes the size the model holds (Undo of a resize).
  void FollowClientSize();
  // The drawing tools' buttons: Text, Line, Rectangle, Ellipse, Polyline,
  // Polygon.
  QToolButton* ToolButton(int n) const { return tools_[n]; }
  // A status bar panel (0 to 2) shows the text.
  void SetStatusText(int panel, const QString& text);
  // The check boxes and radio groups lie over the client area.
  QWidget* ControlParent() const;
  DiagramControlViews& Controls() const { return *controls_; }
  // The design tools "Add/edit Checkbox" and "Add/edit Radio Group".
  QToolButton* CheckBoxTool() const { return checkBoxTool_; }
  QToolButton* RadioGroupTool() const { return radioGroupTool_; }
  // The main window's animation bar (nullptr in a child window).
  AnimationBarView* AnimationBar() const { return animationBar_; }
  // The tool "Align" of the selected text items and objects.
  QToolButton* AlignTool() const { return alignTool_; }
  // The tools "Group", "Ungroup" and the grid toggle "Draw grid"
  // (diagram_arrange_tools.cpp).
  QToolButton* GroupTool() const { return groupTool_; }
  QToolButton* UngroupTool() const { return ungroupTool_; }
  QToolButton* GridTool() const { return gridTool_; }
  // The tool "Play audio-visual file", shown pressed while its dialog is
  // open, and the media player of all windows (nullptr in a child window).
  QToolButton* MovieTool() const { return movieTool_; }
  MediaPlayerView* MediaPlayer() const { return mediaPlayer_.get(); }
  // The tools "Add Calculate Button" and "Add plot access button".
  QToolButton* CalcTool() const { return calcTool_; }
  QToolButton* PlotTool() const { return plotTool_; }
  // A child window's Home and Up-a-level buttons (nullptr in the main one).
  NavigationButtonsView* Navigation() const { return navigation_; }

  // The editors of the window's rich-text items follow the objects: made
  // for new ones, placed 5 pixels inside their rectangles, in the window's
  // mode, and dropped with their objects (diagram_form_rich_text.cpp).
  void FollowRichText();
  // The results changed: every item with marks rebuilds its live values.
  void RefreshLiveValues();
  // The editor of an object, or nullptr.
  TmyRichEdit* RichEditor(const PlotObjectRec& object) const;
  // The window's rich-text item menu.
  RichEdPopup& RichTextMenu() const { return *richTextMenu_; }

 protected:
  // A child window on a hot area's state.
  TDiagramForm(DiagramModel& model, DiagramWindowState& state, QWidget* parent);
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  class Views;
  void Build();
  void BuildToolButtons(QGridLayout* tools);
  // The client point of a point of the canvas.
  QPoint ClientPoint(QPoint canvasPoint) const;
  // A child window's own pop-up menu at the point the model holds.
  void FollowWindowPopup();
  // The scroll range follows the extent of the last paint.
  void FollowExtent();
  // The arranging tools in a row of their own below the others, and their
  // state from the model.
  void BuildArrangeTools(QGridLayout* tools);
  void FollowArrangeTools();

  DiagramModel& model_;
  DiagramWindowState* state_;
  QScrollArea* scroll_ = nullptr;
  DiagramCanvas* canvas_ = nullptr;
  QFrame* toolBar_ = nullptr;
  QToolButton* closeToolBar_ = nullptr;
  QWidget* statusBar_ = nullptr;
  QLabel* panels_[3] = {};
  QLineEdit* theEdit_ = nullptr;
  QToolButton* tools_[6] = {};
  // The window's own canvas for measuring text, as the model asks.
  std::unique_ptr<QImage> metricsImage_;
  std::unique_ptr<QPainter> metricsPainter_;
  std::unique_ptr<PlotCanvas> metrics_;
  bool sized_ = false;
  std::unique_ptr<Views> views_;
  std::unique_ptr<DiagramControlViews> controls_;
  std::unique_ptr<QtControlDialogs> controlDialogs_;
  QToolButton* checkBoxTool_ = nullptr;
  QToolButton* radioGroupTool_ = nullptr;
  std::map<const PlotObjectRec*, TmyRichEdit*> richEdits_;
  RichEdPopup* richTextMenu_ = nullptr;
  void BuildRichTextMenu();
  QToolButton* alignTool_ = nullptr;
  QToolButton* groupTool_ = nullptr;
  QToolButton* ungroupTool_ = nullptr;
  QToolButton* gridTool_ = nullptr;
  AnimationBarView* animationBar_ = nullptr;
  QToolButton* movieTool_ = nullptr;
  std::unique_ptr<MediaPlayerView> mediaPlayer_;
  std::unique_ptr<QtAVIDialogRunner> aviDialogs_;
  QToolButton* calcTool_ = nullptr;
  QToolButton* plotTool_ = nullptr;
  std::unique_ptr<QtCalcButtonDialogs> calcDialogs_;
  std::unique_ptr<QtPlotButtonDialogs> plotDialogs_;
  std::unique_ptr<QtButtonDialogRunner> buttonDialogs_;
  NavigationButtonsView* navigation_ = nullptr;

  friend class DiagramCanvas;
};

// The child window of a hot area: the same view on its own state.
class THotAreaForm : public TDiagramForm {
 public:
  THotAreaForm(DiagramModel& model, DiagramWindowState& state, QWidget* parent = nullptr)
      : TDiagramForm(model, state, parent) {}
};

}  // namespace zol
