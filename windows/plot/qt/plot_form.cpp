/*
 * Shows the plots in a subwindow and turns mouse, keyboard and button input into editing, drawing
 * and dialogs. The client area keeps the plot in a cached image and lays the rubber figure and the
 * editing overlay over it, so a drag does not recompute the plot; FullUpdate marks the image
 * stale. Input goes to ObjectDrawing while an object is being drawn and to the mouse editor and
 * the keyboard handler otherwise. The form owns the child widgets' placement and answers the plot
 * list and the editor through small view classes. Plot and overlay use content coordinates, which
 * differ from client coordinates by the scroll.
 */
#include "windows/plot/qt/plot_form.h"

#include <QCloseEvent>
#include <QCursor>
#include <QFocusEvent>
#include <QResizeEvent>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>

#include "core/alerts.h"
#include "core/desktop.h"
#include "core/drawing_state.h"
#include "core/help_topic.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/program_flags.h"
#include "core/windows/diagram_window.h"
#include "core/qt/palette_colors.h"
#include "platform/qt/qt_text.h"
#include "windows/dialogs/tab_info/qt/tab_info_dialog.h"
#include "windows/dialogs/yes_no_check/qt/yes_no_check_dialog.h"
#include "plot/qt/painter_canvas.h"
#include "windows/plot/plot_alignment.h"
#include "windows/plot/plot_copy_to_clip.h"
#include "windows/plot/plot_items.h"
#include "windows/plot/plot_tab_info.h"
#include "windows/plot/plot_window_geometry.h"
#include "windows/plot/qt/align_dialog.h"
#include "windows/plot/qt/box_dialog.h"
#include "windows/plot/qt/delete_plot_dialog.h"
#include "windows/plot/qt/line_dialog.h"
#include "windows/plot/qt/modify_axis_dialog.h"
#include "windows/plot/qt/modify_plot_dialog.h"
#include "windows/plot/qt/plot_3d_dialog.h"
#include "windows/plot/qt/plot_text_dialog.h"
#include "windows/plot/qt/polyline_dialog.h"

namespace zol {

namespace {

// Drops the fraction toward zero, so 10.7 becomes 10; it does not round as toPoint does.
PlotPoint At(const QPointF& p) { return {static_cast<int>(p.x()), static_cast<int>(p.y())}; }

QColor WindowColor(const QWidget& widget) {
  return WhitePlotWindow() ? QColor(Qt::white) : widget.palette().color(QPalette::Button);
}

}  // namespace

// --- the client area --------------------------------------------------------

PlotClient::PlotClient(TPlotForm& form) : form_(form) {
  // Without tracking, Qt sends moves only while a button is down, and the editor would miss the
  // pointer passing over the plot.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  // The cached image covers the whole client, so Qt need not clear the background before each
  // paint.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PlotClient::ScrollTo(SmallPoint scroll) {
  // The cached image is drawn for one scroll position, so a new one needs a full redraw and not
  // just a shift.
  scroll_ = scroll;
  FullUpdate();
}

void PlotClient::FullUpdate() {
  // The flag makes the next paint rebuild the image; update only queues that paint, so several
  // calls in a row cost one redraw.
  plotDirty_ = true;
  update();
}

void PlotClient::OverlayUpdate() {
  // The area of the last overlay is repainted with the new one, or the old outlines would stay on
  // the screen. plotDirty_ is left alone, so the cached plot image is reused.
  const QRect now = OverlayArea();
  update(now.united(lastOverlay_));
  lastOverlay_ = now;
}

void PlotClient::paintEvent(QPaintEvent* event) {
  if (Printing) return;
  // A paint of the whole client is a full repaint, whoever asked for it.
  const bool whole = event->rect().contains(rect());
  // A changed client size also forces a redraw, since the cached image no longer fits. When
  // DrawPlotImage returns false there is nothing to show and the paint ends.
  if ((plotDirty_ || whole || plotImage_.size() != size()) && !DrawPlotImage()) return;
  QPainter painter(this);
  painter.drawImage(0, 0, plotImage_);
  DrawRubber(painter);
  DrawOverlay(painter);
  // Remembers what was really painted, so the next OverlayUpdate can erase it.
  lastOverlay_ = OverlayArea();
}

bool PlotClient::DrawPlotImage() {
  // Cleared before the drawing, so a FullUpdate requested while the plot is being prepared is not
  // lost.
  plotDirty_ = false;
  plotImage_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&plotImage_);
  painter.fillRect(rect(), WindowColor(*this));
  const PlotPaintKind kind = PreparePlotPaint();
  if (kind == PlotPaintKind::Close) {
    // Closing from inside the paint would pull the window from under it.
    form_.Corner->hide();
    // The zero timer runs once control is back in the event loop. With the form as its context,
    // the call is dropped if the form is destroyed first.
    if (form_.IsVisible) QTimer::singleShot(0, &form_, [this] { form_.Hide(); });
    // No plot was drawn, so the next paint has to try again.
    plotDirty_ = true;
    return false;
  }
  if (kind == PlotPaintKind::Blank) return true;
  if (kind == PlotPaintKind::Message3D) {
    form_.Corner->hide();
    painter.setPen(Qt::black);
    painter.drawText(50, 50 + painter.fontMetrics().ascent(),
                     ToQString(GetMessageText(MsgPlot3DNotShown)));
    return true;
  }
  // The plot is drawn in content coordinates; at a scroll of 100 a point at y 140 lands on client
  // row 40.
  painter.translate(-scroll_.X, -scroll_.Y);
  {
    PainterCanvas canvas(painter);
    DrawShownPlot(canvas);
    // The point of the table run just computed, until the next paint.
    if (AnimationMarkerRun > 0) DrawAnimationMarkers(canvas, AnimationMarkerRun);
    AnimationMarkerRun = 0;
  }
  // The resize grip belongs to editing, so it follows the tool bar, and a polar plot has none.
  if (form_.ToolBarVisible() && !ShownPlotIsPolar()) {
    const SmallPoint at =
        CornerGripPosition(form_.Corner->width(), form_.Corner->height(), scroll_);
    form_.Corner->move(at.X, at.Y);
    form_.Corner->show();
  } else {
    form_.Corner->hide();
  }
  return true;
}

