// An Equations window for tests of opening and saving: it keeps its own
// text, highlights, lock and caret, keeps the core's copy of the text in step
// as the real window does, and notes every call.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/equations_lock.h"
#include "core/equations_text.h"
#include "core/windows/equations_window.h"

namespace zol::test {

// Stands in for the Equations window from construction to destruction, when the registration is
// cleared; copying is deleted because the registration holds its address. Tests set or read the
// public fields directly, while the core works through the overrides. Changes of text made through
// the overrides also go to the core's globals, but a direct write to a field does not. The log in
// calls covers content, lock, freezing and hiding; caret, selection, undo and showing leave their
// trace in fields alone.
struct RecordingEquationsEditor : EquationsWindow {
  std::string text;
  std::vector<HighlightRun> highlights;
  std::int32_t caret = 0;
  std::int32_t firstLine = 0;
  std::int32_t selLength = 0;
  int undoClears = 0;
  bool modified = false;
  // Depth of freezes not yet released: back at 0 when the calls were paired, negative after a
  // release too many.
  int frozen = 0;
  bool shown = false;
  std::vector<std::string> calls;

  RecordingEquationsEditor() { SetWindow<EquationsWindow>(this); }
  ~RecordingEquationsEditor() override { SetWindow<EquationsWindow>(nullptr); }
  RecordingEquationsEditor(const RecordingEquationsEditor&) = delete;
  RecordingEquationsEditor& operator=(const RecordingEquationsEditor&) = delete;

  void GetContent(std::string& t, std::vector<HighlightRun>& h) override {
    calls.push_back("GetContent");
    t = text;
    h = highlights;
  }
  void SetContent(const std::string& t, const std::vector<HighlightRun>& h) override {
    calls.push_back("SetContent");
    text = t;
    highlights = h;
    caret = 0;
    EquationsText = text;
    EquationsHighlights = highlights;
  }
  // The caret is a byte offset and must not exceed the length of text, or insert throws. With
  // "abc" and caret 1, inserting "XY" gives "aXYbc" and caret 3. Highlights stay as they were.
  void InsertAtCaret(const std::string& t) override {
    calls.push_back("InsertAtCaret");
    text.insert(static_cast<std::size_t>(caret), t);
    caret += static_cast<std::int32_t>(t.size());
    EquationsText = text;
  }
  // The base class still carries out the lock; the entry holds the password, as in "Lock abc", so
  // a test can check it.
  void SetLock(bool readOnly, const std::string& password) override {
    calls.push_back(readOnly ? "Lock " + password : "Unlock");
    EquationsWindow::SetLock(readOnly, password);
  }
  std::int32_t Caret() override { return caret; }
  void SetCaret(std::int32_t position) override { caret = position; }
  std::int32_t FirstVisibleLine() override { return firstLine; }
  void SetFirstVisibleLine(std::int32_t line) override { firstLine = line; }
  void FreezeDrawing() override {
    calls.push_back("Freeze");
    ++frozen;
  }
  void ReleaseDrawing() override {
    calls.push_back("Release");
    --frozen;
  }
  std::int32_t SelectionLength() override { return selLength; }
  void SetSelection(std::int32_t start, std::int32_t length) override {
    caret = start;
    selLength = length;
  }
  void ClearUndo() override { ++undoClears; }
  bool Modified() override { return modified; }
  void SetModified(bool value) override { modified = value; }
  void Show() override { shown = true; }
  void ShowFocus() override { shown = true; }
  void Hide() override {
    calls.push_back("Hide");
    shown = false;
  }
};

}  // namespace zol::test
