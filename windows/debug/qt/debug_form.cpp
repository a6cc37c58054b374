/*
 * Paints the Debug window's listing and turns clicks on it into actions. A model request such as
 * ShowBlock goes to Open, which stores the block and mode; Relayout then has Listing compute its
 * text runs and rules, and Area paints them shifted by the scroll bars. A click goes the other
 * way: Area hands it to FormMouseDown, Listing.HitTest names the target, and for an equation row
 * EqnHndl and FuncNo are kept for the menu command that follows. Layout and painting must use the
 * same fonts, or the runs no longer sit where they were measured.
 */
#include "windows/debug/qt/debug_form.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include "core/equation_fonts.h"
#include "core/help_topic.h"
#include "core/model.h"
#include "core/program_flags.h"
#include "core/qt/scroll_keys.h"
#include "core/settings.h"
#include "core/ticks.h"
#include "core/windows/debug_window.h"
#include "core/windows/residuals_window.h"
#include "platform/qt/qt_text.h"
#include "windows/debug/qt/routine_units_dialog.h"
#include "windows/dialogs/var_info/qt/var_info_dialog.h"

namespace zol {

namespace {

// The unit-check list's help topic.
inline constexpr int UnitCheckHelpTopic = 259;

// Kinds without a colour of their own, such as bold and plain underlined text, come out black.
QColor KindColor(int kind) {
  switch (kind) {
    case KindRedUnderlined: return Qt::red;
    case KindBlue:
    case KindBlueItalic: return Qt::blue;
    case KindGreen: return QColor(0, 128, 0);
    case KindGrey: return QColor(128, 128, 128);
    default: return Qt::black;
  }
}

// Sets all three attributes outright, so none carries over from the font passed in. Both the width
// measuring in Relayout and the painting go through here, which keeps the measured and the drawn
// text equally wide.
QFont KindFont(QFont font, int kind) {
  font.setUnderline(kind == KindRedUnderlined || kind == KindUnderlined);
  font.setBold(kind == KindBold);
  font.setItalic(kind == KindBlueItalic);
  return font;
}

}  // namespace

class TDebugForm::Area : public QAbstractScrollArea {
 public:
  explicit Area(TDebugForm& form) : form_(form) { viewport()->setBackgroundRole(QPalette::Base); }

 protected:
  void paintEvent(QPaintEvent*) override {
    // The set-up pass keeps its own counts in the marks the listing writes:
    // during a calculation the window shows what it listed last.
    if (!CalcInProgress) form_.Relayout();
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Qt::white);
    // Runs and rules are kept in listing coordinates. With the vertical bar at 40, a rule at Y 100
    // is drawn at 60 in the viewport; FormMouseDown adds the same offsets back to find what was
    // clicked.
    painter.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    const DebugListing& listing = form_.Listing;
    for (const DebugTextRun& run : listing.Runs) {
      const QFont font = KindFont(font_(), run.Kind);
      painter.setFont(font);
      painter.setPen(KindColor(run.Kind));
      // drawText takes the baseline, not the top of the text: row 3 with a LineHeight of 16 and an
      // ascent of 12 is drawn at 3 * 16 + 12 = 60.
      const int y = run.Row * listing.LineHeight + QFontMetrics(font).ascent();
      painter.drawText(run.X, y, ToQString(run.Text));
    }
    // Without this the rules would take the colour of the last run.
    painter.setPen(Qt::black);
    for (const DebugRule& rule : listing.Rules) painter.drawLine(rule.X1, rule.Y, rule.X2, rule.Y);
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (!ScrollByKey(*this, event->key(), form_.Listing.LineHeight, form_.Listing.CharWidth))
      QAbstractScrollArea::keyPressEvent(event);
  }
  void wheelEvent(QWheelEvent* event) override {
    ScrollByWheel(*this, *event);
    // An accepted wheel event is not passed on to the parent widget, so only this listing scrolls.
    event->accept();
  }
  void mousePressEvent(QMouseEvent* event) override {
    form_.FormMouseDown(event->position().toPoint(), event->globalPosition().toPoint());
  }

