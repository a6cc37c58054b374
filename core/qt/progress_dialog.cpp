#include "core/qt/progress_dialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <cstring>

#include "core/qt/idle_hold.h"
#include "core/qt/window_bases.h"
#include "platform/qt/qt_text.h"

namespace zol {

namespace {

constexpr int RedrawIntervalMs = 550;

// A label without text is hidden too, so that its row takes no room.
void ShowLabel(QLabel* label, const ProgressLabel& content) {
  label->setText(ToQString(content.Text));
  label->setVisible(content.Visible && !content.Text.empty());
}

}  // namespace

ProgressDialog::ProgressDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle("Calculation Progress");
  // Each label has a row of its own (or a name and its value share one);
  // hidden rows take no room and the dialog keeps the size of what shows.
  auto* grid = new QGridLayout(this);
  KeepContentSize(*this);
  grid->setHorizontalSpacing(4);
  int row = 0;
  AddRow(grid, row++, "Subprogram");
  for (const auto& [name, value] : {std::pair{"IterLabel", "LabelRight"},
                                    {"BlockL", "BlockV"},
                                    {"TimeV", "seconds"},
                                    {"Residual", "residualV"},
                                    {"VarChange", "VarChangeV"},
                                    {"MinMaxVar", "MinMaxVal"},
                                    {"FuncCalls", "FuncCallsV"}})
    AddRow(grid, row++, name, value);
  AddRow(grid, row++, "Summary");
  // Room for the widest number, so that the dialog keeps its width while
  // the values change.
  grid->setColumnMinimumWidth(1, fontMetrics().horizontalAdvance(QStringLiteral("-0.0000E+0000 ")));
  abortButton = new QPushButton("Abort", this);
  abortButton->setMinimumSize(77, 29);
  continueButton = new QPushButton("Continue", this);
  continueButton->setMinimumSize(85, 29);
  continueButton->setDefault(true);
  continueButton->hide();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(abortButton);
  buttons->addWidget(continueButton);
  buttons->addStretch();
  grid->setRowMinimumHeight(row++, 6);
  grid->addLayout(buttons, row, 0, 1, 2);
  connect(abortButton, &QPushButton::clicked, this, [] {
    if (ProgressDlg) ProgressDlg->AbortClick();
  });
  connect(continueButton, &QPushButton::clicked, this, [] {
    if (ProgressDlg) ProgressDlg->ContinueClick();
  });
  timer.setInterval(RedrawIntervalMs);
  connect(&timer, &QTimer::timeout, this, [] {
    if (ProgressDlg) ProgressDlg->ProgressTimerTimer();
  });
}

QLabel* ProgressDialog::NewLabel(const char* name) {
  auto* label = new QLabel(this);
  label->setObjectName(name);
  labels_.emplace_back(name, label);
  return label;
}

void ProgressDialog::AddRow(QGridLayout* grid, int row, const char* name, const char* value) {
  if (value == nullptr) {
    grid->addWidget(NewLabel(name), row, 0, 1, 2);
    return;
  }
  grid->addWidget(NewLabel(name), row, 0);
  grid->addWidget(NewLabel(value), row, 1);
}

QRect ProgressDialog::ButtonArea() const {
  return (continueButton->isVisible() ? continueButton : abortButton)->geometry();
}

QLabel* ProgressDialog::Label(const char* name) const {
  for (const auto& [labelName, label] : labels_)
    if (std::strcmp(labelName, name) == 0) return label;
  return nullptr;
}

