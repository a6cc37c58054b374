/*
 * Joins the diagram model to Qt widgets. Input events go from the canvas, tool bar, editor and
 * scroll bars into the model, and the model answers through the view interface, which looks up the
 * form of a window state and lets it copy caption, bars, editor and sizes from that state. The
 * main form owns the view and the dialog runners and registers them; child forms share its model
 * but have a state of their own. Each constructor ends by building the widgets, and the Follow
 * methods depend on that, since they use those widgets without testing them. After each paint,
 * scroll range, controls and rich-text editors are brought up to date in a queued call.
 */
#include "windows/diagram/qt/diagram_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMdiArea>
#include <QResizeEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QHBoxLayout>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

#include "core/equation_fonts.h"
#include "core/qt/font_selection.h"
#include "platform/qt/qt_text.h"
#include "plot/qt/painter_canvas.h"
#include "windows/plot/qt/box_dialog.h"
#include "windows/plot/qt/line_dialog.h"
#include "windows/plot/qt/polyline_dialog.h"
#include "windows/diagram/diagram_controls.h"
#include "windows/diagram/button_tools.h"
#include "windows/diagram/movie_button.h"
#include "windows/diagram/qt/animation_bar_view.h"
#include "windows/diagram/qt/av_file_dialog_view.h"
#include "windows/diagram/qt/calc_button_dialog.h"
#include "windows/diagram/qt/plot_button_dialog.h"
#include "windows/diagram/diagram_plot_picture.h"
#include "windows/diagram/qt/button_dialog_form.h"
#include "windows/diagram/qt/media_player_view.h"
#include "windows/diagram/qt/control_dialogs.h"
#include "windows/diagram/qt/diagram_clipboard_pictures.h"
#include "windows/diagram/item_dialog_runs.h"
#include "windows/diagram/qt/item_dialogs.h"
#include "windows/diagram/qt/diagram_controls_view.h"
#include "windows/diagram/qt/diagram_grid_dialog.h"
#include "windows/diagram/qt/paste_format_dialog.h"
#include "windows/diagram/qt/diagram_rich_edit.h"
#include "windows/diagram/qt/diagram_zoom_dialog.h"
#include "windows/diagram/qt/navigation_buttons_view.h"
#include "windows/diagram/qt/standard_picture_image.h"
#include "windows/plot/qt/align_dialog.h"

namespace zol {

// The model's view: the main form, and a child form for each child window
// shown so far.
class TDiagramForm::Views : public DiagramView {
 public:
  explicit Views(TDiagramForm& main) : main_(main) {}
  ~Views() override {
    // The pointer is null if Qt has deleted the form already, and deleting null does nothing.
    for (auto& [state, form] : children_) delete form.data();
  }

  // Returns the form of a state and makes it on first use, so even a query such as PointerPoint
  // can create one. A new form stays hidden until ShowWindow.
  TDiagramForm& FormOf(DiagramWindowState& state) {
    if (&state == &main_.State()) return main_;
    // Indexing the map adds a null entry for an unknown state. A form that Qt deleted reads as
    // null too, so both cases build a new one below.
    QPointer<TDiagramForm>& form = children_[&state];
    if (form == nullptr) {
      form = new THotAreaForm(main_.Model(), state);
      // The area becomes the form's parent. Without an area the form has no parent, and the map is
      // what deletes it.
      if (QMdiArea* area = main_.mdiArea()) area->addSubWindow(form);
      form->Hide();
    }
    return *form;
  }

