/*
 * Asks the user how to read a lookup file again after a non-numeric character stopped the reading.
 * The dialog shows the file's text beside the reading options, which start from the given problem.
 * An event filter reports the caret's line and column and reacts when the separator list gets the
 * focus. AskLookupFileProblem runs the dialog modally and takes over the answer only when it is
 * accepted.
 */
#include "windows/tables/qt/lookup_file_problem_dialog.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"
#include "windows/tables/lookup_file_problem.h"

namespace zol {

TFileErrDlg::TFileErrDlg(const LookupFileProblem& problem, QWidget* parent)
    : TDlgForm(0, parent), problem_(problem) {
  setWindowTitle(ToQString("Correct Problem with Lookup File  " + problem.FileName));
  MessageLabel = new QLabel(
      QStringLiteral("A non-numeric character was encountered while attempting to read file: "),
      this);
  FileL = new QLabel(ToQString(problem.FileName), this);
  REdit = new QPlainTextEdit(this);
  REdit->setReadOnly(true);
  // Without wrapping, each line of the file stays one line on screen, so the reported line and
  // column are easy to follow.
  REdit->setLineWrapMode(QPlainTextEdit::NoWrap);
  REdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  REdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Tracking makes mouse moves arrive with no button pressed. They go to the viewport, not to the
  // text widget itself, so the filter is installed there.
  REdit->setMouseTracking(true);
  REdit->viewport()->setMouseTracking(true);
  REdit->viewport()->installEventFilter(this);
  // A file that cannot be read shows nothing; the question stands.
  REdit->setPlainText(ToQString(LookupProblemFileText(problem.FileName)).replace("\r\n", "\n"));
  REdit->moveCursor(QTextCursor::Start);
  REdit->ensureCursorVisible();
  Label3 = new QLabel(QStringLiteral("Click within text to locate line and column"), this);
  SkipRowsCB = new QCheckBox(QStringLiteral("Skip the first "), this);
  SpinRows = new QSpinBox(this);
  SpinRows->setRange(-99999, 99999);
  // Set before the handler below is connected, so the starting value does not tick the skip box by
  // itself.
  SpinRows->setValue(problem.SkipRows);
  DelimBox = new QComboBox(this);
  for (const std::string& item : SeparatorItems()) DelimBox->addItem(ToQString(item));
  // If no item has this text, the selection stays where it was.
  DelimBox->setCurrentText(ToQString(SeparatorItem(problem.DelimChar)));
  DelimBox->installEventFilter(this);
  ReadHeadersCB = new QCheckBox(QStringLiteral("Read column headers"), this);
  ReadHeadersCB->setChecked(problem.ReadHeaders);
  ReadUnitsCB = new QCheckBox(QStringLiteral("Read units"), this);
  ReadUnitsCB->setChecked(problem.ReadUnits);
  StringCB = new QCheckBox(
      QStringLiteral("Convert columns with non-numeric characters to string inputs"), this);
  StringCB->setChecked(problem.ConvertToStrings);
  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  CancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
  OKBtn->setDefault(true);

  auto* message = new QHBoxLayout;
  message->addWidget(MessageLabel);
  message->addWidget(FileL, 1);
  auto* skip = new QHBoxLayout;
  skip->addWidget(SkipRowsCB);
  skip->addWidget(SpinRows);
  skip->addWidget(new QLabel(QStringLiteral("rows"), this));
  skip->addStretch();
  auto* separator = new QHBoxLayout;
  separator->addWidget(
      new QLabel(QStringLiteral("The character that separates each column is:"), this));
  separator->addWidget(DelimBox);
  separator->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(message);
  layout->addWidget(new QLabel(QStringLiteral("The contents of the file are shown below"), this));
  layout->addWidget(REdit, 1);
  layout->addWidget(Label3);
  layout->addLayout(skip);
  layout->addLayout(separator);
  layout->addWidget(ReadHeadersCB);
  layout->addWidget(ReadUnitsCB);
  layout->addWidget(StringCB);
  layout->addLayout(buttons);
  resize(560, 460);

  // Any change of the number ticks the skip box, as the number counts only when that is ticked.
  // The range allows negative values, which are turned back here: -1 becomes 0, and that change
  // runs the handler once more with 0.
  connect(SpinRows, &QSpinBox::valueChanged, this, [this](int value) {
    if (value < 0) SpinRows->setValue(0);
    SkipRowsCB->setChecked(true);
  });
  connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TFileErrDlg::ShowCaretPlace() {
  const QTextCursor place = REdit->textCursor();
  Label3->setText(ToQString(LineColumnText(place.blockNumber() + 1, place.positionInBlock() + 1)));
}

bool TFileErrDlg::eventFilter(QObject* watched, QEvent* event) {
  // The label tells where the caret is, which a click puts on the
  // character to find; moving on to read the label keeps it.
  if (watched == REdit->viewport() && event->type() == QEvent::MouseMove) ShowCaretPlace();
  // The focus alone is enough, even with no new separator chosen. The user can untick the box
  // afterwards, but it is ticked again the next time the list gets the focus.
  if (watched == DelimBox && event->type() == QEvent::FocusIn) StringCB->setChecked(true);
  // The filter only observes: the event goes on to the base class, so clicks and focus work as
  // usual.
  return TDlgForm::eventFilter(watched, event);
}

// Starts from the problem as given, so whatever is not set here keeps its value. With the skip box
// unticked, that includes the row count: a problem with 3 rows to skip still answers 3.
LookupFileProblem TFileErrDlg::Answer() const {
  LookupFileProblem answer = problem_;
  if (SkipRowsCB->isChecked()) answer.SkipRows = SpinRows->value();
  answer.DelimChar = SeparatorOfItem(FromQString(DelimBox->currentText()));
  answer.ReadHeaders = ReadHeadersCB->isChecked();
  answer.ReadUnits = ReadUnitsCB->isChecked();
  answer.ConvertToStrings = StringCB->isChecked();
  return answer;
}

// Returns false on cancel and leaves the problem untouched, so the caller can tell a refusal from
// an answer with no changes. With no active window, the dialog simply has no parent.
bool AskLookupFileProblem(LookupFileProblem& problem) {
  TFileErrDlg dialog(problem, QApplication::activeWindow());
  if (dialog.exec() != QDialog::Accepted) return false;
  problem = dialog.Answer();
  return true;
}

}  // namespace zol
