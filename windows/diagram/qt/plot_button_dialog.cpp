/*
 * Puts the plot button dialog on screen: the user picks a plot and whether it is drawn in the
 * diagram or reached by a link button. User actions run the model's handlers through Run,
 * FollowModel copies the model into the controls, and TakeEntries copies back the entries that
 * have no handler of their own or may have changed since. The runner at the end shows the form
 * modally and translates its result.
 */
#include "windows/diagram/qt/plot_button_dialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"

namespace zol {

namespace {

constexpr int PlotButtonHelp = 246;

}  // namespace

TDiagPlotButtonDlgForm::TDiagPlotButtonDlgForm(TDiagPlotButtonDlg& dialog, QWidget* parent)
    : ButtonDialogForm(dialog, PlotButtonHelp, QStringLiteral("Show Plot Window Button"),
                       TDiagPlotButtonDlg::DeleteResult, parent),
      dialog_(dialog) {
  GroupBox3 = new QGroupBox(QStringLiteral("Select Plot"), this);
  PlotNameList = new QComboBox(GroupBox3);
  (new QVBoxLayout(GroupBox3))->addWidget(PlotNameList);

  GroupBox2 = new QGroupBox(this);
  showPlotRB = new QRadioButton(QStringLiteral("Show plot in Diagram window"), GroupBox2);
  doLinkRB = new QRadioButton(QStringLiteral("Add button to link to Plot window"), GroupBox2);
  auto* kinds = new QVBoxLayout(GroupBox2);
  kinds->addWidget(showPlotRB);
  kinds->addWidget(doLinkRB);
  auto* top = new QHBoxLayout;
  top->addWidget(GroupBox3);
  top->addWidget(GroupBox2);
  Above()->addLayout(top);

  PlotGroupBox = new QGroupBox(this);
  MaintainAspectCB =
      new QCheckBox(QStringLiteral("Maintain aspect ratio of plot rectangle"), PlotGroupBox);
  (new QVBoxLayout(PlotGroupBox))->addWidget(MaintainAspectCB);
  Extras()->addWidget(PlotGroupBox);

  // Start waits until the controls exist, since FollowModel and TakeEntries use their pointers
  // without a check.
  Start();
  DeleteBtn->setVisible(dialog_.DeleteVisible);
  showPlotRB->setEnabled(dialog_.KindEnabled);
  doLinkRB->setEnabled(dialog_.KindEnabled);

  // The signals clicked and activated come from user actions only. FollowModel's setChecked and
  // setCurrentIndex do not raise them, so refreshing the form does not run the model's handlers
  // again.
  connect(doLinkRB, &QRadioButton::clicked, this,
          [this] { Run([this] { dialog_.doLinkRBClick(); }); });
  connect(showPlotRB, &QRadioButton::clicked, this,
          [this] { Run([this] { dialog_.showPlotRBClick(); }); });
  connect(PlotNameList, &QComboBox::activated, this,
          [this](int index) { Run([this, index] { dialog_.PlotNameListChange(index); }); });
  connect(WidthE, &QLineEdit::editingFinished, this,
          [this] { Run([this] { dialog_.WidthEExit(); }); });
  connect(HeightE, &QLineEdit::editingFinished, this,
          [this] { Run([this] { dialog_.HeightEExit(); }); });
}

void TDiagPlotButtonDlgForm::FollowModel() {
  ButtonDialogForm::FollowModel();
  // The list is rebuilt from the model on each call, so the index can be set only after the names
  // are in. An index of -1 leaves no plot selected.
  PlotNameList->clear();
  for (const std::string& name : dialog_.PlotNameList) PlotNameList->addItem(ToQString(name));
  PlotNameList->setCurrentIndex(dialog_.PlotNameIndex);
  // The checked one of two exclusive radio buttons ignores setChecked(false) and goes off when its
  // partner is checked. The pair therefore follows the model as long as one of the two flags is
  // true.
  showPlotRB->setChecked(dialog_.showPlotRB);
  doLinkRB->setChecked(dialog_.doLinkRB);
  FacePanel->setVisible(dialog_.ButtonGroupVisible);
  PlotGroupBox->setVisible(dialog_.PlotGroupVisible);
  MaintainAspectCB->setChecked(dialog_.MaintainAspectCB);
  // The dialog fits the kind's entries at once, not at the next event.
  layout()->activate();
}

// The kind of button is not read here: the radio buttons' click handlers have already told the
// model. With no plot selected the index is -1.
void TDiagPlotButtonDlgForm::TakeEntries() {
  ButtonDialogForm::TakeEntries();
  dialog_.PlotNameIndex = PlotNameList->currentIndex();
  dialog_.MaintainAspectCB = MaintainAspectCB->isChecked();
}

int QtPlotButtonDialogs::ShowPlotButtonDialog(TDiagPlotButtonDlg& dialog) {
  TDiagPlotButtonDlgForm form(dialog, parent_);
  const int result = form.exec();
  // Only Rejected is translated; other results, such as DeleteResult, reach the caller as they
  // are.
  return result == QDialog::Rejected ? ButtonDialogCancel : result;
}

}  // namespace zol
