/*
 * Shows a list of strings in a resizable window and lets the user type them or have them read from
 * a file. The model holds the state: Follow copies it into the controls, and the check box and
 * Browse handlers write their entries back before they change the model and call Follow again. OK
 * writes the entries to the model and then closes; Cancel leaves them unwritten.
 */
#include "windows/diagram/qt/diagram_strings_dialog.h"

#include <QShowEvent>

#include "platform/qt/qt_text.h"

namespace zol {

TGetDiagramStringsForm::TGetDiagramStringsForm(TGetDiagramStrings& model, QWidget* parent)
    : TDlgForm(0, parent), model_(model) {
  setWindowTitle(ToQString(model_.Caption));
  memo_ = new QPlainTextEdit(this);
  cb1_ = new QCheckBox(QStringLiteral("Read strings from file:"), this);
  fileName_ = new QLineEdit(this);
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
  browse_ = new QPushButton(QStringLiteral("Browse"), this);
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  // Memo and file name go to the model before the mode changes, because Follow then overwrites
  // both controls from the model and would drop what was typed.
  connect(cb1_, &QCheckBox::clicked, this, [this](bool checked) {
    model_.FileNameEdit = FromQString(fileName_->text());
    model_.theChoices = FromQString(memo_->toPlainText());
    model_.SetReadFromFile(checked);
    Follow();
  });
  connect(browse_, &QPushButton::clicked, this, [this] {
    // The typed name is stored first, so that Follow does not put an older one back if Browse
    // leaves it alone.
    model_.FileNameEdit = FromQString(fileName_->text());
    model_.Browse();
    Follow();
  });
  setMinimumSize(Scaled(TGetDiagramStrings::MinimumWidth),
                 Scaled(TGetDiagramStrings::MinimumHeight));
  resize(Scaled(300), Scaled(300));
  fileName_->setText(ToQString(model_.FileNameEdit));
  Follow();
}

// Converts from 96 pixels per inch, dropping fractions: at 120, 300 becomes 375.
int TGetDiagramStringsForm::Scaled(int pixels) const { return pixels * logicalDpiX() / 96; }

void TGetDiagramStringsForm::Follow() {
  cb1_->setChecked(model_.CB1);
  fileName_->setEnabled(model_.FileNameEnabled());
  browse_->setEnabled(model_.BrowseEnabled());
  fileName_->setText(ToQString(model_.FileNameEdit));
  QString text = ToQString(model_.theChoices);
  // The memo works with bare line feeds; accept turns them back into CR LF pairs for the model.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  memo_->setPlainText(text);
  memo_->setReadOnly(model_.MemoReadOnly());
  QPalette palette = memo_->palette();
  palette.setColor(QPalette::Text, model_.MemoReadOnly() ? Qt::gray : Qt::black);
  memo_->setPalette(palette);
}

// The window stays resizable.
void TGetDiagramStringsForm::showEvent(QShowEvent* event) { QDialog::showEvent(event); }

// Lays out upward from the bottom edge. At 96 pixels per inch and 300 by 300, the memo spans 10 to
// 289, the check box starts at 205 and the buttons at 255, with left edges 10, 120 and 230.
void TGetDiagramStringsForm::resizeEvent(QResizeEvent* event) {
  TDlgForm::resizeEvent(event);
  const int w = width();
  const int h = height();
  const int buttonsTop = h - Scaled(65);
  const int buttonWidth = Scaled(60);
  const int buttonHeight = Scaled(25);
  memo_->setGeometry(Scaled(10), Scaled(10), w - Scaled(20), h - Scaled(105));
  // QRect::right() is the last pixel inside, hence the + 1 wherever a width or left edge is
  // derived from it.
  const int memoRight = memo_->geometry().right();
  cb1_->setGeometry(Scaled(10), buttonsTop - Scaled(30), cb1_->sizeHint().width(), Scaled(20));
  const int editLeft = cb1_->geometry().right() + Scaled(5);
  fileName_->setGeometry(editLeft, cb1_->y() - Scaled(2), memoRight - editLeft + 1, Scaled(22));
  ok_->setGeometry(Scaled(10), buttonsTop + Scaled(20), buttonWidth, buttonHeight);
  cancel_->setGeometry(memoRight - buttonWidth + 1, ok_->y(), buttonWidth, buttonHeight);
  browse_->setGeometry((ok_->x() + cancel_->x()) / 2, ok_->y(), buttonWidth, buttonHeight);
}

void TGetDiagramStringsForm::accept() {
  QString text = memo_->toPlainText();
  text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  model_.theChoices = FromQString(text);
  model_.FileNameEdit = FromQString(fileName_->text());
  model_.CB1 = cb1_->isChecked();
  TDlgForm::accept();
}

}  // namespace zol
