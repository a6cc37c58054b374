/*
 * Changes and reads the character format at the editor's cursor or selection. The setters fill in
 * only the properties they change and hand them to MergeIntoSelection, so other formatting
 * survives. The toggles first read the format through SelectionFormat and decide from it for the
 * whole selection.
 */
#include "core/qt/rich_text_commands.h"

#include <QTextCursor>

#include "core/qt/palette_colors.h"
#include "core/qt/rich_text_document.h"

namespace zol {

namespace {

// Without a selection the editor's current format changes instead, which applies to the text typed
// next.
void MergeIntoSelection(RichTextEdit& editor, const QTextCharFormat& format) {
  QTextCursor cursor = editor.textCursor();
  if (cursor.hasSelection()) {
    cursor.mergeCharFormat(format);
  } else {
    editor.mergeCurrentCharFormat(format);
  }
}

}  // namespace

QTextCharFormat SelectionCharFormat(const RichTextEdit& editor) {
  // This is a copy, so moving it leaves the user's selection alone. For a selection from 4 to 9 it
  // goes to 5 and reads the first selected character.
  QTextCursor cursor = editor.textCursor();
  if (cursor.hasSelection()) {
    // The format of a position is that of the character before it.
    cursor.setPosition(std::min(cursor.selectionStart(), cursor.selectionEnd()) + 1);
  }
  return cursor.charFormat();
}

CharacterFormat SelectionFormat(const RichTextEdit& editor) {
  return FromCharFormat(SelectionCharFormat(editor));
}

void ToggleSelectionScript(RichTextEdit& editor, bool superscript) {
  const CharacterFormat toggled = ToggleSubscript(SelectionFormat(editor), superscript);
  QTextCharFormat format;
  // Size and Offset are in twips, 20 to the point, and Qt takes the offset as a percentage of the
  // size: 160 and 80 give 8 points raised by 50. A size of 0 would divide by zero, hence the test.
  format.setFontPointSize(toggled.Size / static_cast<double>(TwipsPerPoint));
  format.setBaselineOffset(toggled.Size > 0 ? 100.0 * toggled.Offset / toggled.Size : 0.0);
  MergeIntoSelection(editor, format);
}

void SetSelectionSize(RichTextEdit& editor, double points) {
  if (points < 1) return;
  QTextCharFormat format;
  format.setFontPointSize(points);
  MergeIntoSelection(editor, format);
}

void SetSelectionColor(RichTextEdit& editor, int colorNo) {
  QTextCharFormat format;
  format.setForeground(ColorNoToColor(colorNo));
  MergeIntoSelection(editor, format);
}

void SetSelectionFont(RichTextEdit& editor, const std::string& face) {
  QTextCharFormat format;
  // An empty face stands for the document's default font.
  const QString family =
      face.empty() ? editor.document()->defaultFont().family() : QString::fromStdString(face);
  format.setFontFamilies({family});
  MergeIntoSelection(editor, format);
}

void SetSelectionFont(RichTextEdit& editor, const QFont& font) {
  QTextCharFormat format;
  format.setFontFamilies({font.family()});
  // A font sized in pixels reports -1 points; the text then keeps its size.
  if (font.pointSizeF() > 0) format.setFontPointSize(font.pointSizeF());
  format.setFontWeight(font.bold() ? QFont::Bold : QFont::Normal);
  format.setFontItalic(font.italic());
  format.setFontUnderline(font.underline());
  format.setFontStrikeOut(font.strikeOut());
  MergeIntoSelection(editor, format);
}

void SetSelectionStyle(RichTextEdit& editor, TextStyleBit bit, bool on) {
  QTextCharFormat format;
  switch (bit) {
    case TextStyleBit::Bold: format.setFontWeight(on ? QFont::Bold : QFont::Normal); break;
    case TextStyleBit::Italic: format.setFontItalic(on); break;
    case TextStyleBit::Underline: format.setFontUnderline(on); break;
  }
  MergeIntoSelection(editor, format);
}

void ToggleSelectionStyle(RichTextEdit& editor, TextStyleBit bit) {
  const CharacterFormat current = SelectionFormat(editor);
  // The first selected character decides: if it is bold and the rest is not, the whole selection
  // turns plain.
  const bool on = bit == TextStyleBit::Bold     ? current.Bold
                  : bit == TextStyleBit::Italic ? current.Italic
                                                : current.Underline;
  SetSelectionStyle(editor, bit, !on);
}

}  // namespace zol
