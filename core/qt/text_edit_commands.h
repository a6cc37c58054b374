// The Edit menu's commands and facts for a plain text editor (QTextEdit or
// QPlainTextEdit): the Calculator's and the Macro window's editors.
#pragma once

#include <QTextCursor>
#include <QTextDocument>

#include "core/windows/window_edit.h"

namespace zol {

template <class Editor>
EditFacts TextEditFacts(Editor& editor) {
  EditFacts facts;
  facts.selection = editor.textCursor().hasSelection();
  facts.canUndo = editor.document()->isUndoAvailable();
  return facts;
}

template <class Editor>
void RunTextEditCommand(Editor& editor, EditCommand command) {
  switch (command) {
    case EditCommand::Undo: editor.undo(); break;
    case EditCommand::Cut: editor.cut(); break;
    case EditCommand::Copy:
    case EditCommand::CopyWithHeaders: editor.copy(); break;
    case EditCommand::Paste: editor.paste(); break;
    case EditCommand::Delete: editor.textCursor().removeSelectedText(); break;
    case EditCommand::SelectAll: editor.selectAll(); break;
    default: break;
  }
}

}  // namespace zol