namespace {

// Turns a content rectangle into client coordinates. Normalizing puts the corners in order when a
// drag went up or to the left. The two-point QRect includes both corners, so edges at 10 and 30
// give a width of 21.
QRect ClientRect(const TRect& r, SmallPoint scroll) {
  return QRect(QPoint(r.Left, r.Top), QPoint(r.Right, r.Bottom))
      .normalized()
      .translated(-scroll.X, -scroll.Y);
}

}  // namespace

// Gives the client area touched by all overlay shapes, empty when there are none. Both the
// rectangle and the points of each shape count, since a polyline is drawn from its points alone.
QRect PlotClient::OverlayArea() const {
  QRect area;
  for (const OverlayShape& shape : form_.Editor().Overlay()) {
    QRect r = ClientRect(shape.outline.rect, scroll_);
    for (const PlotPoint& p : shape.outline.points)
      r = r.united(QRect(p.X - scroll_.X, p.Y - scroll_.Y, 1, 1));
    // The margin of 3 pixels takes in the pen's width around the outline, which would otherwise
    // leave traces when the overlay moves.
    area = area.united(r.adjusted(-3, -3, 3, 3));
  }
  return area;
}

// The editing overlay: outlines of dragged items, the plot outline, the
// band, the edge line and the crosshair.
void PlotClient::DrawOverlay(QPainter& painter) {
  painter.save();
  painter.translate(-scroll_.X, -scroll_.Y);
  painter.setBrush(Qt::NoBrush);
  for (const OverlayShape& shape : form_.Editor().Overlay()) {
    const ItemOutline& o = shape.outline;
    QPen pen(TColorToColor(o.color));
    if (shape.dotted) pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    // The box is put in order for the closed figures; a line uses the raw corners instead, because
    // swapping them could change its slope.
    const QRect box =
        QRect(QPoint(o.rect.Left, o.rect.Top), QPoint(o.rect.Right, o.rect.Bottom)).normalized();
    switch (o.shape) {
      case ItemOutline::Shape::Line:
        painter.drawLine(o.rect.Left, o.rect.Top, o.rect.Right, o.rect.Bottom);
        break;
      case ItemOutline::Shape::RoundRect:
        // The painter expects radii, so a curvature of 20 gives corners with a radius of 10.
        painter.drawRoundedRect(box, o.curvature / 2.0, o.curvature / 2.0);
        break;
      case ItemOutline::Shape::Rect: painter.drawRect(box); break;
      case ItemOutline::Shape::Ellipse: painter.drawEllipse(box); break;
      case ItemOutline::Shape::PolyLine: {
        QPolygon line;
        for (const PlotPoint& p : o.points) line << QPoint(p.X, p.Y);
        painter.drawPolyline(line);
        break;
      }
      case ItemOutline::Shape::None: break;
    }
  }
  painter.restore();
}

// The rubber figure of the object being drawn, over the plot.
void PlotClient::DrawRubber(QPainter& painter) {
  const ObjectDrawing& drawing = form_.Drawing();
  const std::vector<PlotPoint> rubber = drawing.Rubber();
  // One point makes no figure yet, and the box below needs two.
  if (rubber.size() < 2) return;
  QPen pen(drawing.Tool() == DrawTool::Line ? TColorToColor(drawing.Object()->LineColor)
                                            : QColor(Qt::black));
  pen.setStyle(Qt::DotLine);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  // Only the box and the ellipse use this; they are spanned by the first two points. The points
  // are used as client coordinates, without the scroll shift of DrawOverlay.
  const QRect box =
      QRect(QPoint(rubber[0].X, rubber[0].Y), QPoint(rubber[1].X, rubber[1].Y)).normalized();
  switch (drawing.Tool()) {
    case DrawTool::Box: {
      const int c = drawing.Object()->Curvature;
      painter.drawRoundedRect(box, c / 2.0, c / 2.0);
      break;
    }
    case DrawTool::Ellipse: painter.drawEllipse(box); break;
    // Line, polyline and polygon join each point to the next, which leaves a polygon open while it
    // is drawn.
    default:
      for (std::size_t i = 1; i < rubber.size(); ++i)
        painter.drawLine(rubber[i - 1].X, rubber[i - 1].Y, rubber[i].X, rubber[i].Y);
      break;
  }
  // The filled dot marks the polygon's first point.
  if (drawing.Tool() == DrawTool::Polygon) {
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPoint(rubber[0].X, rubber[0].Y), 3, 3);
  }
}

