// The user interface of runs without a display: every question gets its
// default button, alerts go to standard error, sounds are silent (no bell
// byte in the error output), nothing ever blocks.
#pragma once

#include "core/user_interface.h"

namespace zol {

class HeadlessUserInterface : public UserInterface {
 public:
  int ShowMessageBox(const std::string& text, AlertIcon icon, unsigned buttons,
                     int helpContext) override;
  int ShowErrorDialog(const std::string& text, bool hasWarnings, bool showWarnings,
                      int helpContext) override;
  void ProcessMessages() override {}
  bool PlaySoundFile(const std::string& path) override;
  void Beep() override;
  bool CopyTextToClipboard(const std::string&, bool) override { return false; }
  std::optional<std::string> ClipboardText() override { return std::nullopt; }
  bool ModifierKeyDown(ModifierKey) override { return false; }
  bool PollInterrupt() override { return false; }
};

// The default button of a set of buttons: OK, else Yes, else the first.
int DefaultAnswer(unsigned buttons);

}  // namespace zol
