/*
 * Keeps the Macro window's behaviour apart from its widgets: text, caret, place and button states
 * are asked of the view at each call, and the model itself holds just the lock and the pause flag.
 * From construction to destruction it is published through openModel and as the macro recorder.
 * Loading turns bytes into lines, strips the header lines and applies them to the view; saving
 * goes the other way through MacroFileText. Play hands over to the registered runner, while Pause
 * waits inside that run and Stop or Esc end it through ErrorState and InterruptRequested.
 */
#include "windows/macro/macro_window_model.h"

#include "core/alerts.h"
#include "core/error_state.h"
#include "core/file_names.h"
#include "core/file_replace.h"
#include "core/folders.h"
#include "core/global_reset.h"
#include "core/handler_slot.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model_file_reading.h"
#include "core/program_flags.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "core/text_helpers.h"
#include "core/user_interface.h"
#include "core/user_interrupt.h"
#include "core/window_commands.h"
#include "platform/codepage.h"
#include "windows/macro/macro_run_link.h"

namespace zol {

namespace {

// Not owned: the constructor sets it, the destructor and the reset hook clear it.
MacroWindowModel* openModel = nullptr;
void ResetOpenModel() { openModel = nullptr; }
ZOL_RESET_HOOK(ResetOpenModel)

HandlerSlot<MacroWindowMaker>& MakerSlot() {
  // A function-local static is made on the first call, so a registration made while other static
  // objects are constructed finds a live slot.
  static HandlerSlot<MacroWindowMaker> slot;
  return slot;
}
HandlerSlot<MacroRunLink>& RunnerSlot() {
  static HandlerSlot<MacroRunLink> slot;
  return slot;
}

constexpr const char* MacroFileFilter = "ZOL macro file|*.emf";

// Gives the text that memo positions count in: "ab" and "c" become four characters, the break
// standing at position 2.
std::string JoinedLines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
  return text;
}

// The line of the memo that holds character position.
std::size_t LineAt(const std::vector<std::string>& lines, std::int32_t position) {
  std::int32_t start = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::int32_t end = start + static_cast<std::int32_t>(lines[i].size());
    if (position <= end) return i;
    start = end + 1;
  }
  // A position past the text falls to the last line; the 0 for an empty memo is no valid index.
  return lines.empty() ? 0 : lines.size() - 1;
}

}  // namespace

MacroRunLink& MacroRunner() { return RunnerSlot().Get(); }
void SetMacroRunner(MacroRunLink* link) { RunnerSlot().Set(link); }
MacroWindowMaker& MacroWindowMakerSlot() { return MakerSlot().Get(); }
void SetMacroWindowMaker(MacroWindowMaker* maker) { MakerSlot().Set(maker); }
MacroWindowModel* OpenMacroWindowModel() { return openModel; }

MacroWindowModel::MacroWindowModel(MacroWindowView& view) : view_(view) {
  openModel = this;
  SetMacroRecorder(this);
  MacroRecording = true;
  view_.ShowLocked(false);
  view_.SetCaption(Caption());
}

MacroWindowModel::~MacroWindowModel() {
  // Cleared only while it still names this model, so that a newer model's entry survives.
  if (openModel == this) openModel = nullptr;
  SetMacroRecorder(nullptr);
  MacroRecording = false;
  AssignedMacroVariables.clear();
}

std::string MacroWindowModel::Caption() const { return "Macro Command List in " + MacroFileName; }

void MacroWindowModel::LoadMacroFile(const std::string& fileName) {
  const std::optional<std::filesystem::path> found = FoundFilePath(fileName);
  if (!found) return;
  std::string bytes;
  ErrorState = 0;
  if (!ReadModelFileBytes(*found, fileName, bytes)) {
    ShowAlert(GetMessageText(ErrorState), AlertError, true);
    ErrorState = 0;
    return;
  }
  // A UTF-8 byte order mark left in place would hide a first line such as "//LOCKED" from the
  // header reading.
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
  std::vector<std::string> lines = SplitLines(Utf8ToCp1252(bytes));
  const MacroFileHeader header = TakeMacroFileHeader(lines);
  view_.SetMemoLines(lines);
  // This flips the lock rather than setting it: a window already locked is unlocked by such a
  // file.
  if (header.toggleLock) ToggleLock();
  // Starting from the present place keeps the numbers the header left out. On a screen 1080 high,
  // a window 300 high with top 1200 is put at 1080 - 300 - 50 = 730.
  MacroWindowPlace place = view_.Place();
  if (header.left) place.left = *header.left;
  if (header.top) place.top = *header.top;
  if (header.width) place.width = *header.width;
  if (header.height) place.height = *header.height;
  // A window placed below the screen comes back onto it.
  if (place.top > view_.ScreenHeight()) place.top = view_.ScreenHeight() - place.height - 50;
  // Without a number from the file the window is not moved, not even by the correction above.
  if (header.left || header.top || header.width || header.height) view_.SetPlace(place);
  view_.SetModified(false);
}