namespace {

PlotModifiers ModifiersOf(const QInputEvent& event) {
  const Qt::KeyboardModifiers m = event.modifiers();
  PlotModifiers mods;
  mods.Shift = m.testFlag(Qt::ShiftModifier);
  mods.Ctrl = m.testFlag(Qt::ControlModifier);
  mods.Alt = m.testFlag(Qt::AltModifier);
  // Only mouse events know the held buttons; for a key event MouseButton keeps its default. On a
  // release Qt has already taken the released button out of buttons().
  if (const auto* mouse = dynamic_cast<const QMouseEvent*>(&event))
    mods.MouseButton = mouse->buttons() != Qt::NoButton;
  return mods;
}

// Buttons other than right and middle count as the left one.
PlotMouseButton ButtonOf(const QMouseEvent& event) {
  switch (event.button()) {
    case Qt::RightButton: return PlotMouseButton::Right;
    case Qt::MiddleButton: return PlotMouseButton::Middle;
    default: return PlotMouseButton::Left;
  }
}

// The virtual-key code of a key the editing handles; 0 for the others.
int VirtualKey(int key) {
  switch (key) {
    case Qt::Key_Escape: return VkEscape;
    case Qt::Key_Left: return VkLeft;
    case Qt::Key_Up: return VkUp;
    case Qt::Key_Right: return VkRight;
    case Qt::Key_Down: return VkDown;
    case Qt::Key_Delete: return VkDelete;
    case Qt::Key_Shift: return VkShift;
    case Qt::Key_Control: return VkControl;
    default: return 0;
  }
}

}  // namespace

void PlotClient::mousePressEvent(QMouseEvent* event) {
  if (Printing) return;
  ObjectDrawing& drawing = form_.Drawing();
  // With no object being drawn the press belongs to the editor. Focus is taken first, so the keys
  // that follow come to this widget.
  if (!drawing.Active()) {
    setFocus();
    PlotMouseEditor& editor = form_.Editor();
    editor.Press(ButtonOf(*event), At(event->position()), ModifiersOf(*event));
    if (editor.DoubleClickDue) {
      // Taken down before the call, because FormDblClick may open a dialog and the flag must not
      // still be up when the next press is handled.
      editor.DoubleClickDue = false;
      form_.FormDblClick();
    }
    return;
  }
  const QPoint p = event->position().toPoint();
  // The client holds the mouse grab while drawing, so presses outside it or over the tool bar
  // arrive here too. The two position tests let the drawing tell them apart.
  drawing.Press(At(event->position()), event->button() == Qt::LeftButton, rect().contains(p),
                !form_.ToolBar->isHidden() && form_.ToolBar->geometry().contains(p));
  // The press may have finished or cancelled the object, and only DrawingEnded gives back the
  // mouse grab and releases the tool buttons.
  if (!drawing.Active()) form_.DrawingEnded();
  update();
}

void PlotClient::mouseMoveEvent(QMouseEvent* event) {
  ObjectDrawing& drawing = form_.Drawing();
  if (!drawing.Active()) {
    form_.Editor().Move(At(event->position()), ModifiersOf(*event));
    return;
  }
  drawing.Move(At(event->position()), event->modifiers().testFlag(Qt::ShiftModifier));
  update();
}

void PlotClient::mouseReleaseEvent(QMouseEvent* event) {
  ObjectDrawing& drawing = form_.Drawing();
  if (!drawing.Active()) {
    form_.Editor().Release(ButtonOf(*event), At(event->position()), ModifiersOf(*event));
    return;
  }
  // Only the left button draws, so letting go of another one must not end a stroke.
  if (event->button() != Qt::LeftButton) return;
  drawing.Release(At(event->position()), event->timestamp(),
                  event->modifiers().testFlag(Qt::ShiftModifier));
  if (!drawing.Active()) form_.DrawingEnded();
  update();
}

// Qt sends this event in place of the second press of a quick pair. While an object is being drawn
// it is passed on as a press, so fast clicks still each count.
void PlotClient::mouseDoubleClickEvent(QMouseEvent* event) {
  if (form_.Drawing().Active()) return mousePressEvent(event);
  if (event->button() != Qt::LeftButton || Printing) return;
  PlotMouseEditor& editor = form_.Editor();
  editor.DoubleClick();
  const PlotPoint at = At(event->position());
  // The click is kept in content coordinates: client row 40 at a scroll of 100 is stored as 140.
  editor.LastClickPt = {at.X + scroll_.X, at.Y + scroll_.Y};
  form_.FormDblClick();
}

void PlotClient::keyPressEvent(QKeyEvent* event) {
  ObjectDrawing& drawing = form_.Drawing();
  if (event->key() == Qt::Key_F1) {
    ShowHelpTopic(TPlotForm::HelpContext);
    return;
  }
  // An active drawing takes all keys except F1. Esc and Enter may end it, and the others are
  // swallowed so that they do not reach the editor.
  if (drawing.Active()) {
    if (Printing) return;
    if (event->key() == Qt::Key_Escape) drawing.Escape();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) drawing.Enter();
    if (!drawing.Active()) form_.DrawingEnded();
    update();
    return;
  }
  const int key = VirtualKey(event->key());
  PlotMouseEditor& editor = form_.Editor();
  // A running band has the first claim on a key; what it takes goes no further.
  if (editor.BandRunning() && editor.BandKey(key)) return;
  // A key event carries no usable pointer position, so it is read from the cursor and brought to
  // client coordinates.
  const QPoint pointer = mapFromGlobal(QCursor::pos());
  form_.Keyboard().KeyDown(key, ModifiersOf(*event), {pointer.x(), pointer.y()});
  // Esc ends a running animation at once.
  if (key == VkEscape && PlotAnimationRunning()) form_.AnimatePanel->Tick();
  // Keys of no use here go on to the window, unless the crosshair of Ctrl
  // and Shift takes them.
  if (key == 0 && !editor.KeyCrossHair()) QWidget::keyPressEvent(event);
}

