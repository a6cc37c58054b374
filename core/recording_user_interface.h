// A user interface for tests: records every call and answers from a script.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/user_interface.h"

namespace zol {

class RecordingUserInterface : public UserInterface {
 public:
  struct Alert {
    std::string text;
    AlertIcon icon = AlertIcon::None;
    unsigned buttons = 0;
    int helpContext = 0;
    bool errorDialog = false;  // the "Error" dialog rather than the message box
    bool hasWarnings = false;  // "Error" dialog: warnings exist
    bool showWarnings = false; // "Error" dialog: warnings are always displayed
  };

  std::vector<Alert> alerts;
  std::vector<std::string> sounds;  // file names played; "" for a bell
  std::vector<std::string> clipboard;  // texts copied, in order
  int tracebacks = 0;                  // Debug windows opened for a traceback
  // Whether sound files play (false: as if the file could not be played).
  bool soundsPlay = true;
  bool ctrlDown = false, altDown = false, shiftDown = false;
  std::vector<std::string> warnings;
  int processMessagesCalls = 0;
  // Answers given to the next alerts, in order; the default button after that.
  std::deque<int> answers;
  // Number of interrupt polls still to answer false before answering true;
  // negative: never interrupt.
  int interruptAfterPolls = -1;
  int interruptPolls = 0;

  int ShowMessageBox(const std::string& text, AlertIcon icon, unsigned buttons,
                     int helpContext) override;
  int ShowErrorDialog(const std::string& text, bool hasWarnings, bool showWarnings,
                      int helpContext) override;
  void ShowTraceback() override { ++tracebacks; }
  void ProcessMessages() override { ++processMessagesCalls; }
  bool PlaySoundFile(const std::string& path) override;
  void Beep() override { sounds.emplace_back(); }
  bool CopyTextToClipboard(const std::string& text, bool emptyFirst) override;
  bool ModifierKeyDown(ModifierKey key) override;
  bool PollInterrupt() override;
  void AddWarning(const std::string& text) override { warnings.push_back(text); }

 private:
  int NextAnswer(int fallback);
};

}  // namespace zol
