/*
 * Shows the audio-visual file dialog and keeps its widgets in step with a TDiagAVIDlg, which does
 * the checking and the calculation. The main cycle is TakeEntries, then a handler of the model,
 * then FollowModel. The order matters: the handler must see what is on screen, and FollowModel
 * overwrites the widgets with the model's values. The runner at the end opens the form modally and
 * turns its result into the codes that the model's side expects.
 */
#include "windows/diagram/qt/av_file_dialog_view.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "core/qt/dialog_controls.h"
#include "platform/qt/qt_text.h"

namespace zol {

namespace {

constexpr int AVIDialogHelp = 443;

}  // namespace

TDiagAVIDlgForm::TDiagAVIDlgForm(TDiagAVIDlg& dialog, QWidget* parent)
    : TDlgForm(AVIDialogHelp, parent), dialog_(dialog) {
  setWindowTitle(QStringLiteral("Audio-Visual File properties"));
  // Gives the model the size of the screen the form is on before its values are first shown.
  // Without a screen the model keeps the sizes it had.
  if (const QScreen* screen = this->screen()) {
    dialog_.ScreenWidth = screen->geometry().width();
    dialog_.ScreenHeight = screen->geometry().height();
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Audio-visual file name:"), this));
  auto* fileRow = new QHBoxLayout;
  AVIFileEdit = new QLineEdit(this);
  BrowseExt = new QPushButton(QStringLiteral("Browse"), this);
  fileRow->addWidget(AVIFileEdit, 1);
  fileRow->addWidget(BrowseExt);
  layout->addLayout(fileRow);

  auto* options = new QGridLayout;
  SoundCB = new QCheckBox(QStringLiteral("Include sound"), this);
  AutoRepeatCB = new QCheckBox(QStringLiteral("Auto repeat"), this);
  LockAspectCB = new QCheckBox(QStringLiteral("Lock aspect ratio"), this);
  ButtonsCB = new QCheckBox(QStringLiteral("Show control buttons"), this);
  options->addWidget(SoundCB, 0, 0);
  options->addWidget(AutoRepeatCB, 0, 1);
  options->addWidget(LockAspectCB, 1, 0);
  options->addWidget(ButtonsCB, 1, 1);
  layout->addLayout(options);

  // Builds a titled group with two labelled boxes. The edit pointers are taken by reference, so
  // the call itself sets members such as LeftE and TopE.
  const auto pair = [this](const QString& title, const QString& first, QLineEdit*& firstEdit,
                           const QString& second, QLineEdit*& secondEdit) {
    auto* group = new QGroupBox(title, this);
    auto* row = new QHBoxLayout(group);
    firstEdit = new QLineEdit(group);
    secondEdit = new QLineEdit(group);
    row->addWidget(new QLabel(first, group));
    row->addWidget(firstEdit);
    row->addWidget(new QLabel(second, group));
    row->addWidget(secondEdit);
    return group;
  };
  auto* places = new QHBoxLayout;
  places->addWidget(
      pair(QStringLiteral("Location"), QStringLiteral("Left"), LeftE, QStringLiteral("Top"), TopE));
  places->addWidget(pair(QStringLiteral("Size"), QStringLiteral("Width"), WidthE,
                         QStringLiteral("Height"), HeightE));
  // The mask character 0 permits a digit without requiring it. That matters because
  // editingFinished is held back while a mask is not satisfied, so with this mask a width such as
  // 320 still reaches the exit handler.
  for (QLineEdit* size : {WidthE, HeightE}) size->setInputMask(QStringLiteral("0000"));
  layout->addLayout(places);

  const OKDeleteCancel buttons = OKDeleteCancelRow(*this);
  OKBtn = buttons.ok;
  DeleteBtn = buttons.remove;
  CancelBtn = buttons.cancel;
  layout->addLayout(buttons.row);

  FollowModel();
  DeleteBtn->setVisible(dialog_.DeleteVisible());

  // Only typing emits textEdited, so the setText calls in FollowModel do not lead back here.
  connect(AVIFileEdit, &QLineEdit::textEdited, this, [this](const QString& text) {
    TakeEntries();
    dialog_.AVIFileEditChange(FromQString(text));
    FollowModel();
  });
  connect(BrowseExt, &QPushButton::clicked, this, [this] { BrowseExtClick(); });
  // Comes on Enter or when the box loses the focus, so the model sees a finished number and not
  // each digit.
  connect(WidthE, &QLineEdit::editingFinished, this,
          [this] { LeaveEntry(&TDiagAVIDlg::WidthEExit); });
  connect(HeightE, &QLineEdit::editingFinished, this,
          [this] { LeaveEntry(&TDiagAVIDlg::HeightEExit); });
  // Runs when the box changes, not when it is left, so the model's exit handler takes effect at
  // once.
  connect(LockAspectCB, &QCheckBox::toggled, this,
          [this] { LeaveEntry(&TDiagAVIDlg::LockAspectCBExit); });
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  connect(DeleteBtn, &QPushButton::clicked, this, [this] { done(TDiagAVIDlg::DeleteResult); });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { done(AVIDialogCancel); });
}

// Setting the aspect box would emit toggled and run LeaveEntry again, so its signals are blocked
// until this method returns. The file name is set only if it differs, because setText moves the
// cursor to the end and would disturb typing in the middle of the name.
void TDiagAVIDlgForm::FollowModel() {
  const QSignalBlocker quiet(LockAspectCB);
  if (AVIFileEdit->text() != ToQString(dialog_.AVIFileEdit))
    AVIFileEdit->setText(ToQString(dialog_.AVIFileEdit));
  SoundCB->setChecked(dialog_.SoundCB);
  AutoRepeatCB->setChecked(dialog_.AutoRepeatCB);
  LockAspectCB->setChecked(dialog_.LockAspectCB);
  LockAspectCB->setEnabled(dialog_.LockAspectEnabled);
  ButtonsCB->setChecked(dialog_.ButtonsCB);
  LeftE->setText(ToQString(dialog_.LeftE));
  TopE->setText(ToQString(dialog_.TopE));
  WidthE->setText(ToQString(dialog_.WidthE));
  HeightE->setText(ToQString(dialog_.HeightE));
}

// The exit handler comes as a member pointer, so the two sizes and the aspect box share one path
// through the model.
void TDiagAVIDlgForm::LeaveEntry(void (TDiagAVIDlg::*exit)()) {
  TakeEntries();
  (dialog_.*exit)();
  FollowModel();
}

// Copies every entry, not just the changed one. An entry left out here would fall back to the
// model's older value at the next FollowModel.
void TDiagAVIDlgForm::TakeEntries() {
  dialog_.AVIFileEdit = FromQString(AVIFileEdit->text());
  dialog_.SoundCB = SoundCB->isChecked();
  dialog_.AutoRepeatCB = AutoRepeatCB->isChecked();
  dialog_.LockAspectCB = LockAspectCB->isChecked();
  dialog_.ButtonsCB = ButtonsCB->isChecked();
  dialog_.LeftE = FromQString(LeftE->text());
  dialog_.TopE = FromQString(TopE->text());
  dialog_.WidthE = FromQString(WidthE->text());
  dialog_.HeightE = FromQString(HeightE->text());
}

void TDiagAVIDlgForm::BrowseExtClick() {
  const QString chosen = QFileDialog::getOpenFileName(
      this, QStringLiteral("Select audio-visual file"), AVIFileEdit->text(),
      QStringLiteral("audio-visual files (.avi) (*.avi);;motion picture files (.mpg) (*.mpg);;"
                     "sound files (*.wav) (*.wav);;Windows media video (*.wmv) (*.wmv);;"
                     "all files (*.*) (*)"));
  // Nothing was chosen, so the entries and the model stay as they are.
  if (chosen.isEmpty()) return;
  // This does not emit textEdited, so the change handler is called by hand below.
  AVIFileEdit->setText(chosen);
  TakeEntries();
  dialog_.AVIFileEditChange(FromQString(chosen));
  FollowModel();
}

// Closes the form if the model accepts the entries. If it refuses them, the form stays open and
// ErrorField names the box to correct. With Field::None the focus does not move.
void TDiagAVIDlgForm::OKBtnClick() {
  TakeEntries();
  if (dialog_.OKBtnClick()) {
    done(AVIDialogOK);
    return;
  }
  QLineEdit* field = nullptr;
  switch (dialog_.ErrorField) {
    case TDiagAVIDlg::Field::File: field = AVIFileEdit; break;
    case TDiagAVIDlg::Field::Left: field = LeftE; break;
    case TDiagAVIDlg::Field::Top: field = TopE; break;
    case TDiagAVIDlg::Field::Width: field = WidthE; break;
    case TDiagAVIDlg::Field::Height: field = HeightE; break;
    case TDiagAVIDlg::Field::None: break;
  }
  if (field == nullptr) return;
  field->setFocus();
  field->selectAll();
}

// Escape and the window's close button end exec with QDialog::Rejected, while the Cancel button
// gives AVIDialogCancel. Both reach the caller as AVIDialogCancel.
int QtAVIDialogRunner::ShowAVIDialog(TDiagAVIDlg& dialog) {
  TDiagAVIDlgForm form(dialog, parent_);
  const int result = form.exec();
  return result == QDialog::Rejected ? AVIDialogCancel : result;
}

}  // namespace zol
