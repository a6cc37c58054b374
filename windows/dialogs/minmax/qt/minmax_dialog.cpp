/*
 * Builds the Qt widgets of "Find Minimum or Maximum" and keeps them in step with a MinMaxForm,
 * which holds the state and takes the decisions. ShowMinMaxDialog creates the model, gives it the
 * callback for "Bounds" and runs the dialog modally. Inside, a click goes round in a fixed order:
 * ReadControls copies the widgets into the model, the model's handler changes it, and Reload shows
 * the result. The model is held by reference, so it has to outlive the dialog. Some values, such
 * as the spin boxes and the tolerance, are put on screen once by the constructor and afterwards
 * just read back.
 */
#include "windows/dialogs/minmax/qt/minmax_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/qt/model_list_items.h"
#include "platform/qt/qt_text.h"
#include "windows/dialogs/var_info/qt/var_info_dialog.h"

namespace zol {

namespace {

QSlider* TrackBar(int low, int high, QWidget* parent) {
  auto* bar = new QSlider(Qt::Horizontal, parent);
  bar->setRange(low, high);
  bar->setTickPosition(QSlider::TicksBelow);
  return bar;
}

}  // namespace

TMinMaxDlg::TMinMaxDlg(MinMaxForm& form, QWidget* parent)
    : TDlgForm(MinMaxForm::SingleHelp, parent), form_(form) {
  // Has to come first: the captions, texts and flags copied into the widgets below are read from
  // the activated model, and its help topic replaces the one given to the base class.
  form_.FormActivate();
  HelpContext = form_.HelpContext;
  setWindowTitle(ToQString(form_.Caption));
  QFont bold = font();
  bold.setBold(true);
  setFont(bold);
  // Radio buttons exclude one another among the children of one parent. These two belong to the
  // dialog and the Algorithm buttons to the Method box, so direction and method are chosen
  // independently.
  MinimizeB = new QRadioButton(QStringLiteral("Minimize"), this);
  MaximizeB = new QRadioButton(QStringLiteral("Maximize"), this);
  Select = new QLabel(this);
  Label2 = new QLabel(this);
  ListBox1 = new QListWidget(this);
  ListBox2 = new QListWidget(this);
  ListBox2->setSelectionMode(QAbstractItemView::MultiSelection);
  ShowArrays1CB = new QCheckBox(QStringLiteral("Show array variables"), this);
  ShowArrays2CB = new QCheckBox(QStringLiteral("Show array variables"), this);
  Method = new QGroupBox(QStringLiteral("Method"), this);
  auto* methods = new QVBoxLayout(Method);
  for (int m = 0; m < 4; ++m) {
    Algorithm[m] = new QRadioButton(ToQString(form_.AlgorithmCaption[m]), Method);
    methods->addWidget(Algorithm[m]);
  }
  BoundsB = new QPushButton(QStringLiteral("Bounds"), this);
  TableGroupBox = new QGroupBox(this);
  TableIDBox = new QLabel(ToQString(form_.TableIDBox), TableGroupBox);
  SpinFirst = new QSpinBox(TableGroupBox);
  SpinLast = new QSpinBox(TableGroupBox);
  // Set before the values are filled in: a spin box clamps to its range, and Qt's default ends at
  // 99, so a last row of 250 would be cut to 99.
  for (QSpinBox* spin : {SpinFirst, SpinLast}) spin->setRange(1, 99999);
  Update = new QCheckBox(QStringLiteral("Update guesses"), TableGroupBox);
  auto* tableRows = new QGridLayout(TableGroupBox);
  tableRows->addWidget(TableIDBox, 0, 0, 1, 4);
  tableRows->addWidget(new QLabel(QStringLiteral("First"), TableGroupBox), 1, 0);
  tableRows->addWidget(SpinFirst, 1, 1);
  tableRows->addWidget(new QLabel(QStringLiteral("Last"), TableGroupBox), 1, 2);
  tableRows->addWidget(SpinLast, 1, 3);
  tableRows->addWidget(Update, 2, 0, 1, 4);

  auto* controls = new QGroupBox(QStringLiteral("Controls"), this);
  MaxItLabel = new QLabel(QStringLiteral("Max. function calls"), controls);
  MaxItV = new QLineEdit(controls);
  RelConvLabel = new QLabel(QStringLiteral("Rel. conv. tolerance"), controls);
  TolV = new QLineEdit(controls);
  StoponErrorCB = new QCheckBox(QStringLiteral("Stop if error occurs"), controls);
  IndividualsTB = TrackBar(4, 8, controls);
  GenerationsTB = TrackBar(1, 8, controls);
  MaxMutationRateTB = TrackBar(1, 8, controls);
  IndPanel = new QPushButton(QStringLiteral("No. of Individuals"), controls);
  GenPanel = new QPushButton(QStringLiteral("No. of Generations"), controls);
  MutPanel = new QPushButton(QStringLiteral("Max. Mutation Rate"), controls);
  for (QPushButton* panel : {IndPanel, GenPanel, MutPanel}) panel->setFlat(true);
  IndEdit = new QLineEdit(controls);
  GenEdit = new QLineEdit(controls);
  MutEdit = new QLineEdit(controls);
  auto* grid = new QGridLayout(controls);
  grid->addWidget(MaxItLabel, 0, 0);
  grid->addWidget(MaxItV, 0, 1);
  grid->addWidget(RelConvLabel, 1, 0);
  grid->addWidget(TolV, 1, 1);
  int row = 2;
  // The track bar and the edit of a row share one grid cell, and Reload shows one of the two at a
  // time. Rows 2, 3 and 4 are used here, which leaves row 5 for the check box below.
  for (auto [panel, bar, edit] :
       {std::tuple{IndPanel, IndividualsTB, IndEdit}, std::tuple{GenPanel, GenerationsTB, GenEdit},
        std::tuple{MutPanel, MaxMutationRateTB, MutEdit}}) {
    grid->addWidget(panel, row, 0);
    grid->addWidget(bar, row, 1);
    grid->addWidget(edit, row, 1);
    ++row;
  }
  grid->addWidget(StoponErrorCB, row, 0, 1, 2);

  LogFileCB = new QCheckBox(this);
  LogFileCB->setTristate(true);
  LogFileNameEdit = new QLineEdit(ToQString(form_.LogFileName), this);
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  OKBtn->setDefault(true);

  auto* direction = new QHBoxLayout;
  direction->addWidget(MinimizeB);
  direction->addWidget(MaximizeB);
  direction->addStretch();
  direction->addWidget(Select);
  direction->addWidget(Label2);
  auto* left = new QVBoxLayout;
  left->addWidget(ListBox1);
  left->addWidget(ShowArrays1CB);
  auto* middle = new QVBoxLayout;
  middle->addWidget(ListBox2);
  middle->addWidget(ShowArrays2CB);
  auto* right = new QVBoxLayout;
  right->addWidget(Method);
  right->addWidget(BoundsB);
  right->addWidget(TableGroupBox);
  right->addStretch();
  auto* upper = new QHBoxLayout;
  upper->addLayout(left);
  upper->addLayout(middle);
  upper->addLayout(right);
  auto* log = new QHBoxLayout;
  log->addWidget(LogFileCB);
  log->addWidget(LogFileNameEdit);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(direction);
  layout->addLayout(upper);
  layout->addWidget(controls);
  layout->addLayout(log);
  layout->addLayout(buttons);

  TableGroupBox->setVisible(form_.TableMode);
  SpinFirst->setValue(form_.SpinFirst);
  SpinLast->setValue(form_.SpinLast);
  Update->setChecked(form_.Update);
  MaxItV->setText(ToQString(form_.MaxItV));
  TolV->setText(ToQString(form_.TolV));
  StoponErrorCB->setChecked(form_.StopOnError);
  (form_.Maximize ? MaximizeB : MinimizeB)->setChecked(true);
  Reload();
  resize(465, 404);

  // The round for a click. Reading first saves what was typed since the last round, which Reload
  // would otherwise overwrite with the model's older text. The handlers capture a copy of act,
  // since this local is gone when they run.
  const auto act = [this](auto&& change) {
    ReadControls();
    change();
    Reload();
  };
  connect(ListBox1, &QListWidget::currentRowChanged, this,
          [this, act](int index) { act([this, index] { form_.ListBox1Click(index); }); });
  connect(ListBox2, &QListWidget::itemClicked, this, [this, act](QListWidgetItem* item) {
    // A click on an unselected item arrives with it selected. It is set back, ReadControls stores
    // it as unselected, and the model's toggle then selects it. Without the step back the two
    // toggles would cancel out.
    const int index = ListBox2->row(item);
    // The widget toggled it already: the model's click toggles it.
    item->setSelected(!item->isSelected());
    act([this, index] { form_.ListBox2Click(index); });
  });
  connect(ShowArrays1CB, &QCheckBox::clicked, this,
          [this, act](bool on) { act([this, on] { form_.ShowArrays1CBClick(on); }); });
  connect(ShowArrays2CB, &QCheckBox::clicked, this,
          [this, act](bool on) { act([this, on] { form_.ShowArrays2CBClick(on); }); });
  for (int m = 0; m < 4; ++m)
    connect(Algorithm[m], &QRadioButton::clicked, this, [this, act, m] {
      // Buttons count from 0 and methods from 1: the third button, m = 2, gives method 3, the one
      // GeneticControls tests for.
      act([this, m] { form_.AlgorithmClick(static_cast<SmallInt>(m + 1)); });
    });
  connect(IndPanel, &QPushButton::clicked, this,
          [this, act] { act([this] { form_.IndPanelClick(); }); });
  connect(GenPanel, &QPushButton::clicked, this,
          [this, act] { act([this] { form_.GenPanelClick(); }); });
  connect(MutPanel, &QPushButton::clicked, this,
          [this, act] { act([this] { form_.MutPanelClick(); }); });
  connect(LogFileCB, &QCheckBox::clicked, this,
          [this, act] { act([this] { form_.LogFileCBClick(); }); });
  // The model needs the current selection before it opens the bounds dialog.
  connect(BoundsB, &QPushButton::clicked, this, [this] {
    ReadControls();
    form_.BoundsBClick();
  });
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] {
    form_.CancelBtnClick();
    reject();
  });
}

