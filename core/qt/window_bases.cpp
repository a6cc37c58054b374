#include "core/qt/window_bases.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMdiArea>
#include <QScreen>
#include <QWhatsThis>

#include "core/help_topic.h"
#include "core/ticks.h"
#include "core/windows/window_slots.h"

namespace zol {

TGForm::TGForm(int tag, const QString& caption, QWidget* parent)
    : QMdiSubWindow(parent), tag_(tag) {
  setWindowTitle(caption);
  setAttribute(Qt::WA_DeleteOnClose, false);
  connect(this, &QMdiSubWindow::windowStateChanged, this,
          [this](Qt::WindowStates before, Qt::WindowStates now) {
            if (now.testFlag(Qt::WindowActive) && !before.testFlag(Qt::WindowActive))
              ActivateTime = TickCount();
          });
}

TGForm::~TGForm() {
  if (model_ != nullptr && tag_ >= 1 && tag_ <= WindowSlotCount && WindowTable[tag_ - 1] == model_)
    WindowTable[tag_ - 1] = nullptr;
}

void TGForm::SetModel(WindowModel& model) {
  model_ = &model;
  if (tag_ >= 1 && tag_ <= WindowSlotCount) WindowTable[tag_ - 1] = &model;
}

bool TGForm::CanFloat() { return QGuiApplication::screens().size() > 1; }

void TGForm::Show() {
  const bool needsShow = !IsVisible || isHidden();
  IsVisible = true;
  if (isMinimized()) {
    showNormal();
  } else if (needsShow) {
    show();
  }
  // Keep the caption reachable: a window that lies too far right or down
  // moves back into the client area.
  if (QMdiArea* area = mdiArea()) {
    const QSize client = area->viewport()->size();
    QPoint corner = pos();
    corner.setY(std::min(corner.y(), client.height() - 72));
    corner.setX(std::min(corner.x(), client.width() - 96));
    if (corner != pos()) move(corner);
  }
  update();
}

void TGForm::ShowInFront() {
  Show();
  if (QMdiArea* area = mdiArea()) area->setActiveSubWindow(this);
  raise();
  // While a dialog (the summary of a solve, the Warnings) has the input,
  // this is where it returns: otherwise the main window would hand it to
  // its first editor, whose window then covers this one.
  QWidget* content = widget();
  (content ? content : this)->setFocus();
}

void TGForm::Hide() {
  hide();
  IsVisible = false;
}

void TGForm::showEvent(QShowEvent* event) {
  QMdiSubWindow::showEvent(event);
  if (!IsVisible) Show();
}

void TGForm::hideEvent(QHideEvent* event) {
  QMdiSubWindow::hideEvent(event);
  // Only an explicit hide: a minimized main window hides its children too.
  if (IsVisible && isHidden()) Hide();
}

void KeepContentSize(QDialog& dialog) { dialog.layout()->setSizeConstraint(QLayout::SetFixedSize); }

TDlgForm::TDlgForm(int helpContext, QWidget* parent) : QDialog(parent), HelpContext(helpContext) {
  setWindowFlag(Qt::WindowContextHelpButtonHint, true);
}

bool TDlgForm::event(QEvent* event) {
  // The caption's help button opens the topic, without the pointer that
  // asks for a control first.
  if (event->type() == QEvent::EnterWhatsThisMode) {
    QWhatsThis::leaveWhatsThisMode();
    ShowHelpTopic(HelpTopic());
    return true;
  }
  return QDialog::event(event);
}

void TDlgForm::showEvent(QShowEvent* event) {
  setFixedSize(size());
  QDialog::showEvent(event);
}

void TDlgForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
    ShowHelpTopic(HelpTopic());
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace zol
