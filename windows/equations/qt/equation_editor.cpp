/*
 * Turns keystrokes, pastes, wheel turns and calls from the program into edits of one Qt document,
 * and keeps the shared EquationsText in step with it. A text change reaches KeepEquationsText
 * first, which splices it into EquationsText, and then doChange, which marks the model uncompiled
 * and unsaved and tells the window. Typed and pasted text passes through InsertTyped, where
 * characters are filtered and the length limit holds. Program positions are bytes and cross ToPane
 * on the way in and ToBytes on the way out. Colours, fonts and spacing are set under formatting_,
 * so they do not count as edits.
 */
#include "windows/equations/qt/equation_editor.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextFragment>
#include <QTextLayout>
#include <QWheelEvent>
#include <algorithm>

#include "core/equations_text.h"
#include "core/model.h"
#include "core/model_status.h"
#include "core/palette.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/qt/palette_colors.h"
#include "core/qt/text_links.h"
#include "core/settings.h"
#include "platform/qt/qt_text.h"
#include "windows/equations/unmatched_paren.h"
#include "windows/equations/word_break.h"

namespace zol {

namespace {
// QTextCursor::selectedText returns a line break as this character, while toPlainText returns
// '\n'. Code that reads a selection has to translate it.
constexpr QChar ParagraphSeparator(0x2029);

// The pane's line breaks as the program's CR LF.
std::string PaneTextWithCrLf(const std::string& text) {
  // Expects bare '\n' breaks; a CR already in the text would be kept and doubled. The extra
  // sixteenth only saves reallocations when lines average 16 characters or more.
  std::string withBreaks;
  withBreaks.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') withBreaks += '\r';
    withBreaks += c;
  }
  return withBreaks;
}

// Style 0 sets all three properties, so merging it removes bold, italic and underline. Styles 1 to
// 3 set one property each, and a merge leaves the others alone: bold text given style 1 ends up
// bold and italic. Other numbers leave the format as it came.
void ApplyCommentStyle(QTextCharFormat& format, int styleNo) {
  switch (styleNo) {
    case 0:
      format.setFontWeight(QFont::Normal);
      format.setFontItalic(false);
      format.setFontUnderline(false);
      break;
    case 1: format.setFontItalic(true); break;
    case 2: format.setFontWeight(QFont::Bold); break;
    case 3: format.setFontUnderline(true); break;
    default: break;
  }
}

// Sorts a Qt key into the classes TypingTakesSnapshot works with. Keys without a class of their
// own, letters and arrows alike, are Other.
TypedKey KindOf(int key) {
  switch (key) {
    case Qt::Key_Space: return TypedKey::Space;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Clear: return TypedKey::Deletion;
    case Qt::Key_Return:
    case Qt::Key_Enter: return TypedKey::Enter;
    case Qt::Key_CapsLock: return TypedKey::CapsLock;
    case Qt::Key_Insert: return TypedKey::Insert;
    default: return TypedKey::Other;
  }
}
}  // namespace

// Ring and Snapshots must be set in owner, because they are called without a test; the other
// callbacks may be left empty.
TOwnerDrawMemo::TOwnerDrawMemo(int tag, Owner owner, QWidget* parent)
    : QPlainTextEdit(parent), Tag(tag), owner_(std::move(owner)) {
  // One undo history: the ring's.
  setUndoRedoEnabled(false);
  setFrameShape(QFrame::NoFrame);
  // Moves with no button held must arrive too, since mouseMoveEvent sets the pointer shape and
  // refreshes the caret panel.
  setMouseTracking(true);
  // Qt emits contentsChange before the textChanged connected below, so EquationsText is already up
  // to date when doChange calls the window's Changed. The connection belongs to this document
  // object, which is why ReadSlot refills it instead of putting another in its place.
  connect(document(), &QTextDocument::contentsChange, this,
          [this](int position, int removed, int added) {
            KeepEquationsText(position, removed, added);
          });
  connect(this, &QPlainTextEdit::textChanged, this, [this] { doChange(); });
  connect(this, &QPlainTextEdit::selectionChanged, this, [this] { doSelChange(); });
}

std::string TOwnerDrawMemo::Text() const { return PaneTextWithCrLf(FromQString(toPlainText())); }

