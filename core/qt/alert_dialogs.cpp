/*
 * Shows two kinds of modal alert and returns the user's answer as a result code. The general box
 * builds its buttons from a bit mask and keeps each one in a slot given by its bit, so captions,
 * defaults and key presses all find buttons through that one array. The error box has a fixed
 * layout and offers a traceback besides OK. In both, a button ends the dialog with its own code,
 * and Ask replaces the code of a rejected dialog with a real answer.
 */
#include "core/qt/alert_dialogs.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include "core/alert_text.h"
#include "core/qt/window_bases.h"
#include "platform/qt/qt_text.h"

namespace zol {

namespace {

QStyle::StandardPixmap PixmapOf(AlertIcon icon) {
  switch (icon) {
    case AlertIcon::Warning: return QStyle::SP_MessageBoxWarning;
    case AlertIcon::Information: return QStyle::SP_MessageBoxInformation;
    case AlertIcon::Question: return QStyle::SP_MessageBoxQuestion;
    default: return QStyle::SP_MessageBoxCritical;
  }
}

// The position of the flag's single bit, found by shifting: 1 gives slot 0, and 8 shifts three
// times to give slot 3. A combination of flags would give the slot of its highest bit.
int SlotOf(AlertButtons which) {
  int slot = 0;
  for (unsigned bit = which; bit > 1; bit >>= 1) ++slot;
  return slot;
}
}  // namespace

QString AlertCaption(AlertIcon icon) {
  switch (icon) {
    case AlertIcon::Warning: return QStringLiteral("Warning");
    case AlertIcon::Information: return QStringLiteral("Information");
    case AlertIcon::Question: return QStringLiteral("Confirm");
    default: return QStringLiteral("Error");
  }
}

// Builds the icon and text above a button row that starts with a stretch, which pushes the buttons
// to the right. Ask must follow to show the box.
MessageBoxDialog::MessageBoxDialog(const std::string& text, AlertIcon icon, unsigned buttons,
                                   int helpContext, HelpHandler help, QWidget* parent)
    : QDialog(parent), buttons_(buttons) {
  setWindowTitle(AlertCaption(icon));
  // Customised hints with only the title leave out the system close button, so the user answers by
  // a button or the keyboard.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

  auto* iconLabel = new QLabel;
  const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
  iconLabel->setPixmap(style()->standardIcon(PixmapOf(icon)).pixmap(size, size));
  iconLabel->setAlignment(Qt::AlignTop);
  auto* textLabel = new QLabel(ToQString(text));
  textLabel->setObjectName("AlertText");
  textLabel->setWordWrap(true);
  textLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  textLabel->setMinimumWidth(280);

  auto* top = new QHBoxLayout;
  top->addWidget(iconLabel);
  top->addWidget(textLabel, 1);
  auto* row = new QHBoxLayout;
  row->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(row);
  KeepContentSize(*this);

  // The array fixes the order from left to right, whatever the bit values are; Help is added after
  // these.
  const struct {
    AlertButtons which;
    const char* caption;
    int result;
  } order[] = {{ButtonOK, "OK", mrOk},
               {ButtonYes, "Yes", mrYes},
               {ButtonNo, "No", mrNo},
               {ButtonAll, "All", mrAll},
               {ButtonCancel, "Cancel", mrCancel}};
  for (const auto& b : order) {
    if (!(buttons & b.which)) continue;
    AddButton(b.which, b.caption, b.result);
    row->addWidget(Button(b.which));
  }
  // The default moves to No only if both buttons exist, because Button returns null for one that
  // was not asked for.
  if ((buttons & ButtonDefaultNo) && (buttons & ButtonYes) && (buttons & ButtonNo)) {
    Button(ButtonYes)->setDefault(false);
    Button(ButtonNo)->setDefault(true);
  }
  if (buttons & ButtonHelp) {
    auto* helpButton = new QPushButton(QStringLiteral("Help"));
    buttonOf_[SlotOf(ButtonHelp)] = helpButton;
    // Without this, Help would become the default button on taking the focus. Its click calls the
    // handler and leaves the box open.
    helpButton->setAutoDefault(false);
    connect(helpButton, &QPushButton::clicked, this, [help, helpContext] {
      if (help) help(helpContext);
    });
    row->addWidget(helpButton);
  }
  // Esc answers Cancel, else No, else OK, like closing the box.
  if (buttons & ButtonCancel)
    escapeResult_ = mrCancel;
  else if (buttons & ButtonNo)
    escapeResult_ = mrNo;
  else if (buttons & ButtonOK)
    escapeResult_ = mrOk;
}

void MessageBoxDialog::AddButton(AlertButtons which, const char* caption, int result) {
  auto* button = new QPushButton(QString::fromLatin1(caption));
  buttonOf_[SlotOf(which)] = button;
  // The first button is the default one (OK or Yes).
  bool first = true;
  // The new button is already in its slot, so the search has to skip it. With Yes, No and Cancel,
  // Yes finds no earlier default and takes it; the other two then find Yes.
  for (auto* other : buttonOf_)
    if (other && other != button && other->isDefault()) first = false;
  button->setDefault(first);
  connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
}

QPushButton* MessageBoxDialog::Button(AlertButtons which) const { return buttonOf_[SlotOf(which)]; }

// Does nothing for a button the box lacks. The new caption also changes the letter that presses
// the button.
void MessageBoxDialog::SetCaption(AlertButtons which, const QString& caption) {
  if (QPushButton* button = Button(which)) button->setText(caption);
}

namespace {

// The letter that presses a button: the one its "&" marks, else its first.
QChar KeyLetterOf(const QPushButton& button) {
  // "Save &As" answers to A and "Yes" to Y; a mark at the very end is ignored in favour of the
  // first character.
  const QString text = button.text();
  const qsizetype mark = text.indexOf(u'&');
  if (mark >= 0 && mark + 1 < text.size()) return text[mark + 1].toUpper();
  return text.isEmpty() ? QChar() : text[0].toUpper();
}

}  // namespace

void MessageBoxDialog::keyPressEvent(QKeyEvent* event) {
  // Shift is left out of the test, so a capital letter works too, while Ctrl, Alt and Meta
  // combinations go to the base class.
  const Qt::KeyboardModifiers held =
      event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  const QString typed = event->text().toUpper();
  if (held == Qt::NoModifier && typed.size() == 1 && typed[0].isLetter()) {
    // If two visible buttons share a letter, the one in the lower slot is pressed.
    for (QPushButton* button : buttonOf_) {
      if (button && button->isVisible() && KeyLetterOf(*button) == typed[0]) {
        button->click();
        return;
      }
    }
  }
  // Everything else, including Enter for the default button and Esc for rejection, is left to
  // QDialog.
  QDialog::keyPressEvent(event);
}

// Esc makes exec return Rejected, which is 0, so no button may use 0 as its result.
int MessageBoxDialog::Ask() {
  int result = exec();
  return result == QDialog::Rejected ? escapeResult_ : result;
}

TAlert2::TAlert2(const std::string& text, bool hasWarnings, bool doShowWarnings, int helpContext,
                 HelpHandler help, QWidget* parent)
    : QDialog(parent), HasWarnings(hasWarnings), doShowWarnings(doShowWarnings) {
  setWindowTitle(QStringLiteral("Error"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // The controls below are placed by absolute coordinates without a layout, so the size has to
  // stay fixed.
  setFixedSize(571, 123);

  AlertMemo = new QPlainTextEdit(this);
  AlertMemo->setGeometry(10, 6, 551, 57);
  AlertMemo->setReadOnly(true);
  AlertMemo->setFrameShape(QFrame::NoFrame);
  QPalette memoColours = AlertMemo->palette();
  // Gives the read-only text the dialog's button colour instead of the white of an editable field.
  memoColours.setColor(QPalette::Base, palette().color(QPalette::Button));
  AlertMemo->setPalette(memoColours);

  OKBtn = new QPushButton(QStringLiteral("OK"), this);
  OKBtn->setGeometry(78, 73, 94, 27);
  OKBtn->setDefault(true);
  connect(OKBtn, &QPushButton::clicked, this, [this] { done(mrOk); });

  HelpBtn = new QPushButton(QStringLiteral("Help"), this);
  HelpBtn->setGeometry(239, 73, 94, 27);
  HelpBtn->setAutoDefault(false);
  HelpBtn->setVisible(helpContext > 0);
  connect(HelpBtn, &QPushButton::clicked, this, [help, helpContext] {
    if (help) help(helpContext);
  });

  TracebackBtn = new QPushButton(QStringLiteral("Traceback"), this);
  TracebackBtn->setGeometry(399, 73, 94, 27);
  TracebackBtn->setAutoDefault(false);
  // The caller recognises a traceback request by mrYes, as no button here says Yes.
  connect(TracebackBtn, &QPushButton::clicked, this, [this] { done(mrYes); });

  Warnings = new QLabel(QStringLiteral("Warnings occurred that may have contributed to this "
                                       "error.  Select Warnings from the Window menu to review "
                                       "them."),
                        this);
  Warnings->move(13, 108);
  Warnings->adjustSize();
  Warnings->setStyleSheet(QStringLiteral("color: blue"));

  FormActivate(text);

  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect area = screen->availableGeometry();
    // Centres by the size alone: on a 1920 by 1040 area at the origin, (959, 519) less (285, 61)
    // puts the corner at (674, 458).
    move(area.center() - rect().center());
  }
}

// Called once by the constructor, after all controls exist, since it fills the memo and decides
// whether the warnings label shows.
void TAlert2::FormActivate(const std::string& text) {
  AlertMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  AlertMemo->setFrameShape(QFrame::Box);
  AlertMemo->clear();
  for (const std::string& line : AlertLines(text)) AlertMemo->appendPlainText(ToQString(line));
  // Appending can leave the view at the end of a long text, so cursor and scroll bar go back to
  // the first line.
  AlertMemo->moveCursor(QTextCursor::Start);
  AlertMemo->verticalScrollBar()->setValue(0);
  // The hint is needed only when there are warnings that are not being shown anyway.
  Warnings->setVisible(HasWarnings && !doShowWarnings);
}

// Esc counts as OK, so the answer is either mrOk or mrYes.
int TAlert2::Ask() {
  int result = exec();
  return result == QDialog::Rejected ? mrOk : result;
}

}  // namespace zol