  void ShowWindow(DiagramWindowState& state, bool front) override {
    TDiagramForm& form = FormOf(state);
    // Bars, caption and size are brought up to date first, so the window does not appear with old
    // ones.
    form.FollowModel();
    if (front) {
      form.ShowInFront();
    } else {
      form.Show();
    }
  }
  void HideWindow(DiagramWindowState& state) override { FormOf(state).Hide(); }
  // Paints before it returns, whereas update() in Refresh leaves the painting to a later event and
  // merges repeated requests.
  void RepaintNow(DiagramWindowState& state) override { FormOf(state).canvas_->repaint(); }
  void AnimationBarChanged() override {
    if (main_.animationBar_) main_.animationBar_->Follow();
  }
  void Refresh(DiagramWindowState& state) override {
    TDiagramForm& form = FormOf(state);
    form.FollowModel();
    form.canvas_->update();
  }
  void LiveValuesChanged(DiagramWindowState& state) override { FormOf(state).RefreshLiveValues(); }
  void ActivateNextDocumentWindow() override {
    if (QMdiArea* area = main_.mdiArea()) area->activateNextSubWindow();
  }
  bool ActiveAndMaximized(const DiagramWindowState& state) override {
    const TDiagramForm* form = &main_;
    // Searches the map instead of calling FormOf, so that asking about a window never shown does
    // not create a form for it.
    if (&state != &main_.State()) {
      const auto found = std::find_if(children_.begin(), children_.end(),
                                      [&](const auto& child) { return child.first == &state; });
      if (found == children_.end()) return false;
      form = found->second;
    }
    const QMdiArea* area = form->mdiArea();
    return area != nullptr && area->activeSubWindow() == form && form->isMaximized();
  }
  void EditorChanged(DiagramWindowState& state) override { FormOf(state).FollowEditor(); }
  void ClientSizeChanged(DiagramWindowState& state) override { FormOf(state).FollowClientSize(); }
  // The object dialogs in their Diagram mode, for the window in front.
  void EditObjects(DiagramWindowState& state, PlotObjecttype kind) override {
    // The dialog's model is given the whole diagram model and not this window, so the front window
    // has to be set before the dialog opens.
    main_.Model().FrontWindow = &state;
    TDiagramForm& form = FormOf(state);
    switch (kind) {
      case PlotObjecttype::PLine: ShowForDiagram<PlotLineDialog, TPlotLineDlg>(form); break;
      case PlotObjecttype::PPolyLine: ShowForDiagram<PolyLineDialog, TPolyLineDlg>(form); break;
      // Any kind other than line and polyline, such as a rectangle, gets the box dialog.
      default: ShowForDiagram<PlotBoxDialog, TPlotBoxDlg>(form); break;
    }
  }
  std::optional<std::int32_t> AskWindowScale(DiagramWindowState& state) override {
    TDiagZoomDlg model;
    TDiagZoomDlgForm dialog(model, &FormOf(state));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return model.ScaleFactor();
  }
  std::optional<std::pair<int, int>> AskAlignment(DiagramWindowState& state,
                                                  const AlignDialogSetup& setup) override {
    TAllignDlg dialog(setup, &FormOf(state));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return std::pair{dialog.AllignH(), dialog.AllignV()};
  }
  std::optional<PlotPoint> PointerPoint(DiagramWindowState& state) override {
    const TDiagramForm& form = FormOf(state);
    // The point is relative to the visible client area, without the scroll offset: with the canvas
    // scrolled down by 100, a pointer 20 pixels below the top edge gives y = 20, not 120. Outside
    // the client the values can be negative or larger than its size.
    const QPoint at = form.scroll_->viewport()->mapFromGlobal(QCursor::pos());
    return PlotPoint{at.x(), at.y()};
  }
  std::vector<std::pair<std::string, std::string>> PictureFormats(DiagramWindowState& state,
                                                                  bool selection) override {
    return DiagramClipboardPictures(main_.Model(), state, selection);
  }
  std::optional<std::vector<std::uint8_t>> SelectionMetafile(DiagramWindowState& state) override {
    return DiagramSelectionMetafile(main_.Model(), state);
  }
  void SelectAllRichText(DiagramWindowState& state, PlotObjectRec& object) override {
    TDiagramForm& form = FormOf(state);
    // Syncing first gives an object added since the last paint its editor, so the lookup below can
    // find it. The other rich-text calls of this class do the same.
    form.FollowRichText();
    if (TmyRichEdit* editor = form.RichEditor(object)) editor->selectAll();
  }
  bool AskGrid(DiagramWindowState& state, TDGridDlg& grid) override {
    TDGridDlgForm dialog(grid, &FormOf(state));
    return dialog.exec() == QDialog::Accepted;
  }
  std::optional<std::string> AskPasteFormat(DiagramWindowState& state,
                                            const std::vector<std::string>& offered) override {
    TPasteSpecialDlg model;
    model.ShowEnhMeta = true;
    TPasteSpecialDlgForm dialog(model, offered, &FormOf(state));
    // The list is tested after the dialog's constructor has received the offered formats. If it is
    // empty, the dialog is not run and the answer is the same as for Cancel.
    if (model.List.empty() || dialog.exec() != QDialog::Accepted) return std::nullopt;
    return model.ChosenFormat();
  }
  std::optional<std::string> RenderSvg(const std::string& svg) override {
    return SvgAsPng(svg, ScreenPPI());
  }
  int ScreenPPI() override { return ScreenDpi(); }
  bool CtrlHeld() override {
    // Asks the system for the keys held at this moment; keyboardModifiers() would give the state
    // as of the last event Qt handled.
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
  }
  bool PasteIntoEditor(DiagramWindowState& state) override {
    QLineEdit* editor = FormOf(state).Editor();
    // False tells the caller that nothing was pasted here, so the clipboard can go elsewhere.
    if (!editor->hasFocus()) return false;
    editor->paste();
    return true;
  }
  // Copies or cuts the selection, or copies the whole text if nothing is selected. In that second
  // case cut removes nothing; the result Whole lets the caller tell the cases apart. The whole
  // text stays selected afterwards.
  RichCopy CopyRichText(DiagramWindowState& state, PlotObjectRec& object, bool cut) override {
    TDiagramForm& form = FormOf(state);
    form.FollowRichText();
    TmyRichEdit* editor = form.RichEditor(object);
    if (editor == nullptr) return RichCopy::NoEditor;
    if (editor->textCursor().hasSelection()) {
      if (cut) {
        editor->cut();
      } else {
        editor->copy();
      }
      return RichCopy::Selection;
    }
    editor->selectAll();
    editor->copy();
    return RichCopy::Whole;
  }
  bool PasteIntoRichText(DiagramWindowState& state, PlotObjectRec& object) override {
    TDiagramForm& form = FormOf(state);
    form.FollowRichText();
    TmyRichEdit* editor = form.RichEditor(object);
    if (editor == nullptr) return false;
    editor->paste();
    return true;
  }
  void ShowPastedRichText(DiagramWindowState& state, PlotObjectRec& object) override {
    TDiagramForm& form = FormOf(state);
    form.FollowRichText();
    TmyRichEdit* editor = form.RichEditor(object);
    if (editor == nullptr) return;
    // The order matters: the editor's height is fitted to the text, the object's rectangle is
    // derived from that height, and the editor is then placed again for the new rectangle. With a
    // top of 40, an editor 60 high and an inset of 5, the bottom becomes 40 + 60 + 10 = 110.
    FitHeightToText(*editor);
    object.theRect.Bottom =
        static_cast<SmallInt>(object.theRect.Top + editor->height() + 2 * RichEditInset);
    // Kept equal to the rectangle, so the copy does not hold the size from before the paste.
    object.myCopyRect = object.theRect;
    editor->PlaceInOwner();
    editor->show();
    editor->setFocus();
    form.canvas_->update();
  }
  bool RichEditFocused(DiagramWindowState& /*state*/) override {
    // Looks at the focus of the whole application, so a rich-text editor in any window gives true,
    // whatever state is passed.
    return dynamic_cast<TmyRichEdit*>(QApplication::focusWidget()) != nullptr;
  }
  void WindowGone(DiagramWindowState& state) override {
    const auto found = children_.find(&state);
    // The main window is never in the map, nor is a child that was not created, so for these the
    // call does nothing.
    if (found == children_.end()) return;
    // The form goes first, while its state still exists, because its destructor reads the state.
    // The entry is then erased, so a later state at the same address cannot find it.
    delete found->second.data();
    children_.erase(found);
  }