// The setPlainText call raises the usual change signals, so EquationsText follows. doChange also
// marks the model changed, unless CopyingIn, LoadingLibrary or ReadingModel is set.
void TOwnerDrawMemo::SetText(const std::string& text) {
  std::string plain = text;
  plain.erase(std::remove(plain.begin(), plain.end(), '\r'), plain.end());
  setPlainText(ToQString(plain));
}

// Qt's characterCount includes a final paragraph mark that is not text, hence the first -1. For
// "ab", break, "cd" it is 6, so the result is 6 - 1 + 2 - 1 = 6, the size of the text with CR LF.
std::int64_t TOwnerDrawMemo::ByteLength() const {
  // Each break is one pane character and two bytes.
  return document()->characterCount() - 1 + document()->blockCount() - 1;
}

int TOwnerDrawMemo::ToPane(std::int64_t bytePos) const {
  // The line whose byte start is the last at or before bytePos.
  int low = 0, high = document()->blockCount() - 1;
  while (low < high) {
    // Rounded up, so that low = mid always makes progress; rounded down, the loop would never end
    // once high is low + 1.
    const int mid = (low + high + 1) / 2;
    if (document()->findBlockByNumber(mid).position() + mid <= bytePos)
      low = mid;
    else
      high = mid - 1;
  }
  const QTextBlock block = document()->findBlockByNumber(low);
  const std::int64_t column =
      std::clamp<std::int64_t>(bytePos - block.position() - low, 0, block.length() - 1);
  return block.position() + static_cast<int>(column);
}

// Inverse of ToPane for positions inside the document: the block number equals the number of
// breaks before it, and each break costs one more byte.
std::int64_t TOwnerDrawMemo::ToBytes(int panePos) const {
  return panePos + document()->findBlock(panePos).blockNumber();
}

int TOwnerDrawMemo::LineFromChar(int position) {
  return document()->findBlock(ToPane(position)).blockNumber();
}

// Takes a line from 0 and returns a byte position. A line past the last gives the length of the
// text, so the end of line n can be found from the start of n + 1.
int TOwnerDrawMemo::LineStart(int line) {
  const QTextBlock block = document()->findBlockByNumber(line);
  if (!block.isValid()) return static_cast<int>(ByteLength());
  return static_cast<int>(ToBytes(block.position()));
}

std::string TOwnerDrawMemo::Line(int line) {
  return FromQString(document()->findBlockByNumber(line).text());
}

void TOwnerDrawMemo::SetLine(int line, const std::string& text) {
  const QTextBlock block = document()->findBlockByNumber(line);
  if (!block.isValid()) return;
  QTextCursor cursor(block);
  // The selection stops before the break, so the line is replaced without being joined to the next
  // one. Characters, not the break, are what the new text takes the place of.
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cursor.insertText(ToQString(text));
}

// Takes pane positions, with to excluded, and changes just the properties set in format. Qt raises
// its change signals inside mergeCharFormat, so formatting_ must be on around that call; otherwise
// recolouring a comment would mark the model changed.
void TOwnerDrawMemo::FormatRange(int from, int to, const QTextCharFormat& format) {
  QTextCursor cursor(document());
  cursor.setPosition(from);
  cursor.setPosition(to, QTextCursor::KeepAnchor);
  formatting_ = true;
  cursor.mergeCharFormat(format);
  formatting_ = false;
}

// Byte positions, with the range opened two characters before start: start 10 and stop 20 format
// bytes 8 up to 20. A negative start or stop does nothing. Types 8 and 9 have fixed colours and
// leave the font style alone; type 1 uses the second comment setting and other types the first.
void TOwnerDrawMemo::SetComment(int start, int stop, int commentType) {
  if (LoadingLibrary || start < 0 || stop < 0) return;
  const std::int64_t from = std::max(start - 2, 0);
  const std::int64_t to = from + (stop - start + 2);
  QTextCharFormat format;
  format.setForeground(Qt::black);
  if (commentType == 8) {
    format.setForeground(QColor(0, 128, 128));
  } else if (commentType == 9) {
    format.setForeground(QColor(192, 192, 192));
  } else {
    const size_t type = commentType == 1 ? 1 : 0;
    format.setForeground(ToQColor(ColorNoToRGB(FormatInfo.CommentColorNo[type])));
    ApplyCommentStyle(format, FormatInfo.CommentStyleNo[type]);
  }
  // The pane's own cursor is not moved: the user's selection stays.
  FormatRange(ToPane(from), ToPane(to), format);
}