bool MacroWindowModel::SaveTo(const std::string& fileName) {
  const std::string text = MacroFileText(view_.MemoLines(), locked_, view_.Place());
  ErrorState = 0;
  if (!ReplaceFile(ResolveFilePath(fileName), text)) {
    ErrorState = 0;
    return false;
  }
  // Reached only after a successful write, so a memo whose save failed still counts as modified
  // and CloseQuery asks about it.
  view_.SetModified(false);
  return true;
}

void MacroWindowModel::Save() {
  FileDialogRequest request;
  request.title = "Save Macro File";
  request.filter = MacroFileFilter;
  request.initialName = MacroFileName;
  request.defaultExtension = "emf";
  const std::optional<FileDialogAnswer> chosen = UI().SaveFileDialog(request);
  if (!chosen || chosen->files.empty()) return;
  // The name is taken over before the write, so the caption and later saves use the chosen file
  // even when this write fails.
  MacroFileName = chosen->files.front();
  view_.SetCaption(Caption());
  SaveTo(MacroFileName);
}

void MacroWindowModel::CloseQuery() {
  if (!view_.Modified()) return;
  // Any answer but Yes lets the closing go on with the text unsaved; the caller gets no result
  // that could hold it back.
  if (ShowAlert("Save macro in file " + MacroFileName + "?", AlertQuestionYesNo, false) != mrYes)
    return;
  if (TrimBlanks(MacroFileName).empty()) {
    Save();
  } else {
    SaveTo(MacroFileName);
  }
}

void MacroWindowModel::ToggleLock() {
  locked_ = !locked_;
  view_.ShowLocked(locked_);
}

void MacroWindowModel::ToggleComments() {
  std::vector<std::string> lines = view_.MemoLines();
  const std::int32_t start = view_.SelectionStart();
  // The selection's last character, not the position after it.
  const std::int32_t end = std::max(start, view_.SelectionEnd() - 1);
  // Without a selection the end falls back to the start, so just the caret's line changes. In
  // "ab\ncd" a selection from 0 to 3 ends at character 2, the line break, and leaves the second
  // line alone.
  ToggleMacroComments(lines, LineAt(lines, start), LineAt(lines, end));
  view_.SetMemoLines(lines);
  view_.SetModified(true);
}

void MacroWindowModel::SelectLine(std::int32_t index) {
  const std::vector<std::string> lines = view_.MemoLines();
  if (index < 0 || index >= static_cast<std::int32_t>(lines.size())) return;
  std::int32_t start = 0;
  // Each line counts one more for its break: with "ab" and "cde", index 1 is selected from 3 to 6.
  for (std::int32_t i = 0; i < index; ++i) start += static_cast<std::int32_t>(lines[i].size()) + 1;
  view_.Select(start, start + static_cast<std::int32_t>(lines[index].size()));
}

bool MacroWindowModel::Find(const std::string& text, SearchOptions options) {
  const std::string memo = JoinedLines(view_.MemoLines());
  std::size_t from = static_cast<std::size_t>(std::max(0, view_.SelectionStart()));
  // One on from the selection's start leaves the present match behind but still finds an
  // overlapping one: "aa" in "aaa" is found at 0, then at 1.
  if (options.pastSelection) from += 1;
  const std::size_t at = FindMacroText(memo, from, text, options.matchCase);
  if (at == std::string::npos) {
    PlaySoundNumber(FormatInfo.Sounds[4]);
    return false;
  }
  view_.Select(static_cast<std::int32_t>(at), static_cast<std::int32_t>(at + text.size()));
  return true;
}

void MacroWindowModel::Add(const std::string& line) {
  if (locked_) return;
  view_.AppendMemoLine(line);
}

void MacroWindowModel::Play() {
  RunWindowCommand(CommandEffect::ChangesModel, [this] {
    MacroRunner().Play();
    // The button stays down until the runner's Play returns; with no runner that is at once.
    view_.ReleasePlay();
  });
}

void MacroWindowModel::Pause() {
  // The run in progress waits inside this loop.
  paused_ = true;
  // Releasing Pause, pressing Stop and Esc all arrive as events, so the loop has to keep handling
  // them or it would never end.
  while (view_.PauseDown() && !MacroRunner().StopRequested() && ErrorState <= 0)
    UI().WaitForEvents();
  paused_ = false;
}

void MacroWindowModel::Stop(bool down) {
  // The flag follows the button both ways and is passed on even when no run is in progress.
  MacroRunner().SetStopRequested(down);
  // Nothing to stop without a run: no error is left behind for the next
  // command.
  if (!MacroWindowRun && !MacroRunning) return;
  ErrorState = ErrUserCancelled;
  InterruptRequested = true;
}

// Unlike Stop this leaves the runner's stop flag as it is and does not ask whether a run is on;
// the form calls it only while Paused() is true.
void MacroWindowModel::EscapeWhilePaused() {
  InterruptRequested = true;
  ErrorState = ErrUserCancelled;
}

EditFacts MacroWindowModel::EditState() {
  EditFacts facts = view_.MemoState();
  return facts;
}

}  // namespace zol