// Must not set off another round. The buttons and check boxes are connected through clicked, which
// setChecked does not emit, so changing them here is silent.
void TMinMaxDlg::Reload() {
  Select->setText(ToQString(form_.SelectText));
  Label2->setText(ToQString(form_.Label2Text));
  FillModelList(*ListBox1, form_.ListBox1);
  {
    // currentRowChanged fires for changes made by code too; unblocked, it would call ListBox1Click
    // and come back into Reload.
    const QSignalBlocker quiet(ListBox1);
    ListBox1->setCurrentRow(form_.ListBox1Index);
  }
  FillModelList(*ListBox2, form_.ListBox2);
  ShowArrays1CB->setChecked(form_.ShowArrays1);
  ShowArrays2CB->setChecked(form_.ShowArrays2);
  for (int m = 0; m < 4; ++m) {
    Algorithm[m]->setVisible(form_.AlgorithmVisible[m]);
    Algorithm[m]->setChecked(form_.Method == m + 1);
  }
  BoundsB->setEnabled(form_.BoundsEnabled());
  // The genetic method replaces the call limit and the tolerance by three rows. In these the typed
  // flag picks the edit over the track bar: with IndTyped true, IndEdit shows and IndividualsTB
  // hides.
  const bool genetic = form_.GeneticControls();
  for (QWidget* w : std::initializer_list<QWidget*>{MaxItLabel, MaxItV, RelConvLabel, TolV})
    w->setVisible(!genetic);
  for (QWidget* w : std::initializer_list<QWidget*>{IndPanel, GenPanel, MutPanel})
    w->setVisible(genetic);
  IndividualsTB->setVisible(genetic && !form_.IndTyped);
  GenerationsTB->setVisible(genetic && !form_.GenTyped);
  MaxMutationRateTB->setVisible(genetic && !form_.MutTyped);
  IndEdit->setVisible(genetic && form_.IndTyped);
  GenEdit->setVisible(genetic && form_.GenTyped);
  MutEdit->setVisible(genetic && form_.MutTyped);
  IndividualsTB->setValue(form_.IndividualsTB);
  GenerationsTB->setValue(form_.GenerationsTB);
  MaxMutationRateTB->setValue(form_.MaxMutationRateTB);
  IndEdit->setText(ToQString(form_.IndEdit));
  GenEdit->setText(ToQString(form_.GenEdit));
  MutEdit->setText(ToQString(form_.MutEdit));
  // Indexed by LogMode, so the order is fixed by the model: 0 unchecked, 1 checked, 2 greyed.
  // Setting the state here also overrides Qt's own click order, which goes from unchecked to
  // greyed first.
  static const Qt::CheckState States[] = {Qt::Unchecked, Qt::Checked, Qt::PartiallyChecked};
  LogFileCB->setCheckState(States[form_.LogMode]);
  LogFileCB->setText(ToQString(form_.LogCaption()));
}