// A property the format does not carry falls back to the palette or the default font, which is
// what the pane then shows. A brush that is not solid yields an invalid colour, which never equals
// black, so such text counts as not normal.
bool TOwnerDrawMemo::LooksNormal(const QTextCharFormat& format) const {
  const QFont base = document()->defaultFont();
  const QBrush brush = format.foreground();
  const QColor colour =
      format.hasProperty(QTextFormat::ForegroundBrush) && brush.style() != Qt::NoBrush
          ? (brush.style() == Qt::SolidPattern ? brush.color() : QColor())
          : palette().color(QPalette::Text);
  const int weight =
      format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight() : base.weight();
  const bool italic =
      format.hasProperty(QTextFormat::FontItalic) ? format.fontItalic() : base.italic();
  const bool underlined = format.hasProperty(QTextFormat::TextUnderlineStyle)
                              ? format.underlineStyle() != QTextCharFormat::NoUnderline
                              : (format.hasProperty(QTextFormat::FontUnderline)
                                     ? format.boolProperty(QTextFormat::FontUnderline)
                                     : base.underline());
  return colour == QColor(Qt::black) && weight == QFont::Normal && !italic && !underlined;
}

void TOwnerDrawMemo::SetNormalFont(int start, int stop) {
  if (LoadingLibrary) return;
  QTextCharFormat format;
  format.setForeground(Qt::black);
  ApplyCommentStyle(format, 0);
  // A change of format lays out and redraws every line it touches, and a
  // compile asks for the whole text: only the lines that do not already show
  // black and regular are formatted.  Text that holds no other format (a
  // text just read or typed) needs nothing.
  const QList<QTextFormat> formats = document()->allFormats();
  // A quick test over the formats the document knows, without walking the text. One format that is
  // not normal is enough to go on to the line by line search.
  if (std::all_of(formats.begin(), formats.end(), [this](const QTextFormat& f) {
        return !f.isCharFormat() || LooksNormal(f.toCharFormat());
      }))
    return;
  const int from = ToPane(std::max(start, 0));
  const bool toTheEnd = stop < 0;
  // The program's stop is included while FormatRange excludes its end, hence stop + 1: start 0 and
  // stop 4 cover five characters.
  const int end = toTheEnd ? document()->characterCount() - 1 : ToPane(stop + 1);
  std::vector<std::pair<int, bool>> known;  // format index: looks normal
  // Judges each distinct format once and remembers the answer by its index, since a text has many
  // fragments but usually few formats.
  const auto normal = [&](int index, const QTextCharFormat& charFormat) {
    for (const auto& [seen, answer] : known)
      if (seen == index) return answer;
    known.emplace_back(index, LooksNormal(charFormat));
    return known.back().second;
  };
  // A line's character format lives on the break before it, which the
  // range holds for every line but the first.
  std::vector<std::pair<int, int>> lines;
  const QTextBlock first = document()->findBlock(from);
  for (QTextBlock block = first; block.isValid() && (toTheEnd || block.position() <= end);
       block = block.next()) {
    bool plain = block == first || normal(block.charFormatIndex(), block.charFormat());
    for (auto it = block.begin(); plain && !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      plain = normal(fragment.charFormatIndex(), fragment.charFormat());
    }
    if (plain) continue;
    // Starts on the break before the line, so that the line's own character format is reset with
    // its text, but never before the requested range.
    const int lineFrom = std::max(block.position() - 1, from);
    const int lineTo = std::min(block.position() + block.length() - 1, end);
    // Neighbouring lines share the break position, so their ranges join and are formatted in one
    // call. For "ab" and "cd" the ranges 0 to 2 and 2 to 5 become 0 to 5.
    if (!lines.empty() && lines.back().second >= lineFrom)
      lines.back().second = lineTo;
    else
      lines.emplace_back(lineFrom, lineTo);
  }
  for (const auto& [lineFrom, lineTo] : lines) FormatRange(lineFrom, lineTo, format);
}

