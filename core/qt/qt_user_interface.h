// The core's user interface on Qt: real dialogs, sounds that play in the
// background through Qt Multimedia, the system clipboard and key states.
#pragma once

#include <QObject>

#include "core/qt/alert_dialogs.h"
#include "core/user_interface.h"

namespace zol {

class QtUserInterface : public QObject, public UserInterface {
 public:
  explicit QtUserInterface(QObject* parent = nullptr) : QObject(parent) {}

  // Set by the help viewer; until then Help does nothing.
  HelpHandler showHelp;

  int ShowMessageBox(const std::string& text, AlertIcon icon, unsigned buttons,
                     int helpContext) override;
  int ShowTitledMessageBox(const std::string& title, const std::string& text, AlertIcon icon,
                           unsigned buttons) override;
  int ShowCaptionedMessageBox(const std::string& title, const std::string& text, AlertIcon icon,
                              unsigned buttons,
                              const std::vector<ButtonCaption>& captions) override;
  int ShowErrorDialog(const std::string& text, bool hasWarnings, bool showWarnings,
                      int helpContext) override;
  void ProcessMessages() override;
  bool PlaySoundFile(const std::string& path) override;
  void Beep() override;
  bool CopyTextToClipboard(const std::string& text, bool emptyFirst) override;
  bool CopyDataToClipboard(const std::string& mimeType, const std::string& bytes) override;
  bool CopyFormatsToClipboard(
      const std::vector<std::pair<std::string, std::string>>& formats) override;
  std::optional<std::string> ClipboardData(const std::string& mimeType) override;
  void EmptyClipboard() override;
  std::optional<std::string> ClipboardText() override;
  std::vector<std::string> ClipboardFormats() override;
  bool ClipboardHasText() override;
  std::optional<FileDialogAnswer> OpenFileDialog(const FileDialogRequest& request) override;
  std::optional<FileDialogAnswer> SaveFileDialog(const FileDialogRequest& request) override;
  std::optional<std::string> InputBox(const std::string& caption, const std::string& prompt,
                                      const std::string& text) override;
  bool ModifierKeyDown(ModifierKey key) override;
  bool PollInterrupt() override;
  bool ShowsProgressWindow() override { return true; }
  void DrawProgressWindow(const TProgressDlg& content) override;
  void HideProgressWindow() override;
  void WaitForEvents() override;
  void SetCalcCursor(CalcCursor cursor) override;
  void ShowCompilingLine(int lineNo) override;
  void HideCompilingWindow() override;

 private:
  // The Compiling window appears with the first pass of the event loop that
  // can draw it: a compile that ends before then shows no window at all.
  void ShowPendingCompilingWindow();
  int compilingLine_ = 0;
  bool compilingPending_ = false;
};

}  // namespace zol
