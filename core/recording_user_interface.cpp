#include "core/recording_user_interface.h"

#include "core/headless_user_interface.h"

namespace zol {

int RecordingUserInterface::NextAnswer(int fallback) {
  if (answers.empty()) return fallback;
  int answer = answers.front();
  answers.pop_front();
  return answer;
}

int RecordingUserInterface::ShowMessageBox(const std::string& text, AlertIcon icon,
                                           unsigned buttons, int helpContext) {
  alerts.push_back({text, icon, buttons, helpContext, false});
  return NextAnswer(DefaultAnswer(buttons));
}

int RecordingUserInterface::ShowErrorDialog(const std::string& text, bool, bool,
                                            int helpContext) {
  alerts.push_back({text, AlertIcon::Error, ButtonOK, helpContext, true});
  return NextAnswer(mrOk);
}

bool RecordingUserInterface::PollInterrupt() {
  ++interruptPolls;
  return interruptAfterPolls >= 0 && interruptPolls > interruptAfterPolls;
}

}  // namespace zol
