/*
 * Offers a group of fixed scale choices plus a value box, and keeps the model's choice in step
 * with the user's actions. A radio button's id is its index in Choices, so ids and Choice convert
 * directly. Choice is written on each radio click, while the number is written when OK is pressed.
 */
#include "windows/diagram/qt/diagram_zoom_dialog.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zol {

namespace {

// Mouse, Tab, Backtab and shortcut count as the user's doing; other reasons, such as window
// activation, do not.
bool EnteredByUser(Qt::FocusReason reason) {
  return reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason ||
         reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}

}  // namespace

TDiagZoomDlgForm::TDiagZoomDlgForm(TDiagZoomDlg& model, QWidget* parent)
    : TDlgForm(0, parent), model_(model) {
  setWindowTitle(QStringLiteral("Change Window Size"));
  auto* layout = new QVBoxLayout(this);
  auto* box = new QGroupBox(QStringLiteral("Scale Factor"));
  auto* column = new QVBoxLayout(box);
  for (int n = 0; n < static_cast<int>(TDiagZoomDlg::Choices.size()); ++n) {
    auto* button = new QRadioButton(QString::fromLatin1(TDiagZoomDlg::Choices[n]));
    scales_.addButton(button, n);
    column->addWidget(button);
  }
  value_ = new QSpinBox;
  value_->setRange(TDiagZoomDlg::LowestValue, TDiagZoomDlg::HighestValue);
  // Range first, since the spin box clamps to it, and both before valueChanged is connected, so
  // that loading the model does not select the value entry.
  value_->setValue(model_.Value);
  auto* valueRow = new QHBoxLayout;
  valueRow->addSpacing(20);
  valueRow->addWidget(value_);
  valueRow->addStretch();
  column->addLayout(valueRow);
  layout->addWidget(box);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  scales_.button(model_.Choice)->setChecked(true);
  // The chosen entry has the focus, so that OK at once keeps it.
  scales_.button(model_.Choice)->setFocus();
  // idClicked comes from user clicks, not from setChecked, so selecting a button in code leaves
  // Choice alone.
  connect(&scales_, &QButtonGroup::idClicked, this, [this](int id) { model_.Choice = id; });
  const auto entered = [this] {
    model_.ValueEntered();
    scales_.button(TDiagZoomDlg::EnterValue)->setChecked(true);
  };
  connect(value_, &QSpinBox::valueChanged, this, entered);
  value_->installEventFilter(this);
  // The spin box holds an inner line edit that receives its own events, so both are watched.
  value_->findChild<QLineEdit*>()->installEventFilter(this);
}

bool TDiagZoomDlgForm::eventFilter(QObject* watched, QEvent* event) {
  // Only the user entering the box chooses it: the focus the dialog hands
  // out when it opens or comes to the front must keep "Fit to Window".
  if (event->type() == QEvent::FocusIn &&
      EnteredByUser(static_cast<QFocusEvent*>(event)->reason())) {
    model_.ValueEntered();
    scales_.button(TDiagZoomDlg::EnterValue)->setChecked(true);
  }
  // The event is passed on, so the box still gets its focus normally.
  return TDlgForm::eventFilter(watched, event);
}

void TDiagZoomDlgForm::accept() {
  // Stored before the base class closes the dialog, so the caller finds it when exec returns.
  model_.Value = value_->value();
  TDlgForm::accept();
}

}  // namespace zol