// Byte positions. The CR LF text is built anew on every call, so avoid this in a loop over a long
// text. A start outside the text or a length of zero or less gives an empty string; a length past
// the end is cut.
std::string TOwnerDrawMemo::TextRange(int start, int length) {
  const std::string text = Text();
  if (start < 0 || length <= 0 || static_cast<size_t>(start) >= text.size()) return {};
  return text.substr(static_cast<size_t>(start), static_cast<size_t>(length));
}

// Takes start and length in bytes, so a break inside the range counts two. CRs are dropped from
// the new text because the pane holds a single character for each break.
void TOwnerDrawMemo::ReplaceRange(int start, int length, const std::string& text) {
  QTextCursor cursor(document());
  cursor.setPosition(ToPane(start));
  cursor.setPosition(ToPane(start + length), QTextCursor::KeepAnchor);
  std::string plain = text;
  plain.erase(std::remove(plain.begin(), plain.end(), '\r'), plain.end());
  cursor.insertText(ToQString(plain));
}

void TOwnerDrawMemo::PastePlain(const std::string& text) { InsertTyped(ToQString(text)); }

// Resets the whole line to regular weight first, which clears an earlier mark but also any other
// bold on that line.
void TOwnerDrawMemo::MarkParens(int line) {
  const QTextBlock block = document()->findBlockByNumber(line);
  if (!block.isValid()) return;
  QTextCharFormat regular;
  regular.setFontWeight(QFont::Normal);
  FormatRange(block.position(), block.position() + block.length() - 1, regular);
  // The column counts from 1, and zero or less means there is nothing to mark. With the line at
  // position 10 and column 3, the character from 12 to 13 turns bold. LowBytes keeps one byte per
  // character, so columns match pane positions.
  const int column = UnmatchedParenColumn(LowBytes(block.text()));
  if (column > 0) {
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    FormatRange(block.position() + column - 1, block.position() + column, bold);
  }
  QTextCursor cursor = textCursor();
  // A caret next to the bold parenthesis would pass the weight on to the next typed character, so
  // the typing format is set back to regular.
  if (!cursor.hasSelection()) {
    QTextCharFormat typing = cursor.charFormat();
    typing.setFontWeight(QFont::Normal);
    cursor.setCharFormat(typing);
    setTextCursor(cursor);
  }
}

// Of lineNo, just the sign matters: the line shown at the top is worked out from startPos. The
// caret ends up at stopPos.
void TOwnerDrawMemo::myScrollTo(int startPos, int stopPos, int lineNo) {
  if (lineNo < 0) return;
  const int start = ToPane(startPos);
  const QTextBlock block = document()->findBlock(start);
  // The vertical scroll bar counts display lines.
  int line = 0;
  for (QTextBlock b = document()->begin(); b.isValid() && b != block; b = b.next())
    line += b.layout() && b.layout()->lineCount() > 0 ? b.layout()->lineCount() : 1;
  verticalScrollBar()->setValue(line);
  QTextCursor cursor(document());
  cursor.setPosition(start);
  cursor.setPosition(ToPane(stopPos), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
  // Set a second time because setTextCursor scrolls to make the caret visible, which can move the
  // line away from the top when the selection is long.
  verticalScrollBar()->setValue(line);
}

void TOwnerDrawMemo::doClear() {
  clear();
  QTextCharFormat typing;
  typing.setForeground(FormatInfo.HiliteComments ? QColor(0, 0, 255) : QColor(Qt::black));
  setCurrentCharFormat(typing);
}

void TOwnerDrawMemo::doBookmark(int tag) {
  if (tag <= 0 || tag > document()->blockCount()) return;
  // Bookmarks count lines from 1 and LineStart from 0. The tag is handed on as lineNo, where being
  // positive lets the scroll go ahead.
  const int start = LineStart(tag - 1);
  myScrollTo(start, start, tag);
}

bool TOwnerDrawMemo::SelectionHighlighted() const {
  const QTextCursor selection = textCursor();
  const int from = selection.selectionStart(), to = selection.selectionEnd();
  for (QTextBlock block = document()->findBlock(from); block.isValid() && block.position() < to;
       block = block.next()) {
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      const QTextFragment piece = fragment.fragment();
      // The selection end is excluded, so a fragment that only touches either edge of it does not
      // count.
      if (piece.position() + piece.length() <= from || piece.position() >= to) continue;
      const QBrush background = piece.charFormat().background();
      if (background.style() == Qt::NoBrush) continue;
      const QColor colour = background.color();
      if (colour != QColor(Qt::black) && colour != QColor(Qt::white)) return true;
    }
  }
  return false;
}