 private:
  // Runs one object dialog modally. Model holds the dialog's data and View shows it; both live on
  // the stack, which suffices because exec() returns after the dialog has closed.
  template <class Model, class View>
  void ShowForDiagram(TDiagramForm& form) {
    Model model;
    // Set before the view is built, so that its constructor already finds the diagram mode.
    model.isDiagramW = true;
    model.theDiagramForm = &main_.Model();
    View dialog(model, &form);
    dialog.exec();
  }

  TDiagramForm& main_;
  // The main window's area may delete a child form first when it closes.
  std::map<DiagramWindowState*, QPointer<TDiagramForm>> children_;
};

DiagramCanvas::DiagramCanvas(TDiagramForm& form) : QWidget(nullptr), form_(form) {
  // Promises Qt that each paint covers the whole widget, so Qt does not erase it first. The white
  // fill in paintEvent keeps that promise and must stay.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAutoFillBackground(false);
  // Without tracking, moves would arrive only while a button is held, and the model could not
  // follow a hovering pointer.
  setMouseTracking(true);
  // A click on the canvas takes the focus from the in-place editor, and that loss of focus commits
  // the edit in TDiagramForm::eventFilter.
  setFocusPolicy(Qt::ClickFocus);
}

void DiagramCanvas::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  PainterCanvas canvas(painter);
  // A paint event carries no key state, so the keys are queried for the model here.
  const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
  const PaintKeys keys{held.testFlag(Qt::ControlModifier), held.testFlag(Qt::ShiftModifier)};
  form_.Model().FormPaint(form_.State(), canvas, keys);
  painter.end();
  // The scroll range follows the extent once this paint is over.
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Resizing the canvas asks for another paint, which is why this waits in the event queue
        // instead of running inside the paint. With the canvas as context, the call is dropped if
        // the canvas is destroyed first.
        form_.FollowExtent();
        form_.controls_->Sync();
        form_.FollowRichText();
      },
      Qt::QueuedConnection);
}

