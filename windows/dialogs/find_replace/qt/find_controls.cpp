/*
 * Builds the controls common to the Find and Replace dialogs and moves their state to and from the
 * models. A derived dialog calls ShowState when it is shown, Input when a button is pressed and
 * Acted after the action. Hiding the dialog stores the text in FindText, from which the next
 * Activate fills either dialog.
 */
#include "windows/dialogs/find_replace/qt/find_controls.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"

namespace zol {

// Members are initialized in the order of their declaration, so GroupBox1 exists before the two
// radio buttons take it as their parent.
TFindControls::TFindControls(const QString& caption, QWidget* parent)
    : QDialog(parent),
      FindWhatLabel(new QLabel(QStringLiteral("Fi&nd what:"), this)),
      FindWhat(new QLineEdit(this)),
      WholeWord(new QCheckBox(QStringLiteral("Match &whole word only"), this)),
      MatchCase(new QCheckBox(QStringLiteral("Match &case"), this)),
      GroupBox1(new QGroupBox(QStringLiteral("Start at"), this)),
      CursorPosRB(new QRadioButton(QStringLiteral("Cursor position"), GroupBox1)),
      TopRB(new QRadioButton(QStringLiteral("Top of file"), GroupBox1)),
      FindNext(new QPushButton(QStringLiteral("&Find Next"), this)),
      Cancel(new QPushButton(QStringLiteral("Cancel"), this)),
      Grid(new QGridLayout),
      Buttons(new QVBoxLayout) {
  setWindowTitle(caption);
  FindWhatLabel->setBuddy(FindWhat);
  auto* start = new QVBoxLayout(GroupBox1);
  start->addWidget(CursorPosRB);
  start->addWidget(TopRB);
  CursorPosRB->setChecked(true);
  Grid->addWidget(FindWhatLabel, 0, 0);
  Grid->addWidget(FindWhat, 0, 1);
  auto* options = new QVBoxLayout;
  options->addWidget(WholeWord);
  options->addWidget(MatchCase);
  options->addStretch();
  auto* lower = new QHBoxLayout;
  lower->addLayout(options);
  lower->addWidget(GroupBox1);
  // Row 1 stays free for a derived dialog's own field, and the options span both columns below it.
  Grid->addLayout(lower, 2, 0, 1, 2);
  Buttons->addWidget(FindNext);
  Buttons->addWidget(Cancel);
  // Grid and Buttons were made without a parent; adding them to this layout gives them their
  // owner.
  auto* whole = new QHBoxLayout(this);
  whole->addLayout(Grid, 1);
  whole->addLayout(Buttons);
  FindNext->setDefault(true);
  FindWhat->setMinimumWidth(220);
  connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TFindControls::ShowState(const FindDialogShown& shown) {
  // Takes back the "Done" that Acted may have left from an earlier showing.
  Cancel->setText(QStringLiteral("Cancel"));
  FindWhat->setText(ToQString(shown.findText));
  FindWhat->selectAll();
  FindWhat->setFocus();
  CursorPosRB->setChecked(shown.cursorPosition);
  TopRB->setChecked(!shown.cursorPosition);
  WholeWord->setChecked(shown.options.wholeWord);
  MatchCase->setChecked(shown.options.matchCase);
  WholeWord->setVisible(shown.wholeWordShown);
  GroupBox1->setVisible(shown.startGroupShown);
}

FindDialogInput TFindControls::Input() const {
  FindDialogInput input;
  input.findText = FromQString(FindWhat->text());
  input.options.wholeWord = WholeWord->isChecked();
  input.options.matchCase = MatchCase->isChecked();
  input.cursorPosition = CursorPosRB->isChecked();
  return input;
}

void TFindControls::Acted() { Cancel->setText(QStringLiteral("Done")); }

void TFindControls::hideEvent(QHideEvent* event) {
  FindText = FromQString(FindWhat->text());
  QDialog::hideEvent(event);
}

}  // namespace zol