int TOwnerDrawMemo::CaretLine() const { return textCursor().blockNumber(); }

std::vector<int> TOwnerDrawMemo::ContinueMarkLines() const {
  std::vector<int> tops;
  if (document()->blockCount() < 1 || !FormatInfo.WordWrap || !FormatInfo.ShowLineBreaks)
    return tops;
  const int top = verticalScrollBar()->value();
  const int visibleLines = viewport()->height() / std::max(1, fontMetrics().height()) + 1;
  for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
    const int first = block.firstLineNumber() - top;
    if (first > visibleLines) break;
    const QTextLayout* layout = block.layout();
    for (int n = 1; layout && n < layout->lineCount(); ++n) {
      // A display line continues when more than one character of the
      // paragraph is left for it.
      if (block.length() - 1 - layout->lineAt(n).textStart() <= 1) continue;
      if (first + n > 0) tops.push_back(first + n);
    }
  }
  return tops;
}

// Reads the mouse position at the time of the call, not that of an event. Without a layout the
// character stays 1.
void TOwnerDrawMemo::GetPosition(int& character, int& line) const {
  const QPoint at = viewport()->mapFromGlobal(QCursor::pos());
  const QTextBlock block = cursorForPosition(at).block();
  line = block.blockNumber() + 1;
  character = 1;
  const QTextLayout* layout = block.layout();
  if (layout == nullptr) return;
  // The character whose cell holds the mouse, not the gap nearest to it.
  const QPointF inBlock =
      QPointF(at) - blockBoundingGeometry(block).translated(contentOffset()).topLeft();
  for (int n = 0; n < layout->lineCount(); ++n) {
    const QTextLine shown = layout->lineAt(n);
    // The last display line also takes a mouse below it, so a paragraph with a laid-out line
    // always yields a character.
    if (inBlock.y() < shown.rect().bottom() || n == layout->lineCount() - 1) {
      character = shown.xToCursor(inBlock.x(), QTextLine::CursorOnCharacter) + 1;
      return;
    }
  }
}

void TOwnerDrawMemo::SetLineSpacing(int twips) {
  constexpr double TwipsPerInch = 1440.0;
  // For example, 240 twips at 96 dots per inch are 240 * 96 / 1440 = 16 pixels.
  const double pixels = twips * logicalDpiY() / TwipsPerInch;
  QTextBlockFormat spacing;
  spacing.setTopMargin(pixels);
  spacing.setBottomMargin(pixels);
  QTextCursor cursor = textCursor();
  // Spacing is no edit: the document stays saved.
  formatting_ = true;
  cursor.mergeBlockFormat(spacing);
  formatting_ = false;
}

// The slot must not be negative. The store grows as needed, and an earlier snapshot in the slot is
// freed by the reset. Selection and scroll position are kept in pane units, not bytes.
bool TOwnerDrawMemo::WriteSlot(int slot) {
  std::vector<EditorSnapshot>& stored = owner_.Snapshots();
  if (slot >= static_cast<int>(stored.size())) stored.resize(slot + 1);
  EditorSnapshot& snapshot = stored[slot];
  snapshot.document.reset(document()->clone());
  snapshot.topLine = verticalScrollBar()->value();
  snapshot.selStart = textCursor().selectionStart();
  snapshot.selLength = textCursor().selectionEnd() - textCursor().selectionStart();
  return true;
}

// False, with the pane untouched, when the slot was never written. The text goes in as an ordinary
// edit, so the change signals bring EquationsText and the saved and compiled flags along.
bool TOwnerDrawMemo::ReadSlot(int slot) {
  std::vector<EditorSnapshot>& stored = owner_.Snapshots();
  if (slot >= static_cast<int>(stored.size()) || !stored[slot].document) return false;
  const EditorSnapshot& snapshot = stored[slot];
  QTextCursor all(document());
  all.select(QTextCursor::Document);
  QTextCursor source(snapshot.document.get());
  source.select(QTextCursor::Document);
  all.insertFragment(source.selection());
  QTextCursor cursor(document());
  // Clamped to the last valid position, since QTextCursor refuses a position outside the document.
  cursor.setPosition(std::min(snapshot.selStart, document()->characterCount() - 1));
  cursor.setPosition(
      std::min(snapshot.selStart + snapshot.selLength, document()->characterCount() - 1),
      QTextCursor::KeepAnchor);
  setTextCursor(cursor);
  // Comes last because setTextCursor may scroll to the caret.
  verticalScrollBar()->setValue(snapshot.topLine);
  return true;
}

