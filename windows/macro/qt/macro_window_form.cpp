/*
 * Gives the macro model its widgets: it builds the memo and the button panel, forwards clicks and
 * menu choices to the model, and answers the model's view calls from the memo, the buttons and the
 * window's geometry. The memo and the lock button must exist before the model is made, since its
 * constructor calls back at once. An event filter lays out the client area and, during a pause,
 * catches Esc. Closing asks about saving and then deletes the window, and the model with it.
 */
#include "windows/macro/qt/macro_window_form.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTextBlock>

#include "core/help_topic.h"
#include "core/program_flags.h"
#include "core/qt/text_edit_commands.h"
#include "platform/qt/qt_text.h"

namespace zol {

namespace {

// The lock button's glyphs: an open padlock (0) and a closed one (1).
QIcon PadlockIcon(bool closed) {
  QPixmap picture(16, 16);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(90, 90, 90), 1.6));
  painter.setBrush(Qt::NoBrush);
  // The shackle: closed it enters the body on both sides, open it is
  // lifted off on the right.
  const QRectF shackle = closed ? QRectF(4.5, 1.5, 7, 9) : QRectF(7.5, 0.5, 7, 9);
  // Qt counts angles in sixteenths of a degree, so this is the upper half of the ellipse, from 0
  // to 180 degrees.
  painter.drawArc(shackle, 0, 180 * 16);
  // The legs end at y = 8, inside the body whose top is at 7.5; the body is drawn after them and
  // covers their ends.
  painter.drawLine(QPointF(shackle.left(), shackle.center().y()), QPointF(shackle.left(), 8));
  if (closed)
    painter.drawLine(QPointF(shackle.right(), shackle.center().y()), QPointF(shackle.right(), 8));
  painter.setBrush(closed ? QColor(200, 160, 40) : QColor(220, 200, 120));
  painter.drawRoundedRect(QRectF(2.5, 7.5, 11, 8), 1.5, 1.5);
  return QIcon(picture);
}

QToolButton* ToolButton(QWidget* parent, const QString& hint, const QIcon& icon) {
  auto* button = new QToolButton(parent);
  button->setToolTip(hint);
  button->setIcon(icon);
  button->setFixedSize(23, 24);
  button->setAutoRaise(true);
  return button;
}

}  // namespace

TMacroWindow::TMacroWindow(QWidget* parent) : TGForm(MacroWindowTag, QString(), parent) {
  auto* content = new QWidget;
  MacroMemo = new QPlainTextEdit(content);
  MacroMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
  MacroMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  MacroMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Turns off the memo's built-in menu and has it send the signal that opens ShowPopup instead.
  MacroMemo->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(MacroMemo, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { ShowPopup(at); });
  Panel1 = new QWidget(content);
  Panel1->setFixedSize(68, 49);
  BuildButtons();
  setWidget(content);
  // No layout object holds the memo and the panel, so the client's resize events, seen through
  // this filter, are what places them.
  content->installEventFilter(this);
  // MacroWindowView is a private base, so the conversion has to be spelled out here, inside the
  // class; make_unique could not do it itself.
  model_ = std::make_unique<MacroWindowModel>(static_cast<MacroWindowView&>(*this));
  SetModel(*model_);
}

// The model is a member and goes first, ending the recording; the widgets are children and go
// later with the Qt base class.
TMacroWindow::~TMacroWindow() = default;

