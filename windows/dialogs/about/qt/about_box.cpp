/*
 * Shows the About texts and takes the box through two phases. ShowLoading puts it up as a splash
 * that ignores the user, and WaitEvent then runs the same box as a modal dialog and reports
 * whether the preferences were accepted. Keys come in through keyPressEvent or, when a button has
 * the focus, through the event filter; both lead to HandleKey, which lets AboutKeyAction decide.
 * Keys, buttons and the poll timer end the wait through accept().
 */
#include "windows/dialogs/about/qt/about_box.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "core/ticks.h"
#include "platform/qt/qt_text.h"
#include "windows/dialogs/preferences/qt/preferences_dialog.h"

namespace zol {

namespace {

inline constexpr int AboutHelpTopic = 83;
// How often the wait looks at the clock when nothing else happens.
inline constexpr int PollMilliseconds = 100;

// Return and the keypad's Enter have separate Qt codes but count as one key here. Other marks a
// key that HandleKey leaves to the normal dialog handling.
AboutKey KeyOf(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return AboutKey::Enter;
    case Qt::Key_Escape: return AboutKey::Escape;
    case Qt::Key_C: return AboutKey::C;
    case Qt::Key_P: return AboutKey::P;
    default: return AboutKey::Other;
  }
}

}  // namespace

TAboutBox::TAboutBox(const AboutTexts& texts, QWidget* parent) : TDlgForm(AboutHelpTopic, parent) {
  setWindowTitle(QStringLiteral("About ZOL"));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel(QStringLiteral("ZOL"), this);
  QFont big = title->font();
  big.setPointSize(big.pointSize() * 2);
  big.setBold(true);
  title->setFont(big);
  title->setAlignment(Qt::AlignCenter);
  layout->addWidget(title);
  const auto line = [this, layout](const std::string& text) {
    auto* label = new QLabel(ToQString(text), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    return label;
  };
  VersionStr = line(texts.version);
  ID1 = line(texts.id1);
  ID2 = line(texts.id2);
  ID3 = line(texts.id3);
  MemoryStr = line(texts.user);
  OS = line(texts.os);
  LV = line(texts.newerVersion);
  LV->setStyleSheet(QStringLiteral("color: #a00000;"));
  LV->setWordWrap(true);
  Loading = line("Loading files ... ");
  Loading->hide();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  SETUPPRFButton = new QPushButton(QStringLiteral("  &Preferences"), this);
  OKButton = new QPushButton(QStringLiteral("&Continue"), this);
  buttons->addWidget(SETUPPRFButton);
  buttons->addWidget(OKButton);
  buttons->addStretch();
  layout->addLayout(buttons);
  // Without the Preferences button Continue stands centred.
  SETUPPRFButton->setVisible(texts.preferencesButton);
  OKButton->hide();
  // Keeps the dialog from treating Preferences as its default button in place of Continue.
  SETUPPRFButton->setAutoDefault(false);
  // A focused button gets key presses before the dialog does, so the filter is what lets C, P and
  // Enter reach HandleKey.
  OKButton->installEventFilter(this);
  SETUPPRFButton->installEventFilter(this);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(SETUPPRFButton, &QPushButton::clicked, this, &TAboutBox::OpenPreferences);
  poll_.setInterval(PollMilliseconds);
  // Time is measured from start_ and not by counting timeouts, so a late timer event adds no error
  // that builds up.
  connect(&poll_, &QTimer::timeout, this, [this] {
    if (AboutWaitExpired(start_, TickCount())) accept();
  });
  setMinimumWidth(420);
}

void TAboutBox::ShowLoading() {
  Loading->show();
  show();
  // Lets the box paint although the caller has not returned to the event loop; user input stays
  // queued meanwhile.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

bool TAboutBox::WaitEvent() {
  Loading->hide();
  OKButton->show();
  OKButton->setDefault(true);
  OKButton->setFocus();
  QApplication::restoreOverrideCursor();
  // Cleared for each wait, so an earlier answer is not returned again.
  preferencesAccepted_ = false;
  // Counting starts here, so the time spent loading does not shorten the wait.
  start_ = TickCount();
  poll_.start();
  // The wait is modal, the splash while the libraries load is not.
  if (isVisible()) hide();
  // Set just around exec(): outside it HandleKey swallows the box's keys without acting on them.
  waiting_ = true;
  exec();
  waiting_ = false;
  poll_.stop();
  return preferencesAccepted_;
}

bool TAboutBox::HandleKey(const QKeyEvent& event) {
  const AboutKey key = KeyOf(event.key());
  if (key == AboutKey::Other) return false;
  if (!waiting_) return true;  // while the libraries load, keys do nothing
  const bool ctrl = event.modifiers() & Qt::ControlModifier;
  switch (AboutKeyAction(key, ctrl)) {
    case AboutAction::EndWait: accept(); break;
    case AboutAction::OpenPreferences: OpenPreferences(); break;
    case AboutAction::None: break;
  }
  return true;
}

void TAboutBox::keyPressEvent(QKeyEvent* event) {
  if (!HandleKey(*event)) TDlgForm::keyPressEvent(event);
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
  // Returning true keeps the key from the button, which would otherwise act on it a second time.
  if (event->type() == QEvent::KeyPress && HandleKey(*static_cast<QKeyEvent*>(event))) return true;
  return TDlgForm::eventFilter(watched, event);
}

void TAboutBox::OpenPreferences() {
  // The timer stops first, or it could end the wait while the preferences are open. The box is
  // hidden too, so the new dialog takes the box's parent as its own. The answer is stored before
  // this handler returns to WaitEvent's exec().
  poll_.stop();
  hide();
  PreferencesForm form(PreferencesPage::UnitSystem);
  TPreferencesDlg dialog(form, parentWidget());
  preferencesAccepted_ = dialog.exec() == QDialog::Accepted;
  accept();
}

}  // namespace zol
