/*
 * Answers what the program asks of the user from queues that a test fills, after noting the
 * question in a public list. Alerts draw their numbers from one queue through NextAnswer, file
 * dialogs take theirs from two queues through NextFileAnswer, and an empty queue means the default
 * button or a cancelled dialog. Answers must be queued in the order of the questions, before they
 * are needed, since no call waits for one. Copied texts and data are lists whose latest entry
 * counts.
 */
#include "core/recording_user_interface.h"

#include "core/clipboard_formats.h"
#include "core/headless_user_interface.h"

namespace zol {

// All kinds of alert share this queue. The number is not checked against the buttons offered, so a
// surplus answer goes to whichever alert comes next.
int RecordingUserInterface::NextAnswer(int fallback) {
  if (answers.empty()) return fallback;
  int answer = answers.front();
  answers.pop_front();
  return answer;
}

int RecordingUserInterface::ShowMessageBox(const std::string& text, AlertIcon icon,
                                           unsigned buttons, int helpContext) {
  // The braces fill Alert by position, so a field added to or moved in that struct has to be
  // matched at each push into alerts.
  alerts.push_back({text, icon, buttons, helpContext, false, false, false, {}});
  return NextAnswer(DefaultAnswer(buttons));
}

int RecordingUserInterface::ShowTitledMessageBox(const std::string& title, const std::string& text,
                                                 AlertIcon icon, unsigned buttons) {
  alerts.push_back({text, icon, buttons, 0, false, false, false, title});
  return NextAnswer(DefaultAnswer(buttons));
}

int RecordingUserInterface::ShowCaptionedMessageBox(const std::string& title,
                                                    const std::string& text, AlertIcon icon,
                                                    unsigned buttons,
                                                    const std::vector<ButtonCaption>& captions) {
  // Replaces the captions of the box before; the other boxes leave them alone. The forwarded call
  // records a single alert and uses up a single answer.
  buttonCaptions.clear();
  for (const ButtonCaption& caption : captions) buttonCaptions.push_back(caption.text);
  return ShowTitledMessageBox(title, text, icon, buttons);
}

int RecordingUserInterface::ShowErrorDialog(const std::string& text, bool hasWarnings,
                                            bool showWarnings, int helpContext) {
  alerts.push_back(
      {text, AlertIcon::Error, ButtonOK, helpContext, true, hasWarnings, showWarnings, {}});
  return NextAnswer(mrOk);
}

bool RecordingUserInterface::PlaySoundFile(const std::string& path) {
  if (!soundsPlay) return false;
  sounds.push_back(path);
  return true;
}

bool RecordingUserInterface::CopyTextToClipboard(const std::string& text, bool emptyFirst) {
  if (emptyFirst) clipboard.clear();
  // With or without emptying, this text becomes the one ClipboardText gives.
  clipboard.push_back(text);
  return true;
}

std::optional<std::string> RecordingUserInterface::ClipboardText() {
  if (clipboard.empty()) return std::nullopt;
  return clipboard.back();
}

std::optional<std::string> RecordingUserInterface::ClipboardData(const std::string& mimeType) {
  // Searched from the back, so when a type was put twice the later bytes win.
  for (auto entry = clipboardData.rbegin(); entry != clipboardData.rend(); ++entry)
    if (entry->first == mimeType) return entry->second;
  return std::nullopt;
}

std::vector<std::string> RecordingUserInterface::ClipboardFormats() {
  std::vector<std::string> formats;
  if (!clipboard.empty()) formats.emplace_back(TextClipboardFormat);
  // A type put twice is listed twice.
  for (const auto& [type, bytes] : clipboardData) formats.push_back(type);
  return formats;
}

std::optional<FileDialogAnswer> RecordingUserInterface::OpenFileDialog(
    const FileDialogRequest& request) {
  fileRequests.push_back(request);
  return NextFileAnswer(request);
}

std::optional<FileDialogAnswer> RecordingUserInterface::SaveFileDialog(
    const FileDialogRequest& request) {
  saveRequests.push_back(request);
  return NextFileAnswer(request);
}

namespace {

// The items the request's lists start at.
std::vector<int> ListChoices(const FileDialogRequest& request) {
  std::vector<int> chosen;
  for (const FileDialogList& list : request.lists) chosen.push_back(list.chosen);
  return chosen;
}

}  // namespace

std::optional<FileDialogAnswer> RecordingUserInterface::NextFileAnswer(
    const FileDialogRequest& request) {
  // Runs before the queues are looked at, so the hook can still queue the answer to this very
  // request.
  if (onFileDialog) onFileDialog(request);
  FileDialogAnswer answer;
  if (!fileAnswers.empty()) {
    answer = fileAnswers.front();
    fileAnswers.pop_front();
  } else if (!chosenFiles.empty()) {
    answer = {{chosenFiles.front()}, request.filterIndex, {}};
    chosenFiles.pop_front();
  } else {
    // A cancelled dialog also reports its closing, with the filter entry and list items it started
    // at.
    if (request.onClose) request.onClose(request.filterIndex, ListChoices(request));
    return std::nullopt;
  }
  // Boxes the answer leaves out are as the rule leaves them for its entry.
  if (answer.checked.empty() && !request.checkBoxes.empty()) {
    // The rule works on a state of its own, so the request already recorded keeps its boxes as
    // they were asked for.
    FileDialogState state{answer.filterIndex, request.defaultExtension, request.checkBoxes};
    if (request.onChange) request.onChange(state, -1);
    for (const FileDialogCheckBox& box : state.checkBoxes) answer.checked.push_back(box.checked);
  }
  // Filled in before onClose, so that the handler sees the same items as the caller.
  if (answer.chosen.empty()) answer.chosen = ListChoices(request);
  if (request.onClose) request.onClose(answer.filterIndex, answer.chosen);
  return answer;
}

bool RecordingUserInterface::ModifierKeyDown(ModifierKey key) {
  switch (key) {
    case ModifierKey::Alt: return altDown;
    case ModifierKey::Ctrl: return ctrlDown;
    case ModifierKey::Shift: return shiftDown;
  }
  return false;
}

bool RecordingUserInterface::PollInterrupt() {
  ++interruptPolls;
  // With interruptAfterPolls at 2, polls one and two answer false and the third and later ones
  // true; 0 interrupts at the first poll. Polls count even while the limit is negative, so a limit
  // set later must allow for them.
  return interruptAfterPolls >= 0 && interruptPolls > interruptAfterPolls;
}

void RecordingUserInterface::WaitForEvents() {
  // Counted before the hook runs, so the hook can tell from waits which wait it is in.
  ++waits;
  if (onWait) onWait();
}

}  // namespace zol
