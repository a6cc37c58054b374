/*
 * Stands in for the user when there is no display, and supplies default methods of the general
 * interface. UI() hands out the registered interface or, without one, a single headless object
 * that prints messages and settles questions through DefaultAnswer. The UserInterface methods at
 * the end build on more basic calls: the file choosers on the file dialogs, the clipboard queries
 * on the text clipboard.
 */
#include "core/headless_user_interface.h"

#include <cstdio>

#include "core/alert_text.h"
#include "core/clipboard_formats.h"
#include "platform/codepage.h"

namespace zol {

// Tests the button bits in order of preference, so OK wins over everything else. Yes with No gives
// mrYes, but mrNo once ButtonDefaultNo is set too; that flag counts only when a No button is
// present. No known button gives mrNone.
int DefaultAnswer(unsigned buttons) {
  if (buttons & ButtonOK) return mrOk;
  if ((buttons & ButtonDefaultNo) && (buttons & ButtonNo)) return mrNo;
  if (buttons & ButtonYes) return mrYes;
  if (buttons & ButtonNo) return mrNo;
  if (buttons & ButtonCancel) return mrCancel;
  return mrNone;
}

int HeadlessUserInterface::ShowMessageBox(const std::string& text, AlertIcon, unsigned buttons,
                                          int) {
  std::fprintf(stderr, "%s\n", Cp1252ToUtf8(text).c_str());
  return DefaultAnswer(buttons);
}

int HeadlessUserInterface::ShowErrorDialog(const std::string& text, bool, bool, int) {
  for (const std::string& line : AlertLines(text))
    std::fprintf(stderr, "%s\n", Cp1252ToUtf8(line).c_str());
  return mrOk;
}

// No player here: the caller falls back to the beep.
bool HeadlessUserInterface::PlaySoundFile(const std::string&) { return false; }

// Without a display the message itself is the signal: a bell byte would
// only sit in every captured or compared error output.
void HeadlessUserInterface::Beep() {}

namespace {
HeadlessUserInterface& Headless() {
  static HeadlessUserInterface headless;
  return headless;
}
// Not owned: a registered interface must outlive its use here, and nullptr brings the headless one
// back.
UserInterface* current_ui = nullptr;
}  // namespace

UserInterface& UI() { return current_ui ? *current_ui : Headless(); }

void SetUserInterface(UserInterface* ui) { current_ui = ui; }

}  // namespace zol

namespace zol {

// No answer and an answer without files both become nullopt; of several files only the first is
// kept.
static std::optional<std::string> FirstFile(const std::optional<FileDialogAnswer>& answer) {
  if (!answer || answer->files.empty()) return std::nullopt;
  return answer->files.front();
}

bool UserInterface::CopyFormatsToClipboard(
    const std::vector<std::pair<std::string, std::string>>& formats) {
  bool copied = true;
  // The copy stands left of &&, so a failed format does not keep the later ones from being tried;
  // one failure still makes the result false.
  for (const auto& [type, bytes] : formats) copied = CopyDataToClipboard(type, bytes) && copied;
  return copied;
}

// This default knows of text only; ClipboardHolds asks through it, so an override that lists more
// formats widens both.
std::vector<std::string> UserInterface::ClipboardFormats() {
  if (!ClipboardHasText()) return {};
  return {TextClipboardFormat};
}

bool UserInterface::ClipboardHolds(const std::string& mimeType) {
  for (const std::string& format : ClipboardFormats())
    if (format == mimeType) return true;
  return false;
}

std::optional<std::string> UserInterface::ChooseFileToOpen(const std::string& title,
                                                           const std::string& filter,
                                                           int filterIndex,
                                                           const std::string& initialName) {
  FileDialogRequest request;
  request.title = title;
  request.filter = filter;
  request.filterIndex = filterIndex;
  request.initialName = initialName;
  return FirstFile(OpenFileDialog(request));
}

std::optional<std::string> UserInterface::ChooseFileToSave(const std::string& title,
                                                           const std::string& filter,
                                                           const std::string& defaultExtension) {
  FileDialogRequest request;
  request.title = title;
  request.filter = filter;
  request.defaultExtension = defaultExtension;
  return FirstFile(SaveFileDialog(request));
}

}  // namespace zol
