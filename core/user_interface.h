// The one way the core talks to the user: alerts and questions, sounds, the
// clipboard, the calculation progress window and the interrupt poll (the
// document windows have their own interfaces, core/windows/).  Three
// implementations exist: the Qt one (GUI layer), HeadlessUserInterface
// (answers each question with its default button, writes alerts to standard
// error) and RecordingUserInterface (a fake for tests).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zol {

class TProgressDlg;

// Screen cursors of a calculation: the arrow, the hour-glass, the program's
// own busy cursor and the cursor of diagram animations.
enum class CalcCursor { Arrow, HourGlass, Busy, Animation };

enum class AlertIcon { None, Error, Information, Warning, Question };

// Buttons of an alert, as a bit set.
enum AlertButtons : unsigned {
  ButtonOK = 1u << 0,
  ButtonCancel = 1u << 1,
  ButtonYes = 1u << 2,
  ButtonNo = 1u << 3,
  ButtonAll = 1u << 4,
  ButtonHelp = 1u << 5,
  // Not a button: No, not Yes, is the default answer.
  ButtonDefaultNo = 1u << 6,
};

enum class ModifierKey { Alt, Ctrl, Shift };

// Answers of an alert (the numbers the dialogs return).
enum ModalResult : int {
  mrNone = 0,
  mrOk = 1,
  mrCancel = 2,
  mrAbort = 3,
  mrRetry = 4,
  mrIgnore = 5,
  mrYes = 6,
  mrNo = 7,
  mrAll = 8,
};

// The answers of the "Correct Problem with Lookup File" dialog: how to read
// the file again.  DelimChar 1 stands for any of the separators.
struct LookupFileProblem {
  std::string FileName;
  std::int32_t SkipRows = 0;
  char DelimChar = '\t';
  bool ReadHeaders = false;
  bool ReadUnits = false;
  bool ConvertToStrings = false;
};

// A check box that a file dialog shows below its own controls.
struct FileDialogCheckBox {
  std::string text;
  bool checked = false;
  bool visible = true;
};

// A drop-down list that a file dialog shows below its own controls, its
// label in front of it, with item `chosen` (from 0) selected.
struct FileDialogList {
  std::string label;
  std::vector<std::string> items;
  int chosen = 0;
};

// What a dialog's check boxes rule may change while the dialog is open: the
// boxes, and the extension given to a name typed without one.
struct FileDialogState {
  int filterIndex = 1;
  std::string defaultExtension;
  std::vector<FileDialogCheckBox> checkBoxes{};
};
// Called as the dialog opens and whenever the user picks a filter entry
// (changedBox -1) or ticks or clears box changedBox.
using FileDialogChange = std::function<void(FileDialogState& state, int changedBox)>;

// What a file dialog is asked: the filter entries as
// "Caption|*.EXT|Caption|*.EXT..." (patterns match any letter case), the
// 1-based entry selected first, the folder it starts in, the name it
// proposes, and the extension given to a name typed without one when the
// chosen entry has none of its own.
struct FileDialogRequest {
  std::string title;
  std::string filter;
  int filterIndex = 1;
  std::string startFolder;
  std::string initialName;
  std::string defaultExtension;
  bool several = false;  // opening: several files at once
  // Naming a file to write: an existing file asks before it is replaced.
  // A dialog that also opens existing files asks nothing.
  bool confirmOverwrite = true;
  // F1 in the dialog opens this help topic (0 none).
  int helpTopic = 0;
  // Check boxes below the dialog's controls, with the rule that follows the
  // user's choices (none: the boxes stay as they are).
  std::vector<FileDialogCheckBox> checkBoxes{};
  FileDialogChange onChange{};
  // Lists below the check boxes.
  std::vector<FileDialogList> lists{};
  // Told the filter entry and each list's item as the dialog closes, by OK
  // or by Cancel alike.
  std::function<void(int filterIndex, const std::vector<int>& chosen)> onClose{};
};

// The files chosen, with their paths, the filter entry chosen (1-based) and
// the states of the request's check boxes as the dialog closed.
struct FileDialogAnswer {
  std::vector<std::string> files;
  int filterIndex = 1;
  std::vector<bool> checked{};
  std::vector<int> chosen{};  // each list's item
};

class UserInterface {
 public:
  virtual ~UserInterface() = default;

  // The standard message box: text, icon, buttons and help topic (0 none).
  virtual int ShowMessageBox(const std::string& text, AlertIcon icon, unsigned buttons,
                             int helpContext) = 0;
  // The same under a title of its own.
  virtual int ShowTitledMessageBox(const std::string& /*title*/, const std::string& text,
                                   AlertIcon icon, unsigned buttons) {
    return ShowMessageBox(text, icon, buttons, 0);
  }

  // A message box whose buttons show captions of their own (an "&" marks
  // the key that presses a button); the answer is the button's as above.
  struct ButtonCaption {
    AlertButtons button;
    std::string text;
  };
  virtual int ShowCaptionedMessageBox(const std::string& title, const std::string& text,
                                      AlertIcon icon, unsigned buttons,
                                      const std::vector<ButtonCaption>& /*captions*/) {
    return ShowTitledMessageBox(title, text, icon, buttons);
  }