 public:
  // The window's own font table; size numbers past 6 give 10 points.
  QFont font_() const {
    static const char* const Names[] = {"Arial",
                                        "Arial",
                                        "Times New Roman",
                                        "Courier New",
                                        "MS Sans Serif",
                                        "Century SchoolBook",
                                        "Bookman Old Style",
                                        "System"};
    static const int Points[] = {10, 8, 10, 12, 14, 16, 18};
    // A font number outside the table takes its nearest end, so 9 gives the last name.
    const int nameNo = std::clamp<int>(FormatInfo.SFontNo, 0, 7);
    const int sizeNo = FormatInfo.SFontSizeNo;
    QFont font(QString::fromLatin1(Names[nameNo]));
    // The size is for a 96-pixel inch, scaled for the screen's.
    const int points = sizeNo >= 0 && sizeNo <= 6 ? Points[sizeNo] : 10;
    // Both steps are integer divisions. 10 points at a ScreenPPI of 96 stay 10 and give 10 * 96 /
    // 72 = 13 pixels; at 120 they become 8 and give 10 pixels. The lower bounds of 1 prevent a
    // division by zero and a pixel size Qt would reject.
    const int size = points * 96 / std::max(ScreenPPI, 1);
    font.setPixelSize(std::max(1, size * 96 / 72));
    return font;
  }

 private:
  TDebugForm& form_;
};

TDebugForm::TDebugForm(QWidget* parent)
    : TGForm(DebugWindowSlot + 1, QStringLiteral("Debug"), parent) {
  auto* area = new Area(*this);
  // Must be assigned before TakeTextMetrics, which sets the scroll steps through Canvas.
  Canvas = area;
  setWidget(area);
  TakeTextMetrics();
  MakeMenus();
  SetModel(model_);
  // Takes up the place that closeEvent stored when the window was last closed.
  setGeometry(DebugGeometry.Left, DebugGeometry.Top, DebugGeometry.Width, DebugGeometry.Height);
  // Activation makes the window the front window.
  connect(this, &QMdiSubWindow::windowStateChanged, this,
          [this](Qt::WindowStates, Qt::WindowStates now) {
            if (now.testFlag(Qt::WindowActive)) FrontWindow = this;
          });
}

// Builds one menu for constrained equations and one for the other listings; FormMouseDown picks
// between them by Listing.Mode. The jump and units commands appear in both and share their
// handlers.
void TDebugForm::MakeMenus() {
  UnitCheckPopUp = new QMenu(this);
  JumptoEquationsWindow1 = UnitCheckPopUp->addAction(QStringLiteral("Jump to Equations Window"));
  SetVariableUnits1 = UnitCheckPopUp->addAction(QStringLiteral("Set Variable Units"));
  Dontcheckthisequation1 = UnitCheckPopUp->addAction(QStringLiteral("Disable Unit Checking"));
  UnitCheckPopUp->addSeparator();
  Help1 = UnitCheckPopUp->addAction(QStringLiteral("Help"));
  ConstrainedPopup = new QMenu(this);
  MenuItem1 = ConstrainedPopup->addAction(QStringLiteral("Jump to Equations Window"));
  MenuItem2 = ConstrainedPopup->addAction(QStringLiteral("Set Variable Units"));
  JumptoResidualsWindow1 = ConstrainedPopup->addAction(QStringLiteral("Jump to Residuals Window"));
  ConstrainedPopup->addSeparator();
  Cancel1 = ConstrainedPopup->addAction(QStringLiteral("Cancel"));
  for (QAction* jump : {JumptoEquationsWindow1, MenuItem1})
    connect(jump, &QAction::triggered, this, [this] { JumptoEquationsWindow1Click(); });
  // "Set Variable Units" on an equation of a block opens the Variable
  // Information dialog, which does not exist yet: only a routine's
  // equation offers the command until it does.
  for (QAction* units : {SetVariableUnits1, MenuItem2}) {
    units->setEnabled(false);
    connect(units, &QAction::triggered, this, [this] { SetVariableUnits1Click(); });
  }
  connect(Dontcheckthisequation1, &QAction::triggered, this,
          [this] { Dontcheckthisequation1Click(); });
  connect(JumptoResidualsWindow1, &QAction::triggered, this,
          [this] { JumptoResidualsWindow1Click(); });
  connect(Help1, &QAction::triggered, this, [] { ShowHelpTopic(UnitCheckHelpTopic); });
  // Cancel only closes the menu.
}