void PlotClient::keyReleaseEvent(QKeyEvent* event) {
  // A held key makes Qt send repeated releases; dropping them lets KeyUp see only the real one.
  if (event->isAutoRepeat()) return;
  form_.Keyboard().KeyUp(VirtualKey(event->key()), ModifiersOf(*event));
}

bool PlotClient::event(QEvent* event) {
  // While the crosshair of Ctrl and Shift lasts no shortcut runs: its keys
  // come here and are taken.
  if (event->type() == QEvent::ShortcutOverride && form_.Editor().KeyCrossHair()) {
    // Accepting the override makes Qt deliver the key as an ordinary press instead of running the
    // shortcut.
    event->accept();
    return true;
  }
  return QWidget::event(event);
}

void PlotClient::focusOutEvent(QFocusEvent* event) {
  // The form detaches the client when it is destroyed. A loss of focus arriving after that must
  // not reach the form's keyboard handler, which may already be gone.
  if (!detached_) form_.Keyboard().FocusLost();
  QWidget::focusOutEvent(event);
}

void PlotClient::wheelEvent(QWheelEvent* event) {
  // The scroll stays between 0 and the part of the content that does not fit. With content down to
  // 900 and a height of 600 the limit is 300, so a wheel step of -120 from 250 stops at 300, not
  // 370. Content that fits gives a limit of 0.
  const int most = std::max(PlotContentBottom() - height(), 0);
  const int y = std::clamp(scroll_.Y - event->angleDelta().y(), 0, most);
  ScrollTo({scroll_.X, static_cast<SmallInt>(y)});
  event->accept();
}

void PlotClient::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  form_.Repaint();
}

// --- the window -------------------------------------------------------------

TPlotForm::~TPlotForm() {
  // The registered pointer belongs to this form, so it is withdrawn before deletePlotOpener_ is
  // destroyed.
  RegisterDeletePlotOpener(nullptr);
  // Qt deletes the child widgets only after the form's own members are gone, so the client must
  // stop calling back first.
  Client->Detach();
}

