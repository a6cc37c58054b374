#include "core/qt/compiling_dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include "core/user_interrupt.h"

namespace zol {

CompilingDialog::CompilingDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowStaysOnTopHint) {
  setWindowTitle("Compiling");
  setFixedSize(200, 90);
  auto* caption = new QLabel("Compiling line ", this);
  caption->setGeometry(16, 12, 100, 20);
  lineLabel = new QLabel("0", this);
  lineLabel->setObjectName("LineL");
  lineLabel->setGeometry(116, 12, 70, 20);
  okButton = new QPushButton("Abort", this);
  okButton->setGeometry(62, 48, 77, 29);
  connect(okButton, &QPushButton::clicked, this, [] { InterruptRequested = true; });
}

void CompilingDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Shift) InterruptRequested = true;
  event->accept();
}

CompilingDialog& TheCompilingDialog() {
  // A child of the window active at first use, which may close before the
  // program ends and take the dialog with it: then it is made again.
  static QPointer<CompilingDialog> dialog;
  if (dialog.isNull()) dialog = new CompilingDialog(QApplication::activeWindow());
  return *dialog;
}

void CompilingDialog::ShowLine(int lineNo) {
  shownLine_ = lineNo;
  if (isVisible() && sinceLabel_.isValid() && sinceLabel_.elapsed() < LabelIntervalMs) return;
  lineLabel->setText(QString::number(lineNo));
  labelLine_ = lineNo;
  sinceLabel_.start();
  if (!isVisible()) show();
}

void CompilingDialog::hideEvent(QHideEvent* event) {
  // The label tells the truth to the end.
  if (labelLine_ != shownLine_) lineLabel->setText(QString::number(shownLine_));
  labelLine_ = shownLine_;
  QDialog::hideEvent(event);
}

void ShowCompilingDialog(int lineNo) { TheCompilingDialog().ShowLine(lineNo); }

void HideCompilingDialog() { TheCompilingDialog().hide(); }

}  // namespace zol