void TDebugForm::Maker::MakeDebugWindow() {
  auto* form = new TDebugForm;
  // addSubWindow makes the MDI area the parent. Without a host the form remains a top-level
  // window.
  if (host_) host_->addSubWindow(form);
}

void TDebugForm::DebugModel::Hide() {
  TDebugForm& form = Form();
  form.Hide();
  // The window entry and FrontWindow are cleared so that neither keeps pointing at a form about to
  // be destroyed.
  SetWindow<DebugWindow>(nullptr);
  if (FrontWindow == &form) FrontWindow = nullptr;
  // Only queues the destruction for the event loop, which is why form.Listing can still be read on
  // the next line.
  form.deleteLater();
  DebugWindowReleased(form.Listing.Mode);
}

void TDebugForm::DebugModel::BringToFront() {
  TDebugForm& form = Form();
  form.Show();
  form.raise();
  form.Repaint();
}

// Block and mode have to be stored before Relayout, which reads both.
void TDebugForm::Open(DebugModeType mode, BlockRec* block) {
  DebugWindowBlock = block;
  Listing.Mode = mode;
  // Each opening follows a new compilation: the redundant equations of an
  // earlier one are searched anew.
  Listing.OverDefinedEqnList.clear();
  Listing.DidDuplicateSearch = false;
  Relayout();
  ShowInFront();
  // FormMouseDown measures the time of a click from here and passes it to HitTest.
  ActivateTime = TickCount();
  Canvas->viewport()->update();
}

void TDebugForm::Repaint() { Canvas->viewport()->update(); }

void TDebugForm::TakeTextMetrics() {
  // Columns and rows are those of the other result windows.
  Listing.CharWidth = std::max(EquationCharWidth, 1);
  // A height of 0 would draw all rows on top of each other, hence the lower bound.
  Listing.LineHeight = std::max(EquationLineHeight, 1);
  Canvas->verticalScrollBar()->setSingleStep(Listing.LineHeight);
  Canvas->horizontalScrollBar()->setSingleStep(Listing.CharWidth);
}

void TDebugForm::Relayout() {
  // Without a block the listing, title and scroll ranges stay as they were.
  if (!DebugWindowBlock) return;
  TakeTextMetrics();
  const QFont font = static_cast<Area*>(Canvas)->font_();
  // Listing.Paint asks for text widths through this function. The kind matters because bold text,
  // for one, may be wider than the same text in plain type.
  const DebugTextWidth width = [&](const std::string& text, int kind) {
    return QFontMetrics(KindFont(font, kind)).horizontalAdvance(ToQString(text));
  };
  Listing.Paint(*DebugWindowBlock, width, services_);
  setWindowTitle(QString::fromStdString(Listing.Caption()));
  // The ranges cover what does not fit. A Widest of 600 in a viewport 400 wide gives 600 + 10 -
  // 400 = 210; 40 rows of 16 in a height of 300 give 41 * 16 - 300 = 356, with one spare row at
  // the bottom. A listing that fits gets a range of 0.
  const int rangeX = std::max(0, Listing.Widest + 10 - Canvas->viewport()->width());
  const int rangeY =
      std::max(0, (Listing.Rows + 1) * Listing.LineHeight - Canvas->viewport()->height());
  Canvas->horizontalScrollBar()->setRange(0, rangeX);
  Canvas->verticalScrollBar()->setRange(0, rangeY);
  Canvas->verticalScrollBar()->setPageStep(Canvas->viewport()->height());
}

