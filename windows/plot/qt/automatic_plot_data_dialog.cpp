/*
 * Puts a form model on screen and keeps the two in step. The constructor activates the model,
 * builds the widgets from its captions and ends with Reload, which copies model state to the
 * widgets; ReadControls copies it back. Changes to the table boxes and the row check box go
 * through Act, which is built from those two functions, while OK reads the widgets itself and lets
 * the model decide whether to close.
 */
#include "windows/plot/qt/automatic_plot_data_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"
#include "windows/plot/qt/setup_controls.h"

namespace zol {

namespace {

// The upper limit is raised to the lower one when the model has no rows to offer: limits 1 and 0
// give the range 1 to 1. The range is set before the value because QSpinBox clamps a value to the
// range in force at that moment.
void ShowSpin(QSpinBox* spin, const RowSpin& model) {
  spin->setRange(model.MinValue, std::max(model.MinValue, model.MaxValue));
  spin->setValue(model.Value);
  spin->setEnabled(model.Enabled);
}

}  // namespace

THotWirePropDlg::THotWirePropDlg(HotWirePropForm& form, QWidget* parent)
    : TDlgForm(HotWirePropForm::HelpTopic, parent), form_(form) {
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  // Activation comes first because the group captions below are read from the form once, and
  // Reload does not set them again.
  form_.FormActivate();
  GroupBox1 = new QGroupBox(ToQString(form_.GroupBox1.Text), this);
  ListBoxX = new QListWidget(GroupBox1);
  (new QVBoxLayout(GroupBox1))->addWidget(ListBoxX);
  GroupBox2 = new QGroupBox(ToQString(form_.GroupBox2.Text), this);
  ListBoxY = new QListWidget(GroupBox2);
  (new QVBoxLayout(GroupBox2))->addWidget(ListBoxY);
  TableBox = new QGroupBox(ToQString(form_.TableBox.Text), this);
  WhichTableBox = new QComboBox(TableBox);
  TableIDBox = new QComboBox(TableBox);
  auto* tableLayout = new QVBoxLayout(TableBox);
  tableLayout->addWidget(WhichTableBox);
  tableLayout->addWidget(TableIDBox);
  AllRowsCB = new QCheckBox(ToQString(form_.AllRowsCB.Text), this);
  SpinFirst = new QSpinBox(this);
  SpinLast = new QSpinBox(this);
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);

  auto* layout = new QGridLayout(this);
  layout->addWidget(GroupBox1, 0, 0);
  layout->addWidget(GroupBox2, 0, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(TableBox);
  right->addWidget(AllRowsCB);
  auto* rows = new QGridLayout;
  rows->addWidget(new QLabel(QStringLiteral("First Row"), this), 0, 0);
  rows->addWidget(SpinFirst, 0, 1);
  rows->addWidget(new QLabel(QStringLiteral("Last Row"), this), 1, 0);
  rows->addWidget(SpinLast, 1, 1);
  right->addLayout(rows);
  right->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  right->addLayout(buttons);
  layout->addLayout(right, 0, 2);

  // QComboBox::activated and QCheckBox::clicked fire for the user's actions, not for
  // setCurrentIndex or setChecked, so Reload does not set off these handlers.
  connect(WhichTableBox, &QComboBox::activated, this,
          [this](int) { Act([this] { form_.WhichTableBoxChange(); }); });
  connect(TableIDBox, &QComboBox::activated, this,
          [this](int) { Act([this] { form_.TableIDBoxChange(); }); });
  connect(AllRowsCB, &QCheckBox::clicked, this,
          [this] { Act([this] { form_.AllRowsCBClick(); }); });
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  // Cancel tells the model but does not read the widgets, so edits still pending in them are not
  // copied to the form.
  connect(CancelBtn, &QPushButton::clicked, this, [this] {
    form_.CancelBtnClick();
    reject();
  });
  Reload();
}

void THotWirePropDlg::Reload() {
  Act.Loading = true;
  setWindowTitle(ToQString(form_.Caption));
  for (auto [group, control] :
       {std::pair{GroupBox1, &form_.GroupBox1}, std::pair{GroupBox2, &form_.GroupBox2},
        std::pair{TableBox, &form_.TableBox}})
    group->setEnabled(control->Enabled);
  // The entries go in before the row is chosen, since a row can be made current only once it
  // exists.
  ShowListEntries(ListBoxX, form_.ListBoxX);
  ListBoxX->setCurrentRow(form_.ListBoxX.ItemIndex);
  ShowListEntries(ListBoxY, form_.ListBoxY);
  ListBoxY->setCurrentRow(form_.ListBoxY.ItemIndex);
  ShowList(WhichTableBox, form_.Table.WhichTableBox);
  ShowList(TableIDBox, form_.Table.TableIDBox);
  AllRowsCB->setChecked(form_.AllRowsCB.Checked);
  ShowSpin(SpinFirst, form_.SpinFirst);
  ShowSpin(SpinLast, form_.SpinLast);
  Act.Loading = false;
}

void THotWirePropDlg::ReadControls() {
  // With no current row or entry Qt returns -1, and that goes into ItemIndex unchanged.
  form_.ListBoxX.ItemIndex = ListBoxX->currentRow();
  form_.ListBoxY.ItemIndex = ListBoxY->currentRow();
  form_.Table.WhichTableBox.ItemIndex = WhichTableBox->currentIndex();
  form_.Table.TableIDBox.ItemIndex = TableIDBox->currentIndex();
  form_.AllRowsCB.Checked = AllRowsCB->isChecked();
  form_.SpinFirst.Value = SpinFirst->value();
  form_.SpinLast.Value = SpinLast->value();
}

// The widgets are read first so that the model judges what is on screen. If it sets any result but
// OK, the dialog stays open with the user's entries in place.
void THotWirePropDlg::OKBtnClick() {
  ReadControls();
  form_.OKBtnClick();
  if (form_.ModalResult == HotWirePropForm::Result::OK) accept();
}

// The dialog lives on the stack and works on the caller's form by reference, so the form holds the
// accepted choices after the return.
bool ShowAutomaticPlotDataDialog(HotWirePropForm& form, QWidget* parent) {
  THotWirePropDlg dialog(form, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace zol
