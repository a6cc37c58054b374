/*
 * Shows a PrintSelection as a list with check boxes and passes the user's actions on to it. The
 * checks live in the selection; ShowChecks only redraws the list from them, with row i standing
 * for item i. The buttons let the selection do its work first and then close the dialog, so the
 * result is ready when exec returns. The controls have no layout and are placed by resizeEvent.
 */
#include "windows/dialogs/print/qt/print_select_dialog.h"

#include <QKeyEvent>
#include <QResizeEvent>
#include <QSizeGrip>

#include "core/equation_fonts.h"
#include "platform/qt/qt_text.h"

namespace zol {

namespace {

// Multiplies before dividing and drops the fraction: 67 at 120 pixels per inch gives 8040 / 96 =
// 83.
int Scaled(int pixels) { return pixels * ScreenPPI / 96; }

}  // namespace

// The selection is held by reference, so it must outlive the dialog.
TPrintSelectDlg::TPrintSelectDlg(PrintSelection& selection, QWidget* parent)
    : TDlgForm(selection.HelpTopic, parent), selection_(selection) {
  setWindowTitle(ToQString(selection.Caption));
  setWindowFlag(Qt::WindowContextHelpButtonHint, selection.HelpTopic != 0);
  ListBox = new QListWidget(this);
  for (const std::string& item : selection.Items) ListBox->addItem(ToQString(item));
  // The list shows the checks; the row's click changes them, once.
  for (int i = 0; i < ListBox->count(); ++i)
    ListBox->item(i)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  AllButton = new QPushButton(QStringLiteral("All"), this);
  NoneButton = new QPushButton(QStringLiteral("None"), this);
  OKBtn->setDefault(true);
  new QSizeGrip(this);
  setMinimumSize(Scaled(PrintSelectWidth), Scaled(PrintSelectHeight));
  resize(Scaled(PrintSelectWidth), Scaled(PrintSelectHeight));
  // The rows get their check boxes here: Qt draws none for an item without a check state.
  ShowChecks();

  ListBox->installEventFilter(this);
  connect(ListBox, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { Toggle(ListBox->row(item)); });
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    selection_.Ok();
    accept();
  });
  connect(AllButton, &QPushButton::clicked, this, [this] {
    selection_.All();
    ShowChecks();
    accept();
  });
  connect(NoneButton, &QPushButton::clicked, this, [this] {
    selection_.None();
    ShowChecks();
    accept();
  });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { reject(); });
}

void TPrintSelectDlg::ShowChecks() {
  for (int i = 0; i < ListBox->count(); ++i)
    ListBox->item(i)->setCheckState(
        selection_.Checked[static_cast<std::size_t>(i)] ? Qt::Checked : Qt::Unchecked);
}

void TPrintSelectDlg::Toggle(int row) {
  // currentRow gives -1 when no row is current, which the cast below would turn into a huge index.
  if (row < 0 || row >= ListBox->count()) return;
  selection_.Toggle(static_cast<std::size_t>(row));
  ShowChecks();
}

bool TPrintSelectDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ListBox && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
    Toggle(ListBox->currentRow());
    // Consumed, so the list does not act on Space as well.
    return true;
  }
  return TDlgForm::eventFilter(watched, event);
}

// The list may grow with the window.
void TPrintSelectDlg::showEvent(QShowEvent* event) { QDialog::showEvent(event); }

void TPrintSelectDlg::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const int margin = Scaled(10);
  const int listWidth = width() - Scaled(PrintSelectListWidthMargin);
  const int listHeight = height() - Scaled(PrintSelectListHeightMargin);
  ListBox->setGeometry(margin, Scaled(8), listWidth, listHeight);
  // QRect's bottom is the last pixel row inside, hence the + 1. At 96 pixels per inch and the
  // starting size the list is 488 by 107 at top 8, its bottom is 114, and the buttons start at
  // 120.
  const int buttonTop = ListBox->geometry().bottom() + 1 + Scaled(5);
  const int buttonWidth = Scaled(75);
  const int buttonHeight = Scaled(25);
  OKBtn->setGeometry(margin, buttonTop, buttonWidth, buttonHeight);
  CancelBtn->setGeometry(margin + buttonWidth + Scaled(8), buttonTop, buttonWidth, buttonHeight);
  const int right = margin + listWidth;
  NoneButton->setGeometry(right - buttonWidth, buttonTop + Scaled(2), buttonWidth, buttonHeight);
  AllButton->setGeometry(right - 2 * buttonWidth - Scaled(8), buttonTop + Scaled(2), buttonWidth,
                         buttonHeight);
  for (QSizeGrip* corner : findChildren<QSizeGrip*>())
    corner->move(width() - corner->sizeHint().width(), height() - corner->sizeHint().height());
}

void TPrintSelectDlg::reject() {
  selection_.Cancel();
  QDialog::reject();
}

}  // namespace zol