TPlotForm::TPlotForm(QWidget* parent)
    : TGForm(PlotWindowSlot + 1, ToQString(GetMessageText(MsgPlotWindow) + "0"), parent),
      plotModel_(*this) {
  SetModel(plotModel_);
  Client = new PlotClient(*this);
  setWidget(Client);
  PlotTabControl = new PlotTabBar(plotModel_, Client);
  // The plots' positions count the strip's height (plot/plot_view_link.h).
  PlotTabControl->setFixedHeight(PlotTabHeight);
  ToolBar = new PlotToolBar(Client);
  ToolBar->hide();
  // An animation step has to be seen before the next one. FullUpdate marks the plot stale and
  // repaint then paints at once, where update alone would wait for the event loop.
  AnimatePanel = new PlotAnimationPanel(Client, [this] {
    Client->FullUpdate();
    Client->repaint();
  });
  AnimatePanel->hide();
  AnimatePanel->onMoved = [](QPoint at) { AnimatePanelMoved(at.x(), at.y()); };
  Corner = new QLabel(Client);
  Corner->setFixedSize(10, 10);
  Corner->setFrameShape(QFrame::Box);
  Corner->setCursor(Qt::SizeFDiagCursor);
  Corner->hide();
  StatusBar = new QLabel(Client);
  StatusBar->setFrameShape(QFrame::Panel);
  StatusBar->setFrameShadow(QFrame::Sunken);
  StatusBar->setAutoFillBackground(true);
  QFont small = StatusBar->font();
  small.setPointSize(10);
  StatusBar->setFont(small);
  StatusBar->hide();
  ReturntoDiagramBtn = new QPushButton(QStringLiteral("Return to Diagram"), Client);
  ReturntoDiagramBtn->adjustSize();
  ReturntoDiagramBtn->hide();
  PopupmyMenu = new QMenu(this);

  // The screen's resolutions; a platform that reports no physical size
  // gives the logical ones.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // The size is in millimetres, hence 25.4 per inch: 1920 pixels over 381 mm give 128 dots per
    // inch. At a logical 96 the factor FudgeH is then 128 / 96, about 1.33.
    const QSizeF mm = screen->physicalSize();
    const QSize pixels = screen->size();
    const double logicalX = screen->logicalDotsPerInchX(), logicalY = screen->logicalDotsPerInchY();
    if (mm.width() > 0 && mm.height() > 0) {
      const double physicalX = pixels.width() / mm.width() * 25.4;
      const double physicalY = pixels.height() / mm.height() * 25.4;
      XDotsInInch = static_cast<int>(std::lround(physicalX));
      YDotsInInch = static_cast<int>(std::lround(physicalY));
      FudgeH = physicalX / logicalX;
      FudgeV = physicalY / logicalY;
    } else {
      XDotsInInch = static_cast<int>(std::lround(logicalX));
      YDotsInInch = static_cast<int>(std::lround(logicalY));
    }
  }
  const PlotViewSize client = InitialClientSize(0, 0, 32767, 32767);
  Client->resize(client.Width, client.Height);
  adjustSize();
  // From here on resizeEvent takes a size change of the visible window as the user's, unless
  // ResizeWindow made it.
  ownResize_ = false;

  connect(this, &QMdiSubWindow::aboutToActivate, this, [this] { FormActivate(); });
  // The signal also comes for other state changes, such as minimizing, so only the loss of the
  // active flag counts as deactivation.
  connect(this, &QMdiSubWindow::windowStateChanged, this,
          [this](Qt::WindowStates before, Qt::WindowStates now) {
            if (before.testFlag(Qt::WindowActive) && !now.testFlag(Qt::WindowActive))
              FormDeactivate();
          });
  ToolBar->onMoved = [this](QPoint at) { plotModel_.ToolBarMoved(at.x(), at.y()); };
  // The tool is captured by value, because the connection outlives this helper.
  const auto drawWith = [this](QToolButton* button, DrawTool tool) {
    connect(button, &QToolButton::clicked, this, [this, tool] { AddObjectButtonClick(tool); });
  };
  drawWith(ToolBar->lineButton, DrawTool::Line);
  drawWith(ToolBar->PolylineButton, DrawTool::PolyLine);
  drawWith(ToolBar->polygonButton, DrawTool::Polygon);
  drawWith(ToolBar->BoxButton, DrawTool::Box);
  drawWith(ToolBar->CircleButton, DrawTool::Ellipse);
  connect(ToolBar->AlignButton, &QToolButton::clicked, this, [this] { AlignButtonClick(); });
  connect(ToolBar->CloseToolBar, &QToolButton::clicked, this, [this] { CloseToolBarClick(); });
  connect(ToolBar->Text3DBtn, &QToolButton::clicked, this, [this] {
    // The button only opens a dialog, so it is let up at once and does not stay down behind it.
    ToolBar->Text3DBtn->setChecked(false);
    OpenPlotTextDialog(PlotTextDialog::NoTextSelected(), this);
    Repaint();
  });
  connect(ToolBar->ModPlot3DBtn, &QToolButton::clicked, this, [this] {
    ToolBar->ModPlot3DBtn->setChecked(false);
    ModPlot3DBtnClick();
  });
  // The form owns the opener and registers a plain pointer to it, so the two calls in the
  // destructor's reach must stay paired with these.
  deletePlotOpener_ = std::make_unique<DeletePlotOpener>(this);
  RegisterDeletePlotOpener(deletePlotOpener_.get());
  connect(ToolBar->CrossHairsButton, &QToolButton::clicked, this,
          [this](bool down) { editor_.CrossHairsButtonClick(down); });
  connect(ToolBar->ZoomBtn, &QToolButton::clicked, this, [this] { ZoomBtnClick(); });
  connect(ReturntoDiagramBtn, &QPushButton::clicked, this, [this] { ReturntoDiagramBtnClick(); });
  PlotTabControl->onTabDialog = [this](int tab) { OpenTabDialog(tab); };
  PlotTabControl->Sync();
}

// Zoom and crosshair exclude each other. setChecked does not emit clicked, so the editor has to be
// told separately that the crosshair is off.
void TPlotForm::ZoomBtnClick() {
  if (ToolBar->CrossHairsButton->isChecked()) {
    ToolBar->CrossHairsButton->setChecked(false);
    editor_.CrossHairsButtonClick(false);
  }
  // Held down until the next band zooms.
  ToolBar->ZoomBtn->setChecked(true);
}

void TPlotForm::OpenTabDialog(int tab) {
  const TabInfo info = OpenPlotTabInfo(plotModel_, tab);
  // Opening the dialog's data goes through the model and may change what is shown, so the strip
  // and the plot are refreshed before the dialog covers them.
  PlotTabControl->Sync();
  Client->FullUpdate();
  TTabInfoDlg dialog(info, plotModel_, this);
  const int result = dialog.exec();
  // Called for every result, a cancelled dialog included; the result tells ApplyPlotTabInfo how
  // the dialog ended.
  ApplyPlotTabInfo(plotModel_, dialog.Fields(), result);
  PlotTabControl->Sync();
  Client->FullUpdate();
}

void TPlotForm::FormPlotModel::ShowFocus() {
  form_.ShowInFront();
  // Called directly, so the activation work does not depend on the window's own signal.
  form_.FormActivate();
}

void TPlotForm::FormPlotModel::Edit(EditCommand command) {
  // Both copy commands put the plot's picture on the clipboard; the remaining commands keep the
  // base class's handling.
  if (command != EditCommand::Copy && command != EditCommand::CopyWithHeaders)
    return PlotWindowModel::Edit(command);
  // The quality of 1 is only a filler here, since the clipboard road does not use it.
  if (const int message = CopyToClip(PictureKind::Clipboard, ClipboardTarget, 1); message != 0)
    ShowAlert(GetMessageText(message), AlertError, true);
}

void TPlotForm::FormPlotModel::BringToFront() {
  form_.Show();
  form_.raise();
  form_.Repaint();
}

void TPlotForm::FormActivate() {
  // While printing, neither the active plot nor the screen resolution may be switched, so
  // activation does nothing.
  if (Printing) return;
  plotModel_.Activated();
  plotModel_.SetScreenDots(XDotsInInch, YDotsInInch);
  Repaint();
}

