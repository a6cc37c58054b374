/*
 * Puts a SolveTableForm on screen and, after an OK that closes it, may ask whether to look at the
 * warnings. Plain edits stay in the widgets: ReadControls copies them to the form, the form is
 * then changed, and Reload draws everything back. That order matters, since a Reload without a
 * ReadControls before it would discard what the user had just entered. OfferTableRunWarnings runs
 * the TShowWarningDlg question and opens the Warnings window on Yes. The form is held by reference
 * and must outlive the dialog.
 */
#include "windows/tables/qt/solve_table_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "core/messages.h"
#include "core/message_ids.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/windows/warnings_window.h"
#include "platform/qt/qt_text.h"
#include "windows/warnings/qt/warnings_dialog.h"

namespace zol {

TSolveTableDlg::TSolveTableDlg(SolveTableForm& form, QWidget* parent)
    : TDlgForm(SolveTableForm::HelpContext, parent), form_(form) {
  setWindowTitle(QStringLiteral("Solve Table"));
  form_.FormActivate();
  TableIDBox = new TableChoiceBox(form_.TableIDBox, this);
  TableIDBox->setMinimumWidth(220);
  FirstRunVar = new QComboBox(this);
  FirstRunVar->addItems({QStringLiteral("First Run Number"), QStringLiteral("First Run Variable")});
  LastRunVar = new QComboBox(this);
  LastRunVar->addItems({QStringLiteral("Last Run Number"), QStringLiteral("Last Run Variable")});
  SpinFirst = new QSpinBox(this);
  SpinLast = new QSpinBox(this);
  FirstVarList = new QComboBox(this);
  LastVarList = new QComboBox(this);
  for (const RunVariableItem& item : form_.FirstVarList)
    FirstVarList->addItem(ToQString(item.Text));
  for (const RunVariableItem& item : form_.LastVarList) LastVarList->addItem(ToQString(item.Text));
  UpdateGuessBox = new QCheckBox(QStringLiteral("Update guess values"), this);
  StoponErrorBox = new QCheckBox(QStringLiteral("Stop if error occurs"), this);
  UseDiagramW = new QCheckBox(QStringLiteral("Use input from Diagram"), this);
  ShowUnitWarningsCB = new QCheckBox(QStringLiteral("Show unit checking warnings"), this);
  BackwardsCB = new QCheckBox(QStringLiteral("Solve in reverse order"), this);
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  OKBtn->setDefault(true);

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("Table"), this), 0, 0);
  grid->addWidget(TableIDBox, 0, 1, 1, 2);
  grid->addWidget(FirstRunVar, 1, 0);
  grid->addWidget(SpinFirst, 1, 1);
  grid->addWidget(FirstVarList, 1, 2);
  grid->addWidget(LastRunVar, 2, 0);
  grid->addWidget(SpinLast, 2, 1);
  grid->addWidget(LastVarList, 2, 2);
  auto* options = new QVBoxLayout;
  for (QCheckBox* box :
       {UpdateGuessBox, StoponErrorBox, UseDiagramW, ShowUnitWarningsCB, BackwardsCB})
    options->addWidget(box);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(options);
  layout->addLayout(buttons);

  Reload();
  // The activated signal comes from the user's choice only, so the setCurrentIndex calls in Reload
  // do not lead back here. The chosen item is passed on as an argument because ReadControls does
  // not read these two boxes.
  connect(FirstRunVar, &QComboBox::activated, this, [this](int item) {
    ReadControls();
    form_.FirstRunVarClick(item);
    Reload();
  });
  connect(LastRunVar, &QComboBox::activated, this, [this](int item) {
    ReadControls();
    form_.LastRunVarClick(item);
    Reload();
  });
  TableIDBox->TableShown = [this](std::int32_t) {
    ReadControls();
    form_.TableIDBoxChange();
    Reload();
  };
  // A narrower update than Reload: no table (Current 0 or less) greys the run numbers, and the
  // other controls keep their unsaved edits.
  TableIDBox->ChoiceChanged = [this] {
    form_.SpinsEnabled = form_.TableIDBox.Current > 0;
    SpinFirst->setEnabled(form_.SpinsEnabled);
    SpinLast->setEnabled(form_.SpinsEnabled);
    OKBtn->setEnabled(form_.OKEnabled());
  };
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  // Key preview: Enter in any control is OK.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

