// The Calculator window without its widgets: the instructions it starts
// with, the font it takes from the preferences, and what Enter does with the
// line typed (the engine behind CalculatorEngine() evaluates it).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/windows/calculator_window.h"
#include "windows/calculator/calculator_link.h"

namespace zol {

inline constexpr int CalculatorHelpTopic = 419;

// The brace comment the editor holds on the program's first Calculator.
const std::vector<std::string>& CalculatorInstructions();

// The editor's font from FormatInfo.SFontNo and SFontSizeNo; a number
// outside the tables keeps the current name or size.
std::string CalculatorFontName(std::int32_t fontNo, const std::string& current);
int CalculatorFontSize(std::int32_t sizeNo, int current);

// What the model needs of its view.
class CalculatorView {
 public:
  virtual ~CalculatorView() = default;
  // Writes text as a new line after line lineNo (0-based), blue and bold.
  virtual void InsertResult(std::int32_t lineNo, const std::string& text) = 0;
  virtual void ClearEditor() = 0;
  virtual void CloseWindow() = 0;
  // The main window's Solve command; the editor gets the focus back.
  virtual void Solve() = 0;
  // The Edit commands on the editor.
  virtual EditFacts EditorState() = 0;
  virtual void EditEditor(EditCommand command) = 0;
};

class CalculatorModel : public CalculatorWindow {
 public:
  explicit CalculatorModel(CalculatorView& view);
  ~CalculatorModel() override;

  // The editor's text when the window is made: the instructions the first
  // time in the program's run, later nothing.
  static std::vector<std::string> StartLines();

  // Enter on line lineNo (0-based) holding text.
  void Enter(std::int32_t lineNo, const std::string& text);

  void Activate();
  void Deactivate();
  // The window hides; the Calculator's variables are removed.
  void Close();

  bool Exists() override { return true; }
  EditFacts EditState() override { return view_.EditorState(); }
  void Edit(EditCommand command) override { view_.EditEditor(command); }

 private:
  CalculatorView& view_;
};

}  // namespace zol