// The model turns the wheel delta, usually 120 for a notch, into a new scroll position. It needs
// the current range for this, so the range is stored first. Setting the bar then clamps the value
// to the range and, through valueChanged, writes ScrollY back to the state.
void DiagramCanvas::wheelEvent(QWheelEvent* event) {
  QScrollBar* bar = form_.scroll_->verticalScrollBar();
  DiagramWindowState& state = form_.State();
  state.ScrollRangeY = bar->maximum();
  bar->setValue(form_.Model().FormMouseWheel(state, event->angleDelta().y()));
  // An accepted event does not go on to the scroll area, which would scroll a second time.
  event->accept();
}

TDiagramForm::TDiagramForm(QWidget* parent)
    : TGForm(DiagramWindowSlot + 1, QStringLiteral("Diagram Window"), parent),
      model_(TheDiagramModel()),
      state_(&model_.MainWindow()) {
  SetModel(model_);
  views_ = std::make_unique<Views>(*this);
  model_.SetView(views_.get());
  controlDialogs_ = std::make_unique<QtControlDialogs>(this);
  // The registries get plain pointers to objects this form owns, here and in the lines below. The
  // destructor sets them back to null before the owning members are destroyed, so a new runner
  // needs a matching line there.
  DiagramControlDialogRunners().Set(controlDialogs_.get());
  RegisterQtItemDialogs(this);
  mediaPlayer_ = std::make_unique<MediaPlayerView>();
  MediaPlayer1().Set(mediaPlayer_.get());
  aviDialogs_ = std::make_unique<QtAVIDialogRunner>(this);
  AVIDialogRunners().Set(aviDialogs_.get());
  calcDialogs_ = std::make_unique<QtCalcButtonDialogs>(this);
  CalcButtonDialogRunners().Set(calcDialogs_.get());
  plotDialogs_ = std::make_unique<QtPlotButtonDialogs>(this);
  PlotButtonDialogRunners().Set(plotDialogs_.get());
  buttonDialogs_ = std::make_unique<QtButtonDialogRunner>(this);
  ButtonDialogRunners().Set(buttonDialogs_.get());
  // "Add Diagram Text" of the main window reaches the text item dialog.
  RegisterAddDiagramTextOpener();
  Build();
}

// Registers neither view nor runners, so those members stay null, and the destructor uses this to
// leave the main form's registrations alone. The empty title is replaced from the record in
// FollowModel.
TDiagramForm::TDiagramForm(DiagramModel& model, DiagramWindowState& state, QWidget* parent)
    : TGForm(DiagramWindowSlot + 1, QString(), parent), model_(model), state_(&state) {
  Build();
}

TDiagramForm::~TDiagramForm() {
  // The sub-window's own destructor reports a last state change, when this
  // form's part is already gone.
  disconnect(this, &QMdiSubWindow::windowStateChanged, this, nullptr);
  if (controlDialogs_) DiagramControlDialogRunners().Set(nullptr);
  if (controlDialogs_) RegisterQtItemDialogs(nullptr);
  if (mediaPlayer_) MediaPlayer1().Set(nullptr);
  if (aviDialogs_) AVIDialogRunners().Set(nullptr);
  if (calcDialogs_) CalcButtonDialogRunners().Set(nullptr);
  if (plotDialogs_) PlotButtonDialogRunners().Set(nullptr);
  if (buttonDialogs_) ButtonDialogRunners().Set(nullptr);
  // The state must still exist here, since the form reads and writes it. The canvas pointer is
  // cleared only if it is this form's own, so one set by another form survives.
  if (state_->WindowCanvas == metrics_.get()) state_->WindowCanvas = nullptr;
  // The view itself is destroyed after this body, together with the child forms, and by then the
  // model no longer points to it.
  if (views_) model_.SetView(nullptr);
  if (model_.FrontWindow == state_) model_.FrontWindow = nullptr;
}

