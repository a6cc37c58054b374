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
  };

  std::vector<Alert> alerts;
  std::vector<std::string> sounds;  // file names played; "" for a bell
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
  void ProcessMessages() override { ++processMessagesCalls; }
  void PlaySoundFile(const std::string& path) override { sounds.push_back(path); }
  void Beep() override { sounds.emplace_back(); }
  bool PollInterrupt() override;
  void AddWarning(const std::string& text) override { warnings.push_back(text); }

 private:
  int NextAnswer(int fallback);
};

}  // namespace zol