void TMacroWindow::BuildButtons() {
  QStyle* look = style();
  PlayB = ToolButton(Panel1, "Play Macro", look->standardIcon(QStyle::SP_MediaPlay));
  PauseB = ToolButton(Panel1, "Pause", look->standardIcon(QStyle::SP_MediaPause));
  StopB = ToolButton(Panel1, "Stop", look->standardIcon(QStyle::SP_MediaStop));
  SaveB = ToolButton(Panel1, "Save Macro File", look->standardIcon(QStyle::SP_DialogSaveButton));
  LockB = ToolButton(Panel1, "Lock/Unlock Macro Window", PadlockIcon(false));
  HelpB = ToolButton(Panel1, "Show Macro Commands",
                     look->standardIcon(QStyle::SP_TitleBarContextHelpButton));
  // These three keep a state that others read or change: PauseDown reads PauseB, ReleasePlay lets
  // PlayB up, and StopB's state goes to the model.
  for (QToolButton* button : {PlayB, PauseB, StopB}) button->setCheckable(true);
  auto* grid = new QGridLayout(Panel1);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  grid->addWidget(PlayB, 0, 0);
  grid->addWidget(PauseB, 0, 1);
  grid->addWidget(StopB, 0, 2);
  grid->addWidget(SaveB, 1, 0);
  grid->addWidget(LockB, 1, 1);
  grid->addWidget(HelpB, 1, 2);

  connect(PlayB, &QToolButton::clicked, this, [this] {
    if (MacroWindowRun) return;
    // The click has already toggled the button, so it is put down explicitly and stays so until
    // ReleasePlay.
    PlayB->setChecked(true);
    StopB->setChecked(false);
    model_->Play();
    unsetCursor();
  });
  connect(PauseB, &QToolButton::clicked, this, [this](bool down) {
    // Letting the button up needs no call: the loop still waiting in the first click's Pause reads
    // PauseDown and ends by itself.
    if (!down) return;
    // Esc while paused ends the run, wherever the input is.
    qApp->installEventFilter(this);
    // Returns only when the pause is over; clicks made meanwhile are handled inside this call, so
    // the application-wide filter lasts exactly as long as the wait.
    model_->Pause();
    qApp->removeEventFilter(this);
  });
  connect(StopB, &QToolButton::clicked, this, [this](bool down) { model_->Stop(down); });
  connect(SaveB, &QToolButton::clicked, this, [this] { model_->Save(); });
  connect(LockB, &QToolButton::clicked, this, [this] { model_->ToggleLock(); });
  connect(HelpB, &QToolButton::clicked, this, [] { ShowHelpTopic(MacroWindowHelpTopic); });
}

void TMacroWindow::ShowPopup(const QPoint& at) {
  MacroPopup = new QMenu(this);
  // The menu deletes itself on closing, so MacroPopup may be used only while the menu is open.
  MacroPopup->setAttribute(Qt::WA_DeleteOnClose);
  const bool selection = MacroMemo->textCursor().hasSelection();
  QAction* comment =
      MacroPopup->addAction("Comment or Uncomment", [this] { model_->ToggleComments(); });
  MacroPopup->addSeparator();
  QAction* cut = MacroPopup->addAction("Cut", MacroMemo, &QPlainTextEdit::cut);
  QAction* copy = MacroPopup->addAction("Copy", MacroMemo, &QPlainTextEdit::copy);
  QAction* paste = MacroPopup->addAction("Paste", MacroMemo, &QPlainTextEdit::paste);
  QAction* undo = MacroPopup->addAction("Undo", MacroMemo, &QPlainTextEdit::undo);
  MacroPopup->addSeparator();
  MacroPopup->addAction("Select All", MacroMemo, &QPlainTextEdit::selectAll);
  // The menu asks for a selection before it offers the comment command, although ToggleComments
  // would also accept a bare caret.
  for (QAction* needsSelection : {comment, cut, copy}) needsSelection->setEnabled(selection);
  paste->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
  undo->setEnabled(MacroMemo->document()->isUndoAvailable());
  // popup returns at once, unlike exec, so the menu has to outlive this function; the point comes
  // in the memo's coordinates.
  MacroPopup->popup(MacroMemo->mapToGlobal(at));
}

bool TMacroWindow::eventFilter(QObject* watched, QEvent* event) {
  // The buttons keep to the right edge; the memo fills the rest.
  if (watched == widget() && event->type() == QEvent::Resize) {
    const QSize client = widget()->size();
    // In a client 500 wide the panel, 68 wide, goes to x = 431 and the memo gets 430, which leaves
    // one pixel free on each side of the panel.
    Panel1->move(client.width() - Panel1->width() - 1, 1);
    MacroMemo->setGeometry(0, 0, std::max(0, client.width() - Panel1->width() - 2),
                           client.height());
  }
  // The model is still null when events arrive during construction. While paused the filter sits
  // on the whole application, so watched can be any object and is not tested; answering true keeps
  // the Esc from reaching it as well.
  if (model_ && model_->Paused() && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    model_->EscapeWhilePaused();
    return true;
  }
  return TGForm::eventFilter(watched, event);
}

