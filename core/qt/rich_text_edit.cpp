/*
 * A text editor whose content goes in and out as the formatted-text model or as a rich-text
 * stream. Copying and dragging put rich text and a mark of the source control beside the standard
 * formats; pasting prefers that rich text to a picture and a picture to plain text. A drop
 * carrying the control's own mark is handled here as an edit of its document, while other drops go
 * through QTextEdit.
 */
#include "core/qt/rich_text_edit.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <memory>

#include "core/clipboard_formats.h"
#include "core/qt/rich_text_document.h"

namespace zol {

namespace {

// Nothing is linked here: a drop with Ctrl copies (with or without Shift),
// any other moves.
Qt::DropAction DropActionFor(Qt::KeyboardModifiers modifiers) {
  return modifiers & Qt::ControlModifier ? Qt::CopyAction : Qt::MoveAction;
}

// The control's address as decimal digits. It serves only for comparison in dropEvent and is not
// turned back into a pointer.
QByteArray SourceMark(const RichTextEdit* edit) {
  return QByteArray::number(reinterpret_cast<quintptr>(edit));
}

// The view does not own the bytes, so it must not outlive the array.
std::string_view BytesOf(const QByteArray& bytes) {
  return std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace

RichTextEdit::RichTextEdit(QWidget* parent) : QTextEdit(parent) {
  setAcceptRichText(true);
  // This policy sends right clicks to contextMenuEvent, which passes them on as a signal.
  setContextMenuPolicy(Qt::DefaultContextMenu);
}

void RichTextEdit::SetRichDocument(const RichDocument& model) {
  LoadRichDocument(*document(), model);
}

RichDocument RichTextEdit::GetRichDocument() const { return RichDocumentOf(*document()); }

void RichTextEdit::LoadRichText(std::string_view stream) {
  SetRichDocument(ReadRichDocument(stream));
}

std::string RichTextEdit::RichTextStream() const { return WriteRichDocument(GetRichDocument()); }

bool RichTextEdit::Objectselected() const {
  const QTextCursor cursor = textCursor();
  if (std::abs(cursor.selectionEnd() - cursor.selectionStart()) != 1) return false;
  QTextCursor after(document());
  // A cursor's format is that of the character before it. For a selection from 4 to 5 the cursor
  // must stand at 5 to tell the format of character 4.
  after.setPosition(cursor.selectionEnd());
  return after.charFormat().isImageFormat() &&
         document()->characterAt(cursor.selectionStart()) == QChar::ObjectReplacementCharacter;
}

void RichTextEdit::Clear() {
  // Clearing the document drops its resources, the pictures with the text.
  document()->clear();
}

bool RichTextEdit::canInsertFromMimeData(const QMimeData* source) const {
  return source->hasImage() || source->hasFormat(RichTextMimeType) ||
         QTextEdit::canInsertFromMimeData(source);
}

void RichTextEdit::insertFromMimeData(const QMimeData* source) {
  QTextCursor cursor = textCursor();
  if (source->hasFormat(RichTextMimeType)) {
    // The array returned by data() lives until the end of this statement, long enough for the
    // reader to use its view.
    InsertRichDocument(cursor, ReadRichDocument(BytesOf(source->data(RichTextMimeType))));
  } else if (source->hasImage()) {
    const QImage image = qvariant_cast<QImage>(source->imageData());
    if (image.isNull()) return;
    static int next = 0;
    const QString name = QStringLiteral("zol-pasted:%1").arg(++next);
    // The format gets no stored bytes, so when the document is read back this picture is encoded
    // as PNG from the resource.
    document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(image.width());
    format.setHeight(image.height());
    cursor.insertImage(format);
  } else if (source->hasText()) {
    cursor.insertText(source->text());
  }
  // textCursor() returned a copy; setting it moves the visible caret behind what was inserted.
  setTextCursor(cursor);
}

QMimeData* RichTextEdit::createMimeDataFromSelection() const {
  // The editor's own data lists only its standard formats until one is
  // read, which would hide the rich text from a reader that asks first;
  // its formats are copied out into plain data.
  const std::unique_ptr<QMimeData> standard(QTextEdit::createMimeDataFromSelection());
  // The caller takes ownership of this object.
  auto* data = new QMimeData;
  for (const QString& format : standard->formats()) data->setData(format, standard->data(format));
  data->setData(RichTextSourceClipboardFormat, SourceMark(this));
  // Set after the copied formats, so that it replaces any entry of the same type.
  data->setData(RichTextMimeType,
                QByteArray::fromStdString(WriteRichDocument(RichDocumentOf(textCursor()))));
  return data;
}

void RichTextEdit::contextMenuEvent(QContextMenuEvent* event) {
  emit ContextMenuRequested(event->globalPos());
  event->accept();
}

void RichTextEdit::dragMoveEvent(QDragMoveEvent* event) {
  QTextEdit::dragMoveEvent(event);
  // The base class decides whether the data is welcome; the action is chosen just for moves it
  // accepted.
  if (event->isAccepted()) event->setDropAction(DropActionFor(event->modifiers()));
}

void RichTextEdit::dropEvent(QDropEvent* event) {
  const Qt::DropAction action = DropActionFor(event->modifiers());
  QTextCursor selection = textCursor();
  // Data from elsewhere, or a drop with nothing selected, leaves no range to move, so the base
  // class inserts it.
  if (event->mimeData()->data(RichTextSourceClipboardFormat) != SourceMark(this) ||
      !selection.hasSelection()) {
    event->setDropAction(action);
    QTextEdit::dropEvent(event);
    return;
  }
  // A drag inside the control moves or copies its selection's fragment.
  int at = cursorForPosition(event->position().toPoint()).position();
  const int start = selection.selectionStart();
  const int end = selection.selectionEnd();
  event->setDropAction(action);
  event->accept();
  // Both ends are allowed through: a drop at the start or the end of the selection is not inside
  // it.
  if (at > start && at < end) return;  // dropped onto itself
  // Taken before the removal, which would leave the selection empty.
  const QTextDocumentFragment fragment = selection.selection();
  QTextCursor cursor(document());
  // The removal and the insertion become one undo step, although two cursors make them.
  cursor.beginEditBlock();
  if (action == Qt::MoveAction) {
    selection.removeSelectedText();
    // Text behind the removed range slides forward. With 5 to 9 selected and a drop at 12, the
    // target becomes 12 - 4 = 8.
    if (at >= end) at -= end - start;
  }
  cursor.setPosition(at);
  cursor.insertFragment(fragment);
  cursor.endEditBlock();
  setTextCursor(cursor);
}

}  // namespace zol