void TDebugForm::FormMouseDown(const QPoint& at, const QPoint& globalAt) {
  // Cleared before the front-window test, so an ignored click does not leave the previous hit
  // behind.
  LastHit = DebugHit{};
  if (FrontWindow != this) return;
  // The cast to 32 unsigned bits keeps the difference right when the tick counter wraps: from
  // 0xFFFFFFF0 to 0x10 is 32 ticks, not a negative number.
  const std::int64_t sinceActivation = static_cast<std::uint32_t>(TickCount() - ActivateTime);
  LastHit = Listing.HitTest(at.x() + Canvas->horizontalScrollBar()->value(),
                            at.y() + Canvas->verticalScrollBar()->value(), sinceActivation);
  switch (LastHit.What) {
    case DebugHit::Nothing: break;
    case DebugHit::JumpToLine: SelectEquationsLine(LastHit.Line); break;
    case DebugHit::JumpToVariable: JumpToVariableInEquations(LastHit.Line, LastHit.Name); break;
    case DebugHit::ShowResiduals: ShowResidualsWindow(); break;
    case DebugHit::EquationMenu:
      // popup returns at once and the command runs later from the action's signal, so the equation
      // and its routine have to be remembered here.
      EqnHndl = LastHit.Equation;
      FuncNo = LastHit.FuncNo;
      // Both actions leave MakeMenus disabled. A click on an equation enables them, whether it
      // belongs to a routine or to a block; SetVariableUnits1Click tells the two apart.
      for (QAction* units : {SetVariableUnits1, MenuItem2}) units->setEnabled(true);
      (Listing.Mode == DebugModeType::ConstrainedMode ? ConstrainedPopup : UnitCheckPopUp)
          ->popup(globalAt);
      break;
    case DebugHit::VariableInfo: {
      if (LastHit.Block == nullptr || DebugWindowBlock == nullptr) break;
      const VariableInfoRequest request =
          ConstrainedVariableInfo(*DebugWindowBlock, *LastHit.Block, LastHit.VarNo);
      ShowVariableInformation(this, {}, {request.BlockTag, request.VarNo, request.Column});
      // Painting lays the listing out anew, so changes made in the dialog show up.
      Repaint();
      break;
    }
  }
}

void TDebugForm::JumptoEquationsWindow1Click() {
  if (EqnHndl) JumpToEquationText(*EqnHndl);
}

void TDebugForm::Dontcheckthisequation1Click() {
  // Repaints only when DisableUnitChecking returns true.
  if (EqnHndl && DisableUnitChecking(*EqnHndl)) Repaint();
}

void TDebugForm::SetVariableUnits1Click() {
  if (!EqnHndl) return;
  // A positive FuncNo means an equation of a user routine, whose locals need the routine's own
  // dialog. Otherwise the units are those of block variables, with MainBlock standing in when no
  // block is set.
  if (FuncNo > 0) {
    OpenRoutineUnits(FuncNo, *EqnHndl, this);
  } else {
    BlockRec* block = DebugWindowBlock != nullptr ? DebugWindowBlock : MainBlock;
    ShowEquationVariableUnits(this, *block, *EqnHndl);
  }
  Repaint();
}

void TDebugForm::JumptoResidualsWindow1Click() {
  if (EqnHndl) JumpToResidualsRow(*EqnHndl);
}

void TDebugForm::closeEvent(QCloseEvent* event) {
  // The place as the next opening sets it (a frame of its own is not counted).
  const QRect place = geometry();
  DebugGeometry.Left = static_cast<std::int16_t>(place.x());
  DebugGeometry.Top = static_cast<std::int16_t>(place.y());
  DebugGeometry.Width = static_cast<std::int16_t>(place.width());
  DebugGeometry.Height = static_cast<std::int16_t>(place.height());
  // Ignoring the event stops Qt from closing the window itself; Hide takes it off the screen
  // instead.
  event->ignore();
  Hide();
}

}  // namespace zol