void TSolveTableDlg::Reload() {
  const SolveTableForm& f = form_;
  for (QSpinBox* spin : {SpinFirst, SpinLast}) {
    const QSignalBlocker quiet(spin);
    spin->setRange(1, f.SpinMax);
    spin->setEnabled(f.SpinsEnabled);
  }
  // The range is already in place, so a value beyond it is clamped: with SpinMax 10 a SpinLast of
  // 25 shows as 10, and the next ReadControls writes 10 back to the form.
  SpinFirst->setValue(f.SpinFirst);
  SpinLast->setValue(f.SpinLast);
  FirstRunVar->setCurrentIndex(f.FirstRunVar);
  LastRunVar->setCurrentIndex(f.LastRunVar);
  // Index 0 means a run number and shows the spin box, index 1 a run variable and shows the list;
  // first and last are chosen independently.
  SpinFirst->setVisible(f.FirstRunVar == 0);
  FirstVarList->setVisible(f.FirstRunVar == 1);
  SpinLast->setVisible(f.LastRunVar == 0);
  LastVarList->setVisible(f.LastRunVar == 1);
  FirstVarList->setCurrentIndex(f.FirstVarIndex);
  LastVarList->setCurrentIndex(f.LastVarIndex);
  UpdateGuessBox->setChecked(f.UpdateGuessBox);
  StoponErrorBox->setChecked(f.StoponErrorBox);
  UseDiagramW->setEnabled(f.UseDiagramEnabled);
  UseDiagramW->setChecked(f.UseDiagramW);
  ShowUnitWarningsCB->setEnabled(f.ShowUnitWarningsEnabled);
  ShowUnitWarningsCB->setChecked(f.ShowUnitWarningsCB);
  BackwardsCB->setChecked(f.BackwardsCB);
  TableIDBox->Reload();
  OKBtn->setEnabled(f.OKEnabled());
}

// Hidden and disabled controls are read too, so the form gets both the run numbers and the
// variable indexes whichever is in use. A list with nothing chosen gives index -1.
void TSolveTableDlg::ReadControls() {
  form_.SpinFirst = SpinFirst->value();
  form_.SpinLast = SpinLast->value();
  form_.FirstVarIndex = FirstVarList->currentIndex();
  form_.LastVarIndex = LastVarList->currentIndex();
  form_.UpdateGuessBox = UpdateGuessBox->isChecked();
  form_.StoponErrorBox = StoponErrorBox->isChecked();
  form_.UseDiagramW = UseDiagramW->isChecked();
  form_.ShowUnitWarningsCB = ShowUnitWarningsCB->isChecked();
  form_.BackwardsCB = BackwardsCB->isChecked();
}

void TSolveTableDlg::OKBtnClick() {
  // Enter reaches this method without going through the button, so the disabled state has to be
  // checked here.
  if (!OKBtn->isEnabled()) return;
  ReadControls();
  if (form_.OKBtnClick() != SolveTableForm::OKOutcome::Close) return;
  accept();
  // By now accept has hidden the dialog, so the question is given this dialog's parent instead.
  if (form_.AskToShowWarnings) OfferTableRunWarnings(parentWidget());
}

bool TSolveTableDlg::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && isVisible()) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // With the table box's list open, Enter is left to the list. Otherwise it is consumed, so that
    // a focused Cancel button does not react to it: Enter there is OK too.
    const bool listOpen = TableIDBox->PopupOpen();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !listOpen) {
      OKBtnClick();
      return true;
    }
  }
  return TDlgForm::eventFilter(watched, event);
}

TShowWarningDlg::TShowWarningDlg(QWidget* parent) : TDlgForm(0, parent) {
  setWindowTitle(QStringLiteral("Warnings Occurred"));
  auto* text = new QLabel(ToQString(GetMessageText(MsgShowTableRunWarnings)), this);
  text->setWordWrap(true);
  notagainCB = new QCheckBox(
      QStringLiteral("Do not show this dialog window again during this session"), this);
  YesBtn = new QPushButton(QStringLiteral("Yes"), this);
  NoBtn = new QPushButton(QStringLiteral("No"), this);
  YesBtn->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(YesBtn);
  buttons->addWidget(NoBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addWidget(notagainCB);
  layout->addLayout(buttons);
  connect(YesBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(NoBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void OfferTableRunWarnings(QWidget* parent) {
  TShowWarningDlg question(parent);
  PlaySoundNumber(FormatInfo.Sounds[2]);
  const bool yes = question.exec() == QDialog::Accepted;
  // The tick counts whatever the answer, so No with the box ticked also clears the flag.
  if (question.notagainCB->isChecked()) AlwaysDisplayWarnings = false;
  if (!yes) return;
  // The Warnings window is looked for among the descendants of the top-level window; without a
  // parent or a match the ShowFocus call below is used.
  QWidget* main = parent ? parent->window() : nullptr;
  TAddHelpDlg* warnings = main ? main->findChild<TAddHelpDlg*>() : nullptr;
  if (warnings) {
    // Modal: the table runs' warnings are read before anything goes on.
    warnings->hide();
    // Qt applies modality when a window is shown, so a window already open has to be hidden first
    // for exec to make it modal.
    warnings->exec();
  } else {
    WindowOf<WarningsWindow>().ShowFocus();
  }
}

}  // namespace zol