void TMacroWindow::closeEvent(QCloseEvent* event) {
  // The question comes first, while the memo still holds its text; whatever the answer, the
  // closing goes on.
  model_->CloseQuery();
  TGForm::closeEvent(event);
  // Closing frees the window; the recording ends with it.
  deleteLater();
}

std::vector<std::string> TMacroWindow::MemoLines() {
  std::vector<std::string> lines;
  // A Qt document has at least one block even when empty, hence the empty line taken off below.
  // Only one is dropped: "a" followed by two empty blocks gives "a" and "".
  for (QTextBlock block = MacroMemo->document()->begin(); block.isValid(); block = block.next())
    lines.push_back(FromQString(block.text()));
  // An empty memo, or the empty line after a last line end, holds no line.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

std::int32_t TMacroWindow::MemoLineCount() {
  // Counts without copying the text; the result must stay equal to the size of what MemoLines
  // returns.
  const QTextDocument& document = *MacroMemo->document();
  // As MemoLines counts: an empty last line is no line.
  return document.blockCount() - (document.lastBlock().text().isEmpty() ? 1 : 0);
}

void TMacroWindow::SetMemoLines(const std::vector<std::string>& lines) {
  QStringList text;
  for (const std::string& line : lines) text << ToQString(line);
  // This replaces the whole document and also clears its undo history.
  MacroMemo->setPlainText(text.join('\n'));
}

void TMacroWindow::AppendMemoLine(const std::string& line) {
  MacroMemo->appendPlainText(ToQString(line));
  // Marks recorded lines as unsaved, so that closing asks about them.
  MacroMemo->document()->setModified(true);
}

std::int32_t TMacroWindow::SelectionStart() { return MacroMemo->textCursor().selectionStart(); }

std::int32_t TMacroWindow::SelectionEnd() { return MacroMemo->textCursor().selectionEnd(); }

void TMacroWindow::Select(std::int32_t start, std::int32_t end) {
  QTextCursor cursor = MacroMemo->textCursor();
  cursor.setPosition(start);
  // The first call puts anchor and caret at start, this one moves the caret alone. textCursor gave
  // a copy, so the selection shows only once it is set back.
  cursor.setPosition(end, QTextCursor::KeepAnchor);
  MacroMemo->setTextCursor(cursor);
  MacroMemo->setFocus();
}

void TMacroWindow::ShowLocked(bool locked) {
  // Disabling keeps the user from typing, but calls from code still change the text; that is why
  // the model's Add tests the lock itself.
  MacroMemo->setEnabled(!locked);
  LockGlyph = locked ? 1 : 0;
  LockB->setIcon(PadlockIcon(locked));
}

bool TMacroWindow::Modified() { return MacroMemo->document()->isModified(); }

void TMacroWindow::SetModified(bool modified) { MacroMemo->document()->setModified(modified); }

MacroWindowPlace TMacroWindow::Place() {
  const QSize client = widget()->size();
  return {x(), y(), client.width(), client.height()};
}

void TMacroWindow::SetPlace(const MacroWindowPlace& place) {
  // What the frame adds around the client. If that is 8 by 34, a place of 400 by 300 becomes a
  // window of 408 by 334, and Place answers 400 by 300 again.
  const QSize frame = size() - widget()->size();
  setGeometry(place.left, place.top, place.width + frame.width(), place.height + frame.height());
}

std::int32_t TMacroWindow::ScreenHeight() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().height() : 768;
}

void TMacroWindow::SetCaption(const std::string& caption) { setWindowTitle(ToQString(caption)); }

// setChecked does not emit clicked, so the Play handler is not started again.
void TMacroWindow::ReleasePlay() { PlayB->setChecked(false); }

EditFacts TMacroWindow::MemoState() {
  EditFacts facts = TextEditFacts(*MacroMemo);
  // mdiArea() is null while the window is in no MDI area, so it is tested before use.
  facts.activeForm = mdiArea() && mdiArea()->activeSubWindow() == this;
  return facts;
}

void TMacroWindow::EditMemo(EditCommand command) { RunTextEditCommand(*MacroMemo, command); }

}  // namespace zol
