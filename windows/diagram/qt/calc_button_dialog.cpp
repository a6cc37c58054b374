#include "windows/diagram/qt/calc_button_dialog.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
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
    connect(button, &QPushButton::clicked, this,
            [this, choice] { done(static_cast<int>(choice)); });
  };
  closeWith(CalcButtonB, CalcStartChoice::CalculationButton);
  closeWith(AnimationBarB, CalcStartChoice::AnimationControlBar);
  closeWith(CancelBtn, CalcStartChoice::Cancel);
}

TCalcButtonDlgForm::TCalcButtonDlgForm(TCalcButtonDlg& dialog, QWidget* parent)
    : TDlgForm(CalcButtonHelp, parent),
      Parts(*this, TCalcButtonDlg::NameEditLength, TCalcButtonDlg::DeleteResult,
            TCalcButtonDlg::CancelResult),
      dialog_(dialog) {
  setWindowTitle(QStringLiteral("Calculate Button Characteristics"));
  Label1 = new QLabel(this);
  Edit1 = new QLineEdit(this);
  Edit1->setMaxLength(255);
  Edit1->installEventFilter(this);

  ActionGroup = new QGroupBox(QStringLiteral("Action"), this);
  for (int action = 0; action < CalcActionCount; ++action) {
    auto* radio = new QRadioButton(QString::fromLatin1(ActionCaptions[action]), ActionGroup);
    radio->move(ActionLeft, ActionTop + action * ActionStep);
    radio->adjustSize();
    Actions[action] = radio;
    connect(radio, &QRadioButton::clicked, this, [this, action] {
      TakeEntries();
      dialog_.RadioButton1Click(action);
      FollowModel();
    });
  }
  TableIDBox = new QComboBox(ActionGroup);
  TableIDBox->setFixedWidth(170);
  ActionGroup->setMinimumSize(TableListLeft + 180, ActionTop + CalcActionCount * ActionStep + 4);
  SkipConfirmsCB = new QCheckBox(QStringLiteral("Skip confirmations"), this);

  auto* layout = new QGridLayout(this);
  layout->addWidget(Label1, 0, 0);
  layout->addWidget(Edit1, 0, 1);
  layout->addWidget(Parts.GlyphIndB, 1, 1);
  layout->addWidget(Parts.BoundsG, 2, 0, 1, 2);
  layout->addWidget(Parts.NameGroup, 3, 0, 1, 2);
  layout->addWidget(ActionGroup, 0, 2, 4, 1);
  layout->addWidget(SkipConfirmsCB, 4, 2);
  layout->addLayout(Parts.ButtonRow(), 5, 0, 1, 3);

  FollowModel();

  connect(Parts.GlyphIndB, &QComboBox::activated, this, [this](int face) {
    TakeEntries();
    dialog_.GlyphIndBChange(face);
    FollowModel();
  });
  connect(Parts.NameEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
    dialog_.NameEdit = FromQString(text);
    Parts.UnderlineNamed(dialog_.NameUnderlined());
  });
  connect(Parts.OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(Parts.DeleteBtn, &QPushButton::clicked, this, [this] { dialog_.DeleteBtnClick(); });
}

// Entering or clicking the caption box with the picture face asks for the
// picture.
bool TCalcButtonDlgForm::eventFilter(QObject* watched, QEvent* event) {
  const bool entered = event->type() == QEvent::MouseButtonPress ||
                       (event->type() == QEvent::FocusIn &&
                        static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
                        static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason);
  if (watched == Edit1 && !following_ && entered) {
    TakeEntries();
    dialog_.Edit1Enter();
    FollowModel();
  }
  return TDlgForm::eventFilter(watched, event);
}

void TCalcButtonDlgForm::FollowModel() {
  following_ = true;
  Label1->setText(ToQString(dialog_.Label1));
  Edit1->setText(ToQString(dialog_.Edit1));
  Parts.Show(dialog_);
  Actions[dialog_.theAction]->setChecked(true);
  TableIDBox->clear();
  for (const std::string& entry : dialog_.TableIDBox) TableIDBox->addItem(ToQString(entry));
  TableIDBox->setCurrentIndex(dialog_.TableIDIndex);
  TableIDBox->setEnabled(dialog_.TableIDBoxEnabled);
  if (dialog_.TableIDBoxBeside >= 0) {
    const QRadioButton* beside = Actions[dialog_.TableIDBoxBeside];
    TableIDBox->move(TableListLeft, beside->y() - TableListAbove);
  }
  TableIDBox->setVisible(dialog_.TableIDBoxBeside >= 0);
  SkipConfirmsCB->setChecked(dialog_.SkipConfirmsCB);
  SkipConfirmsCB->setEnabled(dialog_.SkipConfirmsEnabled);
  following_ = false;
}

void TCalcButtonDlgForm::TakeEntries() {
  dialog_.Edit1 = FromQString(Edit1->text());
  Parts.Take(dialog_);
  dialog_.SkipConfirmsCB = SkipConfirmsCB->isChecked();
  dialog_.TableIDIndex = TableIDBox->currentIndex();
}

void TCalcButtonDlgForm::OKBtnClick() {
  TakeEntries();
  if (dialog_.OKBtnClick()) {
    done(TCalcButtonDlg::OKResult);
    return;
  }
  Parts.FocusRefused(dialog_.ErrorField);
}

CalcStartChoice QtCalcButtonDialogs::AskCalcStartType() {
  TCalcStartBtnDlg dialog(parent_);
  const int result = dialog.exec();
  return result == static_cast<int>(CalcStartChoice::CalculationButton) ||
                 result == static_cast<int>(CalcStartChoice::AnimationControlBar)
             ? static_cast<CalcStartChoice>(result)
             : CalcStartChoice::Cancel;
}

int QtCalcButtonDialogs::ShowCalcButtonDialog(TCalcButtonDlg& dialog) {
  TCalcButtonDlgForm form(dialog, parent_);
  const int result = form.exec();
  return result == QDialog::Rejected ? TCalcButtonDlg::CancelResult : result;
}

}  // namespace zol
