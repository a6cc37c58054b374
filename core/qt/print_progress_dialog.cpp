/*
 * Keeps a small frameless window responsive during a job that polls it: Show and Aborted pump the
 * event loop, the button and the keys merely set abortAsked_, and the next Aborted call hands that
 * on and clears it.
 */
#include "core/qt/print_progress_dialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zol {

TPrintProgressDlg::TPrintProgressDlg(QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setWindowTitle(QStringLiteral("Printing in progress..."));
  Panel = new QLabel(QStringLiteral("Printing in progress..."), this);
  Panel->setAlignment(Qt::AlignCenter);
  Panel->setFrameShape(QFrame::Panel);
  Panel->setFrameShadow(QFrame::Raised);
  Panel->setMinimumSize(220, 40);
  OKBtn = new QPushButton(QStringLiteral("Abort"), this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Panel);
  layout->addWidget(OKBtn, 0, Qt::AlignHCenter);
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    QApplication::beep();
    abortAsked_ = true;
  });
}

void TPrintProgressDlg::Show() {
  abortAsked_ = false;
  show();
  raise();
  // Override cursors stack, so each Show needs one Hide to take this one off.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  Panel->repaint();
  QApplication::processEvents();
}

void TPrintProgressDlg::Hide() {
  hide();
  QApplication::restoreOverrideCursor();
}

bool TPrintProgressDlg::Aborted() {
  // A click still waiting in the queue reaches abortAsked_ here, before it is read.
  QApplication::processEvents();
  const bool asked = abortAsked_;
  abortAsked_ = false;
  return asked;
}

void TPrintProgressDlg::keyPressEvent(QKeyEvent* event) {
  abortAsked_ = true;
  event->accept();
}

}  // namespace zol
