/*
 * Asks for the direction, the columns and the row range of a sort. The constructor copies the
 * SortForm into the widgets, and OKClick copies them back before it accepts, so Cancel leaves the
 * form as it was. No sorting happens here; the dialog's result tells whether the form carries a
 * new answer.
 */
#include "windows/tables/qt/sort_dialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"

namespace zol {

TSortForm::TSortForm(SortForm& form, QWidget* parent) : TDlgForm(0, parent), form_(form) {
  setWindowTitle(ToQString(form.ColumnName));
  auto* order = new QGroupBox(QStringLiteral("Order"), this);
  // Radio buttons exclude each other among children of one parent, so the two group boxes keep
  // order and columns independent.
  Ascending = new QRadioButton(QStringLiteral("Ascending"), order);
  Descending = new QRadioButton(QStringLiteral("Descending"), order);
  auto* orderLayout = new QVBoxLayout(order);
  orderLayout->addWidget(Ascending);
  orderLayout->addWidget(Descending);
  auto* apply = new QGroupBox(QStringLiteral("Apply to"), this);
  thisColumn = new QRadioButton(QStringLiteral("This column "), apply);
  AllColumns = new QRadioButton(QStringLiteral("All Columns"), apply);
  auto* applyLayout = new QVBoxLayout(apply);
  applyLayout->addWidget(thisColumn);
  applyLayout->addWidget(AllColumns);
  auto* range = new QGroupBox(QStringLiteral("Row Range"), this);
  TopSpin = new QSpinBox(range);
  BotSpin = new QSpinBox(range);
  // Rows count from 1, and the range must be set before the values further down: a fresh spin box
  // stops at 99 and would cut row 150 to 99.
  for (QSpinBox* spin : {TopSpin, BotSpin}) spin->setRange(1, form.MaxRow);
  auto* rangeLayout = new QHBoxLayout(range);
  rangeLayout->addWidget(new QLabel(QStringLiteral("from:"), range));
  rangeLayout->addWidget(TopSpin);
  rangeLayout->addWidget(new QLabel(QStringLiteral("to:"), range));
  rangeLayout->addWidget(BotSpin);
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  OKBtn->setDefault(true);
  auto* groups = new QHBoxLayout;
  groups->addWidget(order);
  groups->addWidget(apply);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(groups);
  layout->addWidget(range);
  layout->addLayout(buttons);

  // Both buttons of a pair are set from one flag, so exactly one is ticked from the start.
  Ascending->setChecked(form.Ascending);
  Descending->setChecked(!form.Ascending);
  thisColumn->setChecked(form.ThisColumn);
  AllColumns->setChecked(!form.ThisColumn);
  TopSpin->setValue(form.TopSpin);
  BotSpin->setValue(form.BotSpin);
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TSortForm::OKClick() {
  // Reading one button of each pair is enough, as the other is its opposite.
  form_.Ascending = Ascending->isChecked();
  form_.ThisColumn = thisColumn->isChecked();
  form_.TopSpin = TopSpin->value();
  form_.BotSpin = BotSpin->value();
  accept();
}

}  // namespace zol
