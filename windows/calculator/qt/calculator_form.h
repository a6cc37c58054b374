// TCalculator, the Calculator window: a plain-text editor in a small window
// that stays on top of the main window.  Enter hands the caret's line to the
// model; the values come back below it in blue bold.
#pragma once

#include <QTextEdit>
#include <functional>

#include "core/qt/window_bases.h"
#include "windows/calculator/calculator_model.h"

namespace zol {

class TCalculator : public TDlgForm, private CalculatorView {
 public:
  // solve: the main window's Solve command.
  TCalculator(QWidget* parent, std::function<void()> solve);

  // The window's object name, by which its owner finds it.
  static constexpr const char* ObjectName = "Calculator";

  QTextEdit* Editor;
  CalculatorModel& Model() { return model_; }

  // Shows the window in front with the editor's focus.
  void ShowCalculator();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  // Closing (the caption's button, Esc, EXIT) hides the window.
  void reject() override;

 private:
  void InsertResult(std::int32_t lineNo, const std::string& text) override;
  void ClearEditor() override;
  void CloseWindow() override { reject(); }
  void Solve() override;
  EditFacts EditorState() override;
  void EditEditor(EditCommand command) override;

  // Typing goes on in black, regular.
  void PlainTyping();
  void FollowPreferredFont();
  void EnterPressed();
  // The Calculator is active while the focus is inside it.
  void FocusMoved(QWidget* now);
  bool active_ = false;

  std::function<void()> solve_;
  CalculatorModel model_{*this};
};

}  // namespace zol
