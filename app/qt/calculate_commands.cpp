// The Calculate menu's commands of the main window and the windows they
// arrange around a calculation.
#include <QAction>
#include <QMdiArea>
#include <QScrollBar>
#include <vector>

#include "app/qt/main_window.h"
#include "compiler/comments.h"
#include "compiler/compile_driver.h"
#include "compiler/compile_state.h"
#include "compiler/solve_command.h"
#include "core/alerts.h"
#include "core/error_state.h"
#include "core/macro_recording.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model.h"
#include "core/model_disposal.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/progress_window.h"
#include "core/qt/idle_hold.h"
#include "core/variable_services.h"
#include "core/window_table.h"
#include "platform/qt/qt_text.h"
#include "windows/equations/qt/equation_form.h"
#include "windows/solution/qt/solution_form.h"

namespace zol {

namespace {

// Every command but Solve also stops a running diagram animation.
bool StopRequested() {
  if (!CalcInProgress && !AnimationRunning) return false;
  ErrorState = ErrUserCancelled;
  return true;
}

void HideWindowIn(WindowSlot slot) {
  if (WindowModel* window = WindowTable[slot]) window->Hide();
}

}  // namespace

void TZOL_D::ConnectCalculateCommands() {
  const auto bind = [this](QAction* action, void (TZOL_D::*command)()) {
    connect(action, &QAction::triggered, this, [this, command] { (this->*command)(); });
  };
  bind(menu_.solve, &TZOL_D::Solve1Click);
  bind(menu_.checkFormat, &TZOL_D::CheckFormat1Click);
  bind(menu_.solveTable, &TZOL_D::SolveTable1Click);
  bind(menu_.checkUnits, &TZOL_D::CheckUnitsClick);
  bind(menu_.updateGuesses, &TZOL_D::UpdateGuesses1Click);
  bind(menu_.resetGuesses, &TZOL_D::ResetGuesses1Click);
  bind(menu_.resetLimits, &TZOL_D::ResetLimits1Click);
  // Min/Max and the uncertainty commands come with their dialogs.
  for (QAction* later :
       {menu_.minMax, menu_.minMaxTable, menu_.uncertainty, menu_.uncertaintyTable})
    later->setEnabled(false);
  const auto showItem = [this](QAction* action, WindowSlot slot, const char* line) {
    connect(action, &QAction::triggered, this, [this, slot, line] {
      BringToFront(forms_[slot]);
      MacroMemoAdd(line);
    });
  };
  showItem(menu_.solution, SolutionWindowSlot, "ShowWindow Solution");
  showItem(menu_.residuals, ResidualsWindowSlot, "ShowWindow Residuals");
}

void TZOL_D::BringToFront(TGForm* form) {
  if (form == nullptr) return;
  form->Show();
  area_->setActiveSubWindow(form);
}

void TZOL_D::Solve1Click() {
  ErrorState = 0;
  if (CalcInProgress) {
    ErrorState = ErrUserCancelled;
    return;
  }
  const IdleHold calculation;
  UncertaintyActive = false;
  UseDiagramInput = true;
  ReleaseDebugWindow();
  // With every document window closed the Equations are solved all the same.
  TGForm* const front = FrontWindow ? FrontWindow : forms_[EquationsWindowSlot];
  // (The Diagram window commits its pending input here once it has inputs.)

  forms_[SolutionWindowSlot]->Hide();
  // A closed Residuals window lists the new solve when it opens again.
  forms_[ResidualsWindowSlot]->close();
  TGForm* const report = front == forms_[ReportWindowSlot] ? front : nullptr;
  if (report) report->Hide();
  // (The Lookup table window keeps its shown table and returns to its tab
  // here once it exists.)
  HideWindowIn(ArraysTableSlot);
  HideWindowIn(IntegralTableSlot);
  SolveCommand();
  CalcInProgress = true;

  TGForm* const solution = forms_[SolutionWindowSlot];
  if (SolveSucceeded) {
    EquationForm()->RestartUndo();
    solution->setWindowTitle(QStringLiteral("Solution"));
    // (A diagram window in front with inputs or outputs stays in front.)
    // (Without values to show, the Arrays table window comes forward once
    // it exists.)
    if (TSolutionForm::VarinSolution()) BringToFront(solution);
    CheckShowWindow(front);
    if (WarningsExist && AlwaysDisplayWarnings && !MacroRunning && !MacroWindowRun)
      WindowOf<WarningsWindow>().ShowFocus();
  } else {
    solution->setWindowTitle(ToQString(GetMessageText(MsgLastIterationValues)));
  }
  CalcInProgress = false;
  // (The trace table of the iterations is built here once it exists.)
  if (report) BringToFront(report);
  CheckHideWindow();
}

void TZOL_D::CheckFormat1Click() {
  if (StopRequested()) return;
  const IdleHold calculation;
  AnimationRunning = false;
  CalcInProgress = true;
  UncertaintyActive = false;
  UseDiagramInput = true;
  ReleaseDebugWindow();

  KeepCommentOffsets();
  WindowOf<EquationsWindow>().HideSolution();
  forms_[FormattedEquationsSlot]->Hide();
  FrontWindow = nullptr;
  ClearCompiledModel(1);

  CheckOnlyMode = true;
  TOwnerDrawMemo& editor = *EquationForm()->Editor;
  editor.setUpdatesEnabled(false);
  const QTextCursor kept = editor.textCursor();
  editor.selectAll();
  editor.SetLineSpacing(0);
  editor.setTextCursor(kept);
  editor.setUpdatesEnabled(true);

  SetUpEquations(true, false);
  CalcInProgress = false;
  // (The Parametric table's column titles follow the compiled variables here
  // once the table window exists.)
}

void TZOL_D::SolveTable1Click() {
  if (!WindowOpen<ParametricTableWindow>()) {
    SetErrorArg(1, "Parametric");
    ShowAlert(GetMessageText(ErrTableMissing), AlertError, true);
    return;
  }
  if (StopRequested()) return;
  // The table run comes with the Parametric table window.
}

void TZOL_D::CheckUnitsClick() {
  if (StopRequested()) return;
  const IdleHold calculation;
  ErrorState = 0;
  const bool solved = SolveSucceeded;
  const bool compiled = ModelCompiled;
  ModelCompiled = false;
  CompileOnlyMode = true;
  std::vector<SmallInt> calls;
  for (const BlockRec* block : BlockList) calls.push_back(block ? block->NCalls : 0);
  if (!solved) CompileIfChanged(true);
  for (size_t b = 0; b < calls.size() && b < BlockList.size(); ++b)
    if (BlockList[b]) BlockList[b]->NCalls = calls[b];
  EquationForm()->RestartUndo();
  CompileOnlyMode = false;
  CalcInProgress = false;
  SolveSucceeded = solved;
  ModelCompiled = compiled;
  if (ErrorState <= 0 && ShowUnitCheckWindow) ShowUnitCheckWindow();
}

void TZOL_D::UpdateGuesses1Click() {
  if (StopRequested()) return;
  if (!MacroRunning && !MacroWindowRun &&
      ShowAlert(GetMessageText(MsgSetGuessesToCurrent), AlertInformationYesNo, false) != mrYes)
    return;
  UpdateGuesses(-1);
  MacroMemoAdd("UpdateGuesses");
}

void TZOL_D::ResetGuesses1Click() { ResetGuessesCommand(); }

void TZOL_D::ResetLimits1Click() {
  if (StopRequested()) return;
  constexpr std::int32_t AllVariables = 0;
  if (!MacroRunning) {
    SetErrorArg(1, "limits");
    if (ShowAlert(GetMessageText(MsgResetToDefaults), AlertInformationYesNo, false) != mrYes)
      return;
  }
  ResetLimits(AllVariables);
}

void TZOL_D::DoDiagramUpdate() {
  if (ReadingModel) return;
  const IdleHold calculation;
  ErrorState = 0;
  CompileOnlyMode = true;
  ModelCompiled = false;
  UseDiagramInput = true;
  TOwnerDrawMemo& editor = *EquationForm()->Editor;
  const QTextCursor kept = editor.textCursor();
  const int topLine = editor.verticalScrollBar()->value();
  // The compile with evaluation solves the single-unknown equations too.
  CompileIfChanged(true);
  EquationForm()->RestartUndo();
  if (ErrorState > 0) ModelCompiled = false;
  ErrorState = 0;
  QTextCursor start(editor.document());
  editor.setTextCursor(start);
  editor.verticalScrollBar()->setValue(topLine);
  editor.setTextCursor(kept);
  editor.verticalScrollBar()->setValue(topLine);
}

}  // namespace zol