// Creates the widgets, reports their sizes to the state, sizes the window from the model's client
// area and finally copies the rest of the state. The steps depend on each other: the tool bar is
// measured when its last button is in, and the first FollowModel needs all the widgets.
void TDiagramForm::Build() {
  auto* client = new QWidget;
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  scroll_ = new QScrollArea;
  scroll_->setFrameShape(QFrame::NoFrame);
  // The canvas size is set by FollowExtent; a resizable widget would be fitted to the viewport by
  // the scroll area instead.
  scroll_->setWidgetResizable(false);
  canvas_ = new DiagramCanvas(*this);
  scroll_->setWidget(canvas_);
  layout->addWidget(scroll_, 1);
  // The status bar is a row of sunken panels inside the sub-window: a
  // QStatusBar would count as a status bar of the main window.
  statusBar_ = new QWidget;
  // Ignoring the width keeps long panel texts from widening the window. The fixed height is the
  // one reported to the model further down.
  statusBar_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  auto* panelRow = new QHBoxLayout(statusBar_);
  panelRow->setContentsMargins(2, 2, 2, 2);
  panelRow->setSpacing(2);
  for (QLabel*& panel : panels_) {
    panel = new QLabel;
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panelRow->addWidget(panel, 1);
  }
  layout->addWidget(statusBar_);
  setWidget(client);

  // The in-place editor lies over the client; the model keeps its text.
  theEdit_ = new QLineEdit(scroll_->viewport());
  theEdit_->setFrame(false);
  theEdit_->hide();
  theEdit_->installEventFilter(this);
  // textEdited is sent for the user's changes but not for setText, so text that FollowEditor
  // copies from the model is not reported back to it.
  connect(theEdit_, &QLineEdit::textEdited, this,
          [this](const QString& text) { model_.theEditChange(*state_, FromQString(text)); });
  // One pixel is enough, as this image is for measuring and is never shown. Canvas, painter and
  // image depend on each other in that order, and the order of the members in the class destroys
  // them the same way.
  metricsImage_ = std::make_unique<QImage>(1, 1, QImage::Format_RGB32);
  metricsPainter_ = std::make_unique<QPainter>(metricsImage_.get());
  metrics_ = std::make_unique<PainterCanvas>(*metricsPainter_);
  state_->WindowCanvas = metrics_.get();

  // The diagram window in front is the model's front window.
  connect(this, &QMdiSubWindow::windowStateChanged, this,
          [this](Qt::WindowStates before, Qt::WindowStates now) {
            // The signal also comes for changes such as maximizing, so the old and new states are
            // compared: a window that was active and stays active is not activated again.
            const bool was = before.testFlag(Qt::WindowActive);
            if (now.testFlag(Qt::WindowActive)) {
              model_.FrontWindow = state_;
              if (!was) model_.FormActivate(*state_);
            } else if (was) {
              // A gesture that loses the window ends where it was.
              model_.MouseCaptureLost(*state_);
              // The window gaining the activation may have entered itself already; its entry must
              // not be wiped out.
              if (model_.FrontWindow == state_) model_.FrontWindow = nullptr;
              model_.FormDeactivate(*state_);
            }
          });
  connect(scroll_->horizontalScrollBar(), &QScrollBar::valueChanged, this,
          [this](int x) { state_->ScrollX = x; });
  connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this,
          [this](int y) { state_->ScrollY = y; });

  // The design tool bar floats in the client: its drawing tools, a body
  // that drags it, and the close image that ends design mode.
  if (state_->IsMain) animationBar_ = new AnimationBarView(model_, *state_, scroll_->viewport());
  toolBar_ = new QFrame(scroll_->viewport());
  toolBar_->setFrameShape(QFrame::Panel);
  toolBar_->setFrameShadow(QFrame::Raised);
  toolBar_->setAutoFillBackground(true);
  auto* tools = new QGridLayout(toolBar_);
  tools->setContentsMargins(3, 3, 3, 3);
  tools->setSpacing(1);
  BuildToolButtons(tools);
  // The six control tools below take columns 0 to 5 of the top row, which leaves column 6 for the
  // close image. One more tool there needs a higher number here.
  const int column = 6;
  toolBar_->installEventFilter(this);
  // The tools of the check boxes and radio groups, in the top row left of
  // the close image, which has a column of its own.
  int controlColumn = 0;
  // Makes a tool button in the next free column of the top row. The inner handler copies the click
  // function, because it runs long after this method and its locals are gone.
  const auto controlTool = [&](const char* letters, const char* hint, auto click) {
    auto* tool = new QToolButton;
    tool->setText(QString::fromLatin1(letters));
    tool->setToolTip(QString::fromLatin1(hint));
    tool->setFixedSize(22, 22);
    tools->addWidget(tool, 0, controlColumn++);
    connect(tool, &QToolButton::clicked, this, [this, click] { click(model_, *state_); });
    return tool;
  };
  checkBoxTool_ = controlTool("C", "Add/edit Checkbox", AddCheckBoxClick);
  radioGroupTool_ = controlTool("R", "Add/edit Radio Group", AddRadioGroupClick);
  alignTool_ = controlTool("=", "Align", [](DiagramModel& model, DiagramWindowState& window) {
    model.AlignButtonClick(window);
  });
  movieTool_ = controlTool("AV", "Play audio-visual file",
                           [this](DiagramModel& model, DiagramWindowState& window) {
                             // The click has already toggled the checkable button. Setting both
                             // states explicitly shows it pressed during the call and released
                             // afterwards, whatever it was before.
                             movieTool_->setChecked(true);
                             MovieButtonClick(model, window);
                             movieTool_->setChecked(false);
                             // Shows a control the click may have added. The views are created
                             // further down, but this runs on a click, when they exist.
                             controls_->Sync();
                           });
  movieTool_->setCheckable(true);
  calcTool_ = controlTool("Ca", "Add Calculate Button",
                          [this](DiagramModel& model, DiagramWindowState& window) {
                            MakeCalcButtonClick(model, window);
                            controls_->Sync();
                          });
  // Shown pressed while its dialog is open.
  plotTool_ = controlTool("P", "Add plot access button",
                          [this](DiagramModel& model, DiagramWindowState& window) {
                            plotTool_->setChecked(true);
                            PlotButtonClick(model, window);
                            plotTool_->setChecked(false);
                            controls_->Sync();
                          });
  plotTool_->setCheckable(true);
  // The tools of the save, load, help, link and print buttons, in a row of
  // their own under the drawing tools.
  int buttonColumn = 0;
  // Like the helper above, but for plain functions and row 2, and with the sync of the controls
  // built in, so its callers need not add one.
  const auto buttonTool = [&](const char* letters, const char* hint,
                              void (*click)(DiagramModel&, DiagramWindowState&)) {
    auto* tool = new QToolButton;
    tool->setText(QString::fromLatin1(letters));
    tool->setToolTip(QString::fromLatin1(hint));
    tool->setFixedSize(22, 22);
    tools->addWidget(tool, 2, buttonColumn++);
    connect(tool, &QToolButton::clicked, this, [this, click] {
      click(model_, *state_);
      controls_->Sync();
    });
    return tool;
  };
  buttonTool("S", "Add Save Inputs Button", MakeSaveButtonClick);
  buttonTool("L", "Add Load Inputs Button", MakeLoadButtonClick);
  buttonTool("?", "Add Help button", AddHelpBtnClick);
  buttonTool("K", "Add file link button", ZOLLinkClick);
  // The print tool shows the picture a print button shows.
  buttonTool("", "Add Print Button", MakePrintButtonClick)
      ->setIcon(StandardPictureImage({StandardPictureKind::Print, 0}, 16));
  BuildArrangeTools(tools);
  closeToolBar_ = new QToolButton;
  closeToolBar_->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
  closeToolBar_->setFixedSize(14, 14);
  closeToolBar_->setAutoRaise(true);
  tools->addWidget(closeToolBar_, 0, column, Qt::AlignRight | Qt::AlignTop);
  connect(closeToolBar_, &QToolButton::clicked, this,
          [this] { model_.CloseToolBarClick(*state_); });
  // A tool bar that was never shown has not been laid out, so it is sized explicitly before the
  // model is told its width and height.
  toolBar_->adjustSize();
  state_->ToolBarWidth = toolBar_->width();
  state_->ToolBarHeight = toolBar_->height();
  // The hint is used because the bar has no final height yet. FollowModel later adds or takes away
  // this amount when the bar is shown or hidden.
  state_->StatusBarHeight = statusBar_->sizeHint().height();

  controls_ = std::make_unique<DiagramControlViews>(*this);
  if (!state_->IsMain)
    navigation_ = new NavigationButtonsView(model_, *state_, scroll_->viewport());
  BuildRichTextMenu();
  scroll_->viewport()->installEventFilter(this);
  // The window takes the size that gives the model's client area.
  const QSize wanted(state_->ClientWidth(), state_->ClientHeight());
  // The client area is measured by way of the layout. A scroll area limits its own size hint for
  // large contents, so a temporary minimum forces the wanted size into the hint of the client
  // widget, which also includes the status bar. The minimum is then removed, or the user could not
  // make the window smaller.
  canvas_->resize(wanted);
  scroll_->setMinimumSize(wanted);
  const QSize content = client->sizeHint();
  scroll_->setMinimumSize(0, 0);
  // The frame and the caption of a sub-window of the main window.
  const int frame = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
  QStyleOptionTitleBar caption;
  caption.initFrom(this);
  caption.titleBarFlags = windowFlags();
  const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight, &caption, this);
  // The caption stands in for the upper frame, so the frame counts once in the height but twice in
  // the width. A content of 400 by 324 with a frame of 4 and a caption of 20 gives 408 by 348.
  resize(content.width() + 2 * frame, content.height() + title + frame);
  // From here on a resize of the viewport is written to the record. Earlier ones come from the
  // construction and would overwrite the model's client size.
  sized_ = true;
  FollowModel();
}

