// The Macro window without its widgets: the memo as lines, the lock, the
// header lines of its file, Comment or Uncomment, Find, the recorder that
// the other commands append their macro lines through, and Play, Pause and
// Stop (the runner behind MacroRunner() runs the lines).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/macro_recording.h"
#include "core/windows/window_slots.h"
#include "windows/macro/macro_file.h"

namespace zol {

inline constexpr int MacroWindowHelpTopic = 337;
inline constexpr int MacroWindowTag = 99;

// What the model needs of its view.  Text positions count characters of
// the memo's lines joined by "\n".
class MacroWindowView {
 public:
  virtual ~MacroWindowView() = default;
  virtual std::vector<std::string> MemoLines() = 0;
  virtual std::int32_t MemoLineCount() = 0;
  virtual void SetMemoLines(const std::vector<std::string>& lines) = 0;
  virtual void AppendMemoLine(const std::string& line) = 0;
  virtual std::int32_t SelectionStart() = 0;
  virtual std::int32_t SelectionEnd() = 0;
  // Selects start..end and gives the memo the focus.
  virtual void Select(std::int32_t start, std::int32_t end) = 0;
  // The memo disabled (locked) or enabled, with the lock button's glyph.
  virtual void ShowLocked(bool locked) = 0;
  virtual bool Modified() = 0;
  virtual void SetModified(bool modified) = 0;
  virtual MacroWindowPlace Place() = 0;
  virtual void SetPlace(const MacroWindowPlace& place) = 0;
  virtual std::int32_t ScreenHeight() = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  // Pause and Play buttons.
  virtual bool PauseDown() = 0;
  virtual void ReleasePlay() = 0;
  // The Edit commands on the memo.
  virtual EditFacts MemoState() { return {}; }
  virtual void EditMemo(EditCommand /*command*/) {}
};

class MacroWindowModel : public WindowModel, public MacroRecorder {
 public:
  // The window records while it exists.
  explicit MacroWindowModel(MacroWindowView& view);
  ~MacroWindowModel() override;

  std::vector<std::string> Lines() { return view_.MemoLines(); }
  std::int32_t LineCount() { return view_.MemoLineCount(); }
  // Fills the memo from the file, applying its header lines; a file that is
  // not found leaves the memo as it was.
  void LoadMacroFile(const std::string& fileName);
  // Save: the save dialog, then the file with its header lines.
  void Save();
  // Writes the memo with its header lines; false after a reported failure.
  bool SaveTo(const std::string& fileName);
  // Closing: a modified memo asks to be saved first.
  void CloseQuery();

  bool Locked() const { return locked_; }
  void ToggleLock();
  void ToggleComments();
  void SelectLine(std::int32_t index);
  bool Find(const std::string& text, SearchOptions options) override;

  void Play();
  // Holds the run in progress while the Pause button is down.
  void Pause();
  void Stop(bool down);
  // Esc while paused ends the run.
  void EscapeWhilePaused();
  bool Paused() const { return paused_; }

  // The recorder: a line appended unless the memo is locked.
  void Add(const std::string& line) override;

  std::string Caption() const;
  EditFacts EditState() override;
  void Edit(EditCommand command) override { view_.EditMemo(command); }

 private:
  MacroWindowView& view_;
  bool locked_ = false;
  bool paused_ = false;
};

// The open Macro window's model; null when there is none.
MacroWindowModel* OpenMacroWindowModel();

// Making the Macro window: the Qt layer registers its maker.
class MacroWindowMaker {
 public:
  virtual ~MacroWindowMaker() = default;
  virtual void Create() {}
  virtual void Free() {}
};
MacroWindowMaker& MacroWindowMakerSlot();
void SetMacroWindowMaker(MacroWindowMaker* maker);

}  // namespace zol