void TPlotForm::FormDeactivate() {
  plotModel_.Deactivated();
  unsetCursor();
}

void TPlotForm::closeEvent(QCloseEvent* event) {
  // The form lives on after a close: the event is refused and the window is only hidden.
  event->ignore();
  plotModel_.Deactivated();
  // Read before Hide, because hiding can change which window is active.
  const bool wasActive = mdiArea() && mdiArea()->activeSubWindow() == this;
  Hide();
  if (wasActive) mdiArea()->activateNextSubWindow();
}

void TPlotForm::resizeEvent(QResizeEvent* event) {
  TGForm::resizeEvent(event);
  PlaceChildren();
  // ResizeWindow leaves the size it asked for here. A matching event is the program's own even if
  // Qt delivers it after ownResize_ is down again, as for a hidden window. The size is cleared so
  // that it excuses just one event.
  if (event->size() == ownSize_) {
    ownSize_ = QSize();
    return;
  }
  if (ownResize_ || !IsVisible) return;
  // A size chosen by the user changes the document; with Ctrl held it is also given to all plots.
  DocumentSaved = false;
  if (CtrlKeyDown()) GiveAllPlotsWindowSize(ToolBarVisible(), ToolBarPosition(), width(), height());
}

void TPlotForm::PlaceChildren() {
  if (!Client) return;
  PlotTabControl->setGeometry(0, 0, Client->width(), PlotTabHeight);
  // The tab strip is raised first and the tool bar last, so the bar stays on top where they
  // overlap.
  PlotTabControl->raise();
  StatusBar->setGeometry(0, Client->height() - StatusBar->sizeHint().height(), Client->width(),
                         StatusBar->sizeHint().height());
  ReturntoDiagramBtn->move(Client->width() - ReturntoDiagramBtn->width(),
                           Client->height() - ReturntoDiagramBtn->height());
  ToolBar->raise();
}

void TPlotForm::SetCallingDiagramForm(std::int32_t windowNo) {
  callingDiagram_ = windowNo;
  ReturntoDiagramBtn->show();
  PlaceChildren();
}

void TPlotForm::ReturntoDiagramBtnClick() {
  if (!callingDiagram_) return;
  const std::int32_t windowNo = *callingDiagram_;
  // The number is copied and cleared first, so the button works once per call from a diagram.
  callingDiagram_.reset();
  ReturntoDiagramBtn->hide();
  // Closing comes before showing the diagram: closeEvent activates the next window when this one
  // was active, and that would otherwise take the front place from the diagram.
  close();
  WindowOf<DiagramWindow>().ShowDiagramWindowNo(windowNo);
}

void TPlotForm::AddObjectButtonClick(DrawTool tool) {
  // Start refuses when no drawing is to begin. Either way out of this branch goes through
  // DrawingEnded, which lets the pressed button up again.
  if (!drawing_.Start(tool, Client->Scroll())) {
    // An object of the button's kind is selected: its dialog opens.
    if (NObjectItemsSelected() > 0) Properties1Click();
    DrawingEnded();
    return;
  }
  Client->setFocus();
  // With the grab, clicks over the tool bar and other children reach the client until DrawingEnded
  // releases it.
  Client->grabMouse(Qt::CrossCursor);
}

// Undoes what AddObjectButtonClick set up. Each path that finishes or cancels an object must come
// here, or the mouse stays grabbed.
void TPlotForm::DrawingEnded() {
  Client->releaseMouse();
  Client->unsetCursor();
  ToolBar->ReleaseButtons();
  Repaint();
}

void TPlotForm::AlignButtonClick() {
  if (!plotModel_.HasSelection()) {
    // The click has already pushed the button down, so it is let up when there is nothing to
    // align.
    ToolBar->AlignButton->setChecked(false);
    return;
  }
  ToolBar->AlignButton->setChecked(true);
  TAllignDlg dialog(PlotAlignSetup(), this);
  if (dialog.exec() == QDialog::Accepted) AlignSelection(dialog.AllignH(), dialog.AllignV());
  ToolBar->AlignButton->setChecked(false);
  // The selection is dropped after a cancelled dialog as well.
  plotModel_.ClearSelection();
}

void TPlotForm::CloseToolBarClick() {
  ToolBar->hide();
  plotModel_.ClearSelection();
}

// Acts on a double click wherever it was noticed: by Qt's own event or by the editor during a
// press. PlotDoubleClick decides what was hit, and the Repaint at the end follows whichever dialog
// or menu was opened.
void TPlotForm::FormDblClick() {
  const DoubleClickAnswer answer = PlotDoubleClick(editor_);
  switch (answer.Target) {
    case PlotDoubleClickTarget::None: break;
    case PlotDoubleClickTarget::PlotText:
      OpenPlotTextDialog(false, this);
      AfterPlotTextDialog();
      break;
    case PlotDoubleClickTarget::ItemMenu:
      // The answer is in content coordinates while the menu is placed in client coordinates, so
      // the scroll is taken off.
      PopupItemMenu(QPoint(answer.At.X - Client->Scroll().X, answer.At.Y - Client->Scroll().Y),
                    answer);
      break;
    case PlotDoubleClickTarget::ModifyAxis:
      AfterModifyAxis(ShowModifyAxisDialog(answer.AxisNo, this));
      break;
    case PlotDoubleClickTarget::ModifyPlot:
      ShowModifyPlotDialog(this);
      AfterModifyPlot();
      break;
  }
  Repaint();
}