void TDiagramForm::FollowModel() {
  DiagramWindowState& state = *state_;
  const DiagramWindowRec& record = *state.Record;
  // The main window keeps the title from its constructor.
  if (!state.IsMain) setWindowTitle(ToQString(record.Caption));
  panels_[1]->setText(state.IsMain ? QStringLiteral(" Main")
                                   : QStringLiteral(" Child %1").arg(state.DiagramWindowNo()));
  toolBar_->move(record.ToolBarLeft, record.ToolBarTop);
  toolBar_->setVisible(state.ToolBarVisible);
  // Raised above the other widgets that lie over the viewport, such as the controls and editors.
  if (state.ToolBarVisible) toolBar_->raise();
  if (animationBar_) animationBar_->Follow();
  if (navigation_) navigation_->Follow();
  FollowArrangeTools();
  // The window grows or shrinks by the status bar, so the client keeps its
  // size.
  const bool statusShown = state.StatusBarVisible();
  // isVisibleTo ignores whether the window itself is shown. With isVisible, a hidden window would
  // always count as having no status bar, and each call would add the bar's height again.
  if (statusBar_->isVisibleTo(this) != statusShown) {
    const int change = statusShown ? state.StatusBarHeight : -state.StatusBarHeight;
    statusBar_->setVisible(statusShown);
    // With a bar 24 high, a window 348 high becomes 324 when the bar goes and 348 again when it
    // returns.
    if (sized_) resize(width(), height() + change);
  }
  FollowRichText();
}