// Copies without checking. The method, the ListBox1 row and the array flags are left out because
// their click handlers carry them to the model.
void TMinMaxDlg::ReadControls() {
  form_.Maximize = MaximizeB->isChecked();
  form_.SpinFirst = SpinFirst->value();
  form_.SpinLast = SpinLast->value();
  form_.Update = Update->isChecked();
  form_.MaxItV = FromQString(MaxItV->text());
  form_.TolV = FromQString(TolV->text());
  form_.StopOnError = StoponErrorCB->isChecked();
  form_.IndividualsTB = IndividualsTB->value();
  form_.GenerationsTB = GenerationsTB->value();
  form_.MaxMutationRateTB = MaxMutationRateTB->value();
  form_.IndEdit = FromQString(IndEdit->text());
  form_.GenEdit = FromQString(GenEdit->text());
  form_.MutEdit = FromQString(MutEdit->text());
  form_.LogFileName = FromQString(LogFileNameEdit->text());
  for (int i = 0; i < ListBox2->count() && i < static_cast<int>(form_.ListBox2.size()); ++i)
    form_.ListBox2[i].Selected = ListBox2->item(i)->isSelected();
}

// The model decides whether the dialog may close. On a refusal Refused names the edit that gets
// the focus; with None the dialog just stays open.
void TMinMaxDlg::OKBtnClick() {
  ReadControls();
  if (form_.OKBtnClick() == MinMaxForm::OKOutcome::Close) {
    accept();
    return;
  }
  QLineEdit* refused = nullptr;
  switch (form_.Refused) {
    case MinMaxForm::Field::IndEdit: refused = IndEdit; break;
    case MinMaxForm::Field::GenEdit: refused = GenEdit; break;
    case MinMaxForm::Field::MutEdit: refused = MutEdit; break;
    case MinMaxForm::Field::MaxItV: refused = MaxItV; break;
    case MinMaxForm::Field::TolV: refused = TolV; break;
    case MinMaxForm::Field::None: break;
  }
  if (refused) {
    refused->setFocus();
    refused->selectAll();
  }
  Reload();
}

bool ShowMinMaxDialog(bool tableMode, QWidget* parent) {
  MinMaxForm form(tableMode);
  // The dialog's constructor already asks BoundsEnabled through Reload, so the callback is
  // installed before the dialog exists. It captures this pointer by reference and finds the dialog
  // in it once exec runs.
  TMinMaxDlg* shown = nullptr;
  // "Bounds", and Yes to the question whether to set them, open the
  // Variable Information dialog over this one.
  form.SetBounds = [&shown] { return ShowVariableInformation(shown, {}); };
  TMinMaxDlg dialog(form, parent);
  shown = &dialog;
  const bool chosen = dialog.exec() == QDialog::Accepted;
  // Escape and the window's close box end the dialog without the Cancel button's handler, so the
  // model is told here.
  if (!chosen) form.CancelBtnClick();
  return chosen;
}

}  // namespace zol
