/*
 * Puts an UncertForm on screen and opens the grid of measured uncertainties from it. A list click
 * or button press goes one way round: ReadSelection copies the widgets into the form, the form
 * works out its new state, and Reload draws that state again. Lists and items are matched by
 * position, so both sides must stay in the same order between a Reload and the next ReadSelection.
 * ShowUncertaintyDialog ties the lifetimes of form and dialog together, and done hands the final
 * height back to the form.
 */
#include "windows/dialogs/uncertainty/qt/uncertainty_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/qt/model_list_items.h"
#include "platform/qt/qt_text.h"
#include "windows/dialogs/uncertainty/qt/measured_uncertainties.h"

namespace zol {

namespace {

// The items as the model has them, red ones drawn red.
void FillList(QListWidget& list, const std::vector<UncertaintyItem>& items) {
  FillModelList(list, items);
  // Reload runs from the lists' own signal handlers, so recoloring must not raise further signals.
  const QSignalBlocker quiet(&list);
  for (int i = 0; i < list.count(); ++i)
    list.item(i)->setForeground(items[i].Red ? QBrush(Qt::red) : list.palette().text());
}

void ReadList(const QListWidget& list, std::vector<UncertaintyItem>& items) {
  // The shorter of the two lengths ends the loop, so neither side is read past its end.
  for (int i = 0; i < list.count() && i < static_cast<int>(items.size()); ++i)
    items[i].Selected = list.item(i)->isSelected();
}

}  // namespace

TUncert::TUncert(UncertForm& form, QWidget* parent) : TDlgForm(203, parent), form_(form) {
  setWindowTitle(QStringLiteral("Determine Propagation of Uncertainty"));
  // Must come before the widgets are filled: it sets the table names, run range, lists and help
  // topic that the rest of the constructor reads.
  form_.FormActivate();
  HelpContext = form_.HelpContext;
  ListBox1 = new QListWidget(this);
  ListBox2 = new QListWidget(this);
  for (QListWidget* list : {ListBox1, ListBox2})
    list->setSelectionMode(QAbstractItemView::MultiSelection);
  IncludeBtn = new QPushButton(QStringLiteral("Include"), this);
  SetUncertB = new QPushButton(QStringLiteral("Set uncertainties"), this);
  MoveLabel1 = new QLabel(QStringLiteral("Red variables may be moved"), this);
  MoveLabel2 = new QLabel(QStringLiteral("to the Measured variables list."), this);
  for (QLabel* label : {MoveLabel1, MoveLabel2}) label->setStyleSheet("color: red");
  TableIDBox = new QComboBox(this);
  for (const std::string& caption : form_.TableIDBox) TableIDBox->addItem(ToQString(caption));
  FirstL = new QLabel(QStringLiteral("First run"), this);
  LastL = new QLabel(QStringLiteral("Last run"), this);
  SpinFirst = new QSpinBox(this);
  SpinLast = new QSpinBox(this);
  // The range is set before the values, since a spin box cuts a value to its range and starts with
  // a maximum of 99; run 150 would become 99.
  for (QSpinBox* spin : {SpinFirst, SpinLast}) spin->setRange(1, 99999);
  OK = new QPushButton(QStringLiteral("OK"), this);
  Cancel = new QPushButton(QStringLiteral("Cancel"), this);
  OK->setDefault(true);

  auto* lists = new QGridLayout;
  lists->addWidget(new QLabel(QStringLiteral("Calculated variables"), this), 0, 0);
  lists->addWidget(new QLabel(QStringLiteral("Measured variable(s)"), this), 0, 2);
  lists->addWidget(ListBox1, 1, 0);
  lists->addWidget(IncludeBtn, 1, 1, Qt::AlignVCenter);
  lists->addWidget(ListBox2, 1, 2);
  auto* runs = new QHBoxLayout;
  runs->addWidget(TableIDBox);
  runs->addWidget(FirstL);
  runs->addWidget(SpinFirst);
  runs->addWidget(LastL);
  runs->addWidget(SpinLast);
  runs->addStretch();
  auto* labels = new QVBoxLayout;
  labels->setSpacing(Scaled(2));
  labels->addWidget(MoveLabel1);
  labels->addWidget(MoveLabel2);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(SetUncertB);
  bottom->addLayout(labels);
  bottom->addStretch();
  bottom->addWidget(OK);
  bottom->addWidget(Cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(runs);
  layout->addLayout(lists);
  layout->addLayout(bottom);

  const bool table = form_.Table;
  // The table and run controls are hidden for a single propagation, which has no runs.
  for (QWidget* w : std::initializer_list<QWidget*>{TableIDBox, FirstL, LastL, SpinFirst, SpinLast})
    w->setVisible(table);
  TableIDBox->setCurrentIndex(form_.TableIndex);
  SpinFirst->setValue(form_.SpinFirst);
  SpinLast->setValue(form_.SpinLast);
  setSizeGripEnabled(true);
  // The limits are scaled like the size itself, so the kept height fits between them at any screen
  // density.
  setFixedWidth(Scaled(UncertForm::Width));
  setMinimumHeight(Scaled(UncertForm::MinHeight));
  setMaximumHeight(Scaled(UncertForm::MaxHeight));
  resize(Scaled(UncertForm::Width), Scaled(form_.ClientHeight));
  // The first fill comes before the signals are connected, so it cannot set off the handlers
  // below.
  Reload();

  connect(ListBox1, &QListWidget::itemSelectionChanged, this, [this] {
    // Without this step the Reload below would draw the form's old selection over the click just
    // made.
    ReadSelection();
    form_.ListBox1Click();
    Reload();
  });
  connect(ListBox2, &QListWidget::itemSelectionChanged, this, [this] {
    ReadSelection();
    form_.ListBox2Click();
    Reload();
  });
  connect(IncludeBtn, &QPushButton::clicked, this, [this] {
    ReadSelection();
    form_.IncludeBtnClick();
    Reload();
  });
  // activated is raised by a user's choice and not by setCurrentIndex. The form takes a new run
  // range here, so the spin boxes are set from it instead of being read into it.
  connect(TableIDBox, &QComboBox::activated, this, [this](int index) {
    form_.TableIDBoxChange(index);
    SpinFirst->setValue(form_.SpinFirst);
    SpinLast->setValue(form_.SpinLast);
    Reload();
  });
  connect(SetUncertB, &QPushButton::clicked, this, [this] { SetUncertBClick(); });
  connect(OK, &QPushButton::clicked, this, [this] { OKClick(); });
  connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// At 144 pixels per inch a length of 100 becomes 100 * 144 / 96 = 150. Multiplying first keeps the
// integer division from losing the fraction of the ratio.
int TUncert::Scaled(int length) const { return length * logicalDpiY() / 96; }

void TUncert::showEvent(QShowEvent* event) {
  // The height stays free within its limits.
  QDialog::showEvent(event);
}

void TUncert::Reload() {
  FillList(*ListBox1, form_.ListBox1);
  FillList(*ListBox2, form_.ListBox2);
  IncludeBtn->setVisible(form_.IncludeVisible);
  IncludeBtn->setEnabled(form_.IncludeEnabled);
  SetUncertB->setEnabled(form_.SetUncertEnabled);
  OK->setEnabled(form_.OKEnabled);
  MoveLabel1->setVisible(form_.MoveLabelsVisible());
  MoveLabel2->setVisible(form_.MoveLabelsVisible());
  TableIDBox->setEnabled(form_.TableIDBoxEnabled);
}

void TUncert::ReadSelection() {
  ReadList(*ListBox1, form_.ListBox1);
  ReadList(*ListBox2, form_.ListBox2);
  // The spin boxes have no handler of their own; the run range reaches the form here.
  form_.SpinFirst = SpinFirst->value();
  form_.SpinLast = SpinLast->value();
}

void TUncert::OpenGrid() {
  // The grid takes its rows from the measured list as it stands, so the form must have numbered
  // the chosen variables first. The result of exec is not needed, because entries go straight into
  // the variables and Cancel in the grid undoes its own.
  MeasuredUncertaintiesForm grid(form_.Table);
  TMeasuredUncertainties dialog(grid, this);
  dialog.exec();
}

void TUncert::SetUncertBClick() {
  ReadSelection();
  form_.SetUncertBClick();
  OpenGrid();
}

void TUncert::OKClick() {
  // OKClick is public, so the button's state is tested here too for calls that do not come from a
  // click.
  if (!OK->isEnabled()) return;
  ReadSelection();
  switch (form_.OKClick()) {
    case UncertForm::OKOutcome::Close: accept(); break;
    // This dialog stays open behind the grid, and OK has to be pressed again once the
    // uncertainties are entered.
    case UncertForm::OKOutcome::SetUncertainties: OpenGrid(); break;
    case UncertForm::OKOutcome::StayOpen: break;
  }
}

void TUncert::done(int result) {
  // QDialog's accept and reject both end here, so the height is kept either way. It is turned back
  // to 96 pixels per inch: 750 pixels at 144 give 750 * 96 / 144 = 500, before the limits apply.
  form_.ClientHeight = UncertForm::ConstrainHeight(height() * 96 / logicalDpiY());
  TDlgForm::done(result);
}

bool ShowUncertaintyDialog(bool table, QWidget* parent) {
  // The form is declared first and so destroyed last: the dialog refers to it throughout, and its
  // destructor saves the height that done has set.
  UncertForm form(table);
  TUncert dialog(form, parent);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace zol