void TDiagramForm::SetStatusText(int panel, const QString& text) {
  // A panel number outside 0 to 2 is ignored.
  if (panel >= 0 && panel < 3) panels_[panel]->setText(text);
}

QWidget* TDiagramForm::ControlParent() const { return scroll_->viewport(); }

// Makes the canvas cover both the viewport and the extent. For a viewport of 400 by 300 and an
// extent reaching 250 and 700, the canvas becomes 400 by 700 and can be scrolled vertically.
void TDiagramForm::FollowExtent() {
  const QSize view = scroll_->viewport()->size();
  const TRect& extent = state_->MinMax;
  const QSize wanted(std::max(view.width(), extent.Right), std::max(view.height(), extent.Bottom));
  // Without this test each paint would resize the canvas again and so could keep asking for the
  // next paint.
  if (canvas_->size() != wanted) canvas_->resize(wanted);
}

void TDiagramForm::closeEvent(QCloseEvent* event) {
  // Qt must not close the sub-window by itself; the model decides what closing means and can hide
  // it through the view.
  event->ignore();
  model_.FormClose(*state_);
}

void TDiagramForm::FollowEditor() {
  const DiagramWindowState& state = *state_;
  const TRect& r = state.EditRect;
  theEdit_->setGeometry(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
  // Text is set only if it differs, because setText moves the cursor to the end and clears the
  // undo history, which would disturb someone typing.
  if (FromQString(theEdit_->text()) != state.EditText) theEdit_->setText(ToQString(state.EditText));
  if (state.ETextPtr) {
    const DiagramTextRec& item = *state.ETextPtr;
    // The item's own font, as the window draws it.
    theEdit_->setFont(
        SelectFontNo(*metricsPainter_, item.FontNo, 1.0, item.SizeNo, 0, 0, 0, item.StyleNo).Font);
  }
  // Enabled and shown before the focus is requested below, since a disabled widget does not accept
  // it.
  theEdit_->setEnabled(state.EditEnabled);
  theEdit_->setVisible(state.EditVisible);
  if (!state.EditVisible) return;
  theEdit_->raise();
  theEdit_->setFocus();
  if (state.EditSelectAll) {
    theEdit_->selectAll();
    // The request is used up once; otherwise each later call would select the text again and the
    // next key would replace it.
    state_->EditSelectAll = false;
  }
}

bool TDiagramForm::eventFilter(QObject* watched, QEvent* event) {
  // The tool bar's body drags the tool bar.
  if (watched == toolBar_) {
    const auto type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
        type == QEvent::MouseButtonRelease) {
      auto* mouse = static_cast<QMouseEvent*>(event);
      const QPoint at = mouse->position().toPoint();
      const Qt::KeyboardModifiers held = mouse->modifiers();
      const MouseKeys keys{held.testFlag(Qt::ControlModifier), held.testFlag(Qt::ShiftModifier),
                           held.testFlag(Qt::AltModifier)};
      // Any button but the right one counts as left, the middle one included. A move event names
      // no button, and its branch does not use this value.
      const MouseButton button =
          mouse->button() == Qt::RightButton ? MouseButton::Right : MouseButton::Left;
      if (type == QEvent::MouseButtonPress) {
        model_.ToolBarMouseDown(*state_, button, keys, at.x(), at.y());
      } else if (type == QEvent::MouseMove) {
        // A move with no button held is not a drag and is left to the tool bar.
        if (!mouse->buttons()) return false;
        model_.ToolBarMouseMove(*state_, keys, at.x(), at.y());
      } else {
        model_.ToolBarMouseUp(*state_, button, keys, at.x(), at.y());
      }
      // The model holds the new place of the tool bar; this moves the widget there.
      FollowMouse();
      return true;
    }
  }
  if (watched == theEdit_ && event->type() == QEvent::MouseButtonPress)
    model_.theEditMouseDown(*state_);
  // Leaving the editor commits it.
  if (watched == theEdit_ && event->type() == QEvent::FocusOut && theEdit_->isVisible()) {
    // Opening a pop-up menu or switching to another window leaves the edit open, while Tab or a
    // click on the canvas commits it. A loss of focus while the editor is hidden does not reach
    // this test.
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // A message box of the commit itself takes the focus for a while.
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
      model_.theEditExit(*state_);
  }
  // The client area is the scroll area's viewport: the model answers its size.
  if (watched == scroll_->viewport() && event->type() == QEvent::Resize && sized_) {
    const QSize view = static_cast<QResizeEvent*>(event)->size();
    // The record gets the new size before the model is called, so FormResize works with current
    // values. The canvas follows last.
    state_->Record->ClientWidth = view.width();
    state_->Record->ClientHeight = view.height();
    model_.FormResize(*state_);
    FollowExtent();
  }
  return TGForm::eventFilter(watched, event);
}

bool TDiagramForm::event(QEvent* event) {
  // The base class handles the event first, so isHidden() below already reflects the change.
  const bool handled = TGForm::event(event);
  switch (event->type()) {
    case QEvent::Show: state_->Visible = true; break;
    case QEvent::Hide:
      // A hide event also comes when a parent is hidden or minimized. isHidden() is true only if
      // this window was itself hidden, so in the other cases the state keeps it as visible.
      if (isHidden()) state_->Visible = false;
      break;
    default: break;
  }
  return handled;
}

}  // namespace zol