void ProgressDialog::Render(const TProgressDlg& content) {
  const QString caption = ToQString(content.Caption);
  if (windowTitle() != caption) setWindowTitle(caption);
  const std::pair<const char*, const ProgressLabel*> labels[] = {
      {"Subprogram", &content.Subprogram}, {"IterLabel", &content.IterLabel},
      {"LabelRight", &content.LabelRight}, {"BlockL", &content.BlockL},
      {"BlockV", &content.BlockV},         {"TimeV", &content.TimeV},
      {"seconds", &content.seconds},       {"Residual", &content.Residual},
      {"residualV", &content.residualV},   {"VarChange", &content.VarChange},
      {"VarChangeV", &content.VarChangeV}, {"MinMaxVar", &content.MinMaxVar},
      {"MinMaxVal", &content.MinMaxVal},   {"FuncCalls", &content.FuncCalls},
      {"FuncCallsV", &content.FuncCallsV}, {"Summary", &content.Summary}};
  // Each label that appears or goes would lay the dialog out at once: it is
  // laid out once, after the last change, so that the buttons are where a
  // click finds them.
  layout()->setEnabled(false);
  for (const auto& [name, text] : labels) ShowLabel(Label(name), *text);
  abortButton->setVisible(content.AbortVisible);
  continueButton->setVisible(content.ContinueVisible);
  layout()->setEnabled(true);
  layout()->activate();
  if (content.ContinueVisible) continueButton->setFocus();
  if (content.TimerRunning() && !timer.isActive()) timer.start();
  if (!content.TimerRunning()) timer.stop();
  // Each draw brings the window to the front.  A window that appears comes
  // in front; one that has stayed active since is left as it is.
  if (!isVisible()) {
    inputWindow_ = QApplication::activeWindow();
    inputFocus_ = QApplication::focusWidget();
    show();
    inFront_ = true;
  } else if (!inFront_) {
    raise();
    inFront_ = true;
  }
}

void ProgressDialog::changeEvent(QEvent* event) {
  // Another window took the input: it may cover this one.
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) inFront_ = false;
  QDialog::changeEvent(event);
}

ProgressDialog& TheProgressDialog() {
  // Lives as long as the program: never destroyed after the application object.
  static ProgressDialog* dialog = new ProgressDialog;
  return *dialog;
}

void DrawProgressDialog(const TProgressDlg& content) { TheProgressDialog().Render(content); }

void ProgressDialog::HideGivingInputBack() {
  timer.stop();
  const bool hadInput = isActiveWindow() || QApplication::activeWindow() == nullptr;
  hide();
  QWidget* window = inputWindow_;
  inputWindow_ = nullptr;
  if (!hadInput || window == nullptr || window == this || !window->isVisible()) return;
  window->activateWindow();
  if (inputFocus_ && inputFocus_->window() == window) inputFocus_->setFocus();
}

void HideProgressDialog() { TheProgressDialog().HideGivingInputBack(); }

namespace {

// Watches the input delivered during one poll for a stop request.
class StopRequestFilter : public QObject {
 public:
  bool seen = false;

  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      seen = true;
      return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
      const auto* click = static_cast<QMouseEvent*>(event);
      const ProgressDialog& dialog = TheProgressDialog();
      const QPoint at = dialog.mapFromGlobal(click->globalPosition().toPoint());
      if (click->button() == Qt::LeftButton && dialog.isVisible() &&
          dialog.ButtonArea().contains(at)) {
        seen = true;
        return true;
      }
    }
    return QObject::eventFilter(target, event);
  }
};

}  // namespace

bool TakeStopRequest() {
  const IdleHold calculationPumping;
  StopRequestFilter filter;
  QCoreApplication::instance()->installEventFilter(&filter);
  QCoreApplication::processEvents();
  QCoreApplication::instance()->removeEventFilter(&filter);
  return filter.seen;
}

void SetCalculationCursor(CalcCursor cursor) {
  Qt::CursorShape shape = Qt::ArrowCursor;
  switch (cursor) {
    case CalcCursor::Arrow: shape = Qt::ArrowCursor; break;
    case CalcCursor::HourGlass: shape = Qt::WaitCursor; break;
    case CalcCursor::Busy: shape = Qt::BusyCursor; break;
    case CalcCursor::Animation: shape = Qt::PointingHandCursor; break;
  }
  if (QApplication::overrideCursor() == nullptr) {
    if (cursor != CalcCursor::Arrow) QApplication::setOverrideCursor(shape);
  } else if (cursor == CalcCursor::Arrow) {
    QApplication::restoreOverrideCursor();
  } else {
    QApplication::changeOverrideCursor(shape);
  }
}

}  // namespace zol
