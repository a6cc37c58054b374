// The Equations window's stand-in while no window is open: the text, its
// highlights and its lock are the core's own state.
#include "core/equations_lock.h"
#include "core/equations_text.h"
#include "core/windows/equations_window.h"

namespace zol {

void EquationsWindow::GetContent(std::string& text, std::vector<HighlightRun>& highlights) {
  text = EquationsText;
  highlights = EquationsHighlights;
}

void EquationsWindow::SetContent(const std::string& text,
                                 const std::vector<HighlightRun>& highlights) {
  if (&text != &EquationsText) EquationsText = text;
  if (&highlights != &EquationsHighlights) EquationsHighlights = highlights;
}

// Without an editor the caret stays at the end of the text.
void EquationsWindow::InsertAtCaret(const std::string& text) { EquationsText += text; }

bool EquationsWindow::ReadOnly() { return EquationsReadOnly; }

std::string EquationsWindow::Password() { return EquationsPassword; }

void EquationsWindow::SetLock(bool readOnly, const std::string& password) {
  EquationsReadOnly = readOnly;
  EquationsPassword = password.substr(0, MaxPasswordLength);
  MakeReadOnly();
}

std::int32_t EquationsWindow::Caret() { return static_cast<std::int32_t>(EquationsText.size()); }

}  // namespace zol