QString TOwnerDrawMemo::Admissible(const QString& text) {
  QString lines = text;
  // CR LF has to go before the lone CR, or each such pair would turn into two breaks: "a\r\nb\rc"
  // becomes three lines, not four.
  lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  lines.replace(QChar('\r'), QChar('\n'));
  lines.replace(ParagraphSeparator, QChar('\n'));
  for (QChar& c : lines)
    if (c.unicode() < 32 && c != '\n' && c != '\t') c = '?';
  // The trip through the program's byte text and back leaves what that text can hold, which keeps
  // the pane at one byte a character.
  return ToQString(FromQString(lines));
}

// One byte per character, keeping the low eight bits, so an index in the result is also a pane
// column. U+0441 becomes 0x41, so use this for scanning words and parentheses and not for storing
// text.
std::string TOwnerDrawMemo::LowBytes(const QString& text) const {
  std::string bytes(static_cast<size_t>(text.size()), ' ');
  for (qsizetype i = 0; i < text.size(); ++i)
    bytes[static_cast<size_t>(i)] = static_cast<char>(text[i].unicode() & 0xFF);
  return bytes;
}

// Returns false, with text and selection unchanged, when the result would exceed the limit;
// reaching it exactly is allowed. Sizes are in bytes: typing "x", break, "y" over a selected "ab"
// removes 2 and adds 3 + 1 = 4.
bool TOwnerDrawMemo::InsertTyped(const QString& text) {
  const QString admissible = Admissible(text);
  const QTextCursor cursor = textCursor();
  const std::int64_t removed = ToBytes(cursor.selectionEnd()) - ToBytes(cursor.selectionStart());
  const std::int64_t added = admissible.size() + admissible.count(QChar('\n'));
  if (ByteLength() - removed + added > MaxEquationsBytes) {
    QApplication::beep();
    return false;
  }
  QTextCursor edit = textCursor();
  // Overwriting replaces a typed character; a paste is inserted.
  if (overwriteMode() && !edit.hasSelection() && !edit.atBlockEnd() && admissible.size() == 1 &&
      admissible != "\n")
    edit.deleteChar();
  edit.insertText(admissible);
  setTextCursor(edit);
  ensureCursorVisible();
  return true;
}

bool TOwnerDrawMemo::event(QEvent* event) {
  // Ctrl+X, Ctrl+C and Ctrl+V are the Edit menu's: its Copy records the
  // macro line and its Cut and Paste take an undo snapshot.  While those
  // items are off the program's key filter takes the keys.
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Cut) || key->matches(QKeySequence::Copy) ||
        key->matches(QKeySequence::Paste)) {
      // The base class would accept the override and handle the key itself. Left ignored, but
      // reported as handled here, the key goes on to the shortcut that owns it.
      event->ignore();
      return true;
    }
  }
  return QPlainTextEdit::event(event);
}

