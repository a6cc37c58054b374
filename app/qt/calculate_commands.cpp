// The Calculate menu's commands of the main window and the windows they
// arrange around a calculation.
#include <QAction>
#include <QScrollBar>

#include "app/calculate_commands.h"
#include "app/qt/main_window.h"
#include "compiler/compile_driver.h"
#include "compiler/solve_command.h"
#include "compiler/window_directives.h"
#include "core/alerts.h"
#include "core/error_state.h"
#include "core/macro_recording.h"
#include "core/message_ids.h"
#include "core/messages.h"
#include "core/model_status.h"
#include "core/program_flags.h"
#include "core/qt/idle_hold.h"
#include "core/user_interrupt.h"
#include "core/windows/debug_window.h"
#include "core/windows/warnings_window.h"
#include "platform/qt/qt_text.h"
#include "windows/equations/qt/equation_form.h"
#include "windows/solution/qt/solution_form.h"
#include "tables/table_form.h"
#include "windows/tables/table_commands.h"

namespace zol {

namespace {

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
      if (TGForm* form = forms_[slot]) form->ShowInFront();
      MacroMemoAdd(line);
    });
  };
  showItem(menu_.solution, SolutionWindowSlot, "ShowWindow Solution");
  showItem(menu_.residuals, ResidualsWindowSlot, "ShowWindow Residuals");
}

void TZOL_D::Solve1Click() {
  if (!StartSolve()) return;
  const IdleHold calculation;
  // With every document window closed the Equations are solved all the same.
  TGForm* const front = FrontWindow ? FrontWindow : forms_[EquationsWindowSlot];
  // (The Diagram window commits its pending input here once it has inputs.)

  forms_[SolutionWindowSlot]->Hide();
  // A closed Residuals window lists the new solve when it opens again.
  forms_[ResidualsWindowSlot]->close();
  TGForm* const report = front == forms_[ReportWindowSlot] ? front : nullptr;
  if (report) report->Hide();
  // The Lookup table window keeps its shown table and returns to its tab.
  const TGForm* lookupForm = forms_[LookupTableSlot];
  const LookupTabHold lookup = HoldLookupTab(lookupForm && lookupForm->IsVisible);
  HideWindowIn(LookupTableSlot);
  HideWindowIn(ArraysTableSlot);
  if (TableWindows[IntegralKind]) DestroyTableWindow(IntegralKind);
  SolveCommand();
  CalcInProgress = true;
  // A solve the user stopped (Esc, Abort) says where it stopped: in the
  // set-up or in the solve.  (A command's stop request stays silent.)
  if (SetUpStopped || (InterruptRequested && ErrorState == ErrUserCancelled && ModelCompiled))
    ShowAlert(CancelledWhileText(SetUpStopped), AlertError, false);

  TGForm* const solution = forms_[SolutionWindowSlot];
  if (SolveSucceeded) {
    EquationForm()->RestartUndo();
    solution->setWindowTitle(QStringLiteral("Solution"));
    // (A diagram window in front with inputs or outputs stays in front.)
    if (TSolutionForm::VarinSolution()) {
      if (TGForm* integral = forms_[IntegralTableSlot]) integral->Show();
      solution->ShowInFront();
    } else if (TGForm* arrays = forms_[ArraysTableSlot]) {
      // Without values to show, the Arrays table comes forward.
      arrays->ShowInFront();
    }
    CheckShowWindow(front);
    if (WarningsExist && AlwaysDisplayWarnings && !MacroRunning && !MacroWindowRun)
      WindowOf<WarningsWindow>().ShowFocus();
  } else {
    solution->setWindowTitle(ToQString(GetMessageText(MsgLastIterationValues)));
  }
  CalcInProgress = false;
  // A tab that "$SHOWWINDOW" chose stays shown.
  const bool tabRequested =
      ShowWindowRequests[LookupTableSlot] && !ShowWindowNames[LookupTableSlot].empty();
  if (!tabRequested && RestoreLookupTab(lookup)) {
    if (TGForm* form = forms_[LookupTableSlot]) form->Show();
  }
  // (The trace table of the iterations is built here once it exists.)
  if (report) report->ShowInFront();
  CheckHideWindow();
}

void TZOL_D::CheckFormat1Click() {
  if (CalculateStopRequested()) return;
  const IdleHold calculation;
  StartCheckFormat();
  forms_[FormattedEquationsSlot]->Hide();
  FrontWindow = nullptr;
  ClearForCheckFormat();

  TOwnerDrawMemo& editor = *EquationForm()->Editor;
  editor.setUpdatesEnabled(false);
  const QTextCursor kept = editor.textCursor();
  editor.selectAll();
  editor.SetLineSpacing(0);
  editor.setTextCursor(kept);
  editor.setUpdatesEnabled(true);

  FinishCheckFormat();
  if (SetUpStopped) ShowAlert(CancelledWhileText(true), AlertError, false);
  RetitleParametricColumns();
}

void TZOL_D::SolveTable1Click() {
  if (!SolveTableAllowed()) return;
  // The table run comes with the Parametric table window.
}

void TZOL_D::CheckUnitsClick() {
  if (CalculateStopRequested()) return;
  const IdleHold calculation;
  const bool listed = CheckUnitsOfModel();
  EquationForm()->RestartUndo();
  if (listed) OpenDebugWindow().ShowUnitChecks();
}

void TZOL_D::UpdateGuesses1Click() {
  if (!CalculateStopRequested()) UpdateGuessesCommand();
}

void TZOL_D::ResetGuesses1Click() { ResetGuessesCommand(); }

void TZOL_D::ResetLimits1Click() {
  if (!CalculateStopRequested()) ResetLimitsCommand();
}

void TZOL_D::DoDiagramUpdate() {
  if (ReadingModel) return;
  const IdleHold calculation;
  TOwnerDrawMemo& editor = *EquationForm()->Editor;
  const QTextCursor kept = editor.textCursor();
  const int topLine = editor.verticalScrollBar()->value();
  UpdateDiagramValues();
  EquationForm()->RestartUndo();
  QTextCursor start(editor.document());
  editor.setTextCursor(start);
  editor.verticalScrollBar()->setValue(topLine);
  editor.setTextCursor(kept);
  editor.verticalScrollBar()->setValue(topLine);
}

}  // namespace zol
