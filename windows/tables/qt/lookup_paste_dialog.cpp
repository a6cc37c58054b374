/*
 * Builds the small dialog that asks where a special paste starts and what it brings along, and
 * hands the answer back as a plain LookupTablePaste. The constructor raises the program-wide
 * DialogActive flag, and both done and the destructor lower it. Choice reads the widgets directly,
 * so it must be called while the dialog object still exists.
 */
#include "windows/tables/qt/lookup_paste_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/dialog_state.h"

namespace zol {

TLookupTablePaste::TLookupTablePaste(QWidget* parent) : TDlgForm(0, parent) {
  DialogActive = true;
  setWindowTitle(QStringLiteral("Paste Special into Lookup Table"));
  RowEdit = new QSpinBox(this);
  RowEdit->setRange(LookupTablePaste::MinColumn, LookupTablePaste::MaxColumn);
  RowEdit->setValue(1);
  auto* options = new QGroupBox(QStringLiteral("Options"), this);
  auto* optionsLayout = new QVBoxLayout(options);
  const char* captions[] = {"Paste data starting in row 1", "Paste column names and data",
                            "Paste column names, units, and data"};
  // The index of a button is its Option number, so the captions must stay in this order: ticking
  // the third gives Option 2.
  for (std::size_t i = 0; i < OptionsRG.size(); ++i) {
    OptionsRG[i] = new QRadioButton(QString::fromLatin1(captions[i]), options);
    optionsLayout->addWidget(OptionsRG[i]);
  }
  // A throwaway model runs its own activation to supply the preset option, which must lie in 0 to
  // 2 to index OptionsRG.
  LookupTablePaste start;
  start.FormActivate();
  OptionsRG[start.Option]->setChecked(true);
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  OKBtn->setDefault(true);
  auto* column = new QHBoxLayout;
  column->addWidget(new QLabel(QStringLiteral("Start paste in column "), this));
  column->addWidget(RowEdit);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(column);
  layout->addWidget(options);
  layout->addLayout(buttons);
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// Covers a dialog destroyed without passing through done.
TLookupTablePaste::~TLookupTablePaste() { DialogActive = false; }

void TLookupTablePaste::done(int result) {
  // The flag ends with the dialog, not with the next dialog that clears it.
  DialogActive = false;
  TDlgForm::done(result);
}

LookupTablePaste TLookupTablePaste::Choice() const {
  LookupTablePaste choice;
  choice.RowEdit = RowEdit->value();
  for (std::size_t i = 0; i < OptionsRG.size(); ++i)
    if (OptionsRG[i]->isChecked()) choice.Option = static_cast<int>(i);
  return choice;
}

}  // namespace zol
