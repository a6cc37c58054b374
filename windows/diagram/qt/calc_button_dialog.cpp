/*
 * Shows the Calculate tool's two dialogs and turns their closing codes into the choices that the
 * model understands. The form keeps no choices of its own: FollowModel copies the TCalcButtonDlg
 * model into the widgets and TakeEntries copies the confirmations and table choices back. An
 * action click goes to the model at once through Run. The two runner methods build a dialog on the
 * stack, run it modally and map a plain dismissal to Cancel.
 */
#include "windows/diagram/qt/calc_button_dialog.h"

#include <QVBoxLayout>

#include "platform/qt/qt_text.h"

namespace zol {

namespace {

constexpr int CalcButtonHelp = 249;
constexpr const char* ActionCaptions[CalcActionCount] = {
    "Solve", "Solve Table", "Min/Max", "Min/Max Table", "Uncertainty", "Uncert.Table"};
// The action buttons stand in a column; the table list beside a table
// action's button, 3 pixels above it.
constexpr int ActionLeft = 10;
// Action 2 stands at y = 22 + 2 * 26 = 74, so a table list beside it starts at 74 - 3 = 71.
constexpr int ActionTop = 22;
constexpr int ActionStep = 26;
constexpr int TableListLeft = 130;
constexpr int TableListAbove = 3;

}  // namespace

TCalcStartBtnDlg::TCalcStartBtnDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Select Type"));
  CalcButtonB = new QPushButton(QStringLiteral("Calculation Button"), this);
  AnimationBarB = new QPushButton(QStringLiteral("Animation Control Bar"), this);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  CalcButtonB->setDefault(true);
  auto* layout = new QVBoxLayout(this);
  for (QPushButton* button : {CalcButtonB, AnimationBarB, CancelBtn}) layout->addWidget(button);
  const auto closeWith = [this](QPushButton* button, CalcStartChoice choice) {
    // The choice is captured by value because the click comes after closeWith has returned; done
    // makes it the result of exec.
    connect(button, &QPushButton::clicked, this,
            [this, choice] { done(static_cast<int>(choice)); });
  };
  closeWith(CalcButtonB, CalcStartChoice::CalculationButton);
  closeWith(AnimationBarB, CalcStartChoice::AnimationControlBar);
  closeWith(CancelBtn, CalcStartChoice::Cancel);
}

TCalcButtonDlgForm::TCalcButtonDlgForm(TCalcButtonDlg& dialog, QWidget* parent)
    : ButtonDialogForm(dialog, CalcButtonHelp, QStringLiteral("Calculate Button Characteristics"),
                       TCalcButtonDlg::DeleteResult, parent),
      dialog_(dialog) {
  ActionGroup = new QGroupBox(QStringLiteral("Action"), this);
  for (int action = 0; action < CalcActionCount; ++action) {
    auto* radio = new QRadioButton(QString::fromLatin1(ActionCaptions[action]), ActionGroup);
    radio->move(ActionLeft, ActionTop + action * ActionStep);
    radio->adjustSize();
    Actions[action] = radio;
    // clicked comes from the user and not from setChecked, so FollowModel can check a button
    // without running its action again.
    connect(radio, &QRadioButton::clicked, this,
            [this, action] { Run([this, action] { dialog_.RadioButton1Click(action); }); });
  }
  TableIDBox = new QComboBox(ActionGroup);
  TableIDBox->setFixedWidth(170);
  // The radios and the list are placed by hand, with no layout in the group to measure them, so
  // the room they need is set here.
  ActionGroup->setMinimumSize(TableListLeft + 180, ActionTop + CalcActionCount * ActionStep + 4);
  SkipConfirmsCB = new QCheckBox(QStringLiteral("Skip confirmations"), this);
  Extras()->addWidget(ActionGroup);
  Extras()->addWidget(SkipConfirmsCB);
  // Start stands after the widgets that FollowModel and TakeEntries use have been made.
  Start();
}

void TCalcButtonDlgForm::FollowModel() {
  ButtonDialogForm::FollowModel();
  Actions[dialog_.theAction]->setChecked(true);
  TableIDBox->clear();
  for (const std::string& entry : dialog_.TableIDBox) TableIDBox->addItem(ToQString(entry));
  // Adding the first item to an empty list selects it, so the model's index is set after the
  // filling.
  TableIDBox->setCurrentIndex(dialog_.TableIDIndex);
  TableIDBox->setEnabled(dialog_.TableIDBoxEnabled);
  // A negative value means that no action has the list beside it; the list then keeps its place
  // and is hidden below.
  if (dialog_.TableIDBoxBeside >= 0) {
    const QRadioButton* beside = Actions[dialog_.TableIDBoxBeside];
    TableIDBox->move(TableListLeft, beside->y() - TableListAbove);
  }
  TableIDBox->setVisible(dialog_.TableIDBoxBeside >= 0);
  SkipConfirmsCB->setChecked(dialog_.SkipConfirmsCB);
  SkipConfirmsCB->setEnabled(dialog_.SkipConfirmsEnabled);
}

void TCalcButtonDlgForm::TakeEntries() {
  // The action is not copied here, as each click has already handed it to the model.
  ButtonDialogForm::TakeEntries();
  dialog_.SkipConfirmsCB = SkipConfirmsCB->isChecked();
  dialog_.TableIDIndex = TableIDBox->currentIndex();
}

CalcStartChoice QtCalcButtonDialogs::AskCalcStartType() {
  TCalcStartBtnDlg dialog(parent_);
  const int result = dialog.exec();
  // Escape or the window's close button gives a result that is neither choice, and this counts as
  // Cancel.
  return result == static_cast<int>(CalcStartChoice::CalculationButton) ||
                 result == static_cast<int>(CalcStartChoice::AnimationControlBar)
             ? static_cast<CalcStartChoice>(result)
             : CalcStartChoice::Cancel;
}

int QtCalcButtonDialogs::ShowCalcButtonDialog(TCalcButtonDlg& dialog) {
  TCalcButtonDlgForm form(dialog, parent_);
  const int result = form.exec();
  return result == QDialog::Rejected ? ButtonDialogCancel : result;
}

}  // namespace zol
