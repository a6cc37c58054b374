// A user interface for tests: records every call and answers from a script.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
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
    bool errorDialog = false;   // the "Error" dialog rather than the message box
    bool hasWarnings = false;   // "Error" dialog: warnings exist
    bool showWarnings = false;  // "Error" dialog: warnings are always displayed
    std::string title;          // a titled message box only
  };

  std::vector<Alert> alerts;
  // The buttons' own captions of the last box that had some.
  std::vector<std::string> buttonCaptions;
  std::vector<std::string> sounds;  // file names played; "" for a bell
  // Texts copied, in order; the last one is what the clipboard holds (a
  // test may set it), none: no text.
  std::vector<std::string> clipboard;
  // Data put on the clipboard, as MIME type and bytes, in order.
  std::vector<std::pair<std::string, std::string>> clipboardData;
  // Whether sound files play (false: as if the file could not be played).
  bool soundsPlay = true;
  bool ctrlDown = false, altDown = false, shiftDown = false;
  int processMessagesCalls = 0;
  // Called each time waiting input is let through (a test's stand-in for a
  // window command arriving then).
  std::function<void()> onProcessMessages;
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
  int ShowTitledMessageBox(const std::string& title, const std::string& text, AlertIcon icon,
                           unsigned buttons) override;
  int ShowCaptionedMessageBox(const std::string& title, const std::string& text, AlertIcon icon,
                              unsigned buttons,
                              const std::vector<ButtonCaption>& captions) override;
  void ProcessMessages() override {
    ++processMessagesCalls;
    if (onProcessMessages) onProcessMessages();
  }
  bool PlaySoundFile(const std::string& path) override;
  void Beep() override { sounds.emplace_back(); }
  bool CopyTextToClipboard(const std::string& text, bool emptyFirst) override;
  bool CopyDataToClipboard(const std::string& mimeType, const std::string& bytes) override {
    clipboardData.emplace_back(mimeType, bytes);
    return true;
  }
  // The bytes last put under the type.
  std::optional<std::string> ClipboardData(const std::string& mimeType) override;
  void EmptyClipboard() override {
    clipboard.clear();
    clipboardData.clear();
  }
  std::optional<std::string> ClipboardText() override;
  // The text's type when clipboard holds some, then the types of
  // clipboardData.
  std::vector<std::string> ClipboardFormats() override;
  bool ModifierKeyDown(ModifierKey key) override;
  bool PollInterrupt() override;

  // The file-open and file-save requests.  Each is answered by the next of
  // fileAnswers, else by the next of chosenFiles (one file, the filter entry
  // asked for); none left: cancelled.  An answer without check-box states
  // takes the request's boxes after its rule has seen the entry chosen.
  std::vector<FileDialogRequest> fileRequests;
  std::vector<FileDialogRequest> saveRequests;
  std::deque<FileDialogAnswer> fileAnswers;
  std::deque<std::string> chosenFiles;
  // Called as a dialog is shown (a test's stand-in for the user looking).
  std::function<void(const FileDialogRequest&)> onFileDialog;
  std::optional<FileDialogAnswer> OpenFileDialog(const FileDialogRequest& request) override;
  std::optional<FileDialogAnswer> SaveFileDialog(const FileDialogRequest& request) override;

  // The folder-selection dialogs by caption; each is answered by the next
  // of chosenFolders (none left: cancelled).
  std::vector<std::string> folderCaptions;
  std::deque<std::string> chosenFolders;
  std::optional<std::string> ChooseFolder(const std::string& caption) override {
    folderCaptions.push_back(caption);
    if (chosenFolders.empty()) return std::nullopt;
    std::string folder = chosenFolders.front();
    chosenFolders.pop_front();
    return folder;
  }

  // The input boxes by caption; each is answered by the next of
  // inputAnswers (none left, or nothing: cancelled).
  std::vector<std::string> inputCaptions;
  // Each box's prompt and the text it proposed.
  std::vector<std::pair<std::string, std::string>> inputPrompts;
  std::deque<std::optional<std::string>> inputAnswers;
  std::optional<std::string> InputBox(const std::string& caption, const std::string& prompt,
                                      const std::string& text) override {
    inputCaptions.push_back(caption);
    inputPrompts.emplace_back(prompt, text);
    if (inputAnswers.empty()) return std::nullopt;
    std::optional<std::string> answer = inputAnswers.front();
    inputAnswers.pop_front();
    return answer;
  }

  // The lookup-file problems asked about; the answers to give them in order
  // (none left: cancelled).
  std::vector<LookupFileProblem> lookupProblems;
  std::deque<LookupFileProblem> lookupProblemAnswers;
  bool CorrectLookupFileProblem(LookupFileProblem& problem) override {
    lookupProblems.push_back(problem);
    if (lookupProblemAnswers.empty()) return false;
    problem = lookupProblemAnswers.front();
    lookupProblemAnswers.pop_front();
    return true;
  }

  // The progress window: shown only when progressWindow is set.
  bool progressWindow = false;
  int progressDraws = 0;
  int progressHides = 0;
  int waits = 0;
  // Called on each wait for events (a test's stand-in for the user).
  std::function<void()> onWait;
  std::vector<CalcCursor> cursors;
  bool ShowsProgressWindow() override { return progressWindow; }
  void DrawProgressWindow(const TProgressDlg&) override { ++progressDraws; }
  void HideProgressWindow() override { ++progressHides; }
  void WaitForEvents() override;
  void SetCalcCursor(CalcCursor cursor) override { cursors.push_back(cursor); }

  // The "Compiling" window: the line numbers shown, and how often it hid.
  std::vector<int> compilingLines;
  int compilingHides = 0;
  void ShowCompilingLine(int lineNo) override { compilingLines.push_back(lineNo); }
  void HideCompilingWindow() override { ++compilingHides; }

 private:
  int NextAnswer(int fallback);
  std::optional<FileDialogAnswer> NextFileAnswer(const FileDialogRequest& request);
};

}  // namespace zol