void TOwnerDrawMemo::keyPressEvent(QKeyEvent* event) {
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  // Handled before the read-only test and before the snapshot below, so undo works in a read-only
  // pane and an undo key never stores a snapshot of its own.
  if (ctrl && (event->key() == Qt::Key_Z || event->key() == Qt::Key_Y)) {
    // Ctrl+Shift+Z and Ctrl+Y redo.
    const bool redo = event->key() == Qt::Key_Y || (event->modifiers() & Qt::ShiftModifier);
    if (!redo) {
      if (owner_.Undo) owner_.Undo();
    } else if (owner_.Redo) {
      owner_.Redo();
    }
    return;
  }
  if (isReadOnly()) {
    QPlainTextEdit::keyPressEvent(event);
    return;
  }
  // Must come before any edit, so that the snapshot holds the text as it was before this key.
  if (TypingTakesSnapshot(Typing, event->key(), KindOf(event->key()), ctrl,
                          ToBytes(textCursor().position())))
    owner_.Ring().Save(*this);
  if (ctrl && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
    // The whole text is scanned rather than the line, so the result is a pane position and can be
    // set on the cursor directly.
    const std::string text = LowBytes(toPlainText());
    const int pos = textCursor().position();
    const int to =
        event->key() == Qt::Key_Left ? MoveWordLeft(text, pos) : MoveWordRight(text, pos);
    QTextCursor cursor = textCursor();
    cursor.setPosition(to, event->modifiers() & Qt::ShiftModifier ? QTextCursor::KeepAnchor
                                                                  : QTextCursor::MoveAnchor);
    setTextCursor(cursor);
    return;
  }
  if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier) {
    setOverwriteMode(!overwriteMode());
    return;
  }
  const QString typed = event->text();
  const bool printable = !typed.isEmpty() && !ctrl && (typed[0].unicode() >= 32 || typed == "\t");
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    InsertTyped(QStringLiteral("\n"));
    return;
  }
  // Delete can arrive with character 127 as its text; it goes to the base class, as do Backspace
  // and the arrows, instead of being inserted.
  if (printable && typed[0].unicode() != 127) {
    InsertTyped(typed);
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

// The parentheses are checked on release, when the key press has already changed the line. Caps
// Lock and Insert are not stored as lastKey, so switching a mode does not disturb the typing
// state.
void TOwnerDrawMemo::keyReleaseEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_ParenLeft || key == Qt::Key_ParenRight || key == Qt::Key_Backspace ||
      key == Qt::Key_Delete)
    MarkParens(CaretLine());
  const bool modeKey = key == Qt::Key_CapsLock || key == Qt::Key_Insert;
  if (!modeKey) Typing.lastKey = key;
  QPlainTextEdit::keyReleaseEvent(event);
  // Insert and Caps Lock change a mode panel; other keys at most the caret.
  const auto& update = modeKey ? owner_.StatusBar : owner_.CaretPanel;
  if (update) update();
}

// Replaces Qt's word selection with the program's word rules. The search sees one line, so a
// double click never selects across a break.
void TOwnerDrawMemo::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QPlainTextEdit::mouseDoubleClickEvent(event);
    return;
  }
  const QTextCursor at = cursorForPosition(event->position().toPoint());
  const QTextBlock block = at.block();
  const std::string line = LowBytes(block.text());
  const int column = at.position() - block.position();
  QTextCursor cursor(document());
  cursor.setPosition(block.position() + WordLeft(line, column));
  cursor.setPosition(block.position() + WordRight(line, column), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
}

void TOwnerDrawMemo::mouseReleaseEvent(QMouseEvent* event) {
  // The base class goes first so that the selection is final: a drag that ends on a link selects
  // text and does not open it.
  QPlainTextEdit::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton || textCursor().hasSelection() || !owner_.UrlClick) return;
  const QTextCursor at = cursorForPosition(event->position().toPoint());
  const QString link = LinkAt(at.block().text(), at.position() - at.block().position());
  if (!link.isEmpty()) owner_.UrlClick(FromQString(link.left(255)));
}

void TOwnerDrawMemo::mouseMoveEvent(QMouseEvent* event) {
  // The hourglass while a compile shows its progress.
  viewport()->setCursor(ProgressDlg != nullptr ? Qt::WaitCursor : Qt::IBeamCursor);
  QPlainTextEdit::mouseMoveEvent(event);
  if (owner_.CaretPanel) owner_.CaretPanel();
}

