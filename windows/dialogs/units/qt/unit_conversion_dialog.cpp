/*
 * Puts the unit conversion model on screen. A click on a group or a unit goes to Form first, and
 * the widgets are then refilled from Form's fields. ShowUnits rebuilds the unit list and ends in
 * ShowFactors, which marks the selected lines and shows both factors and the state of Copy.
 * FormActivate has to run before exec, since it fills the lists and tells whether the dialog may
 * open; OpenUnitConversionInfo keeps that order.
 */
#include "windows/dialogs/units/qt/unit_conversion_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>

#include "platform/qt/qt_text.h"

namespace zol {

TConvertInfoDlg::TConvertInfoDlg(QWidget* parent) : TDlgForm(ConvertInfoForm::HelpContext, parent) {
  setWindowTitle(QString::fromLatin1(ConvertInfoForm::Caption));
  QFont bold = font();
  bold.setBold(true);
  setFont(bold);
  DimensionBox = new QListWidget(this);
  UnitsBox = new QListWidget(this);
  UnitsBox->setSelectionMode(QAbstractItemView::MultiSelection);
  DLabel = new QLabel(this);
  ConvValue = new QLabel(this);
  ConInvValue = new QLabel(this);
  for (QLabel* factor : {ConvValue, ConInvValue}) {
    QPalette red = factor->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    factor->setPalette(red);
  }
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setDefault(true);
  CopyBtn = new QPushButton(QStringLiteral("Copy"), this);
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("Dimension:"), this), 0, 0);
  auto* defined = new QHBoxLayout;
  defined->addWidget(new QLabel(QStringLiteral("Defined Units:"), this));
  defined->addWidget(DLabel, 1);
  grid->addLayout(defined, 0, 1);
  grid->addWidget(DimensionBox, 1, 0);
  grid->addWidget(UnitsBox, 1, 1);
  grid->addWidget(ConvValue, 2, 0, 1, 2);
  grid->addWidget(ConInvValue, 3, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CopyBtn);
  buttons->addStretch();
  grid->addLayout(buttons, 4, 0, 1, 2);
  resize(444, 300);

  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  // The text is copied while the model still holds the selection; after that the dialog closes as
  // with OK.
  connect(CopyBtn, &QPushButton::clicked, this, [this] {
    Form.CopyBtnClick();
    accept();
  });
  connect(DimensionBox, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    Form.DimensionBoxClick(DimensionBox->row(item));
    ShowUnits();
  });
  connect(UnitsBox, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // The model decides what stays selected.
    Form.UnitsBoxClick(UnitsBox->row(item));
    // The list has already toggled the clicked line by itself, so the model's flags are written
    // back over it. With two lines selected, a click on a third can thus unselect an earlier one.
    ShowFactors();
  });
}

bool TConvertInfoDlg::FormActivate() {
  if (!Form.FormActivate()) return false;
  const QSignalBlocker block(DimensionBox);
  DimensionBox->clear();
  for (const std::string& group : Form.DimensionBox) DimensionBox->addItem(ToQString(group));
  // The row comes from the model, which has limited it to the groups present.
  DimensionBox->setCurrentRow(Form.DimensionIndex);
  ShowUnits();
  ConvValue->setText(ToQString(Form.ConvValue));
  return true;
}

void TConvertInfoDlg::ShowUnits() {
  const QSignalBlocker block(UnitsBox);
  UnitsBox->clear();
  for (const std::string& units : Form.UnitsBox) UnitsBox->addItem(ToQString(units));
  DLabel->setText(ToQString(Form.DLabel));
  ShowFactors();
}

void TConvertInfoDlg::ShowFactors() {
  // Signals of the list are held back while its lines are changed from code.
  const QSignalBlocker block(UnitsBox);
  // Both lengths bound the loop, so a list and a flag vector of different sizes cannot be read
  // past their ends.
  for (int i = 0; i < UnitsBox->count() && i < static_cast<int>(Form.UnitSelected.size()); ++i)
    UnitsBox->item(i)->setSelected(Form.UnitSelected[static_cast<std::size_t>(i)]);
  ConvValue->setText(ToQString(Form.ConvValue));
  ConInvValue->setText(ToQString(Form.ConInvValue));
  CopyBtn->setEnabled(Form.CopyEnabled);
}

void OpenUnitConversionInfo(QWidget* parent) {
  TConvertInfoDlg dialog(parent);
  if (!dialog.FormActivate()) return;
  dialog.exec();
}

}  // namespace zol
