// The Equations window as the layers below its view call it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/windows/window_slots.h"

namespace zol {

struct HighlightRun;

// The Equations editor's lines as the compiler rewrites them.
class EquationsEditorLines {
 public:
  virtual ~EquationsEditorLines() = default;
  virtual int LineFromChar(int position) = 0;  // 0-based line holding a text position
  virtual int LineStart(int line) = 0;         // text position of the line's first character
  virtual std::string Line(int line) = 0;
  virtual void SetLine(int line, const std::string& text) = 0;
  // Colours the text from start to end: a comment of the given type (0 or
  // 1), a directive (8) or inactive conditional text (9).
  virtual void SetComment(int /*start*/, int /*end*/, int /*style*/) {}
  // Characters start to stop black and regular (the whole text when stop is
  // negative).
  virtual void SetNormalFont(int /*start*/, int /*stop*/) {}
  // The text of a range, and replacing it (an edit, as if typed).
  virtual std::string TextRange(int /*start*/, int /*length*/) { return {}; }
  virtual void ReplaceRange(int /*start*/, int /*length*/, const std::string& /*text*/) {}
};

class EquationsWindow : public WindowModel {
 public:
  static constexpr WindowSlot Slot = EquationsWindowSlot;
  // Shows the window in front (unless it is the front window already),
  // gives the editor the focus and selects the text of an error there
  // (editor positions, 1-based line), scrolled to the top.
  virtual void ShowErrorPlace(std::int32_t /*selBeg*/, std::int32_t /*selEnd*/,
                              std::int32_t /*lineNo*/) {}
  // Scrolls the editor to the text and selects it, leaving the focus where
  // it is (the Warnings window follows the mouse with it).
  virtual void SelectEquation(std::int32_t /*selBeg*/, std::int32_t /*selEnd*/,
                              std::int32_t /*lineNo*/) {}
  // The editor shows its selection also while it has no focus.
  virtual void KeepSelectionShown() {}
  // The editor, or null when there is none to rewrite.
  virtual EquationsEditorLines* Editor() { return nullptr; }
  // Applies the font settings again (after the tab positions changed).
  virtual void ApplyFontSettings() {}
  // An edit or a change of the model: the results shown no longer hold.
  virtual void HideSolution() {}
  // Shows the lock of the text as EquationsReadOnly now has it.
  virtual void MakeReadOnly() {}

  // What opening and saving a document ask of the window.  A closed window
  // (the stand-in) keeps the text and its highlights in EquationsText and
  // EquationsHighlights, the lock in EquationsReadOnly and EquationsPassword,
  // and its caret at the end of the text (core/equations_window.cpp).
  //
  // The text (CR LF, code page 1252) with its highlights.
  virtual void GetContent(std::string& text, std::vector<HighlightRun>& highlights);
  // Replaces the text and its highlights (no edit of the user: the undo
  // history starts anew); EquationsText follows.
  virtual void SetContent(const std::string& text, const std::vector<HighlightRun>& highlights);
  // Inserts plain text at the caret, replacing a selection; the caret ends
  // after it.
  virtual void InsertAtCaret(const std::string& text);
  virtual bool ReadOnly();
  virtual std::string Password();
  // Locks (or unlocks) the text under the password and shows it.
  virtual void SetLock(bool readOnly, const std::string& password);
  // Byte position of the caret in the text, and the first line shown
  // (from 0).
  virtual std::int32_t Caret();
  virtual void SetCaret(std::int32_t /*position*/) {}
  virtual std::int32_t FirstVisibleLine() { return 0; }
  virtual void SetFirstVisibleLine(std::int32_t /*line*/) {}
  // Drawing stops while the text is loaded and goes on when released
  // (calls nest).
  virtual void FreezeDrawing() {}
  virtual void ReleaseDrawing() {}
  // Shows the window without the focus (ShowFocus gives it).
  virtual void Show() {}
  // The selection of the text (byte positions), the undo history and the
  // editor's own mark of a change since it was last cleared.
  virtual std::int32_t SelectionStart() { return Caret(); }
  virtual std::int32_t SelectionLength() { return 0; }
  virtual void SetSelection(std::int32_t start, std::int32_t /*length*/) { SetCaret(start); }
  virtual void ClearUndo() {}
  virtual bool Modified() { return false; }
  virtual void SetModified(bool /*modified*/) {}
  // Prints the whole text on the print job's page (between InitPrinter and
  // FinishPrinting).
  virtual void Print() {}
};

}  // namespace zol