void TPlotForm::PopupItemMenu(const QPoint& at) {
  DoubleClickAnswer entries;
  // The stacking commands are offered for at most one selected object; with several they are
  // greyed.
  entries.MoveEntries = NObjectItemsSelected() <= 1;
  entries.AddPoint = entries.DeletePoint = plotModel_.PolyLinePointChosen();
  PopupItemMenu(at, entries);
}

void TPlotForm::PopupItemMenu(const QPoint& at, const DoubleClickAnswer& entries) {
  // The menu object is reused, so the entries of the last call, with their enabled states, are
  // removed first.
  PopupmyMenu->clear();
  const auto item = [this](const char* caption, bool enabled, auto command) {
    QAction* action = PopupmyMenu->addAction(QString::fromLatin1(caption));
    action->setEnabled(enabled);
    // popup returns at once and the command runs later, so it is captured by value. Each command
    // is followed by a Repaint to show its effect.
    connect(action, &QAction::triggered, this, [this, command] {
      command();
      Repaint();
    });
  };
  item("Properties", true, [this] { Properties1Click(); });
  item("Cut", true, [] { CutWithUndo(); });
  item("Copy", true, [] { CopyItemsToClip(); });
  item("Move Forward", entries.MoveEntries, [] { MoveForward(); });
  item("Move to Front", entries.MoveEntries, [] { MoveToFront(); });
  item("Move Backward", entries.MoveEntries, [] { MoveBackward(); });
  item("Move to Back", entries.MoveEntries, [] { MoveToBack(); });
  item("Add Point", entries.AddPoint, [] { AddPoint(); });
  item("Delete Point", entries.DeletePoint, [] { DeletePoint(); });
  PopupmyMenu->popup(Client->mapToGlobal(at));
}

void TPlotForm::Properties1Click() {
  switch (PropertiesDialog()) {
    case ItemDialog::None: break;
    case ItemDialog::PlotText: OpenPlotTextDialog(false, this); break;
    case ItemDialog::Line: ShowObjectDialog<PlotLineDialog, TPlotLineDlg>(this); break;
    case ItemDialog::Box: ShowObjectDialog<PlotBoxDialog, TPlotBoxDlg>(this); break;
    case ItemDialog::PolyLine: ShowObjectDialog<PolyLineDialog, TPolyLineDlg>(this); break;
  }
  // The selection is cleared once the dialog is done, whatever its result, and also when no dialog
  // fits the selection.
  plotModel_.ClearSelection();
  Repaint();
}

void TPlotForm::ModPlot3DBtnClick() {
  ShowModPlot3DDialog(this);
  PlotTabControl->Sync();
  Repaint();
}

// --- what the plot list asks of the view ------------------------------------

bool TPlotForm::ToolBarVisible() { return !ToolBar->isHidden(); }

SmallPoint TPlotForm::ToolBarPosition() {
  return {static_cast<SmallInt>(ToolBar->x()), static_cast<SmallInt>(ToolBar->y())};
}

void TPlotForm::ShowToolBar(bool visible, int left, int top) {
  ToolBar->move(left, top);
  ToolBar->setVisible(visible);
  if (visible) ToolBar->raise();
  // The corner grip is placed while the plot is drawn and depends on the bar, so showing or hiding
  // the bar needs a full redraw.
  Client->FullUpdate();
}

PlotViewSize TPlotForm::ToolBarSize() { return {ToolBar->width(), ToolBar->height()}; }

PlotViewSize TPlotForm::WindowSize() { return {width(), height()}; }

PlotViewSize TPlotForm::ClientSize() { return {Client->width(), Client->height()}; }

bool TPlotForm::MinimizedOrMaximized() { return isMinimized() || isMaximized(); }

void TPlotForm::ResizeWindow(int width, int height) {
  // The flag covers a resize event sent during the call and ownSize_ one that comes later, so
  // neither marks the document as changed.
  ownResize_ = true;
  ownSize_ = QSize(width, height);
  resize(width, height);
  ownResize_ = false;
}

void TPlotForm::CaptionChanged(const std::string& caption) { setWindowTitle(ToQString(caption)); }

// The common refresh after a change: the tab strip and the Align button are brought in line with
// the plots and the selection, then a full redraw is queued. It does not paint before returning.
void TPlotForm::Repaint() {
  PlotTabControl->Sync();
  ToolBar->AlignButton->setEnabled(NTextItemsSelected() + NObjectItemsSelected() > 0);
  Client->FullUpdate();
}

// --- what the editing asks of the window ------------------------------------

SmallPoint TPlotForm::FormEditView::Scroll() { return form_.Client->Scroll(); }

