/*
 * Puts the Calculator's model into a Qt window: a key filter on the editor catches Enter,
 * EnterPressed gives the caret's line to model_, and the model calls back through the
 * CalculatorView methods to write, clear, close or solve. These calls come back before
 * EnterPressed goes on, so it can tell from the block count what was written. Focus changes drive
 * the model's Activate and Deactivate, with active_ remembering which was last in force. Closing
 * hides the window and keeps its text.
 */
#include "windows/calculator/qt/calculator_form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include "core/qt/text_edit_commands.h"
#include "core/settings.h"
#include "platform/qt/qt_text.h"

namespace zol {

TCalculator::TCalculator(QWidget* parent, std::function<void()> solve)
    : TDlgForm(CalculatorHelpTopic, parent), solve_(std::move(solve)) {
  setObjectName(ObjectName);
  setWindowTitle("Calculator");
  // A window of its own that stays above the main window without being modal.
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(false);
  resize(480, 260);
  Editor = new QTextEdit(this);
  // Pasted text arrives without its own formatting, so colour and weight come from this class.
  Editor->setAcceptRichText(false);
  Editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Editor->viewport()->setCursor(Qt::IBeamCursor);
  Editor->installEventFilter(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Editor);
  FollowPreferredFont();
  QStringList lines;
  for (const std::string& line : CalculatorModel::StartLines()) lines << ToQString(line);
  // The added line break leaves an empty last line, where the caret is put for typing.
  if (!lines.isEmpty()) Editor->setPlainText(lines.join('\n') + '\n');
  Editor->moveCursor(QTextCursor::End);
  PlainTyping();
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { FocusMoved(now); });
}

void TCalculator::ShowCalculator() {
  show();
  raise();
  activateWindow();
  Editor->setFocus();
}

void TCalculator::FollowPreferredFont() {
  QFont font = Editor->font();
  font.setFamily(ToQString(CalculatorFontName(FormatInfo.SFontNo, FromQString(font.family()))));
  font.setPointSize(CalculatorFontSize(FormatInfo.SFontSizeNo, font.pointSize()));
  Editor->setFont(font);
  Editor->document()->setDefaultFont(font);
}

void TCalculator::PlainTyping() {
  QTextCharFormat format;
  format.setForeground(Qt::black);
  format.setFontWeight(QFont::Normal);
  Editor->setCurrentCharFormat(format);
}

void TCalculator::showEvent(QShowEvent* event) {
  TDlgForm::showEvent(event);
  // Showing counts as focus inside, so the engine is active at once; a later focus change within
  // the window then finds active_ already set.
  FocusMoved(this);
}

void TCalculator::FocusMoved(QWidget* now) {
  // A tool window counts as active with its owner, so the focus tells.
  const bool inside = now != nullptr && isVisible() && (now == this || isAncestorOf(now));
  // Moves of the focus within the window, or between widgets outside it, change nothing; the model
  // hears of a crossing once.
  if (inside == active_) return;
  active_ = inside;
  if (inside) {
    model_.Activate();
    FollowPreferredFont();
    PlainTyping();
  } else {
    model_.Deactivate();
  }
}

bool TCalculator::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Editor && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      EnterPressed();
      // Returning true keeps the key from the editor, which would otherwise split the line at the
      // caret. EnterPressed adds the new line itself.
      return true;
    }
  }
  return TDlgForm::eventFilter(watched, event);
}

void TCalculator::EnterPressed() {
  const QTextBlock block = Editor->textCursor().block();
  // Taken before Enter, because InsertResult adds a block during that call.
  const int blocksBefore = Editor->document()->blockCount();
  model_.Enter(block.blockNumber(), FromQString(block.text()));
  // After a clear the editor is empty and needs no further line.
  if (Editor->document()->isEmpty()) return;
  // The caret goes past the value written, onto a new line.
  const int written = Editor->document()->blockCount() - blocksBefore;
  // With the caret in block 1 of 3, a value makes 4 blocks: written is 1, the caret goes to the
  // end of block 2, and typing goes on in a new block 3. With no value written is 0, and the new
  // line follows the typed one.
  QTextCursor cursor(Editor->document()->findBlockByNumber(block.blockNumber() + written));
  cursor.movePosition(QTextCursor::EndOfBlock);
  Editor->setTextCursor(cursor);
  PlainTyping();
  Editor->textCursor().insertBlock(QTextBlockFormat(), Editor->currentCharFormat());
  Editor->ensureCursorVisible();
}

void TCalculator::InsertResult(std::int32_t lineNo, const std::string& text) {
  QTextCursor cursor(Editor->document()->findBlockByNumber(lineNo));
  cursor.movePosition(QTextCursor::EndOfBlock);
  QTextCharFormat format;
  format.setForeground(QColor(0, 0, 255));
  format.setFontWeight(QFont::Bold);
  cursor.insertBlock(QTextBlockFormat(), format);
  cursor.insertText(ToQString(text), format);
}

void TCalculator::ClearEditor() {
  Editor->clear();
  PlainTyping();
  Editor->ensureCursorVisible();
}

void TCalculator::Solve() {
  // Calling an empty std::function would throw, so the window also works without a Solve command.
  if (solve_) solve_();
  ShowCalculator();
}

void TCalculator::reject() {
  // The window is hidden, not freed; its variables go.
  active_ = false;
  // active_ is already false here, so the focus leaving as the window hides does not call
  // Deactivate after Close. The next showEvent activates the model again.
  model_.Close();
  TDlgForm::reject();
}

EditFacts TCalculator::EditorState() { return TextEditFacts(*Editor); }

void TCalculator::EditEditor(EditCommand command) { RunTextEditCommand(*Editor, command); }

}  // namespace zol