void TOwnerDrawMemo::wheelEvent(QWheelEvent* event) {
  const bool leftOnly = event->buttons() == Qt::LeftButton && event->modifiers() == Qt::NoModifier;
  const bool shiftOnly =
      event->buttons() == Qt::NoButton && event->modifiers() == Qt::ShiftModifier;
  if (!leftOnly && !shiftOnly) {
    QPlainTextEdit::wheelEvent(event);
    return;
  }
  // Scrolls as a plain turn would (Shift alone would scroll by pages), then
  // stretches the selection to where the turn took the text.
  QWheelEvent plain(event->position(), event->globalPosition(), event->pixelDelta(),
                    event->angleDelta(), Qt::NoButton, Qt::NoModifier, event->phase(),
                    event->inverted());
  QPlainTextEdit::wheelEvent(&plain);
  // The pointer is shifted by the wheel delta taken as pixels. A turn of -120 with the mouse at y
  // 200 looks up the character at y 320.
  const QPoint moved = event->position().toPoint() - QPoint(0, event->angleDelta().y());
  const int target = cursorForPosition(moved).position();
  QTextCursor cursor = textCursor();
  const int start = cursor.selectionStart();
  // The selection keeps its start and only its end moves; a target before the start leaves it as
  // it was.
  if (target >= start) {
    cursor.setPosition(start);
    cursor.setPosition(target, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
  }
  event->accept();
}

void TOwnerDrawMemo::contextMenuEvent(QContextMenuEvent* event) {
  if (owner_.Popup) owner_.Popup(event->globalPos());
  event->accept();
}

void TOwnerDrawMemo::paintEvent(QPaintEvent* event) {
  // A document being read or a library being loaded is not shown half done.
  if (ReadingModel || LoadingLibrary) return;
  QPlainTextEdit::paintEvent(event);
}

bool TOwnerDrawMemo::canInsertFromMimeData(const QMimeData* source) const {
  return source->hasText();
}

// Pasted and dropped content comes in as plain text through InsertTyped, so formats from other
// programs are lost and the length limit applies.
void TOwnerDrawMemo::insertFromMimeData(const QMimeData* source) {
  if (isReadOnly() || !source->hasText()) return;
  InsertTyped(source->text());
}

// Splices instead of rebuilding, so a keystroke in a long model does not convert all of it.
// Deleting the break in "ab", "cd" leaves 4 bytes of 6 and inserts none, so removedBytes is 6 - (4
// - 0) = 2, cut at byte 2. The count removed is in characters and cannot tell how many of them
// were breaks.
void TOwnerDrawMemo::KeepEquationsText(int position, int removed, int added) {
  if (formatting_ || CopyingIn) return;
  // The text before position is unchanged, so is its byte count; what was
  // removed follows from the lengths before and after.
  const int end = std::min(position + added, document()->characterCount() - 1);
  QTextCursor inserted(document());
  inserted.setPosition(std::min(position, end));
  inserted.setPosition(end, QTextCursor::KeepAnchor);
  QString text = inserted.selectedText();
  text.replace(ParagraphSeparator, QChar('\n'));
  const std::string withBreaks = PaneTextWithCrLf(FromQString(text));
  const auto start = static_cast<size_t>(ToBytes(inserted.selectionStart()));
  const std::int64_t removedBytes = static_cast<std::int64_t>(EquationsText.size()) -
                                    (ByteLength() - static_cast<std::int64_t>(withBreaks.size()));
  if (start > EquationsText.size() || removedBytes < 0 ||
      start + removedBytes > EquationsText.size()) {
    EquationsText = Text();  // not expected; the whole text keeps it right
    return;
  }
  EquationsText.replace(start, static_cast<size_t>(removedBytes), withBreaks);
  (void)removed;
}

void TOwnerDrawMemo::doChange() {
  if (formatting_ || CopyingIn) return;
  // While a library loads or a model is read, the text is not an edit of the user.
  // KeepEquationsText has no such test, so EquationsText is still kept up during those steps.
  if (LoadingLibrary || ReadingModel) return;
  ModelCompiled = false;
  const auto length = static_cast<std::int32_t>(ByteLength());
  // Compares lengths only: a change that leaves the length the same, such as one digit typed over
  // another, does not call HideSolution.
  if (length != LastTextLen && owner_.HideSolution) owner_.HideSolution();
  DocumentSaved = false;
  LastTextLen = length;
  if (owner_.Changed) owner_.Changed(this);
}

void TOwnerDrawMemo::doSelChange() {
  const QTextCursor cursor = textCursor();
  // A selection of nothing but a break is collapsed to the caret, so Shift+Right at a line's end
  // just moves to the next line. The setTextCursor call comes back here with an empty selection
  // and stops there.
  if (cursor.selectionEnd() - cursor.selectionStart() == 1 &&
      cursor.selectedText() == QString(ParagraphSeparator)) {
    QTextCursor collapsed = cursor;
    collapsed.setPosition(cursor.position());
    setTextCursor(collapsed);
  }
  setToolTip({});
}

}  // namespace zol