  // The "Error" dialog with OK, Help and Traceback, shown while user routine
  // calls are nested; answers mrOk, or 6 for Traceback.  Lines of the text
  // are separated by "||".
  virtual int ShowErrorDialog(const std::string& text, bool hasWarnings, bool showWarnings,
                              int helpContext) = 0;

  // Lets pending window messages be processed once.
  virtual void ProcessMessages() = 0;

  // Starts playing a sound file and returns at once; false when it cannot
  // be played.
  virtual bool PlaySoundFile(const std::string& path) = 0;
  // The system beep, at once (the once-a-second limit is the caller's).
  virtual void Beep() = 0;

  // Puts plain text on the clipboard (emptying it first when asked); false
  // when there is no clipboard to use.
  virtual bool CopyTextToClipboard(const std::string& text, bool emptyFirst) = 0;
  // Puts bytes on the clipboard under a MIME type (emptying it first); false
  // when there is no clipboard to use.
  virtual bool CopyDataToClipboard(const std::string& /*mimeType*/, const std::string& /*bytes*/) {
    return false;
  }
  // Puts several formats on the clipboard together (emptying it first);
  // false when there is no clipboard to use.
  virtual bool CopyFormatsToClipboard(
      const std::vector<std::pair<std::string, std::string>>& formats);
  // The bytes the clipboard holds under a MIME type; nothing when it holds
  // none or there is no clipboard (runs without a display have none).
  virtual std::optional<std::string> ClipboardData(const std::string& /*mimeType*/) {
    return std::nullopt;
  }
  virtual void EmptyClipboard() {}
  // The clipboard's plain text; nothing when it holds no text or there is
  // no clipboard.
  virtual std::optional<std::string> ClipboardText() = 0;
  // Whether the clipboard holds text, without copying it (asked at idle time).
  virtual bool ClipboardHasText() { return ClipboardText().has_value(); }
  // The MIME types the clipboard holds (core/clipboard_formats.h), its text
  // as "text/plain".
  virtual std::vector<std::string> ClipboardFormats();
  bool ClipboardHolds(const std::string& mimeType);

  // The dialog that opens files that must exist, and the one that names a
  // file to write.  Nothing when cancelled (runs without a display always
  // cancel).
  virtual std::optional<FileDialogAnswer> OpenFileDialog(const FileDialogRequest& /*request*/) {
    return std::nullopt;
  }
  virtual std::optional<FileDialogAnswer> SaveFileDialog(const FileDialogRequest& /*request*/) {
    return std::nullopt;
  }

  // The same for one file: title, filter, the entry selected and the name
  // proposed; the chosen file with its path.
  std::optional<std::string> ChooseFileToOpen(const std::string& title, const std::string& filter,
                                              int filterIndex, const std::string& initialName);
  // Title, filter, and the extension given to a name typed without one.
  std::optional<std::string> ChooseFileToSave(const std::string& title, const std::string& filter,
                                              const std::string& defaultExtension);

  // The folder-selection dialog with its caption: the folder chosen, or
  // nothing when cancelled (runs without a display always cancel).
  virtual std::optional<std::string> ChooseFolder(const std::string& /*caption*/) {
    return std::nullopt;
  }

  // A box that asks for one line of text under a caption, with a prompt
  // and the text proposed: the text given, or nothing on Cancel (runs
  // without a display always cancel).
  virtual std::optional<std::string> InputBox(const std::string& /*caption*/,
                                              const std::string& /*prompt*/,
                                              const std::string& /*text*/) {
    return std::nullopt;
  }

  // Asks how to read a lookup file that holds a non-numeric entry in its
  // first row; false when cancelled (runs without a display always cancel).
  virtual bool CorrectLookupFileProblem(LookupFileProblem& /*problem*/) { return false; }

  // True while the key is held down.
  virtual bool ModifierKeyDown(ModifierKey key) = 0;

  // True when the user asked to stop (Esc or the progress window's Abort).
  virtual bool PollInterrupt() = 0;

  // The calculation progress window.  An interface without one (headless
  // runs) leaves these alone.
  virtual bool ShowsProgressWindow() { return false; }
  // Shows the window in front, drawn from its current content.
  virtual void DrawProgressWindow(const TProgressDlg&) {}
  virtual void HideProgressWindow() {}
  // Lets window messages through, waiting briefly for one (the progress
  // window's summary wait).
  virtual void WaitForEvents() { ProcessMessages(); }
  virtual void SetCalcCursor(CalcCursor) {}

  // The small "Compiling" window of a set-up pass: shown in front with the
  // number of the line being compiled; its Abort button, or a key other than
  // Shift while it has the focus, sets InterruptRequested.  An interface
  // without one leaves these alone.
  virtual void ShowCompilingLine(int /*lineNo*/) {}
  virtual void HideCompilingWindow() {}
  // The application-start cursor shows (no interrupt polls then).
  virtual bool StartupCursorShown() { return false; }
};

// The implementation in force; headless until the program installs another.
UserInterface& UI();
// Installs ui (not owned; nullptr restores the headless one).
void SetUserInterface(UserInterface* ui);

}  // namespace zol
