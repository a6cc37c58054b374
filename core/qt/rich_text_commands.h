// The formatting commands of the rich-text control's menus: they act on the
// control's selection (or the caret's format when nothing is selected).
#pragma once

#include <QTextCharFormat>
#include <string>

#include "core/qt/rich_text_edit.h"
#include "core/rich_text.h"

namespace zol {

// The format of the selection's first character (at the caret without one).
QTextCharFormat SelectionCharFormat(const RichTextEdit& editor);
CharacterFormat SelectionFormat(const RichTextEdit& editor);

// Raises (superscript) or lowers the selection, or returns raised or
// lowered text to normal.
void ToggleSelectionScript(RichTextEdit& editor, bool superscript);
void SetSelectionSize(RichTextEdit& editor, double points);
void SetSelectionColor(RichTextEdit& editor, int colorNo);
// An empty face gives the selection the control's default face.
void SetSelectionFont(RichTextEdit& editor, const std::string& face);
// The font dialog's choice: face, size, weight, slant, underline and
// strike-out.
void SetSelectionFont(RichTextEdit& editor, const QFont& font);
enum class TextStyleBit { Bold, Italic, Underline };
void SetSelectionStyle(RichTextEdit& editor, TextStyleBit bit, bool on);
void ToggleSelectionStyle(RichTextEdit& editor, TextStyleBit bit);

}  // namespace zol
