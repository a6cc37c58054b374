/*
 * Builds a fixed-size box with one line of text and a centred OK button that closes it.
 */
#include "windows/dialogs/distributable/qt/help_dist_dialog.h"

#include <QVBoxLayout>

namespace zol {

THelpDistDlg::THelpDistDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Information"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 20, 24, 12);
  layout->setSpacing(16);
  Label1 = new QLabel(QString::fromLatin1(DistributableHelpText), this);
  layout->addWidget(Label1);
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setDefault(true);
  layout->addWidget(OKBtn, 0, Qt::AlignHCenter);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  // Comes last, since the size hint must take in both widgets and the layout's margins.
  setFixedSize(sizeHint());
}

}  // namespace zol