namespace {

// A hidden widget gives an empty rectangle, so no point hits it. Right and bottom lie one past the
// last pixel, unlike QRect::right: a left of 10 and a width of 97 give 107.
TRect RectOf(const QWidget& widget) {
  if (widget.isHidden()) return {};
  const QRect r = widget.geometry();
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

}  // namespace

TRect TPlotForm::FormEditView::ToolBarRect() { return RectOf(*form_.ToolBar); }

TRect TPlotForm::FormEditView::AnimatePanelRect() { return RectOf(*form_.AnimatePanel); }

void TPlotForm::FormEditView::MoveToolBarBy(int dx, int dy) {
  QWidget& bar = *form_.ToolBar;
  // The bar is stopped at the left and top edges: from x 5 a move of -20 ends at 0, not -15. The
  // model is told the place reached, not the one asked for.
  bar.move(std::max(bar.x() + dx, 0), std::max(bar.y() + dy, 0));
  form_.plotModel_.ToolBarMoved(bar.x(), bar.y());
}

void TPlotForm::FormEditView::MoveAnimatePanelBy(int dx, int dy) {
  QWidget& panel = *form_.AnimatePanel;
  panel.move(std::max(panel.x() + dx, 0), std::max(panel.y() + dy, 0));
  // As with the tool bar, the position is reported after the limit at 0 has been applied.
  AnimatePanelMoved(panel.x(), panel.y());
}

bool TPlotForm::FormEditView::ZoomButtonDown() { return form_.ToolBar->ZoomBtn->isChecked(); }

void TPlotForm::FormEditView::ReleaseZoomButton() { form_.ToolBar->ZoomBtn->setChecked(false); }

bool TPlotForm::FormEditView::MovePlotButtonDown() {
  return form_.ToolBar->MovePlotBtn->isChecked();
}

void TPlotForm::FormEditView::ReleaseMovePlotButton() {
  form_.ToolBar->MovePlotBtn->setChecked(false);
}

bool TPlotForm::FormEditView::CrossHairsButtonDown() {
  return form_.ToolBar->CrossHairsButton->isChecked();
}

void TPlotForm::FormEditView::ReleaseCrossHairsButton() {
  form_.ToolBar->CrossHairsButton->setChecked(false);
}

void TPlotForm::FormEditView::EnableAlignButton(bool enabled) {
  form_.ToolBar->AlignButton->setEnabled(enabled);
}

void TPlotForm::FormEditView::SetCursor(PlotCursor cursor) {
  // Indexed by the value of PlotCursor, so the shapes must stay in the order of its enumerators.
  static const Qt::CursorShape shapes[] = {
      Qt::ArrowCursor,     Qt::DragMoveCursor,  Qt::SizeAllCursor,
      Qt::SizeFDiagCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor,
      Qt::SizeHorCursor,   Qt::IBeamCursor,     Qt::BlankCursor};
  form_.Client->setCursor(shapes[static_cast<int>(cursor)]);
}

void TPlotForm::FormEditView::ShowStatus(const std::string& text) {
  QLabel& bar = *form_.StatusBar;
  // The window grows only when the bar first appears; later calls just change the text, or each
  // message would enlarge the window again.
  if (bar.isHidden()) {
    // The window grows to keep the plot clear of the status bar.
    const int grow = 2 * bar.sizeHint().height();
    if (!form_.MinimizedOrMaximized() && form_.IsVisible)
      form_.ResizeWindow(form_.width(), form_.height() + grow);
    bar.show();
    bar.raise();
    form_.PlaceChildren();
  }
  bar.setText(ToQString(text));
}

void TPlotForm::FormEditView::HideStatus() {
  QLabel& bar = *form_.StatusBar;
  // Without this test a second call would shrink the window again.
  if (bar.isHidden()) return;
  bar.hide();
  // The same twice the bar's height that ShowStatus added: a bar of 17 pixels gives back 34.
  const int shrink = 2 * bar.sizeHint().height();
  if (!form_.MinimizedOrMaximized() && form_.IsVisible)
    form_.ResizeWindow(form_.width(), form_.height() - shrink);
}

bool TPlotForm::FormEditView::StatusShown() { return !form_.StatusBar->isHidden(); }

int TPlotForm::FormEditView::AskZoom(YesNoChkQuestion& question) {
  return AskYesNoChk(question, &form_);
}

void TPlotForm::FormEditView::OverlayChanged() { form_.Client->OverlayUpdate(); }

// Mouse and keyboard are taken and given back together, so a drag sees its keys as well as moves
// outside the client.
void TPlotForm::FormEditView::GrabInput(bool on) {
  if (on) {
    form_.Client->grabMouse();
    form_.Client->grabKeyboard();
  } else {
    form_.Client->releaseMouse();
    form_.Client->releaseKeyboard();
  }
}

SmallPoint TPlotForm::AnimatePanelPosition() {
  return {static_cast<SmallInt>(AnimatePanel->x()), static_cast<SmallInt>(AnimatePanel->y())};
}

PlotViewSize TPlotForm::AnimatePanelSize() {
  return {AnimatePanel->width(), AnimatePanel->height()};
}

void TPlotForm::PlaceAnimatePanel(int left, int top) { AnimatePanel->move(left, top); }

void TPlotForm::SetAnimatePanel(bool visible, bool loop) {
  AnimatePanel->setVisible(visible);
  // A hidden panel keeps its button states; they are set afresh when it is shown.
  if (!visible) return;
  AnimatePanel->ShowButtons(loop);
  AnimatePanel->raise();
}

SmallPoint TPlotForm::DotsPerInch() {
  return {static_cast<SmallInt>(logicalDpiX()), static_cast<SmallInt>(logicalDpiY())};
}

PlotViewSize TPlotForm::ScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // With no primary screen the base class's answer is used.
  if (!screen) return PlotViewLink::ScreenSize();
  return {screen->size().width(), screen->size().height()};
}

// Only hides the window. Unlike a close by the user it does not pass through closeEvent, so
// neither the deactivation nor the switch to the next window there is run.
void TPlotForm::Close() { Hide(); }

}  // namespace zol
