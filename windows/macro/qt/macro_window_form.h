// TMacroWindow, the Macro window: a document window with the macro text in
// a plain memo and six tool buttons at its right (Play, Pause, Stop; Save,
// Lock, Help).  While it exists it records the macro lines of the commands.
#pragma once

#include <QPlainTextEdit>
#include <QToolButton>
#include <memory>

#include "core/qt/window_bases.h"
#include "windows/macro/macro_window_model.h"

class QMenu;

namespace zol {

class TMacroWindow : public TGForm, private MacroWindowView {
 public:
  explicit TMacroWindow(QWidget* parent = nullptr);
  ~TMacroWindow() override;

  QPlainTextEdit* MacroMemo;
  QWidget* Panel1;
  QToolButton *PlayB, *PauseB, *StopB, *SaveB, *LockB, *HelpB;
  QMenu* MacroPopup;
  MacroWindowModel& Model() { return *model_; }
  // The glyph LockB shows: 0 open, 1 closed.
  int LockGlyph = 0;

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<std::string> MemoLines() override;
  std::int32_t MemoLineCount() override;
  void SetMemoLines(const std::vector<std::string>& lines) override;
  void AppendMemoLine(const std::string& line) override;
  std::int32_t SelectionStart() override;
  std::int32_t SelectionEnd() override;
  void Select(std::int32_t start, std::int32_t end) override;
  void ShowLocked(bool locked) override;
  bool Modified() override;
  void SetModified(bool modified) override;
  MacroWindowPlace Place() override;
  void SetPlace(const MacroWindowPlace& place) override;
  std::int32_t ScreenHeight() override;
  void SetCaption(const std::string& caption) override;
  bool PauseDown() override { return PauseB->isChecked(); }
  void ReleasePlay() override;
  EditFacts MemoState() override;
  void EditMemo(EditCommand command) override;

  void BuildButtons();
  void ShowPopup(const QPoint& at);

  // Made once the widgets exist: it shows its state on them at once.
  std::unique_ptr<MacroWindowModel> model_;
};

}  // namespace zol
